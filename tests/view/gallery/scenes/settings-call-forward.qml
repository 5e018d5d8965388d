import QtQuick
import Kestrova
import SettingsCpp

// The Call forward page, forwarding to an address being typed (the configuration lists the page).
Rectangle {
	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	function prepare(test) {
		SettingsCpp.disableCallForward = false
		return () => {
			if (SettingsCpp.disableCallForward)
				return false
			if (!loader.item) {
				loader.active = true
				return false
			}
			const menu = loader.item
			const index = menu.families.findIndex(family => family.layout === "CallForwardSettingsLayout")
			if (menu.selectedIndex !== index) {
				menu.selectFamily(index)
				const draft = menu.rightPanelStackView.currentItem.draft
				draft.forwarding = true
				draft.voicemail = false
				draft.address = "sip:reception@example.org"
				return false
			}
			return true
		}
	}

	Component.onDestruction: {
		SettingsCpp.disableCallForward = true
		SettingsCpp.undo()
	}

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: SettingsPage {}
	}
}
