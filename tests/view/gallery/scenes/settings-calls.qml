import QtQuick
import Kestrova

// The settings tab at 1280 px: the menu with Calls selected and the Calls page beside it.
Rectangle {
	width: 1280
	height: 1000
	color: DefaultStyle.grey_0

	function prepare(test) {
		return () => menu.rightPanelStackView.currentItem !== null
	}

	SettingsPage {
		id: menu
		anchors.fill: parent
	}
}
