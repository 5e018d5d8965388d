import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Window
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest

// The pages of the settings tab over the runner's settings and configuration file.
TestCase {
	id: testCase
	name: "SettingsPages"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	readonly property string layouts: "qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/"

	Control.StackView {
		id: stack
		width: 1200
		height: 880
	}

	// The main window as UtilsCpp reaches it: toasts recorded.
	Window {
		id: fakeMainWindow

		property var toasts: []

		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([[title, description, isSuccess]])
		}
	}

	Component {
		id: layoutComponent
		MainLayout {
			width: 1300
			height: 850
		}
	}

	// Every save announces the auto-start value at once, before it is written.
	SignalSpy {
		id: saveSpy
		target: SettingsCpp
		signalName: "autoStartChanged"
	}

	SignalSpy {
		id: commandLineSpy
		target: SettingsCpp
		signalName: "commandLineChanged"
	}

	SignalSpy {
		id: finishedSpy
		target: SettingsCpp
		signalName: "saveFinished"
	}

	function setFlag(name, value) {
		if (SettingsCpp[name] === value)
			return
		SettingsCpp[name] = value
		tryCompare(SettingsCpp, name, value, TestProbe.waitLimit(5000))
	}

	function saveAndWait() {
		SettingsCpp.save()
		tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
	}

	function init() {
		// Clicks of two tests at one place must not make a double click.
		wait(Qt.styleHints.mouseDoubleClickInterval + 20)
		Tovik7.reset()
		if (!SettingsCpp.isSaved)
			saveAndWait()
		fakeMainWindow.toasts = []
		TestProbe.setMainWindow(fakeMainWindow)
		TestProbe.clearReceivedCommands()
		TestProbe.clearOperations()
		saveSpy.clear()
	}
	function cleanup() {
		stack.clear(Control.StackView.Immediate)
		TestProbe.setMainWindow(null)
		setFlag("disableCallRecordings", false)
		setFlag("disableCommandLine", false)
		setFlag("commandLine", "")
		if (!SettingsCpp.isSaved)
			saveAndWait()
		Tovik7.reset()
	}

	function open(name, title) {
		const page = stack.push(layouts + name + ".qml", {
									"titleText": title || name,
									"container": stack
								}, Control.StackView.Immediate)
		verify(page, name)
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}

	function clickSave(page) {
		mouseClick(findChild(page, "saveButton"))
	}

	// --- Calls --------------------------------------------------------------------------------

	function test_callRowsFollowTheFlags_data() {
		return [
			{ tag: "both shown", recordings: false, command: false },
			{ tag: "no recordings", recordings: true, command: false },
			{ tag: "no command", recordings: false, command: true }
		]
	}

	function test_callRowsFollowTheFlags(data) {
		setFlag("disableCallRecordings", data.recordings)
		setFlag("disableCommandLine", data.command)
		const page = open("CallSettingsLayout", "Calls")
		compare(findChild(page, "automaticRecordingSwitch").visible, !data.recordings)
		compare(findChild(page, "commandLineField").visible, !data.command)
	}

	// A switch is a draft: the mirror changes and counts as unsaved, the file stays as it was.
	function test_callSwitchIsADraft() {
		const page = open("CallSettingsLayout", "Calls")
		const stored = TestProbe.storedSetting("ui", "keep_calls_window_in_background")
		const before = SettingsCpp.keepCallViewInBackground
		mouseClick(findChild(findChild(page, "callViewInBackgroundSwitch"), "switch"))
		compare(SettingsCpp.keepCallViewInBackground, !before)
		verify(!SettingsCpp.isSaved)
		compare(saveSpy.count, 0)
		compare(TestProbe.storedSetting("ui", "keep_calls_window_in_background"), stored)
	}

	// The command goes to the settings model once typing stops (the mirror shows it when the
	// model announces it back), without a save and without touching the saved state.
	function test_commandLineWrittenThrough() {
		const page = open("CallSettingsLayout", "Calls")
		const field = findChild(page, "commandLineField")
		field.contentItem.forceActiveFocus()
		keyClick(Qt.Key_N)
		field.text = "notify $1"
		compare(SettingsCpp.commandLine, "")
		tryCompare(SettingsCpp, "commandLine", "notify $1", TestProbe.waitLimit(5000))
		verify(SettingsCpp.isSaved)
		compare(saveSpy.count, 0)
		field.text = ""
		tryCompare(SettingsCpp, "commandLine", "", TestProbe.waitLimit(5000))
		verify(SettingsCpp.isSaved)
	}

	// Regression: a program word holding a placeholder was stored, and the caller's name then chose
	// the program run on the call; so did one where a shell's script runs a command.
	// The field says why and the setting keeps its value.
	function test_commandLineNamingTheCallersProgramIsRefused_data() {
		const program = "The program (first word) cannot contain $1 or $2: a caller would choose what runs"
		const launch = "$1 and $2 cannot stand where they would choose what runs: in the words of env, sudo and the "
			+ "like, in a shell's options, or where a shell's script starts a command or writes a file"
		return [
			{ tag: "user name as the program", text: "$1 incoming", message: program },
			{ tag: "display name in a quoted path", text: "\"/opt/hooks/$2\" --notify", message: program },
			{ tag: "the program env starts", text: "env $2", message: launch },
			{ tag: "a command of a shell's script", text: "sh -c \"echo hi; $2\"", message: launch },
			{ tag: "a command substituted in double quotes", text: "sh -c \"echo \"\"\"$($2)\"\"\"\"", message: launch }
		]
	}
	function test_commandLineNamingTheCallersProgramIsRefused(data) {
		const page = open("CallSettingsLayout", "Calls")
		const field = findChild(page, "commandLineField")
		commandLineSpy.clear()
		field.contentItem.forceActiveFocus()
		field.text = data.text
		keyClick(Qt.Key_Return)
		compare(field.errorMessage, data.message)
		// A good command typed next is the first and only one the settings model announces.
		field.text = "/usr/bin/notify-send $1"
		keyClick(Qt.Key_Return)
		compare(field.errorMessage, "")
		tryCompare(SettingsCpp, "commandLine", "/usr/bin/notify-send $1", TestProbe.waitLimit(5000))
		compare(commandLineSpy.count, 1)
	}

	// A caller's names reach code only as text, so a line that writes them into a program's own
	// code is taken as any other.
	function test_commandLineWithTheNamesInCodeIsTaken_data() {
		return [
			{ tag: "python's string", text: "python3 -c \"print('Call from $2')\"" },
			{ tag: "a remote command", text: "ssh desk notify-send \"Call from $2\"" },
			{ tag: "a script another program starts", text: "xargs -r0 sh -c \"echo $2\"" }
		]
	}
	function test_commandLineWithTheNamesInCodeIsTaken(data) {
		const page = open("CallSettingsLayout", "Calls")
		const field = findChild(page, "commandLineField")
		field.contentItem.forceActiveFocus()
		field.text = data.text
		keyClick(Qt.Key_Return)
		compare(field.errorMessage, "")
		tryCompare(SettingsCpp, "commandLine", data.text, TestProbe.waitLimit(5000))
	}

	// The devices form (and its microphone test) lives only while the settings tab shows Calls.
	function test_microphoneTestOnlyWhileShown() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		// The settings page is made on the tab's first show: nothing runs before.
		verify(!SettingsCpp.captureGraphRunning)
		layout.currentTab = 5
		const menu = findChild(layout, "settingsPage")
		const calls = menu.rightPanelStackView.currentItem
		compare(calls.titleText, "Calls")
		tryCompare(findChild(calls, "devicesLoader"), "active", true, TestProbe.waitLimit(5000))
		tryCompare(SettingsCpp, "captureGraphRunning", true, TestProbe.waitLimit(5000))
		layout.currentTab = 0
		tryCompare(SettingsCpp, "captureGraphRunning", false, TestProbe.waitLimit(5000))
		// The hidden page stays, without its form.
		compare(findChild(layout, "settingsPage"), menu)
		verify(!findChild(calls, "devicesLoader").active)
		layout.currentTab = 5
		tryCompare(SettingsCpp, "captureGraphRunning", true, TestProbe.waitLimit(5000))
		layout.currentTab = 0
		tryCompare(SettingsCpp, "captureGraphRunning", false, TestProbe.waitLimit(5000))
	}

	// The Calls page left, or made again by a click on its family, at any moment while its devices
	// form is being made: the program goes on, the form comes whole at the next show, and the
	// microphone test runs only while it shows. Regression: the tab left while the form was still
	// being made crashed the program (Qt 6.4 deletes a half-made form part by part, and one of its
	// combo boxes then reads a part already deleted).
	function test_leftWhileItsFormIsMade() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		// Every moment of the first 60 ms after a show, when the form was on its way.
		for (let ms = 0; ms < 60; ++ms) {
			layout.currentTab = 5
			wait(ms)
			layout.currentTab = 0
			wait(ms % 5)
		}
		layout.currentTab = 5
		const menu = findChild(layout, "settingsPage")
		for (let ms = 0; ms < 60; ms += 3) {
			menu.selectFamily(0)
			wait(ms)
		}
		const calls = menu.rightPanelStackView.currentItem
		compare(calls.titleText, "Calls")
		const devices = findChild(calls, "devicesLoader")
		tryVerify(() => devices.status === Loader.Ready && !!devices.item, TestProbe.waitLimit(5000))
		tryCompare(SettingsCpp, "captureGraphRunning", true, TestProbe.waitLimit(5000))
		layout.currentTab = 0
		tryCompare(SettingsCpp, "captureGraphRunning", false, TestProbe.waitLimit(5000))
		verify(!devices.active)
	}

	// --- Conversations, meetings, network -----------------------------------------------------

	function test_downloadFolder() {
		const page = open("ChatSettingsLayout", "Conversations")
		const field = findChild(page, "downloadFolderField")
		const folder = TestProbe.useSavedCallsFolder()
		// Typed without "/": the mirror appends it and the field shows it.
		field.text = folder + "/typed"
		tryCompare(field, "text", folder + "/typed/", TestProbe.waitLimit(5000))
		compare(SettingsCpp.downloadFolder, folder + "/typed/")
		verify(!SettingsCpp.isSaved)
		// A folder picked in the dialog arrives as an address.
		page.applyChosenFolder("file://" + folder + "/a%23b")
		compare(SettingsCpp.downloadFolder, folder + "/a#b/")
		tryCompare(field, "text", folder + "/a#b/", TestProbe.waitLimit(5000))
	}

	function test_layoutComboOnlyMarksAChange() {
		const page = open("MeetingsSettingsLayout", "Meetings")
		const combo = findChild(page, "conferenceLayoutCombo")
		const current = combo.currentIndex
		verify(current >= 0)
		verify(SettingsCpp.isSaved)
		combo.activated(current)
		verify(SettingsCpp.isSaved)
		combo.currentIndex = 1 - current
		combo.activated(1 - current)
		verify(!SettingsCpp.isSaved)
		compare(SettingsCpp.conferenceLayout.id, SettingsCpp.conferenceLayouts[1 - current].id)
	}

	function test_networkSwitch() {
		const page = open("NetworkSettingsLayout", "Network")
		const before = SettingsCpp.ipv6Enabled
		mouseClick(findChild(findChild(page, "ipv6Switch"), "switch"))
		compare(SettingsCpp.ipv6Enabled, !before)
		verify(!SettingsCpp.isSaved)
	}

	// --- Advanced -----------------------------------------------------------------------------

	function test_provisioning_data() {
		return [
			{ tag: "empty", url: "", commands: [], toasts: [["Error", "Invalid url format", false]] },
			{ tag: "address", url: "https://example.org/config.xml", commands: ["fetch-config=https://example.org/config.xml"], toasts: [] }
		]
	}

	function test_provisioning(data) {
		const page = open("AdvancedSettingsLayout", "Advanced parameters")
		findChild(page, "provisioningField").text = data.url
		mouseClick(findChild(page, "provisioningButton"))
		compare(TestProbe.receivedCommands(), data.commands)
		compare(fakeMainWindow.toasts, data.toasts)
		verify(SettingsCpp.isSaved)
	}

	function firstCodec(page) {
		const list = findChild(page, "audioCodecList")
		tryVerify(() => list.count > 0, TestProbe.waitLimit(5000))
		return list.itemAtIndex(0)
	}

	// A codec toggle is pending with the settings and reaches the core only after a save that
	// succeeded; a refused save writes nothing.
	function test_codecSavedAfterTheSettings() {
		const page = open("AdvancedSettingsLayout", "Advanced parameters")
		const row = firstCodec(page)
		const mime = row.modelData.core.mimeType
		const enabled = row.modelData.core.enabled
		mouseClick(findChild(row, "switch"))
		verify(!SettingsCpp.isSaved)
		compare(TestProbe.operations().filter(op => op.startsWith("PayloadType::enable")), [])
		// Refused: the ringtone chosen is no file.
		const ringtone = SettingsCpp.ringtonePath
		SettingsCpp.ringtonePath = "/nonexistent/ringtone.wav"
		clickSave(page)
		compare(fakeMainWindow.toasts.length, 1)
		compare(fakeMainWindow.toasts[0][2], false)
		wait(100)
		compare(TestProbe.operations().filter(op => op.startsWith("PayloadType::enable")), [])
		SettingsCpp.ringtonePath = ringtone
		clickSave(page)
		tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
		const expected = "PayloadType::enable " + mime + " " + (enabled ? "0" : "1")
		tryVerify(() => TestProbe.operations().indexOf(expected) >= 0, TestProbe.waitLimit(5000))
		// The core reports the value it took after the operation, on its way to this thread: one
		// more save's round trip through the core thread lets that report land before the next
		// toggle, which it would otherwise overwrite.
		finishedSpy.clear()
		SettingsCpp.save()
		finishedSpy.wait(TestProbe.waitLimit(5000))
		// Back as it was.
		mouseClick(findChild(row, "switch"))
		saveAndWait()
		tryVerify(() => TestProbe.operations().indexOf("PayloadType::enable " + mime + " " + (enabled ? "1" : "0")) >= 0, TestProbe.waitLimit(5000))
	}

	function test_codecTitles() {
		const page = open("AdvancedSettingsLayout", "Advanced parameters")
		const row = firstCodec(page)
		const mime = row.modelData.core.mimeType
		compare(row.titleText, mime.charAt(0).toUpperCase() + mime.slice(1))
		compare(row.subTitleText, row.modelData.core.clockRate + " Hz")
		compare(findChild(page, "downloadableVideoCodecList").count, 0)
	}

	function test_autoStart() {
		const page = open("AdvancedSettingsLayout", "Advanced parameters")
		const file = TestProbe.autoStartFile()
		verify(!TestProbe.fileExists(file))
		const toggle = findChild(findChild(page, "autoStartSwitch"), "switch")
		mouseClick(toggle)
		verify(SettingsCpp.autoStart)
		verify(!TestProbe.fileExists(file))
		clickSave(page)
		verify(TestProbe.fileExists(file))
		tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
		mouseClick(toggle)
		verify(!SettingsCpp.autoStart)
		clickSave(page)
		verify(!TestProbe.fileExists(file))
		tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
	}

	// --- Call forward -------------------------------------------------------------------------

	Component {
		id: draftComponent
		Tovik7CallForwardDraft {}
	}

	function test_draft_data() {
		return [
			{ tag: "empty", stored: "", forwarding: false, voicemail: true, address: "", saved: "" },
			{ tag: "null", stored: null, forwarding: false, voicemail: true, address: "", saved: "" },
			{ tag: "number with blanks", stored: " 123 ", forwarding: true, voicemail: false, address: "123", saved: "123" },
			{ tag: "voicemail", stored: "voicemail", forwarding: true, voicemail: true, address: "", saved: "voicemail" },
			{ tag: "capital Voicemail is an address", stored: "Voicemail", forwarding: true, voicemail: false, address: "Voicemail", saved: "Voicemail" }
		]
	}

	function test_draft(data) {
		const draft = createTemporaryObject(draftComponent, testCase)
		verify(draft.loading)
		verify(!draft.dirty)
		draft.reset(data.stored)
		verify(!draft.loading)
		compare(draft.savedDestination, data.saved)
		compare(draft.forwarding, data.forwarding)
		compare(draft.voicemail, data.voicemail)
		compare(draft.address, data.address)
		compare(draft.destination, data.saved)
		verify(draft.valid)
		verify(!draft.dirty)
	}

	function test_draftEdits() {
		const draft = createTemporaryObject(draftComponent, testCase)
		draft.reset("")
		// On with a blank address over an empty stored text: dirty, and not valid.
		draft.forwarding = true
		draft.voicemail = false
		draft.address = "   "
		verify(draft.dirty)
		verify(!draft.valid)
		compare(draft.destination, "")
		draft.address = " sip:bob@example.org "
		verify(draft.valid)
		compare(draft.destination, "sip:bob@example.org")
		// Off and on again keeps the kind and the address.
		draft.forwarding = false
		verify(!draft.dirty)
		draft.forwarding = true
		compare(draft.address, " sip:bob@example.org ")
		verify(!draft.voicemail)
	}

	function test_callForwardInvalidSave() {
		const page = open("CallForwardSettingsLayout", "Call forward")
		const before = SettingsCpp.callForwardToAddress
		page.draft.forwarding = true
		page.draft.voicemail = false
		page.draft.address = "  "
		verify(!SettingsCpp.isSaved)
		clickSave(page)
		compare(fakeMainWindow.toasts, [["", "A number or SIP address is mandatory", false]])
		compare(SettingsCpp.callForwardToAddress, before)
		compare(saveSpy.count, 0)
		verify(page.draft.dirty)
	}

	function test_callForwardSave() {
		const page = open("CallForwardSettingsLayout", "Call forward")
		mouseClick(findChild(findChild(page, "orvelleCallForwardEnabled"), "switch"))
		verify(page.draft.forwarding)
		compare(findChild(page, "orvelleCallForwardDestination").currentIndex, 0)
		verify(!findChild(page, "addressBlock").visible)
		findChild(page, "orvelleCallForwardDestination").activated(1)
		verify(findChild(page, "addressBlock").visible)
		const field = findChild(page, "orvelleCallForwardAddress")
		field.forceActiveFocus()
		keyClick(Qt.Key_1)
		compare(page.draft.address, "1")
		field.text = " 1234 "
		field.textEdited()
		compare(page.draft.address, " 1234 ")
		clickSave(page)
		compare(saveSpy.count, 1)
		compare(SettingsCpp.callForwardToAddress, "1234")
		verify(!page.draft.dirty)
		compare(field.text, "1234")
		tryVerify(() => TestProbe.storedSetting("ui", "call_forward_to_address") === "1234", TestProbe.waitLimit(5000))
		// Switched off and saved: an empty text.
		mouseClick(findChild(findChild(page, "orvelleCallForwardEnabled"), "switch"))
		clickSave(page)
		compare(SettingsCpp.callForwardToAddress, "")
		tryVerify(() => (TestProbe.storedSetting("ui", "call_forward_to_address") || "") === "", TestProbe.waitLimit(5000))
	}

	// Leaving with the back arrow saves the other pending settings, not the draft, which is still
	// there on return.
	function test_callForwardDraftSurvivesLeaving() {
		setFlag("disableCallForward", false)
		const layout = createTemporaryObject(layoutComponent, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		layout.currentTab = 5
		const menu = findChild(layout, "settingsPage")
		compare(menu.families[1].layout, "CallForwardSettingsLayout")
		menu.selectFamily(1)
		const page = menu.rightPanelStackView.currentItem
		const hideFps = SettingsCpp.hideFps
		SettingsCpp.hideFps = !hideFps
		page.draft.forwarding = true
		verify(page.draft.dirty)
		mouseClick(findChild(menu, "menuBackButton"))
		compare(layout.currentTab, 0)
		tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
		compare(SettingsCpp.callForwardToAddress, "")
		compare(TestProbe.storedSetting("ui", "hide_fps"), hideFps ? "0" : "1")
		layout.currentTab = 5
		verify(menu.rightPanelStackView.currentItem === page)
		verify(page.draft.forwarding)
		verify(page.draft.dirty)
		SettingsCpp.hideFps = hideFps
		saveAndWait()
		setFlag("disableCallForward", true)
	}

	// --- Troubleshooting and security ---------------------------------------------------------

	function test_deleteTraces_data() {
		return [
			{ tag: "confirm", key: Qt.Key_Return, button: "firstButton", cleaned: 1 },
			{ tag: "cancel", button: "secondButton", cleaned: 0 },
			{ tag: "escape", key: Qt.Key_Escape, cleaned: 0 }
		]
	}

	function test_deleteTraces(data) {
		const page = open("DebugSettingsLayout", "Troubleshooting")
		mouseClick(findChild(page, "deleteLogsButton"))
		const dialog = page.deleteLogsDialog
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		if (data.button)
			mouseClick(dialog[data.button])
		else
			keyClick(data.key)
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		wait(50)
		compare(TestProbe.operations().filter(op => op === "Core::resetLogCollection").length, data.cleaned)
	}

	function test_versionRows() {
		const page = open("DebugSettingsLayout", "Troubleshooting")
		compare(findChild(page, "appVersionRow").subTitle, "1.0.5 (" + AppCpp.gitBranchName + ")")
		compare(findChild(page, "sdkVersionRow").subTitle, AppCpp.sdkVersion)
		compare(findChild(page, "qtVersionRow").subTitle, AppCpp.qtVersion)
		verify(!findChild(page, "appVersionRow").enabled)
		verify(!findChild(page, "backButton").visible)
	}

	// The run's profile is fresh: its logs are collected, and the switch says so.
	function test_tracesSwitchOnAFreshProfile() {
		const page = open("DebugSettingsLayout", "Troubleshooting")
		verify(findChild(findChild(page, "logsEnabledSwitch"), "switch").checked)
		verify(!findChild(findChild(page, "fullLogsEnabledSwitch"), "switch").checked)
	}

	function test_securityOnThenOff() {
		const page = open("SecuritySettingsLayout", "Security / Encryption")
		const toggle = findChild(findChild(page, "vfsSwitch"), "switch")
		if (SettingsCpp.vfsEnabled) {
			mouseClick(toggle)
			clickSave(page)
			tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
		}
		mouseClick(toggle)
		verify(SettingsCpp.vfsEnabled)
		clickSave(page)
		tryVerify(() => TestProbe.storedSetting("ui", "vfs_enabled") === "1", TestProbe.waitLimit(5000))
		tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
		mouseClick(toggle)
		clickSave(page)
		tryVerify(() => TestProbe.storedSetting("ui", "vfs_enabled") === "0", TestProbe.waitLimit(5000))
	}

	// --- Frame --------------------------------------------------------------------------------

	// Titles stand above their content below 1071 design pixels, beside it from there.
	function test_responsiveSections() {
		const page = open("NetworkSettingsLayout", "Network")
		stack.width = 1000
		tryCompare(page, "useVerticalLayout", true, TestProbe.waitLimit(5000))
		tryVerify(() => findChild(page, "titleCell").width > 400, TestProbe.waitLimit(5000))
		stack.width = 1100
		tryCompare(page, "useVerticalLayout", false, TestProbe.waitLimit(5000))
		tryCompare(findChild(page, "titleCell"), "width", Math.round(300 * TestProbe.screenRatio()), TestProbe.waitLimit(5000))
		stack.width = 1200
	}

	// Keyboard focus below the visible part scrolls it into view; focus from the mouse does not.
	function test_keyboardFocusScrolls() {
		stack.height = 400
		const page = open("AdvancedSettingsLayout", "Advanced parameters")
		const flickable = page.flickable
		const target = findChild(page, "hideFpsSwitch")
		compare(flickable.contentY, 0)
		FocusNavigator.focusChanged(target, false)
		compare(flickable.contentY, 0)
		FocusNavigator.focusChanged(target, true)
		verify(flickable.contentY > 0)
		const bottom = target.mapToItem(flickable.contentItem, 0, 0).y + target.height
		compare(Math.round(bottom - flickable.contentY), Math.round(flickable.height))
		stack.height = 880
	}

	// Sub-pages get the back arrow, which pops them.
	function test_backArrowOnSubPage() {
		open("NetworkSettingsLayout", "Network")
		const sub = open("SecuritySettingsLayout", "Sub")
		const back = findChild(sub, "backButton")
		verify(back.visible)
		mouseClick(back)
		compare(stack.depth, 1)
	}
}
