import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp

// The third-party SIP account login of the main window's stack.
SIPLoginPage {
	objectName: "sipLoginPage"
	onGoBack: {
		if (SettingsCpp.assistantGoDirectlyToThirdPartySipAccountLogin)
			Control.StackView.view.window.openMainPage();
		else
			Control.StackView.view.pop();
	}
	onGoToRegister: Control.StackView.view.replace(Control.StackView.view.registerPageUrl)
	Control.StackView.onActivated: {
		const proxy = Control.StackView.view.window.accountProxy;
		if (!SettingsCpp.assistantGoDirectlyToThirdPartySipAccountLogin || (proxy && proxy.haveAccount))
			showBackButton = true;
	}
}
