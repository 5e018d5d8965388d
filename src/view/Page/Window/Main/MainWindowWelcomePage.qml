import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp

// The first-launch welcome page of the main window's stack.
WelcomePage {
	objectName: "welcomePage"
	onStartButtonPressed: {
		Control.StackView.view.window.goToLogin();
		SettingsCpp.setFirstLaunch(false);
	}
}
