import QtQuick
import Kestrova
import OrvelleTest

// Left, the new-call panel: current calls on top and the contact search with its dial pad open
// right under it (top corners rounded, bottom square). Middle, the same form without the pad:
// the start-group button and the contacts. Right, the group panel with a participant chosen and
// a name error under its field. The contacts are three contacts of the core, found by the
// forms' own searches.
Rectangle {
	id: scene

	readonly property var contactLists: [form.contactList, middleForm.contactList,
		groupPanel.addParticipantsLayout.contactList]

	function prepare(test) {
		TestProbe.addContacts([{ name: "Alice Liddell", address: "sip:alice@example.org", presence: "online" },
							   { name: "Bob Marley", address: "sip:bob@example.org", presence: "busy" },
							   { name: "Carol Danvers", address: "sip:carol@example.org" }])
		// Searched again: a search made before the contacts were there found none.
		contactLists.forEach(list => list.mainModel.forceUpdate())
		pad.open()
		groupPanel.addParticipantsLayout.selectedParticipants = ["sip:bob@example.org"]
		groupPanel.groupNameItem.errorMessage = "A name must be set for the group"
		return () => pad.opened && contactLists.every(list => list.count === 3 && !list.loading)
	}

	// The runner's core keeps its contacts: the next scenes do not see these.
	Component.onDestruction: TestProbe.clearContacts()

	width: 1500
	height: 720
	color: DefaultStyle.grey_0

	CreationFormLayout {
		id: form
		x: 30
		y: 30
		width: 440
		height: 660
		startGroupButtonText: "Group call"
		numPadPopup: pad
		topContent: [
			Text {
				text: "Current calls"
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
		]
	}
	NumericPadPopup {
		id: pad
		parent: form.searchBar
		y: form.searchBar.height
		width: form.searchBar.width
	}

	CreationFormLayout {
		id: middleForm
		x: 520
		y: 30
		width: 440
		height: 660
		startGroupButtonText: "Group call"
	}

	GroupCreationFormLayout {
		id: groupPanel
		x: 1010
		y: 30
		width: 460
		height: 660
		formTitle: "Group call"
		createGroupButtonText: "Start"
	}
}
