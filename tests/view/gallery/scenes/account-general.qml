import QtQuick
import Kestrova
import OrvelleTest
import SettingsCpp
import ConstantsCpp

// The account settings page on its general family: no picture yet ("Add an image"), the
// registration switch, and two device cards (a phone and a desktop). No page of the program
// opens it: a host would.
Rectangle {
	id: scene

	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	AccountProxy {
		id: accounts
	}

	property bool devicesShown

	function prepare(test) {
		devicesShown = SettingsCpp.showAccountDevices
		const identity = "sip:ada.lovelace@" + ConstantsCpp.DefaultSipDomain
		TestProbe.setCoreStarted(true)
		TestProbe.addAccountDevice(identity, "Ada's phone", "Orvelle/1.0 (Android 14)", Math.floor(Date.now() / 1000) - 7200)
		TestProbe.addAccountDevice(identity, "Office desktop", "Orvelle/1.0 (Linux)", Math.floor(Date.now() / 1000) - 86400 * 3)
		TestProbe.addRegisteredAccount(identity)
		return () => {
			if (accounts.count < 1)
				return false
			// Shown for accounts of the configured default domain, which this run has none of.
			if (!SettingsCpp.showAccountDevices) {
				SettingsCpp.showAccountDevices = true
				return false
			}
			if (!loader.item) {
				loader.active = true
				return false
			}
			const general = loader.item.rightPanelStackView.currentItem
			if (!general)
				return false
			const pane = findPane(general)
			return pane && !pane.loading && pane.visible && pane.height === pane.implicitHeight
		}
	}

	function findPane(item) {
		if (item.objectName === "devicesPane")
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = findPane(item.children[i])
			if (found)
				return found
		}
		return null
	}

	Component.onDestruction: {
		SettingsCpp.showAccountDevices = devicesShown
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
