import QtQuick
import Kestrova

// The settings tab at 1280 px: the menu with Calls selected and the Calls page beside it.
Rectangle {
	width: 1280
	height: 1000
	color: DefaultStyle.grey_0

	// The devices form follows the page's first frame.
	function prepare(test) {
		return () => {
			const calls = menu.rightPanelStackView.currentItem
			const devices = calls ? test.findChild(calls, "devicesLoader") : null
			return !!devices && devices.status === Loader.Ready
		}
	}

	SettingsPage {
		id: menu
		anchors.fill: parent
	}
}
