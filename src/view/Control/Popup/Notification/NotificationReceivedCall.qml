// Minimal incoming-call notification window: the caller and a way to dismiss it. The notifier
// places it, gives it `notificationData` and deletes it on timeout or on deleteNotification.
// Names and addresses come from others: shown as plain text.
import QtQuick
import QtQuick.Controls.Basic

Window {
	id: root

	property var notificationData: ({})
	signal deleteNotification(var notification)

	width: 320
	height: 96
	color: "#FAFEFF"

	Column {
		anchors.fill: parent
		anchors.margins: 12
		spacing: 4

		Text {
			text: root.notificationData.displayName || ""
			font.bold: true
			elide: Text.ElideRight
			textFormat: Text.PlainText
			width: parent.width
		}
		Text {
			text: root.notificationData.remoteAddress || ""
			elide: Text.ElideRight
			textFormat: Text.PlainText
			width: parent.width
		}
		Button {
			text: "×"
			onClicked: root.deleteNotification(root)
		}
	}
}
