import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

TestCase {
	id: testCase
	name: "CallsWindow"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {
			width: 1400
			height: 800
			visible: true
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	Component {
		id: fakeConference
		FakeConference {}
	}

	property bool savedVideoEnabled
	property bool savedDisableChat
	property bool savedDisableRecordings

	function initTestCase() {
		savedVideoEnabled = SettingsCpp.videoEnabled
		savedDisableChat = SettingsCpp.disableChatFeature
		savedDisableRecordings = SettingsCpp.disableCallRecordings
	}

	function init() {
		SettingsCpp.videoEnabled = true
		SettingsCpp.disableChatFeature = false
		SettingsCpp.disableCallRecordings = false
	}

	function cleanup() {
		SettingsCpp.videoEnabled = savedVideoEnabled
		SettingsCpp.disableChatFeature = savedDisableChat
		SettingsCpp.disableCallRecordings = savedDisableRecordings
		TestProbe.clearTelephony()
	}

	// A window on a fake call in `state`; a conference (with or without its chat) when asked.
	function makeWindow(state, options) {
		options = options || {}
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.state = state
		for (const key in options.callCore || {})
			call.core[key] = options.callCore[key]
		if (options.conference) {
			const conference = createTemporaryObject(fakeConference, testCase)
			conference.core.isChatEnabled = options.chatEnabled !== false
			conference.core.participantDeviceCount = 2
			call.core.isConference = true
			call.core.conference = conference
		}
		const window = createTemporaryObject(windowComponent, testCase)
		window.call = call
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		return window
	}

	function child(window, name) {
		return findChild(window.contentItem, name)
	}

	readonly property var barButtons: ["acceptCallButton", "endCallButton", "pauseButton", "transferCallButton",
		"newCallButton", "callListButton", "videoCameraButton", "audioMicrophoneButton", "screencastPanelButton",
		"chatPanelButton", "participantListButton", "moreOptionsButton"]

	// S shown, D shown but disabled, C shown and checked, K shown, disabled and checked, - hidden.
	function test_barPerSituation_data() {
		const S = KestrovaEnums.CallState
		return [
			{ tag: "being placed", state: S.OutgoingInit, cells: "-S----KS-S--" },
			{ tag: "incoming", state: S.IncomingReceived, cells: "SS----KS-S--" },
			{ tag: "connected", state: S.Connected, cells: "-SSSSSCS-S-S" },
			{ tag: "connected, camera on", state: S.Connected, callCore: { cameraEnabled: true },
				cells: "-SSSSSSS-S-S" },
			{ tag: "paused by the user", state: S.Paused, cells: "-SCSSSKS-S-S" },
			{ tag: "paused by the remote", state: S.PausedByRemote, cells: "-SKSSSKS-S-S" },
			{ tag: "conference", state: S.Connected, conference: true, cells: "-SS-SSCSSSSS" },
			{ tag: "conference without chat", state: S.Connected, conference: true, chatEnabled: false,
				cells: "-SS-SSCSS-SS" },
			{ tag: "chat disabled", state: S.Connected, disableChat: true, cells: "-SSSSSCS---S" },
			{ tag: "video disabled", state: S.IncomingReceived, noVideo: true, cells: "SS-----S-S--" }
		]
	}

	function test_barPerSituation(data) {
		SettingsCpp.disableChatFeature = !!data.disableChat
		SettingsCpp.videoEnabled = !data.noVideo
		const window = makeWindow(data.state, data)
		for (let i = 0; i < barButtons.length; ++i) {
			const button = child(window, barButtons[i])
			verify(button, barButtons[i])
			const cell = data.cells[i]
			compare(button.visible, cell !== "-", barButtons[i] + " shown")
			if (cell === "-")
				continue
			compare(button.enabled, cell === "S" || cell === "C", barButtons[i] + " enabled")
			if (button.checkable)
				compare(button.checked, cell === "C" || cell === "K", barButtons[i] + " checked")
		}
	}

	function test_connectedOrderAndStartingOrder() {
		const window = makeWindow(KestrovaEnums.CallState.IncomingReceived)
		const x = name => child(window, name).mapToItem(window.contentItem, 0, 0).x
		verify(x("acceptCallButton") < x("endCallButton"))
		verify(x("endCallButton") < x("videoCameraButton"))
		window.call.core.state = KestrovaEnums.CallState.Connected
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const order = ["videoCameraButton", "audioMicrophoneButton", "chatPanelButton", "moreOptionsButton",
			"pauseButton", "transferCallButton", "newCallButton", "callListButton", "endCallButton"]
		for (let i = 1; i < order.length; ++i)
			verify(x(order[i - 1]) < x(order[i]), order[i - 1] + " before " + order[i])
		// Ringing again (a state that leaves the arrangement alone) keeps it.
		window.call.core.state = KestrovaEnums.CallState.OutgoingRinging
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		verify(x("callListButton") < x("endCallButton"))
	}

	function test_barActions() {
		const window = makeWindow(KestrovaEnums.CallState.IncomingReceived)
		const call = window.call
		mouseClick(child(window, "acceptCallButton"))
		compare(call.last("lAccept"), [false])
		call.core.state = KestrovaEnums.CallState.Connected
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		mouseClick(child(window, "pauseButton"))
		compare(call.last("lSetPaused"), [true])
		compare(child(window, "pauseButton").checked, false, "the state decides")
		mouseClick(child(window, "audioMicrophoneButton"))
		compare(call.last("lSetMicrophoneMuted"), [true])
		mouseClick(child(window, "videoCameraButton"))
		compare(call.last("lSetCameraEnabled"), [true])
		verify(!window.callTerminatedByUser)
		mouseClick(child(window, "endCallButton"))
		compare(call.count("lTerminate"), 1)
		verify(window.callTerminatedByUser)
	}

	function test_moreOptionsEntries_data() {
		return [
			{ tag: "one-to-one", conference: false, entries: { layoutEntry: false, recordingEntry: true } },
			{ tag: "conference", conference: true, entries: { layoutEntry: true, recordingEntry: false } }
		]
	}

	function test_moreOptionsEntries(data) {
		const window = makeWindow(KestrovaEnums.CallState.Connected, {
			conference: data.conference,
			callCore: { recordable: true }
		})
		const more = child(window, "moreOptionsButton")
		more.open()
		tryCompare(more.popup, "opened", true, TestProbe.waitLimit(5000))
		const menu = more.popup.contentItem
		for (const name in data.entries)
			compare(findChild(menu, name).visible, data.entries[name], name)
		for (const name of ["fullScreenEntry", "dialerEntry", "speakerEntry", "settingsEntry"])
			verify(findChild(menu, name).visible, name)
		more.close()
	}

	function test_recordingAndSpeakerKeepTheMenuOpen() {
		const window = makeWindow(KestrovaEnums.CallState.Connected, { callCore: { recordable: true } })
		const more = child(window, "moreOptionsButton")
		more.open()
		tryCompare(more.popup, "opened", true, TestProbe.waitLimit(5000))
		const menu = more.popup.contentItem
		mouseClick(findChild(menu, "recordingEntry"))
		compare(window.call.count("lStartRecording"), 1)
		verify(more.popup.visible)
		window.call.core.recording = true
		mouseClick(findChild(menu, "recordingEntry"))
		compare(window.call.count("lStopRecording"), 1)
		mouseClick(findChild(menu, "speakerEntry"))
		compare(window.call.last("lSetSpeakerMuted"), [true])
		verify(more.popup.visible)
		// A panel entry closes it.
		mouseClick(findChild(menu, "dialerEntry"))
		tryCompare(more.popup, "visible", false, TestProbe.waitLimit(5000))
		compare(window.loadedPanelName(), "dialerPanel")
	}

	function test_recordingEntryRules() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const entry = findChild(child(window, "moreOptionsButton").popup.contentItem, "recordingEntry")
		verify(!entry.enabled, "not recordable")
		window.call.core.recordable = true
		verify(entry.enabled)
		SettingsCpp.disableCallRecordings = true
		verify(!entry.visible)
	}

	function test_replaceRebuildsAndClearsTheHeaderButtons() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const panel = window.rightPanel
		window.showPanel(window.panelComponents.settingsPanel)
		const first = panel.contentLoader.item
		const extra = Qt.createQmlObject("import QtQuick; Rectangle { objectName: 'extra'; width: 10; height: 10 }",
										 testCase)
		panel.customHeaderButtons = [extra]
		compare(panel.customHeaderButtons.length, 1)
		window.showPanel(window.panelComponents.settingsPanel, { "forceUpdatingDeviceWithoutSaving": true })
		const second = panel.contentLoader.item
		verify(second !== first, "a new body")
		compare(second.forceUpdatingDeviceWithoutSaving, true)
		compare(panel.customHeaderButtons.length, 0)
		extra.destroy()
	}

	function test_titles_data() {
		return [
			{ tag: "callTransferPanel", title: "Transfer Ada Lovelace to…" },
			{ tag: "newCallPanel", title: "New call" },
			{ tag: "dialerPanel", title: "Dialer" },
			{ tag: "changeLayoutPanel", title: "Change layout" },
			{ tag: "callListPanel", title: "Call list" },
			{ tag: "chatPanel", title: "" },
			{ tag: "settingsPanel", title: "Settings" },
			{ tag: "screencastPanel", title: "Share your screen" },
			{ tag: "participantListPanel", title: "Participants (0)" },
			{ tag: "encryptionPanel", title: "Encryption" },
			{ tag: "statsPanel", title: "Statistics" }
		]
	}

	function test_titles(data) {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const panel = window.rightPanel
		panel.headerTitleText = "Before"
		panel.headerStack.currentIndex = 1
		window.showPanel(window.panelComponents[data.tag])
		compare(panel.contentLoader.item.objectName, data.tag)
		compare(panel.headerTitleText, data.title)
		compare(panel.headerStack.currentIndex, 0)
		const chat = data.tag === "chatPanel"
		compare(panel.leftPadding, chat ? 0 : Utils.getSizeWithScreenRatio(17))
		compare(panel.rightPadding, chat ? 0 : Utils.getSizeWithScreenRatio(5))
	}

	function test_onlyTheShownPanelsToggleStaysChecked() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const panel = window.rightPanel
		const transfer = child(window, "transferCallButton")
		const list = child(window, "callListButton")
		const chat = child(window, "chatPanelButton")
		mouseClick(list)
		verify(panel.visible)
		compare(window.loadedPanelName(), "callListPanel")
		mouseClick(transfer)
		compare(window.loadedPanelName(), "callTransferPanel")
		verify(transfer.checked)
		verify(!list.checked)
		compare(panel.headerTitleText, "Transfer Ada Lovelace to…")
		mouseClick(chat)
		verify(chat.checked)
		verify(!transfer.checked)
		// A menu entry takes the place: no toggle stays checked.
		window.showPanel(window.panelComponents.dialerPanel)
		verify(!chat.checked)
		// Unchecking the shown panel's toggle hides the panel, which empties it.
		mouseClick(list)
		verify(list.checked)
		mouseClick(list)
		verify(!list.checked)
		verify(!panel.visible)
		compare(panel.contentLoader.item, null)
		// The close button does the same and unchecks the toggle.
		mouseClick(chat)
		verify(chat.checked)
		// The header places its close button once the panel is laid out again.
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		mouseClick(panel.closeButton)
		verify(!panel.visible)
		verify(!chat.checked)
		compare(panel.contentLoader.sourceComponent, null)
	}

	function test_callLayoutMarginFollowsThePanel() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const inCall = window.middleItemStackView.currentItem
		compare(inCall.objectName, "inCallItem")
		tryVerify(() => inCall.item !== null, TestProbe.waitLimit(5000))
		const layout = inCall.item.callLayout
		compare(layout.anchors.rightMargin, Utils.getSizeWithScreenRatio(10))
		window.showPanel(window.panelComponents.callListPanel)
		compare(layout.anchors.rightMargin, 0)
		compare(layout.call, window.call)
	}

	function test_transferFailureToast() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		window.call.core.transferState = KestrovaEnums.CallState.OutgoingInit
		window.call.core.transferState = KestrovaEnums.CallState.Error
		tryVerify(() => window.popupLayout.popupList.length === 1, TestProbe.waitLimit(5000))
		const toast = window.popupLayout.popupList[0]
		compare(toast.title, "Error")
		compare(toast.description, "Transfer failed")
		compare(toast.isSuccess, false)
	}

	function test_waitingRoomAndEmptyMeetingAddress() {
		const window = makeWindow(KestrovaEnums.CallState.Idle)
		const conference = createTemporaryObject(fakeConference, testCase)
		window.setupConference(conference)
		const room = window.middleItemStackView.currentItem
		compare(room.objectName, "waitingRoom")
		compare(room.waitingRoom.conferenceInfo, conference)
		verify(!child(window, "bottomButtonsLayout").visible, "no bar in the waiting room")
		room.waitingRoom.joinConfRequested("")
		tryVerify(() => window.popupLayout.popupList.length === 1, TestProbe.waitLimit(5000))
		compare(window.popupLayout.popupList[0].description, "Meeting could not start due to URI error.")
		compare(TestProbe.callees(), [])
		compare(window.middleItemStackView.currentItem, room, "still in the waiting room")
		// The settings button of the room opens the device settings, the panel's close unchecks it.
		room.waitingRoom.settingsButtonChecked = true
		compare(window.loadedPanelName(), "settingsPanel")
		compare(window.rightPanel.contentLoader.item.forceUpdatingDeviceWithoutSaving, true)
		window.rightPanel.visible = false
		verify(!room.waitingRoom.settingsButtonChecked)
		// Leaving without a call puts the call back in the middle.
		room.waitingRoom.cancelJoiningRequested()
		compare(window.middleItemStackView.currentItem.objectName, "inCallItem")
	}

	function test_connectedLeavesTheWaitingRoomAndShowsTheBar() {
		const window = makeWindow(KestrovaEnums.CallState.OutgoingProgress)
		window.setupConference(createTemporaryObject(fakeConference, testCase))
		verify(!child(window, "bottomButtonsLayout").visible)
		window.call.core.state = KestrovaEnums.CallState.Connected
		compare(window.middleItemStackView.currentItem.objectName, "inCallItem")
		verify(child(window, "bottomButtonsLayout").visible)
		verify(child(window, "connectedCallButtons").visible)
	}

	function test_changeLayout_data() {
		const L = KestrovaEnums.ConferenceLayout
		return [
			{ tag: "grid", index: 0, layout: L.Grid },
			{ tag: "active speaker", index: 1, layout: L.ActiveSpeaker },
			{ tag: "audio only", index: 2, layout: L.AudioOnly },
			{ tag: "any other", index: 5, layout: L.AudioOnly }
		]
	}

	function test_changeLayout(data) {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		window.changeLayout(data.index)
		compare(window.call.last("lSetConferenceVideoLayout"), [data.layout])
	}

	function test_endedCallDisablesTheBar() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		window.call.core.state = KestrovaEnums.CallState.End
		verify(window.autoCloseWindow.running)
		compare(window.autoCloseWindow.interval, 2500)
		for (const name of ["endButtons", "connectedCallButtons", "controlCallButtons"])
			verify(!child(window, name).enabled, name)
		window.autoCloseWindow.stop()
		window.bottomButtonsLayout.setButtonsEnabled(true)
		verify(child(window, "controlCallButtons").enabled)
	}

	function test_focusHelpers() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const controls = child(window, "controlCallButtons")
		verify(Utils.isDescendant(child(window, "audioMicrophoneButton"), controls))
		verify(!Utils.isDescendant(controls, controls))
		verify(!Utils.isDescendant(child(window, "endCallButton"), controls))
		compare(Utils.getLastFocusableItemInItem(child(window, "endButtons")), child(window, "endCallButton"))
		compare(Utils.getFirstFocusableItemInItem(child(window, "callHeader")), undefined)
		compare(Utils.getLastFocusableItemInItem(child(window, "callHeader")), undefined)
		compare(window.firstButtonInBottomTab, child(window, "videoCameraButton"))
		compare(window.lastButtonInBottomTab, child(window, "endCallButton"))
	}

	// Guards the keyboard trap of an established call: Tab from "End" went to the pause button and
	// cycled through the control bar, never reaching the header.
	function test_tabCyclesThroughHeaderAndBar_data() {
		return [
			{ tag: "one-to-one call", conference: false, cycle: ["openStatisticPanelButton", "videoCameraButton",
					"audioMicrophoneButton", "chatPanelButton", "moreOptionsButton", "pauseButton", "transferCallButton",
					"newCallButton", "callListButton", "endCallButton", "openStatisticPanelButton"] },
			{ tag: "meeting", conference: true, cycle: ["openStatisticPanelButton", "videoCameraButton",
					"audioMicrophoneButton", "screencastPanelButton", "chatPanelButton", "participantListButton",
					"moreOptionsButton", "pauseButton", "newCallButton", "callListButton", "endCallButton",
					"openStatisticPanelButton"] }
		]
	}
	function test_tabCyclesThroughHeaderAndBar(data) {
		const window = makeWindow(KestrovaEnums.CallState.StreamsRunning, { conference: data.conference })
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
		child(window, data.cycle[0]).forceActiveFocus(Qt.TabFocusReason)
		const seen = [data.cycle[0]]
		for (let i = 1; i < data.cycle.length; ++i) {
			keyClick(Qt.Key_Tab)
			seen.push(window.activeFocusItem ? window.activeFocusItem.objectName : "")
		}
		compare(seen, data.cycle)
	}

	function test_keysOnTheDialerAndInTheMenu() {
		const window = makeWindow(KestrovaEnums.CallState.Connected)
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'keyPressedOnDialer' }", testCase)
		spy.target = window
		const end = child(window, "endCallButton")
		end.forceActiveFocus()
		keyClick(Qt.Key_5)
		compare(spy.count, 0, "no dialer shown")
		window.showPanel(window.panelComponents.dialerPanel)
		end.forceActiveFocus()
		keyClick(Qt.Key_5)
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].key, Qt.Key_5)

		// Up and Down move through the visible entries, around the ends.
		const more = child(window, "moreOptionsButton")
		more.open()
		tryCompare(more.popup, "opened", true, TestProbe.waitLimit(5000))
		const menu = more.popup.contentItem
		findChild(menu, "fullScreenEntry").forceActiveFocus()
		keyClick(Qt.Key_Up)
		verify(findChild(menu, "settingsEntry").activeFocus, "the layout entry is hidden")
		keyClick(Qt.Key_Down)
		verify(findChild(menu, "fullScreenEntry").activeFocus)
		keyClick(Qt.Key_Down)
		verify(findChild(menu, "dialerEntry").activeFocus)
		more.close()
	}
}
