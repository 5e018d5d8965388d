import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The forward page beside a conversation: the search bar, "Conversations" with its toggle over
// the conversation list, then the contacts.
Rectangle {
	width: 1100
	height: 700
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.clearContacts()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addContacts([{ name: "Grace Hopper", address: "sip:grace@example.org" },
			{ name: "Linus Pauling", address: "sip:linus@example.org" }])
		const peer = "sip:alice@example.org"
		const chat = TestProbe.chatWith(peer)
		TestProbe.peerSends("sip:bob@example.org", "Are you coming?")
		TestProbe.peerSends(peer, "Here is the agenda for Monday")
		view.chat = chat
		room.open(peer)
		let asked = false
		return () => {
			if (room.history.count < 1 || view.messagesLoading)
				return false
			if (!asked) {
				asked = true
				test.findChild(view, "chatMessagesListView").forwardMessageRequested(room.message(0))
			}
			const list = test.findChild(view, "forwardChatList")
			return !!list && list.count >= 2
		}
	}

	ChatRoomFixture {
		id: room
	}
	SelectedChatView {
		id: view
		anchors.fill: parent
	}
}
