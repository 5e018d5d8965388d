import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// A SIP conversation whose header is narrower than its two groups: the avatar and the long name
// above the call, search, video and details buttons.
Rectangle {
	width: 420
	height: 640
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		const peer = "sip:alexandra.montgomery-richardson@example.org"
		TestProbe.scriptHistory(peer, "Notes from the workshop, part", 3, 0)
		view.chat = TestProbe.chatWith(peer)
		room.open(peer)
		return () => room.history.count >= 3 && !view.messagesLoading && test.findChild(view, "callButton").visible
	}

	ChatRoomFixture {
		id: room
	}
	SelectedChatView {
		id: view
		anchors.fill: parent
	}
}
