import QtQuick
import Kestrova
import OrvelleTest

// The chats page with three conversations (now, an hour ago, yesterday), the newest one selected
// and open beside the list.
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
		let stage = 0
		let settled = 0
		return () => {
			const page = loader.item
			const list = page ? page.chatListView : null
			if (!list || list.count < 3 || list.loading)
				return false
			if (stage === 0) {
				// The list loads twice as it is made: the dates go on the rows of the second load.
				if (++settled < 20)
					return false
				stage = 1
				const chats = [0, 1, 2].map(i => list.chatProxy.getAt(i).core)
				const hour = 3600 * 1000
				const now = Date.now()
				for (const chat of chats) {
					const name = chat.title
					chat.lastUpdatedTime = new Date(now - (name === "alice" ? 0 : name === "bob" ? hour : 24 * hour))
				}
				return false
			}
			if (stage === 1) {
				if (list.chatProxy.getAt(0).core.title !== "alice")
					return false
				stage = 2
				test.mouseClick(test.findChild(list, "chatRow0"))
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
