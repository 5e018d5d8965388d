import QtQuick
import Kestrova

// The settings tab with the Conversations page open.
Rectangle {
	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	function prepare(test) {
		menu.selectFamily(menu.families.findIndex(family => family.layout === "ChatSettingsLayout"))
		return () => menu.rightPanelStackView.currentItem !== null
	}

	SettingsPage {
		id: menu
		anchors.fill: parent
	}
}
