import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The choice of security mode in the main window's stack.
SecurityModePage {
	objectName: "securityModePage"
	onModeSelected: index => {
		console.debug("[SelectMode]User: User selected mode " + (index === 0 ? "chiffrement" : "interoperable"));
		Control.StackView.view.window.openMainPage();
	}
}
