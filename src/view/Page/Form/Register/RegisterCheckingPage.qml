import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Check of the code sent for a new account: its form comes with the onboarding pages.
Item {
	id: mainItem

	property bool registerWithEmail: false
	property string address: ""
	property string sipIdentityAddress: ""
	// The code field's error text.
	property string errorMessage: ""

	signal returnToRegister
	signal sendCode(string code)

	ColumnLayout {
		anchors.centerIn: parent
		Label {
			text: mainItem.errorMessage
			textFormat: Text.PlainText
		}
		Button {
			text: "Back"
			onClicked: mainItem.returnToRegister()
		}
	}
}
