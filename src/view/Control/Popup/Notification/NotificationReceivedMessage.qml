// Minimal received-message notification window: the chat, the sender and the text. The
// notifier places it, gives it `notificationData` and deletes it on timeout or on
// deleteNotification. Names, addresses and texts come from others: shown as plain text.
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
			text: root.notificationData.chatRoomName || root.notificationData.remoteAddress || ""
			font.bold: true
			elide: Text.ElideRight
			textFormat: Text.PlainText
			width: parent.width
		}
		Text {
			text: root.notificationData.message || ""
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
