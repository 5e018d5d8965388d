import QtQuick
import Kestrova
import OrvelleTest
import UtilsCpp

// The Calls tab over three call logs of the stand-in: two missed calls and a call the other side declined,
// each with its coloured arrow; the second row holds the keyboard frame and its entry's header
// (avatar, address, Call, Message and Video call) and calls are shown on the right.
Rectangle {
	id: scene

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
		TestProbe.addCallLog("sip:alice@example.org")
		TestProbe.addCallLog("sip:+15551234567@example.org")
		UtilsCpp.createCall("sip:bob@example.org")
		const start = Date.now()
		let declined = false
		return () => {
			if (!declined)
				declined = TestProbe.peerAct("sip:bob@example.org", "decline")
			if (Date.now() - start < 1500)
				return false
			loader.active = true
			const page = loader.item
			if (!page)
				return false
			const list = page.listStackView.currentItem.listView
			if (list.loading || list.count < 3)
				return false
			if (list.currentIndex !== 1) {
				list.currentIndex = 1
				list.lastFocusByNavigationKeyboard = true
				list.currentItem.forceActiveFocus(Qt.TabFocusReason)
				return false
			}
			return Date.now() - start > 2500
		}
	}

	Component.onDestruction: {
		TestProbe.clearTelephony()
		TestProbe.clearContacts()
		TestProbe.setCoreStarted(false)
	}

	width: 1200
	height: 800
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: CallPage {}
	}
}
