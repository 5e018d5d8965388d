import QtQuick
import Kestrova
import "../../fakes"

// The information panel of a one-to-one conversation with a peer who is no contact yet: the
// avatar's initials, the title and address, Call, Mute and Create contact, the medias and
// documents, and ephemeral messages (on for a day) above "Delete history".
Rectangle {
	width: 420
	height: 860
	color: DefaultStyle.grey_0

	FakeChat {
		id: chat
	}
	Component.onCompleted: {
		chat.core.title = "Ada Lovelace"
		chat.core.peerAddress = "sip:ada@example.org"
		chat.core.ephemeralLifetime = 86400
		panel.chatGui = chat
	}
	ConversationInfos {
		id: panel
		x: 17
		y: 39
		width: 370
		height: 810
	}
}
