import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The delivery page of a message the peer has received: the tabs Read 0, Received 1, Sent 0 and
// Error 0, the tab of the peer's report chosen, and the peer's row with the time of its report.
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
		// Read after the sending: the history learns of the user's own message when it loads.
		TestProbe.sendOwnMessage(peer, { text: "The minutes are attached" })
		room.open(peer)
		let sent = null
		return () => {
			if (room.history.count < 1)
				return false
			// A message read once its sending settled carries its delivery report.
			if (!sent)
				sent = room.message(0)
			if (sent.core.messageState !== KestrovaEnums.ChatMessageState.StateDeliveredToUser)
				return false
			if (!reread.chat)
				reread.open(peer)
			if (reread.history.count < 1)
				return false
			if (!page.chatMessageGui)
				page.chatMessageGui = reread.message(0)
			const labels = page.chatMessageGui.core.imdnStatusListAsString
			const reported = labels.findIndex(label => / 1$/.test(label))
			if (reported < 0)
				return false
			page.tabbar.currentIndex = reported
			return page.listView.count === 1
		}
	}

	ChatRoomFixture {
		id: room
	}
	ChatRoomFixture {
		id: reread
	}
	MessageImdnStatusInfos {
		id: page
		x: 0
		y: 39
		width: 405
		height: 370
	}
}
