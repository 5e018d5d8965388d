import QtQuick
import Kestrova
import OrvelleTest

// The chats page with three conversations, the newest one selected and open beside the list.
Rectangle {
	id: scene

	width: 1400
	height: 820
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	readonly property var peers: [
		["sip:carol@example.org", "Can you send me the minutes?"],
		["sip:bob@example.org", "The build is green again"],
		["sip:alice@example.org", "Lunch at noon?"]
	]

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.clearChats()
		for (const [address, text] of peers) {
			TestProbe.chatWith(address)
			TestProbe.peerSends(address, text)
		}
		TestProbe.sendOwnMessage("sip:alice@example.org", { text: "Sure, the usual place." })
		TestProbe.peerSends("sip:alice@example.org", "Great, see you there!")
		loader.active = true
		let clicked = false
		return () => {
			const page = loader.item
			if (!page || page.chatListView.count < 3 || page.chatListView.loading)
				return false
			if (!clicked) {
				clicked = true
				test.mouseClick(test.findChild(page.chatListView, "chatRow0"))
				return false
			}
			return !!page.selectedChatGui && !page.selectedChatView.messagesLoading
		}
	}

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: ChatPage {}
	}
}
