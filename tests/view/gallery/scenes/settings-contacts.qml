import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "../../fakes"

// The Contacts settings page: two LDAP directories (one switched off) and a CardDAV address
// book, so no CardDAV "Add".
Rectangle {
	width: 1200
	height: 800
	color: DefaultStyle.grey_0

	FakeLdapGui {
		id: first
	}
	FakeLdapGui {
		id: second
	}
	FakeCarddavGui {
		id: book
	}
	FakeDirectoryProxy {
		id: ldapRows
	}
	FakeDirectoryProxy {
		id: carddavRows
	}

	function prepare(test) {
		first.core.serverUrl = "ldap://directory.example.org"
		second.core.serverUrl = "ldaps://ldap.partner.example.com:636"
		second.core.enabled = false
		book.core.displayName = "Office address book"
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/ContactsSettingsLayout.qml", {
					   "titleText": "Contacts", "container": stack, "ldapProxy": ldapRows, "carddavProxy": carddavRows
				   }, Control.StackView.Immediate)
		ldapRows.model = [first, second]
		carddavRows.model = [book]
		return () => stack.currentItem !== null
	}

	Control.StackView {
		id: stack
		anchors.fill: parent
	}
}
