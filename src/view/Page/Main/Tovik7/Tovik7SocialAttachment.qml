import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic

// One attachment of a social message: a photo tile with its thumbnail, a video tile or a file
// button. The thumbnail comes only through the service's media map; the item asks for it when it
// is made and again with every new state while it is missing.
Column {
	id: mainItem

	required property var modelData
	// The message row: its page, service, state, message id and the photo time-out.
	property var message: null

	readonly property var service: message ? message.service : null
	readonly property var serviceState: message ? message.serviceState : ({})
	readonly property string mid: message ? message.mid : ""
	readonly property int attachmentIndex: Number(modelData.index)
	readonly property string type: text(modelData.type)
	readonly property string name: text(modelData.name)
	readonly property string mediaKey: (message && message.host ? text(message.host.threadId) : "") + "/" + mid + "/" + text(modelData.index)
	readonly property url preview: {
		const media = serviceState.media || {};
		return media[mediaKey] === undefined || media[mediaKey] === null ? "" : media[mediaKey];
	}
	readonly property bool photo: type === "image" || type === "photo" || type.startsWith("image/")
	readonly property bool video: type === "video" || type.startsWith("video/")
	property bool loadTimedOut: false

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}
	function open() {
		service.attachment(mid, attachmentIndex);
	}
	function askThumbnail() {
		if (service)
			service.thumbnail(mid, attachmentIndex);
	}

	spacing: 6
	Component.onCompleted: {
		askThumbnail();
		timeout.start();
	}

	Timer {
		id: timeout
		interval: mainItem.message ? mainItem.message.photoTimeout : 15000
		onTriggered: mainItem.loadTimedOut = true
	}
	Connections {
		target: mainItem.service
		ignoreUnknownSignals: true
		function onChanged() {
			if (mainItem.preview.toString() === "")
				mainItem.askThumbnail();
		}
	}

	// Only the kind of the attachment is made: a photo tile, a video tile or a file button.
	Loader {
		width: parent.width
		sourceComponent: mainItem.photo ? photoTile : mainItem.video ? videoTile : fileButton
	}

	Component {
		id: photoTile

		AbstractButton {
			id: tile
			objectName: "socialInlinePhoto"

			readonly property bool ready: picture.status === Image.Ready

			function showOptions() {
				mainItem.message.host.imageMessage = mainItem.mid;
				mainItem.message.host.imageIndex = mainItem.attachmentIndex;
				mainItem.message.imageMenu.popup(tile);
			}

			width: mainItem.width
			height: ready ? Math.min(320, width * picture.implicitHeight / Math.max(1, picture.implicitWidth)) : 220
			focusPolicy: Qt.StrongFocus
			Accessible.name: qsTr("Open photo")
			onClicked: mainItem.open()
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
					tile.showOptions();
					event.accepted = true;
				}
			}

			background: Rectangle {
				radius: 10
				color: "#EEF2F8"
				border.width: tile.activeFocus ? 2 : 0
				border.color: "#4053C8"
			}
			contentItem: Item {
				Image {
					id: picture
					anchors.fill: parent
					source: mainItem.photo ? mainItem.preview : ""
					asynchronous: true
					autoTransform: true
					sourceSize.width: 640
					sourceSize.height: 640
					fillMode: Image.PreserveAspectFit
				}
				BusyIndicator {
					objectName: "socialPhotoBusy"
					anchors.centerIn: parent
					width: 32
					height: 32
					visible: !tile.ready && !mainItem.loadTimedOut
					running: visible
				}
				Tovik7ServiceLabel {
					objectName: "socialPhotoRetry"
					anchors.centerIn: parent
					visible: !tile.ready && mainItem.loadTimedOut
					horizontalAlignment: Text.AlignHCenter
					text: qsTr("Photo unavailable\nTap to retry")
					color: "#687B96"
					font.pixelSize: 12
				}
			}
			// The left button is the tile's own; the right one asks for the image menu.
			MouseArea {
				anchors.fill: parent
				acceptedButtons: Qt.RightButton
				onClicked: tile.showOptions()
			}
		}
	}

	Component {
		id: videoTile

		AbstractButton {
			id: videoTile
			objectName: "socialInlineVideo"
			width: mainItem.width
			height: 190
			Accessible.name: qsTr("Play video")
			onClicked: mainItem.open()

			background: Rectangle {
				radius: 10
				color: "#E8EEF8"
			}
			contentItem: Item {
				Tovik7ServiceLabel {
					anchors.horizontalCenter: parent.horizontalCenter
					anchors.verticalCenter: parent.verticalCenter
					anchors.verticalCenterOffset: -(videoName.height + 12) / 2
					text: "▶"
					font.pixelSize: 36
				}
				Tovik7ServiceLabel {
					id: videoName
					objectName: "socialVideoName"
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.bottom: parent.bottom
					anchors.margins: 12
					horizontalAlignment: Text.AlignHCenter
					text: mainItem.name
					font.pixelSize: 11
					elide: Text.ElideRight
				}
			}
		}
	}

	Component {
		id: fileButton

		Tovik7SocialButton {
			objectName: "socialAttachmentFile"
			width: mainItem.width
			height: 42
			enabled: mainItem.serviceState.attachmentBusy !== true
			text: mainItem.name !== "" ? mainItem.name : qsTr("Attachment")
			Accessible.name: qsTr("Preview %1").arg(mainItem.name !== "" ? mainItem.name : qsTr("attachment"))
			onClicked: mainItem.open()
		}
	}
}
