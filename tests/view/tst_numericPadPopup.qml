import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import UtilsCpp
import "fakes"

TestCase {
	id: testCase
	name: "NumericPadPopup"
	when: windowShown
	visible: true
	width: 800
	height: 700

	// Something outside the popup, to press on and to take the focus before it opens.
	Rectangle {
		id: outside
		x: 600
		y: 600
		width: 100
		height: 50
		activeFocusOnTab: true
	}
	Component {
		id: popupComponent
		NumericPadPopup {
			width: 400
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	SignalSpy {
		id: pressed
		signalName: "buttonPressed"
	}
	SignalSpy {
		id: launched
		signalName: "launchCall"
	}
	SignalSpy {
		id: wiped
		signalName: "wipe"
	}
	SignalSpy {
		id: typed
		signalName: "textTyped"
	}

	function makePopup(properties) {
		const popup = createTemporaryObject(popupComponent, testCase, properties || {})
		for (const spy of [pressed, launched, wiped, typed]) {
			spy.target = popup
			spy.clear()
		}
		return popup
	}

	function openPopup(popup) {
		popup.open()
		tryVerify(() => popup.opened, TestProbe.waitLimit(5000))
		return popup
	}

	function tones() {
		return TestProbe.operations().filter(name => name.startsWith("Core::playDtmf"))
	}

	// The event a search bar hands in: the pad reads its key and marks it taken.
	function handIn(popup, key) {
		const event = { key: key, modifiers: Qt.KeypadModifier, accepted: false }
		popup.keyPadKeyPressed(event)
		return event
	}

	function test_handedInKeys_data() {
		return [
			{ tag: "digit", key: Qt.Key_5, lastRow: true, taken: true, sent: ["5"], calls: 0 },
			{ tag: "star", key: Qt.Key_Asterisk, lastRow: true, taken: true, sent: ["*"], calls: 0 },
			{ tag: "plus", key: Qt.Key_Plus, lastRow: true, taken: true, sent: ["+"], calls: 0 },
			{ tag: "Return without last row", key: Qt.Key_Return, lastRow: false, taken: true, sent: [], calls: 1 },
			{ tag: "Enter", key: Qt.Key_Enter, lastRow: true, taken: true, sent: [], calls: 1 },
			{ tag: "# left alone", key: Qt.Key_NumberSign, lastRow: true, taken: false, sent: [], calls: 0 },
			{ tag: "letter left alone", key: Qt.Key_A, lastRow: true, taken: false, sent: [], calls: 0 }
		]
	}

	function test_handedInKeys(data) {
		const popup = openPopup(makePopup({ lastRowVisible: data.lastRow }))
		const event = handIn(popup, data.key)
		compare(event.accepted, data.taken)
		compare(pressed.signalArguments.map(args => args[0]), data.sent)
		compare(launched.count, data.calls)
		compare(findChild(popup.numericPad, "callButton").visible, data.lastRow)
	}

	// What the focused pad does not take comes out as text for the field; the pad's own keys,
	// shortcuts and Escape do not.
	function test_keysThePadLeaves_data() {
		return [
			{ tag: "main-row digit", key: Qt.Key_5, modifiers: Qt.NoModifier, typed: ["5"], sent: [], open: true },
			{ tag: "letter", key: Qt.Key_M, modifiers: Qt.NoModifier, typed: ["m"], sent: [], open: true },
			{ tag: "keypad digit", key: Qt.Key_5, modifiers: Qt.KeypadModifier, typed: [], sent: ["5"], open: true },
			{ tag: "shortcut", key: Qt.Key_C, modifiers: Qt.ControlModifier, typed: [], sent: [], open: true },
			// Guards a paste right after the pad opened, which reached nothing.
			{ tag: "paste", key: Qt.Key_V, modifiers: Qt.ControlModifier, typed: ["+1 555"], sent: [], open: true },
			{ tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, typed: [], sent: [], open: false }
		]
	}
	function test_keysThePadLeaves(data) {
		UtilsCpp.copyToClipboard("+1 555")
		const popup = openPopup(makePopup())
		tryVerify(() => popup.numericPad.activeFocus, TestProbe.waitLimit(5000))
		keyClick(data.key, data.modifiers)
		compare(typed.signalArguments.map(args => args[0]), data.typed)
		compare(pressed.signalArguments.map(args => args[0]), data.sent)
		if (data.open)
			verify(popup.opened)
		else
			tryVerify(() => !popup.visible, TestProbe.waitLimit(5000))
	}

	function test_padSignalsComeOutOfThePopup() {
		const popup = openPopup(makePopup())
		mouseClick(findChild(popup.numericPad, "key_7"))
		compare(pressed.count, 1)
		compare(pressed.signalArguments[0][0], "7")
		mouseClick(findChild(popup.numericPad, "eraseButton"))
		compare(wiped.count, 1)
		mouseClick(findChild(popup.numericPad, "callButton"))
		compare(launched.count, 1)
	}

	function test_toneIntoTheCallOrPlayedHere_data() {
		return [
			{ tag: "no call: played here", withCall: false },
			{ tag: "call: sent as DTMF", withCall: true }
		]
	}

	function test_toneIntoTheCallOrPlayedHere(data) {
		const call = data.withCall ? createTemporaryObject(fakeCall, testCase) : undefined
		const popup = openPopup(makePopup(data.withCall ? { currentCall: call } : {}))
		TestProbe.clearOperations()
		handIn(popup, Qt.Key_3)
		compare(pressed.count, 1)
		// The stand-in plays in order: once this marker tone came, any tone asked before it has.
		UtilsCpp.playDtmf("9")
		tryVerify(() => tones().indexOf("Core::playDtmf 57 200") >= 0, TestProbe.waitLimit(5000))
		compare(tones(), data.withCall ? ["Core::playDtmf 57 200"] : ["Core::playDtmf 51 200", "Core::playDtmf 57 200"])
		if (data.withCall)
			compare(call.requests.map(request => request.args[0]), ["3"])
	}

	function test_focusReasonAtOpening_data() {
		return [
			{ tag: "after Tab", reason: Qt.TabFocusReason, keyboard: true },
			{ tag: "after a click", reason: Qt.MouseFocusReason, keyboard: false }
		]
	}

	// The reason the pad gets is the one FocusNavigator reads back once it has the focus.
	function test_focusReasonAtOpening(data) {
		const popup = makePopup()
		outside.forceActiveFocus(data.reason)
		compare(FocusNavigator.doesLastFocusWasKeyboard(), data.keyboard)
		openPopup(popup)
		tryVerify(() => popup.numericPad.activeFocus, TestProbe.waitLimit(5000))
		compare(FocusNavigator.doesLastFocusWasKeyboard(), data.keyboard)
	}

	function test_closing_data() {
		return [
			{ tag: "press outside: stays", closeButton: true, action: "outside", closed: false },
			{ tag: "Escape", closeButton: true, action: "escape", closed: true },
			{ tag: "Escape without close button", closeButton: false, action: "escape", closed: true },
			{ tag: "close button", closeButton: true, action: "closeButton", closed: true }
		]
	}

	function test_closing(data) {
		const popup = openPopup(makePopup({ closeButtonVisible: data.closeButton }))
		const closeButton = findChild(popup.contentItem, "closeButton")
		compare(closeButton.visible, data.closeButton)
		if (data.action === "outside")
			mouseClick(outside)
		else if (data.action === "escape")
			keyClick(Qt.Key_Escape)
		else
			mouseClick(closeButton)
		if (data.closed)
			tryVerify(() => !popup.visible, TestProbe.waitLimit(5000))
		else
			verify(popup.opened)
	}

	function test_clickBesideTheKeysGivesThePadTheFocus() {
		const popup = openPopup(makePopup())
		outside.forceActiveFocus()
		verify(!popup.numericPad.activeFocus)
		// The left margin of the popup, beside the keys.
		mouseClick(popup.background, 5, popup.height / 2)
		verify(popup.opened)
		verify(popup.numericPad.activeFocus)
	}

	function test_bottomCorners_data() {
		return [
			{ tag: "top corners only", rounded: false },
			{ tag: "all corners", rounded: true }
		]
	}

	function test_bottomCorners(data) {
		const popup = openPopup(makePopup({ roundedBottom: data.rounded }))
		const square = findChild(popup.background, "squareBottom")
		compare(square.visible, !data.rounded)
		compare(square.height, findChild(popup.background, "padBackground").radius)
		compare(popup.contentItem.Accessible.name, "Numeric Pad")
		compare(findChild(popup.contentItem, "closeButton").Accessible.name, "Close numeric pad")
	}
}
