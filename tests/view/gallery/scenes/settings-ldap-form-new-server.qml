import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "../../fakes"

// The form of an existing LDAP directory whose server URL was just changed: the notice under the
// empty password field says that the stored password does not go with it.
Rectangle {
	width: 1200
	height: 1000
	color: DefaultStyle.grey_0

	FakeLdapGui {
		id: directory
	}

	function prepare(test) {
		directory.core.serverUrl = "ldaps://directory.example.org"
		directory.core.bindDn = "cn=reader,dc=example,dc=org"
		directory.core.baseObject = "dc=example,dc=org"
		directory.core.passwordDropped = true
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/NetworkSettingsLayout.qml", {
					   "titleText": "Network", "container": stack }, Control.StackView.Immediate)
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/LdapSettingsLayout.qml", {
					   "titleText": "Edit a LDAP server", "container": stack, "model": directory
				   }, Control.StackView.Immediate)
		return () => stack.depth === 2
	}

	Control.StackView {
		id: stack
		anchors.fill: parent
	}
}
