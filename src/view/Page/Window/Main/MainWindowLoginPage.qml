import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The plain account login of the main window's stack.
LoginPage {
	objectName: "loginPage"
	onGoBack: Control.StackView.view.window.openMainPage()
	onUseSIPButtonClicked: Control.StackView.view.push(Control.StackView.view.sipLoginPageUrl)
	onGoToRegister: Control.StackView.view.replace(Control.StackView.view.registerPageUrl)
	Control.StackView.onActivated: {
		const proxy = Control.StackView.view.window.accountProxy;
		if (proxy && proxy.haveAccount)
			showBackButton = true;
	}
}
