import QtQuick
import Kestrova

// The developer's contacts window: three stored contacts found by "Get", the second one edited
// and not saved yet, and a new contact typed into the first row but not created.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem
	readonly property var stored: [ann, bob, carol]
	property int step: 0

	// Saves the contacts once their addresses are in, then searches, then edits the second row.
	function advance(test) {
		const content = window.contentItem
		const list = test.findChild(content, "contactList")
		if (step === 0 && stored.every(contact => contact.core.addresses.length === 1)) {
			stored.forEach(contact => contact.core.save())
			step = 1
		}
		if (step === 1 && stored.every(contact => contact.core.isSaved)) {
			test.mouseClick(test.findChild(content, "getButton"))
			step = 2
		}
		if (step === 2 && list.count === 3) {
			const field = test.findChild(list.itemAtIndex(1), "addressField")
			field.text = "sip:bob.smith@example.org"
			field.editingFinished()
			step = 3
		}
		return step === 3
	}

	function prepare(test) {
		for (const [contact, name, address] of [[ann, "Ann", "sip:ann@example.org"], [bob, "Bob", "sip:bob@example.org"],
												  [carol, "Carol", "sip:carol@example.org"]]) {
			contact.core.givenName = name
			contact.core.appendAddress(address)
		}
		const content = window.contentItem
		const name = test.findChild(content, "newName")
		name.text = "Dora"
		name.textEdited()
		test.findChild(content, "newAddress").text = "sip:dora@example.org"
		return () => advance(test)
	}

	// The runner's core keeps its contacts: the next scenes do not see these.
	Component.onDestruction: stored.forEach(contact => contact.core.remove())

	width: 10
	height: 10

	FriendGui {
		id: ann
	}
	FriendGui {
		id: bob
	}
	FriendGui {
		id: carol
	}

	FriendPrototype {
		id: window
		x: 300
	}
}
