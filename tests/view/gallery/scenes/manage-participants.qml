import QtQuick
import Kestrova
import "../../fakes"

// The participant editor of a group: back button, title and Apply, then the picker preset with
// the group's participants.
Rectangle {
	width: 420
	height: 700
	color: DefaultStyle.grey_0

	FakeChat {
		id: chat
	}
	Component.onCompleted: {
		chat.core.isGroupChat = true
		chat.core.meAdmin = true
		chat.core.participantsAddresses = ["sip:ada@example.org", "sip:grace@example.org", "sip:me@example.org"]
		panel.chatGui = chat
	}
	Item {
		x: 0
		y: 39
		width: 405
		height: 650
		ManageParticipants {
			id: panel
			anchors.fill: parent
		}
	}
}
