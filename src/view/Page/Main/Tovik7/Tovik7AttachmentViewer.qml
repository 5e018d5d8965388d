import QtQuick
import QtMultimedia
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "Tovik7ChatTools.js" as Chat
import "Tovik7Messaging.js" as Messaging

// One attachment at a time out of a list: a picture in full, sound and video with a small player,
// any other file as advice to open it. Opening and saving go through the service, which knows
// which files may be handed to the desktop; the viewer never opens a file itself.
Dialog {
	id: dialog

	property var items: []
	property int currentIndex: 0
	readonly property var media: currentIndex >= 0 && currentIndex < (items || []).length && items[currentIndex] ? items[currentIndex] : ({})
	readonly property string kind: Messaging.text(media.kind)
	readonly property string name: Messaging.text(media.name)
	readonly property bool playable: kind === "video" || kind === "audio"
	// The address opening and saving use: the full one when the service gave it.
	readonly property string target: Messaging.text(media.originalUrl) !== "" ? Messaging.text(media.originalUrl) : Messaging.text(media.url)
	// Made at the first opening, so that a page whose viewer never opens touches no sound device;
	// a test may give its own before.
	property QtObject player: null
	readonly property bool playing: !!player && player.playbackState === MediaPlayer.PlayingState
	// A link's sound or video plays from the copy the service fetched for it, never from the link
	// itself: a player follows any redirect, and every address a playlist names. A chosen file
	// plays as it is.
	readonly property bool localMedia: Messaging.text(media.url).startsWith("file:")
	readonly property var fetchedMedia: Tovik7.attachmentMedia || ({})
	readonly property bool fetchedHere: target !== "" && Messaging.text(fetchedMedia.url) === target
		&& (Messaging.text(fetchedMedia.file) !== "" || fetchedMedia.failed === true)
	readonly property string playSource: !visible || !playable ? ""
		: localMedia ? Messaging.text(media.url)
		: fetchedHere ? Messaging.text(fetchedMedia.file) : ""
	readonly property bool playerFailed: (!!player && player.error !== MediaPlayer.NoError)
		|| (playable && !localMedia && fetchedHere && fetchedMedia.failed === true)
	readonly property string message: playerFailed ? qsTr("This media could not be played. Open the file to try your default app.")
		: kind === "image" ? (image.status === Image.Error ? qsTr("The preview could not be loaded. Open the file to view or download it.") : "")
		: kind === "audio" ? qsTr("Voice & audio") + "\n" + name
		: kind === "file" ? qsTr("Open this attachment in your default app.") : ""

	objectName: "tovik7AttachmentViewer"
	title: name !== "" ? name : qsTr("Attachment preview")
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(900, parent.width - 48) : 900
	height: parent ? Math.min(720, parent.height - 48) : 720
	modal: true
	padding: 16
	topPadding: 0
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onAboutToShow: {
		if (!player)
			player = playerComponent.createObject(dialog);
	}
	onOpened: {
		Tovik7.clearAttachmentStatus();
		loadMedia();
	}
	onClosed: stopPlayer()
	onCurrentIndexChanged: {
		stopPlayer();
		Tovik7.clearAttachmentStatus();
	}
	onMediaChanged: loadMedia()
	// A copy asked for while another transfer ran was turned away: asked again once it ends.
	readonly property bool serviceBusy: Tovik7.attachmentBusy === true
	onServiceBusyChanged: {
		if (!serviceBusy)
			loadMedia();
	}

	function stopPlayer() {
		if (player)
			player.stop();
	}
	// The copy of a link's sound or video, asked for as the viewer shows it. Read from the item
	// itself: at its change the properties bound to it may not have followed yet.
	function loadMedia() {
		const item = media;
		const kindOf = Messaging.text(item.kind);
		const link = Messaging.text(item.originalUrl) !== "" ? Messaging.text(item.originalUrl) : Messaging.text(item.url);
		const fetched = Tovik7.attachmentMedia || ({});
		const here = Messaging.text(fetched.url) === link && (Messaging.text(fetched.file) !== "" || fetched.failed === true);
		if (visible && (kindOf === "video" || kindOf === "audio") && !Messaging.text(item.url).startsWith("file:")
				&& link !== "" && !here)
			Tovik7.loadAttachmentMedia(link);
	}

	T.Overlay.modal: Rectangle {
		color: "#50142B50"
	}
	background: Rectangle {
		color: "#F5F7FC"
		radius: 14
		border.color: "#C8D3E6"
	}
	header: Label {
		objectName: "tovik7AttachmentTitle"
		text: dialog.title
		textFormat: Text.PlainText
		padding: 16
		color: "#142B50"
		font.pixelSize: 16
		font.weight: Font.DemiBold
		elide: Text.ElideMiddle
	}

	Component {
		id: playerComponent
		MediaPlayer {
			objectName: "tovik7AttachmentPlayer"
			// Nothing is loaded for a closed viewer.
			source: dialog.playSource
			audioOutput: AudioOutput {}
			videoOutput: video
		}
	}

	contentItem: ColumnLayout {
		spacing: 12

		Rectangle {
			objectName: "tovik7AttachmentMedia"
			Layout.fillWidth: true
			Layout.fillHeight: true
			color: "#E8EDF6"
			radius: 10

			Image {
				id: image
				objectName: "tovik7FullImagePreview"
				anchors.fill: parent
				anchors.margins: 12
				// Through the service's attachment pictures, never the engine's own network.
				source: dialog.kind === "image" ? Messaging.text(dialog.media.image) : ""
				asynchronous: true
				autoTransform: true
				sourceSize.width: 2400
				sourceSize.height: 2400
				fillMode: Image.PreserveAspectFit
			}
			VideoOutput {
				id: video
				objectName: "tovik7AttachmentVideo"
				anchors.fill: parent
				visible: dialog.kind === "video"
				fillMode: VideoOutput.PreserveAspectFit
			}
			BusyIndicator {
				anchors.centerIn: parent
				running: image.status === Image.Loading
				visible: running
			}
			Label {
				objectName: "tovik7AttachmentMessage"
				anchors.centerIn: parent
				width: parent.width - 48
				visible: dialog.message !== ""
				text: dialog.message
				textFormat: Text.PlainText
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.WordWrap
				color: "#142B50"
				font.pixelSize: 16
			}
		}
		Label {
			objectName: "tovik7AttachmentStatus"
			readonly property string status: Messaging.text(Tovik7.attachmentStatus)
			Layout.fillWidth: true
			visible: status !== ""
			text: status
			textFormat: Text.PlainText
			color: "#526482"
			wrapMode: Text.WordWrap
		}
		RowLayout {
			objectName: "tovik7AttachmentPlayerRow"
			Layout.fillWidth: true
			visible: dialog.playable
			spacing: 10

			Tovik7ActionButton {
				objectName: "tovik7PlayAttachment"
				text: dialog.playing ? qsTr("Pause") : qsTr("▶ Play")
				onClicked: {
					if (dialog.playing)
						dialog.player.pause();
					else
						dialog.player.play();
				}
			}
			Slider {
				objectName: "tovik7AttachmentPosition"
				Layout.fillWidth: true
				from: 0
				to: Math.max(1, dialog.player ? dialog.player.duration : 0)
				value: dialog.player ? dialog.player.position : 0
				enabled: !!dialog.player && dialog.player.seekable
				onMoved: dialog.player.position = value
			}
			Label {
				objectName: "tovik7AttachmentTime"
				text: dialog.player ? Chat.duration(dialog.player.position) + " / " + Chat.duration(dialog.player.duration) : "0:00 / 0:00"
				color: "#526482"
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 10

			Tovik7ActionButton {
				objectName: "tovik7PreviewPrevious"
				primary: false
				text: qsTr("Previous")
				enabled: dialog.currentIndex > 0
				onClicked: --dialog.currentIndex
			}
			Label {
				objectName: "tovik7PreviewCounter"
				text: (dialog.currentIndex + 1) + " / " + (dialog.items || []).length
				color: "#526482"
			}
			Tovik7ActionButton {
				objectName: "tovik7PreviewNext"
				primary: false
				text: qsTr("Next")
				enabled: dialog.currentIndex + 1 < (dialog.items || []).length
				onClicked: ++dialog.currentIndex
			}
			Item {
				Layout.fillWidth: true
			}
			Tovik7ActionButton {
				objectName: "tovik7OpenAttachment"
				primary: false
				text: qsTr("Open file")
				enabled: Tovik7.attachmentBusy !== true
				onClicked: Tovik7.openAttachment(dialog.target)
			}
			Tovik7ActionButton {
				objectName: "tovik7SaveAttachment"
				primary: false
				text: qsTr("Save as…")
				enabled: Tovik7.attachmentBusy !== true
				onClicked: Tovik7.requestAttachmentSave(dialog.target)
			}
			Tovik7ActionButton {
				objectName: "tovik7PreviewDone"
				text: qsTr("Done")
				onClicked: dialog.close()
			}
		}
	}
}
