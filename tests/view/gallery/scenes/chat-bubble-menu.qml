import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// A received message with its options menu open, and another with its reaction chooser open
// (no page shows the bubble yet).
Rectangle {
	width: 900
	height: 560
	color: DefaultStyle.grey_0

	// The rooms go with the scene: later scenes search contacts and must not meet them.
	Component.onDestruction: TestProbe.clearChats()

	function prepare(test) {
		TestProbe.chatWith("sip:carol@example.org")
		TestProbe.chatWith("sip:dan@example.org")
		TestProbe.peerSends("sip:carol@example.org", "Can you send me the minutes of Monday's meeting?")
		TestProbe.peerSends("sip:dan@example.org", "Lunch at noon?")
		menuRoom.open("sip:carol@example.org")
		chooserRoom.open("sip:dan@example.org")
		return () => {
			if (!menuBubble.chatMessage || !chooserBubble.chatMessage)
				return false
			const menu = test.findChild(menuBubble, "optionsMenu")
			const reactions = test.findChild(chooserBubble, "reactionButton")
			if (!menu.popup.opened)
				menu.open()
			if (!reactions.popup.opened)
				reactions.open()
			return menu.popup.opened && reactions.popup.opened
		}
	}

	ChatRoomFixture {
		id: menuRoom
		property var first: null
		history.onCountChanged: if (history.count > 0 && !first) first = message(0)
	}
	ChatRoomFixture {
		id: chooserRoom
		property var first: null
		history.onCountChanged: if (history.count > 0 && !first) first = message(0)
	}
	ChatMessage {
		id: menuBubble
		x: 30
		y: 30
		width: 840
		maxWidth: 500
		chatMessage: menuRoom.first
		isFirstMessage: true
		backgroundColor: DefaultStyle.main2_100
	}
	ChatMessage {
		id: chooserBubble
		x: 30
		y: 380
		width: 840
		maxWidth: 500
		chatMessage: chooserRoom.first
		isFirstMessage: true
		backgroundColor: DefaultStyle.main2_100
	}
}
