import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest
import ConstantsCpp

// The account settings page and its two layouts over a real account of the runner's core.
TestCase {
	id: testCase
	name: "AccountSettings"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	readonly property string identity: "sip:ada@" + ConstantsCpp.DefaultSipDomain

	// The main window as UtilsCpp reaches it: toasts recorded, confirmations answered at once.
	Window {
		id: fakeMainWindow

		property var toasts: []
		property var confirmations: []
		property bool confirm: true

		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([[title, description, isSuccess]])
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations = confirmations.concat([text])
			callback(confirm ? 1 : 0)
		}
	}

	AccountProxy {
		id: accounts
	}
	Component {
		id: pageComponent
		AccountSettingsPage {
			width: 1300
			height: 850
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function init() {
		wait(Qt.styleHints.mouseDoubleClickInterval + 20)
		fakeMainWindow.toasts = []
		fakeMainWindow.confirmations = []
		fakeMainWindow.confirm = true
		TestProbe.setMainWindow(fakeMainWindow)
		TestProbe.setCoreStarted(true)
	}
	function cleanup() {
		TestProbe.setMainWindow(null)
		TestProbe.setSipRegistrar("accept")
		TestProbe.clearTelephony()
		tryCompare(accounts, "count", 0, TestProbe.waitLimit(5000))
		TestProbe.setCoreStarted(false)
	}

	function account() {
		TestProbe.addRegisteredAccount(identity)
		tryCompare(accounts, "count", 1, TestProbe.waitLimit(5000))
		return accounts.getAt(0)
	}

	function page(gui, family) {
		const shown = createTemporaryObject(pageComponent, testCase, { account: gui })
		if (family)
			shown.selectFamily(family)
		waitForRendering(shown, TestProbe.waitLimit(5000))
		return shown
	}

	function spy(target, signalName) {
		return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
	}

	function parameters(shown) {
		const layout = shown.rightPanelStackView.currentItem
		compare(layout.titleText, "Account settings")
		return layout
	}

	// Types into a row and waits until its pause has handed the text on: a loaded machine may run
	// the 200 ms timer late, so a fixed wait would read the row before it did.
	function typeInto(field, text) {
		const input = field.contentItem
		if (input.text === text || !input.toValidate) {
			field.text = text
			wait(input.idleTimeOut + 50)
			return
		}
		const accepted = spy(input, "accepted")
		field.text = text
		tryCompare(accepted, "count", 1, TestProbe.waitLimit(5000))
	}

	// --- Leaving ------------------------------------------------------------------------------

	function test_leaveWhenSaved() {
		const shown = page(account())
		const back = spy(shown, "goBack")
		mouseClick(findChild(shown, "menuBackButton"))
		compare(back.count, 1)
	}

	function test_leaveWithPendingParameter_data() {
		return [
			{ tag: "save", button: "secondButton", back: 1, stored: "sip:stun.example.org" },
			{ tag: "do not save", button: "firstButton", back: 1, stored: "" },
			{ tag: "escape", key: Qt.Key_Escape, back: 0 }
		]
	}

	function test_leaveWithPendingParameter(data) {
		const gui = account()
		const shown = page(gui, 1)
		typeInto(findChild(parameters(shown), "stunServerField"), "sip:stun.example.org")
		verify(!gui.core.isSaved)
		const back = spy(shown, "goBack")
		mouseClick(findChild(shown, "menuBackButton"))
		const dialog = findChild(shown, "unsavedChangesDialog")
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		if (data.button)
			mouseClick(dialog[data.button])
		else
			keyClick(data.key)
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		compare(back.count, data.back)
		if (data.back === 0) {
			compare(gui.core.stunServer, "sip:stun.example.org")
			verify(!gui.core.isSaved)
			return
		}
		tryCompare(gui.core, "stunServer", data.stored, TestProbe.waitLimit(5000))
	}

	// --- General ------------------------------------------------------------------------------

	function test_deviceIcon_data() {
		return [
			{ tag: "iOS", agent: "Orvelle/1.0 (iOS 17)", mobile: true },
			{ tag: "android lower case", agent: "orvelle android 14", mobile: true },
			{ tag: "ANDROID", agent: "ORVELLE ANDROID", mobile: true },
			{ tag: "ios inside a word", agent: "Kiosk terminal", mobile: true },
			{ tag: "desktop", agent: "Orvelle/1.0 (Linux)", mobile: false },
			{ tag: "empty", agent: "", mobile: false }
		]
	}

	function test_deviceIcon(data) {
		const shown = page(account())
		const general = shown.rightPanelStackView.currentItem
		compare(general.deviceIcon(data.agent), data.mobile ? AppIcons.mobile : AppIcons.desktop)
	}

	function test_devices() {
		TestProbe.addAccountDevice(identity, "Pixel", "Orvelle android", Math.floor(Date.now() / 1000) - 3600)
		TestProbe.addAccountDevice(identity, "Old desk", "Orvelle Linux", 9223372036854775)
		const gui = account()
		// Shown for accounts of the configured default domain, which this run has none of.
		tryVerify(() => {
			if (!SettingsCpp.showAccountDevices)
				SettingsCpp.showAccountDevices = true
			wait(20)
			return SettingsCpp.showAccountDevices
		}, TestProbe.waitLimit(5000))
		const shown = page(gui)
		const general = shown.rightPanelStackView.currentItem
		const pane = findChild(general, "devicesPane")
		tryCompare(pane, "loading", false, TestProbe.waitLimit(5000))
		const cards = []
		tryVerify(() => {
			cards.length = 0
			const column = findChild(pane, "devicesBusy").parent
			for (let i = 0; i < column.children.length; ++i)
				if (column.children[i].objectName === "deviceCard")
					cards.push(column.children[i])
			return cards.length === 2
		}, TestProbe.waitLimit(5000))
		const byName = name => cards.filter(card => card.modelData.core.deviceName === name)[0]
		compare(byName("Old desk").dateText, "")
		compare(findChild(byName("Old desk"), "deviceDate").text, "No information")
		verify(byName("Pixel").dateText.length > 0)
		compare(findChild(byName("Pixel"), "deviceDate").text, byName("Pixel").dateText)
		compare(findChild(pane, "devicesBusy").visible, false)
	}

	// The switch shows off while the registration has failed, whatever the account holds.
	function test_registrationSwitchOffWhileFailed() {
		const gui = account()
		const shown = page(gui)
		const registration = findChild(shown.rightPanelStackView.currentItem, "registrationSwitch")
		tryCompare(findChild(registration, "switch"), "checked", true, TestProbe.waitLimit(5000))
		TestProbe.setSipRegistrar("reject")
		gui.core.registerEnabled = false
		tryCompare(gui.core, "registerEnabled", false, TestProbe.waitLimit(5000))
		gui.core.registerEnabled = true
		tryCompare(gui.core, "registrationState", KestrovaEnums.RegistrationState.Failed, TestProbe.waitLimit(5000))
		verify(gui.core.registerEnabled)
		verify(!findChild(registration, "switch").checked)
		compare(registration.titleText, "Error")
		compare(registration.subTitleText, "Connection error, check your settings.")
		TestProbe.setSipRegistrar("accept")
	}

	// An emptied name is not written; a name is, once editing finishes.
	function test_displayName() {
		const gui = account()
		const field = findChild(page(gui).rightPanelStackView.currentItem, "displayNameField")
		const before = gui.core.displayName
		field.text = ""
		field.editingFinished()
		wait(100)
		compare(gui.core.displayName, before)
		field.text = "Ada L."
		field.editingFinished()
		tryCompare(gui.core, "displayName", "Ada L.", TestProbe.waitLimit(5000))
	}

	// Removal asks first; the page follows the account's removed().
	function test_removeAccount() {
		const gui = account()
		const shown = page(gui)
		const removed = spy(shown, "accountRemoved")
		mouseClick(findChild(shown.rightPanelStackView.currentItem, "removeAccountButton"))
		compare(fakeMainWindow.confirmations, ["Log out of the account?"])
		tryCompare(removed, "count", 1, TestProbe.waitLimit(5000))
		tryCompare(accounts, "count", 0, TestProbe.waitLimit(5000))
	}

	function test_removeAccountCancelled() {
		const gui = account()
		const shown = page(gui)
		fakeMainWindow.confirm = false
		mouseClick(findChild(shown.rightPanelStackView.currentItem, "removeAccountButton"))
		wait(100)
		compare(accounts.count, 1)
	}

	// --- Parameters ---------------------------------------------------------------------------

	function test_invalidParameters_data() {
		return [
			{ tag: "empty expiration", field: "expireField", text: "", error: "can not be empty" },
			{ tag: "letters in the expiration", field: "expireField", text: "abc", error: "Unknown format" },
			{ tag: "MWI ending with a dot", field: "mwiServerAddressField", text: "sip:mwi.example.org.", error: "Unknown format" }
		]
	}

	function test_invalidParameters(data) {
		const gui = account()
		const layout = parameters(page(gui, 1))
		const field = findChild(layout, data.field)
		const before = gui.core[field.propertyName]
		typeInto(field, data.text === "" ? "1" : data.text)
		if (data.text === "")
			typeInto(field, "")
		compare(field.errorMessage, data.error)
		if (data.text !== "")
			compare(gui.core[field.propertyName], before)
	}

	function test_saveParameters() {
		const gui = account()
		const layout = parameters(page(gui, 1))
		// Nothing changed: no toast.
		mouseClick(findChild(layout, "saveButton"))
		compare(fakeMainWindow.toasts, [])
		// A valid change.
		typeInto(findChild(layout, "stunServerField"), "sip:stun.example.org")
		mouseClick(findChild(layout, "saveButton"))
		tryCompare(gui.core, "isSaved", true, TestProbe.waitLimit(5000))
		tryCompare(fakeMainWindow, "toasts", [["Success", "Changes saved", true]], TestProbe.waitLimit(5000))
	}

	// Regression: "Changes saved" followed a save whose registrar was refused.
	function test_refusedRegistrar() {
		const gui = account()
		const layout = parameters(page(gui, 1))
		const stored = gui.core.registrarUri
		const field = findChild(layout, "registrarUriField")
		typeInto(field, "<not an address>")
		mouseClick(findChild(layout, "saveButton"))
		tryVerify(() => fakeMainWindow.toasts.length > 0, TestProbe.waitLimit(5000))
		compare(fakeMainWindow.toasts[0][2], false)
		verify(fakeMainWindow.toasts[0][1].startsWith("Unable to set server address, failed creating address from"))
		tryCompare(gui.core, "isSaved", true, TestProbe.waitLimit(5000))
		tryCompare(field, "text", stored, TestProbe.waitLimit(5000))
		wait(100)
		compare(fakeMainWindow.toasts.filter(toast => toast[1] === "Changes saved"), [])
	}
}
