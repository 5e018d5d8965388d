import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtMultimedia
import "OrvelleAssistantMediaTools.js" as Media

// One file or media link of an Assistant message: an image inline, a video or an audio file with
// its own controls, or a plain file or web-link row; open and save actions. It asks the transfer
// for a preview only while it is on screen and no other fetch runs, once per record until Retry.
// Only an attachment or the service's own media is fetched by itself: a link to any other host
// names that host and waits for the user's Load, since a reply's text is not the user's choice.
Frame {
	id: mainItem

	required property var file
	required property var transfer
	property bool autoPreview: false

	readonly property string mediaKey: Media.mediaKey(file)
	readonly property string kind: Media.kind(transfer ? transfer.mediaKinds : null, file)
	readonly property string localSource: mediaKey !== "" && transfer && transfer.previews ? Media.text(transfer.previews[mediaKey]) : ""
	readonly property bool isMedia: kind === "image" || kind === "video" || kind === "audio" || kind === "media"
	readonly property bool downloading: mediaKey !== "" && transfer !== null && transfer.downloading === mediaKey
	readonly property bool hasId: Media.text(file ? file.id : "") !== ""
	// Fetched without a click: an attachment, or a link to the service's media host.
	readonly property bool ownSource: hasId || Media.text(file ? file.mediaUrl : "") !== ""
	// The user asked to load this link.
	property bool loadAsked: false
	readonly property bool waitsForLoad: isMedia && !ownSource && !loadAsked && localSource === ""
	readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
	property bool previewRequested: false

	signal preview(var file)
	signal save(var file)
	signal openLink(string url)
	// An Open file fetch this tile started runs under that key.
	signal downloadStarted(string key)

	objectName: "assistantMedia-" + mediaKey
	padding: 12

	function loadVisibleMedia() {
		if (!autoPreview || !isMedia || previewRequested || localSource !== "" || !transfer || (!ownSource && !loadAsked))
			return;
		if (Media.text(transfer.downloading) !== "")
			return;
		const size = Number(file && file.size ? file.size : 0);
		if (kind === "image" && size > 25000000)
			return;
		previewRequested = true;
		transfer.previewFile(file, loadAsked);
	}
	function load() {
		loadAsked = true;
		loadVisibleMedia();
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

	onAutoPreviewChanged: {
		if (!autoPreview)
			player.pause();
		check.restart();
	}
	onMediaKeyChanged: {
		previewRequested = false;
		loadAsked = false;
		player.stop();
	}
	Component.onCompleted: check.restart()

	// Several requests within one turn of the event loop run the check once.
	Timer {
		id: check
		interval: 0
		onTriggered: mainItem.loadVisibleMedia()
	}
	Connections {
		target: mainItem.transfer
		function onMediaChanged() {
			check.restart();
		}
	}

	background: Rectangle {
		radius: 12
		color: "white"
		border.width: 1
		border.color: "#D7E0EF"
	}

	MediaPlayer {
		id: player
		objectName: "assistantInlinePlayer"
		source: mainItem.autoPreview && (mainItem.kind === "video" || mainItem.kind === "audio") ? mainItem.localSource : ""
		videoOutput: videoSurface
		audioOutput: AudioOutput {}
		onMediaStatusChanged: {
			// The first frame shows, paused; at the end the last one stays.
			if (mediaStatus === MediaPlayer.LoadedMedia && playbackState === MediaPlayer.StoppedState) {
				pause();
			} else if (mediaStatus === MediaPlayer.EndOfMedia && duration > 0) {
				position = duration - 1;
				pause();
			}
		}
	}

	contentItem: ColumnLayout {
		id: column
		spacing: 8

		// A link to another host: where it is, and the button that fetches it.
		Rectangle {
			objectName: "assistantMediaLoadPrompt"
			visible: mainItem.waitsForLoad
			Layout.fillWidth: true
			implicitHeight: loadRow.implicitHeight + 20
			color: "#EDF2F9"
			radius: 8

			RowLayout {
				id: loadRow
				anchors.fill: parent
				anchors.margins: 10
				spacing: 10

				Label {
					objectName: "assistantMediaSource"
					readonly property string host: Media.text(mainItem.file ? mainItem.file.host : "")
					Layout.fillWidth: true
					textFormat: Text.PlainText
					elide: Text.ElideMiddle
					color: "#62738F"
					text: mainItem.kind === "video" ? qsTr("Video from %1").arg(host)
						: mainItem.kind === "audio" ? qsTr("Audio from %1").arg(host) : qsTr("Image from %1").arg(host)
				}
				OrvelleAssistantButton {
					objectName: "assistantLoadMedia"
					text: mainItem.kind === "video" ? qsTr("Load video") : mainItem.kind === "audio" ? qsTr("Load audio") : qsTr("Load image")
					onClicked: mainItem.load()
				}
			}
		}
		Rectangle {
			id: visual
			objectName: "assistantMediaVisual"
			visible: !mainItem.waitsForLoad && (mainItem.kind === "image" || mainItem.kind === "video" || mainItem.kind === "media")
			Layout.fillWidth: true
			// From the column's width, which the frame sets: a layout does not take back a preferred
			// height that follows the width it is giving the item itself.
			Layout.preferredHeight: Math.min(300, Math.max(180, column.width * 0.5625))
			color: "#EDF2F9"
			radius: 8
			clip: true

			Image {
				id: image
				objectName: "assistantInlineImage"
				anchors.fill: parent
				source: mainItem.kind === "image" ? mainItem.localSource
					: mainItem.kind === "video" && mainItem.transfer && mainItem.transfer.posters ? Media.text(mainItem.transfer.posters[mainItem.mediaKey]) : ""
				visible: mainItem.kind === "image" || (!mainItem.playing && player.position < 10)
				sourceSize.width: 1280
				sourceSize.height: 720
				fillMode: Image.PreserveAspectFit
				asynchronous: true
				autoTransform: true

				TapHandler {
					enabled: mainItem.kind === "image" && image.status === Image.Ready
					onTapped: mainItem.preview(mainItem.file)
				}
			}
			VideoOutput {
				id: videoSurface
				objectName: "assistantInlineVideo"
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
				objectName: "assistantMediaPlaceholder"
				anchors.centerIn: parent
				width: parent.width - 24
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.Wrap
				color: "#62738F"
				visible: mainItem.localSource === "" && !mainItem.downloading
				text: mainItem.previewRequested ? qsTr("Preview unavailable")
					: mainItem.kind === "video" ? qsTr("Loading video…")
					: mainItem.kind === "media" ? qsTr("Loading media…")
					: mainItem.kind === "audio" ? qsTr("Loading audio…") : qsTr("Loading image…")
			}
		}
		RowLayout {
			visible: !mainItem.waitsForLoad && (mainItem.kind === "video" || mainItem.kind === "audio")
			Layout.fillWidth: true

			OrvelleIconButton {
				objectName: "assistantInlinePlay"
				glyph: mainItem.playing ? "pause" : "play"
				label: mainItem.playing ? qsTr("Pause") : qsTr("Play")
				enabled: mainItem.localSource !== ""
				onClicked: Media.playOrPause(player, mainItem.playing)
			}
			Slider {
				objectName: "assistantInlineSeek"
				Layout.fillWidth: true
				from: 0
				to: Math.max(1, player.duration)
				value: player.position
				enabled: player.seekable
				onMoved: player.position = Math.floor(value)
			}
			Label {
				objectName: "assistantInlineTime"
				text: mainItem.duration(player.position) + " / " + mainItem.duration(player.duration)
				color: "#526482"
				font.pixelSize: 11
			}
		}
		ProgressBar {
			Layout.fillWidth: true
			visible: mainItem.downloading
			value: mainItem.transfer ? mainItem.transfer.downloadProgress : 0
			indeterminate: value <= 0
		}
		Label {
			objectName: "assistantMediaFailed"
			Layout.fillWidth: true
			wrapMode: Text.Wrap
			color: "#90374A"
			visible: image.status === Image.Error || player.error !== MediaPlayer.NoError
			text: qsTr("This media could not be displayed. Try opening the file.")
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 10

			Label {
				visible: !mainItem.isMedia
				text: "↗"
				color: "#4053C8"
				font.pixelSize: 24
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 3

				Label {
					objectName: "assistantMediaTitle"
					Layout.fillWidth: true
					text: Media.text(mainItem.file ? mainItem.file.name : "") !== "" ? String(mainItem.file.name) : qsTr("Attachment")
					textFormat: Text.PlainText
					elide: Text.ElideMiddle
					color: "#142B50"
					font.pixelSize: 14
					font.weight: Font.DemiBold
				}
				Label {
					Layout.fillWidth: true
					visible: text !== ""
					text: Media.text(mainItem.file ? mainItem.file.url : "")
					textFormat: Text.PlainText
					elide: Text.ElideMiddle
					color: "#62738F"
					font.pixelSize: 11
				}
				Label {
					objectName: "assistantMediaSize"
					visible: text !== ""
					text: Media.fileSize(mainItem.file ? mainItem.file.size : 0)
					color: "#62738F"
					font.pixelSize: 11
				}
			}
		}
		RowLayout {
			OrvelleIconButton {
				objectName: "assistantRetryPreview"
				visible: mainItem.isMedia && mainItem.previewRequested && mainItem.localSource === "" && !mainItem.downloading
				glyph: "arrow-clockwise"
				label: qsTr("Retry preview")
				onClicked: {
					mainItem.previewRequested = false;
					mainItem.loadVisibleMedia();
				}
			}
			OrvelleIconButton {
				objectName: "assistantOpenFile"
				glyph: "arrow-square-out"
				label: mainItem.hasId ? qsTr("Open file") : qsTr("Open website")
				onClicked: mainItem.openFile()
			}
			OrvelleIconButton {
				objectName: "assistantSaveFile"
				visible: mainItem.hasId || mainItem.kind !== "file"
				glyph: "download-simple"
				label: qsTr("Save as")
				onClicked: mainItem.save(mainItem.file)
			}
		}
	}
}
