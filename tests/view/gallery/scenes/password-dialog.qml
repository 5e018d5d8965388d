import QtQuick
import Kestrova

// The password dialog after Connection with an empty field: the error line under the field and
// the field in its error colours.
Rectangle {
	id: scene

	function prepare(test) {
		dialog.open()
		return () => {
			if (!dialog.opened)
				return false
			const connection = test.findChild(dialog.contentItem, "connectionButton")
			const item = test.findChild(dialog.contentItem, "passwordItem")
			if (item.errorMessage.length === 0)
				connection.clicked()
			return item.errorTextVisible
		}
	}

	width: 760
	height: 520
	color: DefaultStyle.grey_100

	AuthenticationDialog {
		id: dialog

		identity: "alice"
		domain: "sip.example.org"
	}
}
