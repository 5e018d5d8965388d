import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import UtilsCpp
import "fakes"

// The calls window's transfer, new-call, dialer, conversation and participant panels, and the
// new-call form they share. Panels that reach the telephony run on calls of the runner's core.
TestCase {
	id: testCase
	name: "CallsWindowPanels"
	when: windowShown
	visible: true

	Component {
		id: windowComponent
		CallsWindow {
			width: 1400
			height: 800
			visible: true
		}
	}
	Component {
		id: formComponent
		Item {
			property alias form: form
			width: 400
			height: 700
			NewCallForm {
				id: form
				anchors.fill: parent
			}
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
	Component {
		id: fakeFriend
		FakeFriend {}
	}
	Component {
		id: fakeParticipants
		FakeParticipantProxy {}
	}

	property bool savedDisableMeetings

	function initTestCase() {
		savedDisableMeetings = SettingsCpp.disableMeetingsFeature
	}

	function cleanup() {
		SettingsCpp.disableMeetingsFeature = savedDisableMeetings
		TestProbe.clearTelephony()
		if (AppCpp.calls)
			tryCompare(AppCpp.calls, "count", 0, TestProbe.waitLimit(5000))
		// The calls' logs and conversations would show as suggestions in later contact searches.
		TestProbe.clearContacts()
		TestProbe.clearChatRooms()
		TestProbe.setCoreStarted(false)
	}

	function useCore() {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
	}

	// A call of the runner's core to `address`, answered by the stand-in peer.
	function answeredCall(address) {
		const count = AppCpp.calls.count
		UtilsCpp.createCall(address)
		tryCompare(AppCpp.calls, "count", count + 1, TestProbe.waitLimit(5000))
		tryVerify(() => TestProbe.peerAct(address, "answer"), TestProbe.waitLimit(5000))
	}

	function windowOnFakeCall(conference) {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.state = KestrovaEnums.CallState.StreamsRunning
		if (conference) {
			call.core.isConference = true
			call.core.conference = createTemporaryObject(fakeConference, testCase)
		}
		const window = createTemporaryObject(windowComponent, testCase)
		window.call = call
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		return window
	}

	function confirmationPopup(window) {
		const popup = findChild(window.popupLayout, "confirmationPopup")
		return popup && popup.visible ? popup : null
	}

	function test_runningCallsArea_data() {
		return [
			{ tag: "asked, one other call", display: true, calls: 2, shown: true },
			{ tag: "asked, only the current call", display: true, calls: 1, shown: false },
			{ tag: "not asked, other calls", display: false, calls: 2, shown: false }
		]
	}

	function test_runningCallsArea(data) {
		useCore()
		answeredCall("sip:bob@example.org")
		if (data.calls > 1)
			answeredCall("sip:carol@example.org")
		const holder = createTemporaryObject(formComponent, testCase)
		const form = holder.form
		form.displayCurrentCalls = data.display
		const list = findChild(form, "currentCallList")
		tryCompare(list, "count", data.calls - 1, TestProbe.waitLimit(5000))
		compare(form.topLayoutVisible, data.shown)
		compare(findChild(form, "topLayout").visible, data.shown)
		compare(findChild(form, "currentCallsTitle").visible, data.shown)
		verify(findChild(form, "currentCallsArea").height <= form.height / 2)
	}

	function test_groupButtonFollowsTheMeetingsSetting() {
		const holder = createTemporaryObject(formComponent, testCase)
		const button = holder.form.groupCreationButton
		SettingsCpp.disableMeetingsFeature = false
		verify(button.visible)
		compare(button.text, "Group call")
		SettingsCpp.disableMeetingsFeature = true
		verify(!button.visible)
		// The calls window's panels never show it.
		SettingsCpp.disableMeetingsFeature = false
		const window = windowOnFakeCall(false)
		window.showPanel(window.panelComponents.newCallPanel)
		verify(!findChild(window.rightPanel, "newCallForm").groupCreationButton.visible)
	}

	function test_transferToContact_data() {
		return [
			{ tag: "confirmed", answer: 1, sent: [["sip:grace@example.org"]] },
			{ tag: "cancelled", answer: 0, sent: [] },
			// The caller chose the name: its "%2" is shown as it is, not as the transfer's target.
			{ tag: "caller's name holding a placeholder", answer: 0, sent: [], caller: "Eve %2",
				text: "You are going to transfer Eve %2 to Grace Hopper." }
		]
	}

	function test_transferToContact(data) {
		const window = windowOnFakeCall(false)
		if (data.caller)
			window.call.core.remoteName = data.caller
		window.showPanel(window.panelComponents.callTransferPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const form = findChild(window.rightPanel, "transferForm")
		verify(form.searchBar.hasPad)
		const contact = createTemporaryObject(fakeFriend, testCase)
		contact.core.fullName = "Grace Hopper"
		contact.core.defaultAddress = "sip:grace@example.org"
		form.contactClicked(contact)
		const popup = confirmationPopup(window)
		verify(popup)
		compare(popup.title, "Confirm transfer")
		compare(popup.text, data.text || "You are going to transfer Ada Lovelace to Grace Hopper.")
		compare(window.call.count("lTransferCall"), 0, "nothing before the answer")
		popup.answer(data.answer)
		compare(window.call.count("lTransferCall"), data.sent.length)
		if (data.sent.length)
			compare(window.call.last("lTransferCall"), data.sent[0])
	}

	function test_transferPadTypesIntoTheSearchOnly() {
		const window = windowOnFakeCall(false)
		window.showPanel(window.panelComponents.callTransferPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const form = findChild(window.rightPanel, "transferForm")
		const pad = form.numPadPopup
		compare(pad.parent, window.numericPadContainer)
		verify(!pad.lastRowVisible)
		mouseClick(form.searchBar.numericPadButton)
		tryCompare(pad, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(pad.numericPad, "key_4"))
		mouseClick(findChild(pad.numericPad, "key_2"))
		compare(form.searchBar.textField.text, "42")
		compare(window.call.count("lSendDtmf"), 0)
		// A meeting cannot be transferred: the panel goes when the call becomes one.
		window.call.core.conference = createTemporaryObject(fakeConference, testCase)
		verify(!window.rightPanel.visible)
	}

	// The number is called as typed, even with the call key pressed within the search delay.
	function test_newCallPanelCallsTheTypedNumberAtOnce() {
		useCore()
		const window = createTemporaryObject(windowComponent, testCase)
		answeredCall("sip:bob@example.org")
		tryVerify(() => window.call !== null, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.newCallPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const form = findChild(window.rightPanel, "newCallForm")
		const pad = form.numPadPopup
		mouseClick(form.searchBar.numericPadButton)
		tryCompare(pad, "opened", true, TestProbe.waitLimit(5000))
		form.searchBar.textField.forceActiveFocus()
		for (const key of [Qt.Key_0, Qt.Key_6, Qt.Key_1, Qt.Key_2])
			keyClick(key)
		compare(form.searchBar.textField.text, "0612")
		mouseClick(findChild(pad.numericPad, "callButton"))
		verify(!window.rightPanel.visible)
		tryVerify(() => TestProbe.callees().some(callee => callee.indexOf("0612@") >= 0), TestProbe.waitLimit(5000))
		compare(TestProbe.callees().filter(callee => callee.indexOf("061") >= 0).length, 1)
	}

	// Regression: a number typed in the field and Return, the pad closed, called nobody.
	function test_newCallPanelCallsOnReturn_data() {
		return [
			{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
			{ tag: "the number pad's Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier }
		]
	}
	function test_newCallPanelCallsOnReturn(data) {
		useCore()
		const window = createTemporaryObject(windowComponent, testCase)
		answeredCall("sip:bob@example.org")
		tryVerify(() => window.call !== null, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.newCallPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const form = findChild(window.rightPanel, "newCallForm")
		verify(!form.numPadPopup.opened)
		form.searchBar.textField.forceActiveFocus()
		// An empty field calls nobody, and the panel stays.
		keyClick(data.key, data.modifiers)
		verify(window.rightPanel.visible)
		for (const key of [Qt.Key_0, Qt.Key_6, Qt.Key_1, Qt.Key_2])
			keyClick(key)
		keyClick(data.key, data.modifiers)
		verify(!window.rightPanel.visible)
		tryVerify(() => TestProbe.callees().some(callee => callee.indexOf("0612@") >= 0), TestProbe.waitLimit(5000))
		compare(TestProbe.callees().length, 2)
	}

	function test_dialerSendsThePadsKeysOnly() {
		useCore()
		const window = createTemporaryObject(windowComponent, testCase)
		answeredCall("sip:bob@example.org")
		tryVerify(() => window.call !== null, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.dialerPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const display = findChild(window.rightPanel, "dialerDisplay")
		const pad = findChild(window.rightPanel, "dialerPad")
		verify(!display.enabled)
		verify(!display.numericPadButton.visible)
		const tones = () => TestProbe.operations().filter(name => name.startsWith("Call::sendDtmf"))
		TestProbe.clearOperations()
		for (const key of ["1", "2", "#"])
			mouseClick(findChild(pad, "key_" + key))
		compare(display.textField.text, "12#")
		tryVerify(() => tones().length === 3, TestProbe.waitLimit(2000))
		compare(tones(), ["Call::sendDtmf 49", "Call::sendDtmf 50", "Call::sendDtmf 35"])
		const end = findChild(window.contentItem, "endCallButton")
		end.forceActiveFocus()
		keyClick(Qt.Key_Backspace)
		compare(display.textField.text, "12")
		keyClick(Qt.Key_5)
		compare(display.textField.text, "12", "the main row's 5 is no tone")
		keyClick(Qt.Key_5, Qt.KeypadModifier)
		compare(display.textField.text, "125")
		tryVerify(() => tones().length === 4, TestProbe.waitLimit(2000))
		compare(tones()[3], "Call::sendDtmf 53")
		// Enter on the number pad places no call.
		keyClick(Qt.Key_Enter, Qt.KeypadModifier)
		compare(TestProbe.callees(), ["sip:bob@example.org"])
	}

	function test_chatPanelTakesTheTitleRow() {
		const window = windowOnFakeCall(false)
		const panel = window.rightPanel
		window.showPanel(window.panelComponents.chatPanel)
		const view = panel.contentLoader.item.chatView
		compare(view.call, window.call)
		verify(!view.activeFocus, "no conversation yet: nothing to write in")
		// The conversation arrives (the call's media run): the view takes the keyboard.
		TestProbe.setCoreStarted(true)
		window.chatObj = { value: TestProbe.chatWith("sip:titlerow@example.org") }
		tryVerify(() => view.activeFocus, TestProbe.waitLimit(5000))
		const header = view.callHeaderContent
		compare(header.parent, findChild(panel, "customButtonsRow"))
		compare(panel.leftPadding, 0)
		window.showPanel(window.panelComponents.dialerPanel)
		verify(panel.leftPadding > 0)
		compare(panel.headerStack.height, panel.headerStack.implicitHeight)
	}

	// Guards the window freezing when the call ended under an open conversation panel: the
	// conversation's header row, held by the panel's title bar and by its own page at once, went
	// round between a stacked and a single row for ever.
	function test_conversationHeaderOutlivesTheCall() {
		const window = windowOnFakeCall(false)
		const panel = window.rightPanel
		window.showPanel(window.panelComponents.chatPanel)
		TestProbe.setCoreStarted(true)
		window.chatObj = { value: TestProbe.chatWith("sip:outlives@example.org") }
		const view = panel.contentLoader.item.chatView
		tryVerify(() => view.activeFocus, TestProbe.waitLimit(5000))
		const header = view.callHeaderContent
		const infos = findChild(header, "headerInfos")
		const buttons = findChild(header, "headerActionButtons")
		window.call = null
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		compare(header.parent, findChild(panel, "customButtonsRow"))
		// Still one row, inside the title bar.
		verify(buttons.mapToItem(header, 0, 0).y < infos.mapToItem(header, 0, 0).y + infos.height)
	}

	// Guards the conversation panel left a blank grey area: without a conversation it says why,
	// and nothing typed goes nowhere; a read-only one says it takes no message; an empty one says
	// where the first message goes.
	function test_chatPanelSaysWhenAndWhyNoMessageGoes_data() {
		const S = KestrovaEnums.CallState
		const waiting = "The conversation opens once the call is connected."
		return [
			{ tag: "ringing, no conversation yet", state: S.OutgoingRinging, chat: "none", cover: waiting },
			{ tag: "connecting, no conversation yet", state: S.Connected, chat: "none", cover: waiting },
			{ tag: "connected, no conversation", state: S.StreamsRunning, chat: "none",
				cover: "No conversation is open for this call." },
			{ tag: "empty conversation", state: S.StreamsRunning, chat: "empty", hint: true },
			{ tag: "conversation with a message", state: S.StreamsRunning, chat: "message" },
			{ tag: "read-only conversation", state: S.StreamsRunning, chat: "left",
				readOnly: "This conversation cannot take new messages." }
		]
	}
	function test_chatPanelSaysWhenAndWhyNoMessageGoes(data) {
		const window = windowOnFakeCall(false)
		window.call.core.state = data.state
		if (data.chat !== "none") {
			TestProbe.setCoreStarted(true)
			const peer = "sip:chatpanel" + data.chat + "@example.org"
			if (data.chat === "message")
				TestProbe.peerSends(peer, "Hello")
			let chat
			if (data.chat === "left") {
				chat = TestProbe.groupChatWith("Left room", ["sip:alice@example.org"])
				TestProbe.leaveGroupChat("Left room")
			} else {
				chat = TestProbe.chatWith(peer)
			}
			window.chatObj = { value: chat }
			tryVerify(() => !!window.chat && window.chat.core.isReadOnly === (data.chat === "left"), TestProbe.waitLimit(5000))
		}
		window.showPanel(window.panelComponents.chatPanel)
		const panel = window.rightPanel.contentLoader.item
		const cover = findChild(panel, "noConversation")
		compare(cover.visible, !!data.cover)
		compare(panel.chatView.enabled, !data.cover, "a composer only with a conversation")
		if (data.cover)
			compare(findChild(panel, "noConversationText").text, data.cover)
		const readOnly = findChild(panel, "readOnlyNotice")
		compare(readOnly.visible, !!data.readOnly)
		if (data.readOnly)
			compare(readOnly.text, data.readOnly)
		const hint = findChild(panel, "firstMessageHint")
		if (data.hint)
			tryVerify(() => hint.visible, TestProbe.waitLimit(5000))
		else
			tryVerify(() => !hint.visible, TestProbe.waitLimit(5000))
		compare(hint.text, "No message yet: write the first one below.")
		if (data.chat === "left")
			TestProbe.clearGroupMembers()
	}

	// Guards the side panel's width going round a binding loop when the conversation panel took its
	// paddings away, which left its layout to chance.
	function test_conversationPanelKeepsTheFrameOutOfALoop() {
		failOnWarning(/CallSidePanel: Binding loop/)
		const window = windowOnFakeCall(false)
		window.showPanel(window.panelComponents.chatPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.dialerPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.chatPanel)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		compare(window.rightPanel.leftPadding, 0)
	}

	function test_participantsAddAndBack() {
		const window = windowOnFakeCall(true)
		const panel = window.rightPanel
		window.showPanel(window.panelComponents.participantListPanel)
		const stack = panel.contentLoader.item.participantsStack
		const list = findChild(stack, "participantListView")
		const model = createTemporaryObject(fakeParticipants, testCase)
		list.model = model
		model.model = [null, null, null].map(() => createTemporaryObject(Qt.createComponent("fakes/FakeParticipant.qml"), testCase))
		compare(panel.headerTitleText, "Participants (3)")
		compare(panel.headerStack.currentIndex, 0)
		verify(findChild(panel, "shareLinkButton"))

		for (const validate of [true, false]) {
			list.addParticipantRequested()
			compare(stack.depth, 2)
			compare(panel.headerStack.currentIndex, 1)
			compare(panel.headerTitleText, "Add participants")
			stack.currentItem.selectedParticipants = ["sip:a@example.org", "sip:b@example.org"]
			compare(panel.headerSubtitleText, "2 selected participants")
			if (validate)
				panel.validateRequested()
			else
				panel.returnRequested()
			compare(stack.depth, 1)
			compare(panel.headerStack.currentIndex, 0)
			compare(panel.headerSubtitleText, "")
			compare(panel.headerTitleText, "Participants (3)")
		}
		compare(model.requests.count("addAddresses"), 1, "back adds nothing")
		compare(model.requests.last("addAddresses"), [["sip:a@example.org", "sip:b@example.org"]])
		// No meeting any more: the panel goes.
		window.call.core.conference = null
		verify(!panel.visible)
	}

	function test_shareMeetingLink() {
		const window = windowOnFakeCall(true)
		window.shareMeetingLink()
		tryVerify(() => window.popupLayout.popupList.length === 1, TestProbe.waitLimit(5000))
		const toast = window.popupLayout.popupList[0]
		compare(toast.title, "Copied")
		compare(toast.isSuccess, true)
	}

	function test_mergeAllCalls() {
		useCore()
		const window = createTemporaryObject(windowComponent, testCase)
		answeredCall("sip:bob@example.org")
		answeredCall("sip:carol@example.org")
		tryVerify(() => window.call !== null, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.callListPanel)
		const merge = findChild(window.rightPanel, "mergeCallsButton")
		tryCompare(merge, "visible", true, TestProbe.waitLimit(5000))
		merge.open()
		tryCompare(merge.popup, "opened", true, TestProbe.waitLimit(5000))
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'lMergeAll' }", testCase)
		spy.target = window.callsModel
		mouseClick(merge.popup.contentItem)
		tryCompare(merge.popup, "visible", false, TestProbe.waitLimit(5000))
		compare(spy.count, 1)
	}
}
