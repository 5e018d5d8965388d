import QtQuick
import Kestrova
import OrvelleTest

// The delivery page of a message the peer has read: the tabs Read 1, Received 0, Sent 0 and
// Error 0, and the peer's row with the time of its report.
Rectangle {
	width: 420
	height: 420
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		const peer = "sip:alice@example.org"
		room.open(peer)
		const id = TestProbe.sendOwnMessage(peer, { text: "The minutes are attached" })
		test.wait(200)
		TestProbe.setMessageState(id, KestrovaEnums.ChatMessageState.StateDisplayed)
		return () => {
			if (room.history.count < 1)
				return false
			if (!page.chatMessageGui)
				page.chatMessageGui = room.message(0)
			return page.listView.count === 1
		}
	}

	ChatRoomFixture {
		id: room
	}
	MessageImdnStatusInfos {
		id: page
		x: 0
		y: 39
		width: 405
		height: 370
	}
}
