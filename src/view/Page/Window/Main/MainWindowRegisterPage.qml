import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp

// The account registration of the main window's stack.
RegisterPage {
	id: registerPage
	objectName: "registerPage"

	onReturnToLogin: Control.StackView.view.window.goToLogin()
	onBrowserValidationRequested: Control.StackView.view.window.showLoadingPopup(
		//: "Please validate the captcha on the web page"
		qsTr("captcha_validation_loading_message"), true)

	Connections {
		target: RegisterPageCpp
		function onNewAccountCreationSucceed(withEmail, address, sipIdentityAddress) {
			const stack = registerPage.Control.StackView.view;
			stack.push(stack.registerCheckingPageUrl, {
				"registerWithEmail": withEmail,
				"address": address,
				"sipIdentityAddress": sipIdentityAddress
			});
		}
		// The message comes from outside: escaped before it reaches the styled toast.
		function onRegisterNewAccountFailed(errorMessage) {
			const window = registerPage.Control.StackView.view.window;
			//: "Error while creating"
			UtilsCpp.showInformationPopup(qsTr("assistant_register_error_title"), errorMessage, false, window);
			window.closeLoadingPopup();
		}
		function onTokenConversionSucceed() {
			registerPage.Control.StackView.view.window.closeLoadingPopup();
		}
	}
}
