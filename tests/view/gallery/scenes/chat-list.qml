import QtQuick
import Kestrova
import OrvelleTest

// Five conversations, newest first: badges, a muted room, a draft, past dates, the open lock of
// rooms left unencrypted by an account that could encrypt, one row hovered and another's menu open.
Rectangle {
	width: 560
	height: 520
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		if (AppCpp.currentAccount)
			AppCpp.currentAccount.core.undo()
		TestProbe.clearChats()
	}

	// Makes the application's account list, which gives AppCpp its current account.
	AccountProxy {}

	readonly property var peers: [
		["sip:erin@example.org", "See you at the office"],
		["sip:dave@example.org", "The build is green again"],
		["sip:carol@example.org", "Can you send me the minutes?"],
		["sip:bob@example.org", "Thanks!"],
		["sip:alice@example.org", "Lunch at noon?"]
	]

	function prepare(test) {
		for (const [address, text] of peers) {
			TestProbe.chatWith(address)
			TestProbe.peerSends(address, text)
		}
		let stage = 0
		let settled = 0
		return () => {
			if (list.count < 5 || list.loading || !AppCpp.currentAccount)
				return false
			if (stage === 0) {
				// A key server and a conference factory: rooms without encryption show it.
				AppCpp.currentAccount.core.limeServerUrl = "https://lime.example.org"
				AppCpp.currentAccount.core.conferenceFactoryAddress = "sip:factory@conference.example.org"
				// Muting and the draft may rebuild the rows: the dates go on the rows made after.
				stage = 1
				list.chatProxy.getAt(2).core.muted = true
				list.chatProxy.getAt(3).core.sendingText = "I will call you back"
				return false
			}
			if (stage === 1) {
				if (++settled < 20)
					return false
				stage = 2
				const day = 24 * 3600 * 1000
				const now = Date.now()
				const ages = [0, 1800 * 1000, day, 40 * day, 400 * day]
				const chats = []
				for (let i = 0; i < 5; ++i)
					chats.push(list.chatProxy.getAt(i).core)
				for (let i = 0; i < 5; ++i)
					chats[i].lastUpdatedTime = new Date(now - ages[i])
				list.currentIndex = 0
				list.currentChatGui = list.chatProxy.getAt(0)
				test.mouseMove(test.findChild(list, "chatRow1"))
				test.findChild(test.findChild(list, "chatRow2"), "chatMenuButton").open()
				return false
			}
			const button = test.findChild(test.findChild(list, "chatRow2"), "chatMenuButton")
			return button.popup.opened
		}
	}

	ChatListView {
		id: list
		x: 20
		y: 20
		width: 400
		height: parent.height - 40
	}
}
