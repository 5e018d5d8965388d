import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import QtMultimedia
import "OrvelleAssistantMediaTools.js" as Media

// One Assistant attachment or media link shown large: an image fitted to the stage, or a video or
// audio file with its player row, and the open, save and close actions. It asks the transfer for a
// local preview copy and shows it once filed. It cancels only preview fetches: a fetch the user
// started to open or save a file (userDownload) keeps running. The user opens it, so each of its
// fetches is one the user asked for.
Dialog {
	id: mainItem

	required property var transfer
	property var file: ({})
	// Key of the Open file or Save as fetch the page started, empty when none runs.
	property string userDownload: ""

	readonly property string mediaKey: Media.mediaKey(file)
	readonly property string kind: Media.kind(transfer ? transfer.mediaKinds : null, file)
	readonly property string localSource: mediaKey !== "" && transfer && transfer.previews ? Media.text(transfer.previews[mediaKey]) : ""
	readonly property bool downloading: mediaKey !== "" && transfer !== null && transfer.downloading === mediaKey
	readonly property bool hasId: Media.text(file ? file.id : "") !== ""
	readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
	readonly property string errorText: transfer && Media.text(transfer.mediaError) !== "" ? String(transfer.mediaError)
		: image.status === Image.Error ? qsTr("This image could not be displayed. Try opening the file.")
		: player.error !== MediaPlayer.NoError ? qsTr("This media format could not be played. Try opening the file.") : ""

	property bool afterUserDownload: false

	signal save(var file)
	signal openLink(string url)
	// An Open file fetch the dialog started runs under that key.
	signal downloadStarted(string key)

	function previewRunning() {
		const running = transfer ? Media.text(transfer.downloading) : "";
		return running !== "" && running !== userDownload;
	}
	function showFile(value) {
		if (previewRunning())
			transfer.cancelPreview();
		file = value;
		open();
		// The user's own fetch of this very file files no preview: ask again once it ends.
		afterUserDownload = mediaKey !== "" && mediaKey === userDownload && transfer.downloading === mediaKey;
		transfer.previewFile(value, true);
	}
	function duration(value) {
		return Media.duration(value);
	}
	function openFile() {
		if (!hasId) {
			openLink(Media.text(file.url));
			return;
		}
		const before = Media.text(transfer.downloading);
		transfer.downloadFile(file);
		if (before === "" && transfer.downloading === mediaKey)
			downloadStarted(mediaKey);
	}

	objectName: "assistantMediaPreview"
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(860, parent.width - 32) : 860
	height: parent ? Math.min(680, parent.height - 32) : 680
	modal: true
	title: Media.text(file ? file.name : "") !== "" ? String(file.name) : qsTr("Media preview")

	onFileChanged: player.stop()
	onClosed: afterUserDownload = false

	Connections {
		target: mainItem.transfer
		function onMediaChanged() {
			if (mainItem.afterUserDownload && mainItem.transfer.downloading !== mainItem.mediaKey) {
				mainItem.afterUserDownload = false;
				if (mainItem.opened && mainItem.localSource === "")
					mainItem.transfer.previewFile(mainItem.file, true);
			}
		}
	}
	onAboutToHide: {
		player.stop();
		if (downloading && previewRunning())
			transfer.cancelPreview();
	}

	background: Rectangle {
		radius: 14
		color: "#F5F7FC"
		border.color: "#C8D3E6"
	}
	header: Label {
		objectName: "assistantMediaTitle"
		text: mainItem.title
		textFormat: Text.PlainText
		elide: Text.ElideMiddle
		color: "#142B50"
		padding: 16
		font.pixelSize: 17
		font.bold: true
	}

	MediaPlayer {
		id: player
		objectName: "assistantMediaPlayer"
		source: mainItem.opened && (mainItem.kind === "video" || mainItem.kind === "audio") ? mainItem.localSource : ""
		videoOutput: videoSurface
		audioOutput: AudioOutput {}
		onMediaStatusChanged: {
			// At the end the last frame stays.
			if (mediaStatus === MediaPlayer.EndOfMedia && duration > 0) {
				position = duration - 1;
				pause();
			}
		}
	}

	contentItem: ColumnLayout {
		spacing: 12

		Rectangle {
			id: stage
			Layout.fillWidth: true
			Layout.fillHeight: true
			radius: 10
			color: "#E8EDF6"

			Image {
				id: image
				objectName: "assistantFullImage"
				anchors.fill: parent
				anchors.margins: 12
				source: mainItem.opened && mainItem.kind === "image" ? mainItem.localSource : ""
				asynchronous: true
				sourceSize.width: 2400
				sourceSize.height: 2400
				fillMode: Image.PreserveAspectFit
				autoTransform: true
			}
			VideoOutput {
				id: videoSurface
				anchors.fill: parent
				visible: mainItem.kind === "video"
				fillMode: VideoOutput.PreserveAspectFit
			}
			BusyIndicator {
				anchors.centerIn: parent
				running: mainItem.downloading || image.status === Image.Loading
				visible: running
			}
			Label {
				objectName: "assistantMediaStatus"
				anchors.centerIn: parent
				width: parent.width - 40
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.Wrap
				color: "#526482"
				visible: !mainItem.downloading && player.playbackState === MediaPlayer.StoppedState && player.position === 0
				text: mainItem.kind === "audio" ? qsTr("Audio preview")
					: mainItem.kind === "video" && mainItem.localSource !== "" ? qsTr("Press Play to watch") : ""
			}
		}
		ProgressBar {
			Layout.fillWidth: true
			visible: mainItem.downloading
			value: mainItem.transfer ? mainItem.transfer.downloadProgress : 0
			indeterminate: value <= 0
		}
		Label {
			objectName: "assistantMediaError"
			Layout.fillWidth: true
			visible: text !== ""
			text: mainItem.errorText
			textFormat: Text.PlainText
			wrapMode: Text.Wrap
			color: "#90374A"
		}
		RowLayout {
			Layout.fillWidth: true
			visible: mainItem.kind === "video" || mainItem.kind === "audio"

			OrvelleIconButton {
				objectName: "assistantPlayMedia"
				glyph: mainItem.playing ? "pause" : "play"
				label: mainItem.playing ? qsTr("Pause") : qsTr("Play")
				enabled: mainItem.localSource !== ""
				onClicked: Media.playOrPause(player, mainItem.playing)
			}
			Slider {
				objectName: "assistantSeekMedia"
				Layout.fillWidth: true
				from: 0
				to: Math.max(1, player.duration)
				value: player.position
				enabled: player.seekable
				onMoved: player.position = Math.floor(value)
			}
			Label {
				objectName: "assistantMediaTime"
				text: mainItem.duration(player.position) + " / " + mainItem.duration(player.duration)
				color: "#526482"
			}
		}
		// A positioner rather than a layout: the buttons show and hide with the record.
		Item {
			Layout.fillWidth: true
			implicitHeight: closeButton.implicitHeight

			Row {
				spacing: 5

				OrvelleIconButton {
					objectName: "assistantRetryMedia"
					visible: mainItem.transfer !== null && Media.text(mainItem.transfer.mediaError) !== ""
					enabled: !mainItem.downloading
					glyph: "arrow-clockwise"
					label: qsTr("Retry preview")
					onClicked: mainItem.transfer.previewFile(mainItem.file, true)
				}
				OrvelleIconButton {
					objectName: "assistantOpenMedia"
					enabled: !mainItem.downloading
					glyph: "arrow-square-out"
					label: mainItem.hasId ? qsTr("Open file") : qsTr("Open website")
					onClicked: mainItem.openFile()
				}
				OrvelleIconButton {
					objectName: "assistantSaveMedia"
					visible: mainItem.hasId || mainItem.kind !== "file"
					enabled: !mainItem.downloading
					glyph: "download-simple"
					label: qsTr("Save as")
					onClicked: mainItem.save(mainItem.file)
				}
			}
			OrvelleIconButton {
				id: closeButton
				objectName: "assistantCloseMedia"
				anchors.right: parent.right
				glyph: "x"
				label: mainItem.downloading ? qsTr("Cancel preview") : qsTr("Close preview")
				onClicked: mainItem.close()
			}
		}
	}
}
