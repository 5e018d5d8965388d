import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7Messaging.js" as Messaging

// One attachment: its picture, or its kind in words, over its name. The owner decides what a
// click does.
Button {
	id: card

	property var media: ({})
	property bool compact: false
	readonly property string kind: Messaging.text(media ? media.kind : "")
	readonly property string name: Messaging.text(media ? media.name : "")

	implicitWidth: compact ? 158 : 280
	implicitHeight: compact ? 104 : kind === "image" ? 206 : 78
	padding: 8
	hoverEnabled: true
	Accessible.name: qsTr("Preview %1").arg(name !== "" ? name : qsTr("attachment"))

	background: Rectangle {
		color: card.hovered ? "#E2E9FA" : "#F5F7FC"
		radius: 9
		border.color: "#C8D3E6"
	}
	contentItem: ColumnLayout {
		spacing: 5

		Item {
			Layout.fillWidth: true
			Layout.fillHeight: true

			Image {
				id: thumbnail
				objectName: "tovik7AttachmentThumbnail"
				anchors.fill: parent
				// Through the service's attachment pictures, never the engine's own network.
				source: card.kind === "image" ? Messaging.text(card.media.image) : ""
				asynchronous: true
				autoTransform: true
				sourceSize.width: 560
				sourceSize.height: 400
				fillMode: Image.PreserveAspectFit
			}
			BusyIndicator {
				anchors.centerIn: parent
				width: 28
				height: 28
				visible: running
				running: thumbnail.status === Image.Loading
			}
			Label {
				objectName: "tovik7AttachmentKind"
				anchors.centerIn: parent
				visible: card.kind !== "image" || thumbnail.status === Image.Error
				text: card.kind === "image" ? qsTr("Preview unavailable") : (card.kind !== "" ? card.kind.toUpperCase() : "FILE")
				color: "#4053C8"
				font.pixelSize: card.compact ? 11 : 14
				font.weight: Font.DemiBold
			}
		}
		Label {
			objectName: "tovik7AttachmentName"
			Layout.fillWidth: true
			text: card.name !== "" ? card.name : qsTr("Attachment")
			textFormat: Text.PlainText
			color: "#142B50"
			font.pixelSize: 12
			maximumLineCount: 1
			elide: Text.ElideMiddle
		}
	}
}
