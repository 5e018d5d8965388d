import QtQuick
import Kestrova
import OrvelleTest

// The Calls tab's group-call view: back arrow, "Group call" and "Start", the group name field and
// the participant picker with one contact chosen.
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
		page.listStackView.currentItem.callContactsList.groupCreationRequested()
		const group = page.listStackView.currentItem
		group.groupName.text = "Weekly sync"
		group.addParticipantsLayout.selectedParticipants = ["sip:alice@example.org"]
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
