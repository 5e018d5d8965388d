import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The participant editor of a group: back button, title and Apply, then the picker preset with
// the group's two other participants, and the contacts to pick from.
Rectangle {
	width: 420
	height: 700
	color: DefaultStyle.grey_0

	FakeChat {
		id: chat
	}
	Component.onDestruction: {
		TestProbe.clearContacts()
		TestProbe.setCoreStarted(false)
	}

	// Names and the contact list come from the core's contacts.
	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addContacts([{ name: "Ada Lovelace", address: "sip:ada@example.org" },
			{ name: "Grace Hopper", address: "sip:grace@example.org" },
			{ name: "Linus Pauling", address: "sip:linus@example.org" }])
		chat.core.isGroupChat = true
		chat.core.meAdmin = true
		chat.core.participantsAddresses = ["sip:ada@example.org", "sip:grace@example.org"]
		loader.active = true
		const start = Date.now()
		return () => Date.now() - start > 1000
	}
	Item {
		x: 0
		y: 39
		width: 405
		height: 650
		Loader {
			id: loader
			anchors.fill: parent
			active: false
			sourceComponent: ManageParticipants {
				chatGui: chat
			}
		}
	}
}
