import QtQuick
import Kestrova

// The message window of a group room: the room's name, the sender's line and a message cut
// after its second line.
Item {
	readonly property Item shotItem: window.contentItem

	// The card takes its height once the message has wrapped.
	function prepare(test) {
		const message = test.findChild(window, "message")
		return () => message.lineCount === 2 && window.height >= window.overriddenHeight
	}

	width: 10
	height: 10

	NotificationReceivedMessage {
		id: window

		x: 400
		y: 200
		visible: true
		// No compositor under the screenshot: a desktop colour stands in for the transparency.
		color: DefaultStyle.grey_200
		notificationData: ({
				chatRoomName: "design review",
				remoteAddress: "Ada Lovelace",
				senderAddress: "sip:ada@example.org",
				avatarUri: "Design Review",
				isGroupChat: true,
				message: "The new call window is ready for a look: the buttons moved to the bottom, the avatar is larger and the timer sits under the name. Tell me what you think before Friday."
			})
	}
}
