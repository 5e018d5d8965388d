import QtQuick
import Kestrova
import OrvelleTest

// The Contacts page with a contact selected: presence in the banner, the actions, the contact
// details with company and job, and a trust bar over one verified and two unverified devices.
Rectangle {
	id: scene

	function prepare(test) {
		const verified = KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
		const plain = KestrovaEnums.SecurityLevel.EndToEndEncrypted
		TestProbe.setCoreStarted(true)
		TestProbe.addContacts([
			{ name: "Alice Martin", address: "sip:alice@example.org", starred: true, presence: "online",
				devices: [verified, plain, plain] },
			{ name: "Bob Stone", address: "sip:bob@example.org", presence: "away" }
		])
		loader.active = true
		return () => {
			const page = loader.item
			if (!page || page.contactList.loading || page.contactList.count < 2)
				return false
			if (!page.selectedContact) {
				page.contactList.selectContact("sip:alice@example.org")
				return false
			}
			page.selectedContact.core.organization = "Kestrova"
			page.selectedContact.core.job = "Engineer"
			return true
		}
	}

	Component.onDestruction: {
		TestProbe.clearContacts()
		TestProbe.setCoreStarted(false)
	}

	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: ContactPage {}
	}
}
