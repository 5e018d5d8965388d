import QtQuick
import Kestrova
import OrvelleTest

// Left, every contact: the Favorites and Contacts sections with the letter column, initials
// avatars, one picture cut round, presence dots (online, busy, away, offline), a verified
// contact's blue ring and an unsafe one's red ring, one row highlighted. Right,
// the same contacts searched for "an": no Favorites, the letters typed in bold.
Rectangle {
	id: scene

	// Every row of the list drawn, with its avatar built.
	function drawn(test, list, rows) {
		const contacts = test.findChild(list, "contactsList")
		if (!contacts || list.loading || contacts.count !== rows)
			return false
		for (let i = 0; i < rows; ++i) {
			const row = contacts.itemAtIndex(i)
			if (!row || test.findChild(row, "avatar").status !== Loader.Ready)
				return false
		}
		return true
	}

	function prepare(test) {
		const verified = KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
		TestProbe.setCoreStarted(true)
		TestProbe.addContacts([
			{ name: "Alice Martin", address: "sip:alice@example.org", starred: true, presence: "online",
				photo: String(TestProbe.writePicture("alice.png", "#E07A2F", 90, 90)) },
			{ name: "Anna Berg", address: "sip:anna@example.org", presence: "busy" },
			{ name: "Bob Stone", address: "sip:bob@example.org", starred: true, presence: "away" },
			{ name: "Carl Sagan", address: "sip:carl@example.org", presence: "offline" },
			{ name: "Dana Scully", address: "sip:dana@example.org", presence: "online", devices: [verified, verified] },
			{ name: "Eve Mallory", address: "sip:eve@example.org", devices: [KestrovaEnums.SecurityLevel.Unsafe] },
			{ name: "Frank Herbert", address: "sip:frank@example.org", presence: "online" },
			{ name: "Jean Dupont", address: "sip:jean.dupont@example.org" }
		])
		// The views search once the contacts are there.
		views.active = true
		return () => {
			const all = views.item ? views.item.allContacts : null
			if (!all || !drawn(test, all, 8) || !drawn(test, views.item.searched, 5))
				return false
			const contacts = test.findChild(all, "contactsList")
			if (!all.highlightedContact) {
				contacts.selectIndex(2)
				return false
			}
			return true
		}
	}

	Component.onDestruction: {
		TestProbe.clearContacts()
		TestProbe.setCoreStarted(false)
	}

	width: 1100
	height: 860
	color: DefaultStyle.grey_0

	Loader {
		id: views
		anchors.fill: parent
		active: false
		sourceComponent: Item {
			property alias allContacts: allContacts
			property alias searched: searched

			AllContactListView {
				id: allContacts
				x: 30
				y: 30
				width: 500
				height: 800
			}
			AllContactListView {
				id: searched
				x: 570
				y: 30
				width: 500
				height: 800
				searchBarText: "an"
			}
		}
	}
}
