import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Third-party SIP account login: its form comes with the onboarding pages.
Item {
	id: mainItem

	property bool showBackButton: false

	signal goBack
	signal goToRegister

	objectName: "sipLoginPage"

	RowLayout {
		anchors.centerIn: parent
		Button {
			visible: mainItem.showBackButton
			text: "Back"
			onClicked: mainItem.goBack()
		}
		Button {
			text: "Register"
			onClicked: mainItem.goToRegister()
		}
	}
}
