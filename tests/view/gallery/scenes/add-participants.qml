import QtQuick
import Kestrova
import OrvelleTest

// The participant picker with three contacts picked: their avatars and names in the strip with
// the count line, the search bar and the contact list with the three check marks.
Rectangle {
	id: scene

	function prepare(test) {
		// The names under the picked avatars are answers of the core.
		TestProbe.setCoreStarted(true)
		TestProbe.addContacts([{ name: "Alice Liddell", address: "sip:alice@example.org", presence: "online" },
							   { name: "Bob Marley", address: "sip:bob@example.org", presence: "busy" },
							   { name: "Carol Danvers", address: "sip:carol@example.org" },
							   { name: "Dan Brown", address: "sip:dan@example.org" }])
		form.contactList.mainModel.forceUpdate()
		form.selectedParticipants = ["sip:alice@example.org", "sip:bob@example.org", "sip:carol@example.org"]
		return () => form.contactList.count === 4 && !form.contactList.loading && form.participantsStrip.count === 3
			&& [0, 1, 2].every(i => {
				const cell = form.participantsStrip.itemAtIndex(i)
				return cell && cell.displayName.length > 0
			})
	}

	Component.onDestruction: {
		TestProbe.clearContacts()
		TestProbe.setCoreStarted(false)
	}

	width: 520
	height: 760
	color: DefaultStyle.grey_0

	AddParticipantsForm {
		id: form
		x: 30
		y: 30
		width: 460
		height: 700
	}
}
