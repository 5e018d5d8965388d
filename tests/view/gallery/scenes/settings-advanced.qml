import QtQuick
import Kestrova

// The settings tab with the Advanced parameters page open.
Rectangle {
	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	function prepare(test) {
		menu.selectFamily(menu.families.findIndex(family => family.layout === "AdvancedSettingsLayout"))
		return () => menu.rightPanelStackView.currentItem !== null
	}

	SettingsPage {
		id: menu
		anchors.fill: parent
	}
}
