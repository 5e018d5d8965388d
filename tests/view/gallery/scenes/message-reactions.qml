import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The reactions page of a real message: three reactions [A, B, A] give the tabs "Reactions 3",
// "B 1" and "A 2"; the user's own row offers "Click to delete".
Rectangle {
	width: 420
	height: 560
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		const peer = "sip:alice@example.org"
		room.open(peer)
		const id = TestProbe.peerSends(peer, "Lunch at noon?")
		TestProbe.peerReacts(peer, id, "A")
		TestProbe.peerReacts("sip:bob@example.org", id, "B")
		TestProbe.ownReacts(id, "A")
		return () => {
			if (room.history.count < 1)
				return false
			if (!page.chatMessageGui)
				page.chatMessageGui = room.message(0)
			return page.listView.count === 3
		}
	}

	ChatRoomFixture {
		id: room
	}
	MessageReactionsInfos {
		id: page
		x: 0
		y: 39
		width: 405
		height: 510
	}
}
