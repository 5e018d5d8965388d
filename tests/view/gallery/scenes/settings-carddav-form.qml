import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "../../fakes"

// The form of an existing CardDAV address book as saved, with its delete button: its user name
// and realm shown, its password field empty.
Rectangle {
	width: 1200
	height: 900
	color: DefaultStyle.grey_0

	FakeCarddavGui {
		id: book
	}

	function prepare(test) {
		book.core.displayName = "Office address book"
		book.core.uri = "https://dav.example.org/addressbooks/office/"
		book.core.username = "ann.lee"
		book.core.realm = "Office contacts"
		book.core.storeNewFriendsInIt = true
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/NetworkSettingsLayout.qml", {
					   "titleText": "Network", "container": stack }, Control.StackView.Immediate)
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/CarddavSettingsLayout.qml", {
					   "titleText": "Edit a CardDAV address book", "container": stack, "model": book
				   }, Control.StackView.Immediate)
		return () => stack.depth === 2
	}

	Control.StackView {
		id: stack
		anchors.fill: parent
	}
}
