import QtQuick
import Kestrova
import OrvelleTest

// The Calls tab's new-call view: back arrow and "New call", the contact search with the
// "Group call" button and the contacts, and the numeric pad open at the bottom with "0612" typed.
Rectangle {
	id: scene

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addContacts([
			{ name: "Alice Martin", address: "sip:alice@example.org", presence: "online" },
			{ name: "Bob Stone", address: "sip:bob@example.org" }
		])
		loader.active = true
		const page = loader.item
		page.goToNewCall()
		page.numericPadPopupItem.open()
		for (const key of ["0", "6", "1", "2"])
			test.findChild(page.numericPadPopupItem.numericPad, "key_" + key).clicked()
		const start = Date.now()
		return () => Date.now() - start > 1000
	}

	Component.onDestruction: {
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
