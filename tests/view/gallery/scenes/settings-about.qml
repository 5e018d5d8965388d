import QtQuick
import Kestrova

// The settings tab with the About page open.
Rectangle {
	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	function prepare(test) {
		menu.selectFamily(menu.families.length - 1)
		return () => menu.rightPanelStackView.currentItem !== null
	}

	SettingsPage {
		id: menu
		anchors.fill: parent
	}
}
