import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Account registration: its form comes with the onboarding pages.
Item {
	id: mainItem

	signal returnToLogin
	signal browserValidationRequested

	RowLayout {
		anchors.centerIn: parent
		Button {
			text: "Back to login"
			onClicked: mainItem.returnToLogin()
		}
	}
}
