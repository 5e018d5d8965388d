import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Account login of the plain SIP onboarding: its form comes with the onboarding pages.
Item {
	id: mainItem

	property bool showBackButton: false

	signal goBack
	signal useSIPButtonClicked
	signal goToRegister

	objectName: "loginPage"

	RowLayout {
		anchors.centerIn: parent
		Button {
			visible: mainItem.showBackButton
			text: "Back"
			onClicked: mainItem.goBack()
		}
		Button {
			text: "Use a SIP account"
			onClicked: mainItem.useSIPButtonClicked()
		}
		Button {
			text: "Register"
			onClicked: mainItem.goToRegister()
		}
	}
}
