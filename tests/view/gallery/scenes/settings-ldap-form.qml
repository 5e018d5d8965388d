import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The form of a new LDAP directory over the contacts page: back arrow, defaults, no delete.
Rectangle {
	width: 1200
	height: 1000
	color: DefaultStyle.grey_0

	LdapGui {
		id: directory
	}

	function prepare(test) {
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/NetworkSettingsLayout.qml", {
					   "titleText": "Network", "container": stack }, Control.StackView.Immediate)
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/LdapSettingsLayout.qml", {
					   "titleText": "Add a LDAP server", "container": stack, "model": directory, "isNew": true
				   }, Control.StackView.Immediate)
		return () => stack.depth === 2
	}

	Control.StackView {
		id: stack
		anchors.fill: parent
	}
}
