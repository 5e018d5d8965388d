import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtMultimedia

// The photo or video of a social message, from the service's local copy, with copy and save.
// Closing it stops the video and lets the file go.
Tovik7SocialModal {
	id: mainItem

	// The page: its service.
	property var host: null
	property url url: ""
	property string mime: ""
	property string fileName: ""

	readonly property var service: host ? host.service : null
	readonly property bool isVideo: mime === "video/mp4"
	readonly property alias player: player

	objectName: "socialMediaPreview"
	title: fileName !== "" ? fileName : qsTr("Attachment")
	width: parent ? Math.min(840, parent.width - 40) : 840
	height: parent ? Math.min(700, parent.height - 40) : 700
	// Paused at its start, the video shows its first frame rather than a blank area until Play.
	onOpened: {
		if (isVideo) {
			player.source = url;
			player.pause();
		}
	}
	onClosed: {
		player.stop();
		player.source = "";
		url = "";
	}
	// Gone while open (the page goes with the user's session): the player lets its video output
	// go first, which it would otherwise go on drawing into.
	Component.onDestruction: {
		player.stop();
		player.source = "";
	}

	MediaPlayer {
		id: player
		videoOutput: video
		audioOutput: AudioOutput {}
	}

	contentItem: ColumnLayout {
		spacing: 12

		Item {
			Layout.fillWidth: true
			Layout.fillHeight: true

			Image {
				objectName: "socialPreviewImage"
				anchors.fill: parent
				visible: !mainItem.isVideo
				source: mainItem.isVideo ? "" : mainItem.url
				asynchronous: true
				autoTransform: true
				sourceSize.width: 1600
				sourceSize.height: 1600
				fillMode: Image.PreserveAspectFit
			}
			VideoOutput {
				id: video
				objectName: "socialPreviewVideo"
				anchors.fill: parent
				visible: mainItem.isVideo
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 9

			Tovik7SocialButton {
				objectName: "socialPreviewPlay"
				visible: mainItem.isVideo
				text: player.playbackState === MediaPlayer.PlayingState ? qsTr("Pause") : qsTr("▶ Play")
				onClicked: {
					if (player.playbackState === MediaPlayer.PlayingState)
						player.pause();
					else
						player.play();
				}
			}
			Slider {
				objectName: "socialPreviewSeek"
				Layout.fillWidth: true
				visible: mainItem.isVideo
				from: 0
				to: Math.max(0, player.duration)
				value: player.position
				Accessible.name: qsTr("Position")
				onMoved: player.position = value
			}
			Item {
				Layout.fillWidth: true
				visible: !mainItem.isVideo
			}
			OrvelleIconButton {
				objectName: "socialPreviewCopy"
				visible: mainItem.mime.startsWith("image/")
				glyph: "copy"
				label: qsTr("Copy image")
				onClicked: mainItem.service.copyImage(mainItem.url)
			}
			OrvelleIconButton {
				objectName: "socialPreviewSave"
				glyph: "download-simple"
				label: qsTr("Save as")
				onClicked: mainItem.service.requestSave(mainItem.url, mainItem.fileName)
			}
			Tovik7SocialButton {
				objectName: "socialPreviewClose"
				text: qsTr("Close")
				onClicked: mainItem.close()
			}
		}
	}
}
