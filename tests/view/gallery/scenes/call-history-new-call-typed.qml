import QtQuick
import Kestrova
import OrvelleTest

// The Calls tab's new-call view with a number typed in the search field, the pad closed: Return
// there calls it, as the pad's call key does.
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
		// Typed once the new-call view has slid in, as a user types.
		test.tryVerify(() => !page.listStackView.busy, TestProbe.waitLimit(5000))
		const searchBar = page.listStackView.currentItem.callContactsList.searchBar
		searchBar.textField.forceActiveFocus()
		searchBar.textField.text = "+33 6 12 34 56 78"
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
