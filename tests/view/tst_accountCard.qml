import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import UtilsCpp
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The account card over a recording account: the voicemail indicator's badges, the status
// control's face per registration state and its popup (chooser, note editor), the unread badge,
// the voicemail call or its error, and what the chooser and the editor ask of the account.
TestCase {
	id: testCase
	name: "AccountCard"
	when: windowShown
	visible: true
	width: 900
	height: 600

	// The main window as UtilsCpp reaches it: its toasts are recorded.
	Window {
		id: fakeMainWindow
		property var toasts: []
		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([[title, description, isSuccess]])
		}
	}

	Component {
		id: accountComponent
		FakeAccount {}
	}
	Component {
		id: cardComponent
		Contact {
			x: 10
			y: 10
			width: 600
		}
	}
	Component {
		id: voicemailComponent
		Voicemail {}
	}
	Component {
		id: chooserComponent
		Presence {
			width: 240
		}
	}
	Component {
		id: editorComponent
		PresenceSetCustomStatus {
			width: 240
			height: 240
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	property bool hideAccountSettingsAtStart

	function initTestCase() {
		hideAccountSettingsAtStart = SettingsCpp.hideAccountSettings
	}

	function init() {
		fakeMainWindow.toasts = []
		TestProbe.setMainWindow(fakeMainWindow)
	}

	function cleanup() {
		TestProbe.setMainWindow(null)
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
		SettingsCpp.hideAccountSettings = hideAccountSettingsAtStart
		tryCompare(SettingsCpp, "hideAccountSettings", hideAccountSettingsAtStart, TestProbe.waitLimit(5000))
	}

	function spyOn(target, signalName) {
		return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
	}

	function account(values) {
		const fake = createTemporaryObject(accountComponent, testCase)
		if (values)
			fake.report(values)
		return fake
	}

	function card(values) {
		const fake = account(values)
		const item = createTemporaryObject(cardComponent, testCase, { account: fake })
		waitForRendering(item, TestProbe.waitLimit(5000))
		return item
	}

	// --- Voicemail indicator ---

	function test_voicemailBadge_data() {
		return [
			{ tag: "no indication", showMwi: false, count: 5, badge: "" },
			{ tag: "waiting, no count", showMwi: true, count: 0, badge: "bell" },
			{ tag: "one", showMwi: true, count: 1, badge: "1" },
			{ tag: "99", showMwi: true, count: 99, badge: "99" },
			{ tag: "100", showMwi: true, count: 100, badge: "99+" },
			{ tag: "negative", showMwi: true, count: -1, badge: "" }
		]
	}

	function test_voicemailBadge(data) {
		const indicator = createTemporaryObject(voicemailComponent, testCase, { showMwi: data.showMwi, voicemailCount: data.count })
		const count = findChild(indicator, "voicemailCount")
		const bell = findChild(indicator, "voicemailBell")
		compare(bell.visible, data.badge === "bell")
		compare(count.visible, data.badge !== "" && data.badge !== "bell")
		if (count.visible)
			compare(count.text, data.badge)
		// The icon is there and answers in every case.
		const clicked = spyOn(indicator, "clicked")
		mouseClick(findChild(indicator, "voicemailButton"))
		compare(clicked.count, 1)
	}

	function test_voicemailScale() {
		const indicator = createTemporaryObject(voicemailComponent, testCase, { showMwi: true, voicemailCount: 3, scaleFactor: 0.7 })
		const scaled = size => Utils.getSizeWithScreenRatio(size * 0.7)
		compare(indicator.width, scaled(42))
		compare(indicator.height, scaled(36))
		compare(findChild(indicator, "voicemailButton").width, scaled(33))
		compare(findChild(indicator, "voicemailButton").height, scaled(33))
		compare(findChild(indicator, "voicemailCount").height, scaled(14))
		compare(findChild(indicator, "voicemailCount").font.pixelSize, Math.round(Typography.p2.pixelSize * 0.7))
		indicator.voicemailCount = 0
		compare(findChild(indicator, "voicemailBell").width, scaled(14))
	}

	// --- Card: status control ---

	function test_statusFace_data() {
		const State = KestrovaEnums.RegistrationState
		return [
			{ tag: "Ok", state: State.Ok, bar: UtilsCpp.getPresenceBackgroundColor(KestrovaEnums.Presence.Online),
				text: "Available", icon: AppIcons.presenceOnline, turning: false },
			{ tag: "Progress", state: State.Progress, bar: DefaultStyle.account_status_background_green,
				text: "Connecting…", icon: AppIcons.registrationProgress, turning: true },
			{ tag: "Refreshing", state: State.Refreshing, bar: DefaultStyle.account_status_background_green,
				text: "Refreshing…", icon: AppIcons.registrationProgress, turning: false },
			{ tag: "None", state: State.None, bar: DefaultStyle.account_status_background_red,
				text: "Disabled", icon: AppIcons.registrationDeactivated, turning: false },
			{ tag: "Cleared", state: State.Cleared, bar: DefaultStyle.account_status_background_red,
				text: "Disabled", icon: AppIcons.registrationDeactivated, turning: false },
			{ tag: "Failed", state: State.Failed, bar: DefaultStyle.account_status_background_red,
				text: "Error", icon: AppIcons.registrationError, turning: false }
		]
	}

	function test_statusFace(data) {
		const item = card({ registrationState: data.state })
		const status = item.statusPopup
		const ok = data.state === KestrovaEnums.RegistrationState.Ok
		compare(status.enabled, ok)
		compare(findChild(status, "statusBar").color, Qt.color(data.bar))
		compare(findChild(status, "statusText").text, data.text)
		compare(String(findChild(status, "statusIcon").source), String(data.icon))
		compare(status.iconTurning, data.turning)
		if (data.turning)
			tryVerify(() => findChild(status, "statusIcon").rotation > 0, TestProbe.waitLimit(5000))
		// A click registers a disabled control's account, and opens the popup of an enabled one.
		mouseClick(status)
		compare(item.account.count("lSetRegisterEnabled"), ok ? 0 : 1)
		if (!ok)
			compare(item.account.last("lSetRegisterEnabled"), [true])
		compare(status.popup.visible, ok)
		status.close()
	}

	function test_statusControlNeedsPublishing() {
		const item = card({ publishEnabled: false })
		verify(!item.statusPopup.visible)
		verify(!findChild(item, "registerArea").enabled)
	}

	// --- Card: unread badge, voicemail, settings ---

	function test_unreadBadge_data() {
		return [
			{ tag: "none", unread: 0, shown: false },
			{ tag: "99", unread: 99, shown: true, text: "99" },
			{ tag: "100", unread: 100, shown: true, text: "99+" },
			{ tag: "more", unread: 2500, shown: true, text: "99+" }
		]
	}

	function test_unreadBadge(data) {
		const item = card({ unreadNotifications: data.unread })
		compare(findChild(item, "unreadBadge").visible, data.shown)
		if (data.shown)
			compare(findChild(item, "unreadCount").text, data.text)
	}

	function test_voicemailClick_data() {
		return [
			{ tag: "address", address: "sip:voicemail@example.org", showMwi: false, shown: true, call: true },
			{ tag: "address and waiting", address: "sip:voicemail@example.org", showMwi: true, shown: true, call: true },
			{ tag: "waiting, no address", address: "", showMwi: true, shown: true, call: false },
			{ tag: "neither", address: "", showMwi: false, shown: false, call: false }
		]
	}

	function test_voicemailClick(data) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const item = card({ voicemailAddress: data.address, showMwi: data.showMwi })
		const indicator = findChild(item, "voicemail")
		compare(indicator.visible, data.shown)
		if (!data.shown)
			return
		mouseClick(findChild(indicator, "voicemailButton"))
		if (data.call) {
			tryVerify(() => TestProbe.callees().indexOf(data.address) >= 0, TestProbe.waitLimit(5000))
			compare(fakeMainWindow.toasts, [])
		} else {
			compare(fakeMainWindow.toasts, [["Error", "The voicemail URI is not defined.", false]])
			compare(TestProbe.callees(), [])
		}
	}

	function test_settingsButton() {
		const item = card()
		const edit = spyOn(item, "edit")
		SettingsCpp.hideAccountSettings = false
		tryCompare(SettingsCpp, "hideAccountSettings", false, TestProbe.waitLimit(5000))
		const button = findChild(item, "editButton")
		verify(button.visible)
		mouseClick(button)
		compare(edit.count, 1)
		SettingsCpp.hideAccountSettings = true
		tryCompare(SettingsCpp, "hideAccountSettings", true, TestProbe.waitLimit(5000))
		verify(!button.visible)
	}

	// Without a style the card is white in every state, with a transparent 1-wide border, and a
	// 3-wide border under keyboard focus.
	function test_unstyledCard() {
		const item = card()
		const background = findChild(item, "cardBackground")
		const white = Qt.color(DefaultStyle.grey_0)
		compare(background.color, white)
		compare(background.border.width, Utils.getSizeWithScreenRatio(1))
		compare(background.border.color, Qt.color("transparent"))
		mouseMove(item, item.width / 2, 2)
		tryVerify(() => item.hovered, TestProbe.waitLimit(5000))
		compare(background.color, white)
		item.isSelected = true
		compare(background.color, white)
		item.forceActiveFocus(Qt.TabFocusReason)
		tryVerify(() => item.keyboardFocus, TestProbe.waitLimit(5000))
		compare(background.border.width, Utils.getSizeWithScreenRatio(3))
		compare(background.border.color, Qt.color(DefaultStyle.main2_900))
	}

	function test_cardSignals() {
		const item = card()
		const avatar = spyOn(item, "avatarClicked")
		const backgroundSpy = spyOn(item, "backgroundClicked")
		mouseClick(findChild(item, "avatarButton"))
		compare(avatar.count, 1)
		compare(backgroundSpy.count, 0)
		mouseClick(findChild(item, "cardBackground"), item.width - 80, 5)
		compare(backgroundSpy.count, 1)
		compare(avatar.count, 1)
	}

	// --- Popup ---

	function openPopup(item) {
		mouseClick(item.statusPopup)
		tryVerify(() => item.statusPopup.popup.opened, TestProbe.waitLimit(5000))
		return item.statusPopup
	}

	function chooser(status) {
		return findChild(status.popup.contentItem, "presenceChooser")
	}

	function editor(status) {
		return findChild(status.popup.contentItem, "customStatusEditor")
	}

	// However the popup closes, it opens again on the chooser.
	function test_popupOpensOnChooser_data() {
		return [
			{ tag: "press outside", close: "outside" },
			{ tag: "escape", close: "escape" },
			{ tag: "saved note", close: "save" }
		]
	}

	function test_popupOpensOnChooser(data) {
		const item = card()
		let status = openPopup(item)
		verify(chooser(status).visible)
		verify(!editor(status).visible)
		mouseClick(findChild(chooser(status), "setNoteButton"))
		verify(status.editCustomStatus)
		tryVerify(() => editor(status).visible, TestProbe.waitLimit(5000))
		verify(!chooser(status).visible)
		if (data.close === "outside") {
			mouseClick(testCase, testCase.width - 5, testCase.height - 5)
		} else if (data.close === "escape") {
			keyClick(Qt.Key_Escape)
		} else {
			editor(status).editor.text = "Away for lunch"
			mouseClick(findChild(editor(status), "saveNoteButton"))
			compare(item.account.last("presenceNote"), ["Away for lunch"])
		}
		tryVerify(() => !status.popup.visible, TestProbe.waitLimit(5000))
		verify(!status.editCustomStatus)
		status = openPopup(item)
		verify(chooser(status).visible)
		verify(!editor(status).visible)
	}

	function test_popupClosesWhenRegistrationLeavesOk() {
		const item = card()
		const status = openPopup(item)
		item.account.report({ registrationState: KestrovaEnums.RegistrationState.Progress })
		tryVerify(() => !status.popup.visible, TestProbe.waitLimit(5000))
		verify(!status.enabled)
	}

	function test_choosingAStateClosesThePopup() {
		const item = card()
		const status = openPopup(item)
		mouseClick(findChild(chooser(status), "presenceItem" + KestrovaEnums.Presence.Busy))
		compare(item.account.last("presence"), [KestrovaEnums.Presence.Busy])
		tryVerify(() => !status.popup.visible, TestProbe.waitLimit(5000))
	}

	// --- Chooser ---

	// The item writes the presence first, then the chooser reports that it is set.
	function test_statusItemWritesThenReports() {
		const fake = account()
		const presence = createTemporaryObject(chooserComponent, testCase, { accountGui: fake })
		let writesWhenSet = -1
		presence.isSet.connect(() => writesWhenSet = fake.count("presence"))
		const states = [KestrovaEnums.Presence.Online, KestrovaEnums.Presence.Away, KestrovaEnums.Presence.Busy,
						KestrovaEnums.Presence.DoNotDisturb, KestrovaEnums.Presence.Offline]
		// In that order from the top: Away second although its value is the highest.
		for (let i = 1; i < states.length; ++i)
			verify(findChild(presence, "presenceItem" + states[i]).y > findChild(presence, "presenceItem" + states[i - 1]).y)
		mouseClick(findChild(presence, "presenceItem" + KestrovaEnums.Presence.DoNotDisturb))
		compare(fake.last("presence"), [KestrovaEnums.Presence.DoNotDisturb])
		compare(writesWhenSet, 1)
	}

	function test_resetRowFollowsExplicitPresence() {
		const fake = account()
		const presence = createTemporaryObject(chooserComponent, testCase, { accountGui: fake })
		const row = findChild(presence, "resetRow")
		verify(!row.visible)
		fake.report({ presence: KestrovaEnums.Presence.Busy, explicitPresence: KestrovaEnums.Presence.Busy })
		verify(row.visible)
		waitForRendering(presence, TestProbe.waitLimit(5000))
		mouseClick(findChild(presence, "resetButton"))
		compare(fake.count("resetToAutomaticPresence"), 1)
		// It goes once the account reports its automatic presence, not at the click.
		verify(row.visible)
		fake.report({ presence: KestrovaEnums.Presence.Online, explicitPresence: KestrovaEnums.Presence.Undefined })
		verify(!row.visible)
	}

	function test_noteRows() {
		const fake = account()
		const presence = createTemporaryObject(chooserComponent, testCase, { accountGui: fake })
		const customClicked = spyOn(presence, "setCustomStatusClicked")
		compare(findChild(presence, "noteText").text, "Custom status")
		verify(findChild(presence, "setNoteButton").visible)
		verify(!findChild(presence, "editNoteButton").visible)
		verify(!findChild(presence, "deleteNoteButton").visible)
		mouseClick(findChild(presence, "setNoteButton"))
		compare(customClicked.count, 1)
		fake.report({ presenceNote: "On the road" })
		compare(findChild(presence, "noteText").text, "On the road")
		verify(!findChild(presence, "setNoteButton").visible)
		waitForRendering(presence, TestProbe.waitLimit(5000))
		mouseClick(findChild(presence, "editNoteButton"))
		compare(customClicked.count, 2)
		mouseClick(findChild(presence, "deleteNoteButton"))
		compare(fake.last("presenceNote"), [""])
	}

	// --- Note editor ---

	// A note at the limit, or past a limit lowered since, opens whole; a change that would pass
	// the limit (typed or pasted) is refused whole with the cursor at the end; one within it stays.
	function test_noteLimit_data() {
		return [
			{ tag: "typed at the limit", limit: 10, note: "0123456789", paste: "", typed: "a", result: "0123456789" },
			{ tag: "pasted over the limit", limit: 10, note: "01234", paste: "abcdefghij", typed: "", result: "01234" },
			{ tag: "pasted within the limit", limit: 10, note: "01234", paste: "abcde", typed: "", result: "01234abcde" },
			{ tag: "note past a lowered limit", limit: 5, note: "0123456789", paste: "", typed: "a", result: "0123456789" },
			{ tag: "empty note", limit: 3, note: "", paste: "", typed: "a", result: "a" }
		]
	}

	function test_noteLimit(data) {
		const fake = account({ maxPresenceNoteSize: data.limit, presenceNote: data.note })
		const form = createTemporaryObject(editorComponent, testCase, { accountGui: fake })
		const editor = form.editor
		compare(editor.text, data.note)
		compare(findChild(form, "noteCounter").text, data.note.length + " / " + data.limit)
		editor.forceActiveFocus()
		editor.cursorPosition = editor.length
		if (data.paste) {
			TestProbe.setClipboardText(data.paste)
			editor.paste()
		} else {
			keyClick(data.typed)
		}
		compare(editor.text, data.result)
		compare(editor.cursorPosition, data.result.length)
		compare(findChild(form, "noteCounter").text, data.result.length + " / " + data.limit)
		// Nothing reaches the account before Save.
		compare(fake.count("presenceNote"), 0)
	}

	function test_noteSave() {
		const fake = account()
		const form = createTemporaryObject(editorComponent, testCase, { accountGui: fake })
		const saved = spyOn(form, "isSet")
		const save = findChild(form, "saveNoteButton")
		verify(!save.enabled)
		form.editor.text = "Back at 3"
		verify(save.enabled)
		mouseClick(save)
		compare(fake.last("presenceNote"), ["Back at 3"])
		compare(saved.count, 1)
	}
}
