import QtQuick
import Kestrova
import OrvelleTest

// The account settings page on its parameters family: voicemail rows, then the connection rows.
Rectangle {
	id: scene

	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	AccountProxy {
		id: accounts
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:ada.lovelace@sip.example.org")
		return () => {
			if (accounts.count < 1)
				return false
			if (!loader.item) {
				loader.active = true
				return false
			}
			if (loader.item.selectedIndex !== 1) {
				loader.item.selectFamily(1)
				return false
			}
			return !!loader.item.rightPanelStackView.currentItem
		}
	}

	Component.onDestruction: {
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: AccountSettingsPage {
			account: accounts.getAt(0)
		}
	}
}
