import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The registration's code check in the main window's stack.
RegisterCheckingPage {
	id: registerCheckingPage
	objectName: "registerCheckingPage"

	onReturnToRegister: Control.StackView.view.pop()
	onSendCode: code => RegisterPageCpp.linkNewAccountUsingCode(code, registerWithEmail, sipIdentityAddress)

	Connections {
		target: RegisterPageCpp
		function onLinkingNewAccountWithCodeSucceed() {
			const window = registerCheckingPage.Control.StackView.view.window;
			window.goToLogin();
			//: "Account created"
			window.showInformationPopup(qsTr("assistant_register_success_title"),
				//: "The account has been created. You can now log in."
				qsTr("assistant_register_success_message"), true);
		}
		// Cleared first, so the same message shows again.
		function onLinkingNewAccountWithCodeFailed(errorMessage) {
			registerCheckingPage.errorMessage = "";
			//: "Error in validation code"
			registerCheckingPage.errorMessage = errorMessage.length > 0 ? errorMessage : qsTr("assistant_register_error_code");
		}
	}
}
