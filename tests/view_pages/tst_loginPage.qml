import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "../view/fakes"
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The account login page: its signals, the settings that hide its ways out while it is shown, and
// the remote configuration dialog, whose link reaches the application's command path only on
// Confirm.
TestCase {
	id: testCase
	name: "LoginPage"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	// The main window whose size the sign-in frame reads.
	FakeMainWindow {
		id: mainWindow
	}

	Component {
		id: pageComponent
		LoginPage {
			width: mainWindow.width
			height: mainWindow.height
		}
	}

	SignalSpy {
		id: backSpy
		signalName: "goBack"
	}
	SignalSpy {
		id: registerSpy
		signalName: "goToRegister"
	}
	SignalSpy {
		id: sipSpy
		signalName: "useSIPButtonClicked"
	}
	SignalSpy {
		id: remoteSpy
		signalName: "useRemoteConfigButtonClicked"
	}

	function init() {
		TestProbe.clearReceivedCommands()
	}
	function cleanup() {
		SettingsCpp.assistantHideCreateAccount = false
		SettingsCpp.assistantHideThirdPartyAccount = false
		for (const spy of [backSpy, registerSpy, sipSpy, remoteSpy]) {
			spy.target = null
			spy.clear()
		}
		TestProbe.clearReceivedCommands()
	}

	function child(parentItem, name) {
		const found = findChild(parentItem, name)
		verify(found, name)
		return found
	}
	function make(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		for (const spy of [backSpy, registerSpy, sipSpy, remoteSpy])
			spy.target = page
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function openDialog(page) {
		const dialog = child(page, "fetchConfigDialog")
		mouseClick(child(page, "remoteProvisioningButton"))
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		return dialog
	}

	function test_buttons() {
		const page = make()
		mouseClick(child(page, "registerButton"))
		mouseClick(child(page, "sipAccountButton"))
		compare([registerSpy.count, sipSpy.count], [1, 1])
		// Remote provisioning opens the page's own dialog and tells the holder nothing.
		openDialog(page)
		compare(remoteSpy.count, 0)
		// Both buttons under the form are exactly as wide as it.
		const form = child(page, "loginForm")
		compare(child(page, "sipAccountButton").width, form.width)
		compare(child(page, "remoteProvisioningButton").width, form.width)
	}

	function test_backButton_data() {
		return [
			{ tag: "hidden", shown: false, emitted: 0 },
			{ tag: "shown", shown: true, emitted: 1 }
		]
	}
	function test_backButton(data) {
		const page = make({ showBackButton: data.shown })
		const back = child(page, "backButton")
		compare(back.opacity, data.shown ? 1 : 0)
		// Hidden, it keeps its place: the heading stands where it would with the button shown.
		verify(back.width > 0)
		mouseClick(back)
		compare(backSpy.count, data.emitted)
	}

	function test_settingsHideTheirGroupWhileShown_data() {
		return [
			{ tag: "create account", setting: "assistantHideCreateAccount", item: "registerGroup" },
			{ tag: "third-party account", setting: "assistantHideThirdPartyAccount", item: "sipAccountButton" }
		]
	}
	function test_settingsHideTheirGroupWhileShown(data) {
		const page = make()
		const item = child(page, data.item)
		verify(item.visible)
		SettingsCpp[data.setting] = true
		tryCompare(item, "visible", false, TestProbe.waitLimit(5000))
		if (data.item === "sipAccountButton") {
			// A hidden button takes no room: remote provisioning sits 25 under the form.
			const form = child(page, "loginForm")
			waitForRendering(page, TestProbe.waitLimit(5000))
			compare(child(page, "remoteProvisioningButton").y, form.y + form.height + Utils.getSizeWithScreenRatio(25))
		}
		SettingsCpp[data.setting] = false
		tryCompare(item, "visible", true, TestProbe.waitLimit(5000))
	}

	function test_remoteConfiguration_data() {
		return [
			{ tag: "confirmed link", text: "https://prov.example.org/conf.xml", action: "confirm",
				commands: ["fetch-config=https://prov.example.org/conf.xml"] },
			{ tag: "confirmed as typed, spaces kept", text: "  not a link ", action: "confirm",
				commands: ["fetch-config=  not a link "] },
			{ tag: "confirmed empty", text: "", action: "confirm", commands: ["fetch-config="] },
			{ tag: "cancelled", text: "https://prov.example.org/conf.xml", action: "cancel", commands: [] },
			{ tag: "escape", text: "https://prov.example.org/conf.xml", action: "escape", commands: [] },
			{ tag: "enter in the field", text: "https://prov.example.org/conf.xml", action: "enter", commands: [] },
			{ tag: "return in the field", text: "https://prov.example.org/conf.xml", action: "return", commands: [] }
		]
	}
	function test_remoteConfiguration(data) {
		const page = make()
		const dialog = openDialog(page)
		compare(dialog.title, "Download a remote configuration")
		const field = child(dialog.contentItem, "configUrl")
		field.forceActiveFocus()
		field.text = data.text
		switch (data.action) {
		case "confirm":
			mouseClick(child(dialog.contentItem, "secondButton"))
			break
		case "cancel":
			mouseClick(child(dialog.contentItem, "firstButton"))
			break
		case "escape":
			keyClick(Qt.Key_Escape)
			break
		case "enter":
			keyClick(Qt.Key_Enter)
			break
		case "return":
			keyClick(Qt.Key_Return)
			break
		}
		if (data.action === "enter" || data.action === "return")
			verify(dialog.opened)
		else
			tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		compare(TestProbe.receivedCommands(), data.commands)
	}

	// The dialog is made once with the page: a link typed earlier is there when it opens again.
	function test_linkKeptBetweenOpenings() {
		const page = make()
		let dialog = openDialog(page)
		child(dialog.contentItem, "configUrl").text = "https://prov.example.org/a.xml"
		mouseClick(child(dialog.contentItem, "firstButton"))
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		dialog = openDialog(page)
		compare(child(dialog.contentItem, "configUrl").text, "https://prov.example.org/a.xml")
	}
}
