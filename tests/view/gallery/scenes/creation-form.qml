import QtQuick
import Kestrova

// Left, the new-call panel: current calls on top and the contact search with its dial pad open
// right under it (top corners rounded, bottom square). Middle, the same form without the pad:
// the start-group button and the contacts. Right, the group panel with a participant chosen and
// a name error under its field.
Rectangle {
	id: scene

	function prepare(test) {
		pad.open()
		groupPanel.addParticipantsLayout.toggle("sip:bob@example.org")
		groupPanel.groupNameItem.errorMessage = "A name must be set for the group"
		return () => pad.opened
	}

	width: 1500
	height: 720
	color: DefaultStyle.grey_0

	component Friend: QtObject {
		property string name
		property QtObject core: QtObject {
			property string fullName
			property string defaultAddress
		}
		Component.onCompleted: core.fullName = name
	}
	Friend {
		id: alice
		name: "Alice Liddell"
	}
	Friend {
		id: bob
		name: "Bob Marley"
	}
	Friend {
		id: carol
		name: "Carol Danvers"
	}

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
		x: 520
		y: 30
		width: 440
		height: 660
		startGroupButtonText: "Group call"
		Component.onCompleted: contactList.model = [alice, bob, carol]
	}

	GroupCreationFormLayout {
		id: groupPanel
		x: 1010
		y: 30
		width: 460
		height: 660
		formTitle: "Group call"
		createGroupButtonText: "Start"
		Component.onCompleted: addParticipantsLayout.model = [alice, bob, carol]
	}
}
