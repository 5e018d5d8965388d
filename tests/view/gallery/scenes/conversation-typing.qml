import QtQuick
import Kestrova
import OrvelleTest

// A SIP conversation scrolled up (no page places it yet): the peer's typing line, the encryption
// notice above the oldest message, the jump button, and the mention popup opened by "@".
Rectangle {
	width: 900
	height: 700
	color: DefaultStyle.grey_0

	// The rooms go with the scene: later scenes search contacts and must not meet them.
	Component.onDestruction: TestProbe.clearChats()

	function prepare(test) {
		const peer = "sip:bruno@example.org"
		const chat = TestProbe.chatWith(peer)
		TestProbe.scriptHistory(peer, "Message", 8, 0)
		view.chat = chat
		let ready = false
		return () => {
			const list = test.findChild(view, "chatMessagesListView")
			if (view.messagesLoading || list.count < 8)
				return false
			if (!ready) {
				ready = true
				list.showEncryptedInfo = true
				TestProbe.peerTyping(peer, true)
				list.positionViewAtEnd()
				test.findChild(view, "messageSender").text = "Thanks @"
			}
			return list.headerItem && list.headerItem.visible && test.findChild(view, "jumpButton").visible
		}
	}

	SelectedChatView {
		id: view
		anchors.fill: parent
	}
}
