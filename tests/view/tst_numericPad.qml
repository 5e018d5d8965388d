import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import UtilsCpp
import "fakes"

TestCase {
	id: testCase
	name: "NumericPad"
	when: windowShown
	visible: true
	width: 600
	height: 600

	Component {
		id: padInParent
		// The pad in a view that records the keys the pad leaves to it.
		FocusScope {
			property alias pad: pad
			property var passedOn: []
			width: 500
			height: 500
			Keys.onPressed: event => passedOn = passedOn.concat([event.key])
			NumericPad {
				id: pad
				focus: true
			}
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

	function makePad(properties) {
		const view = createTemporaryObject(padInParent, testCase, {})
		for (const name in properties)
			view.pad[name] = properties[name]
		for (const spy of [pressed, launched, wiped]) {
			spy.target = view.pad
			spy.clear()
		}
		view.pad.forceActiveFocus()
		return view
	}

	function key(pad, text) {
		return findChild(pad, "key_" + text)
	}

	function sent() {
		return pressed.signalArguments.map(args => args[0])
	}

	function tones() {
		return TestProbe.operations().filter(name => name.startsWith("Core::playDtmf"))
	}

	// A digit held a little long is still that digit (it was lost); "0", "*" and "#" keep their
	// long-press rule.
	function test_clickAndLongPress_data() {
		return [
			{ tag: "click 0", key: "0", hold: false, expected: ["0"] },
			{ tag: "click #", key: "#", hold: false, expected: ["#"] },
			{ tag: "long press 0: + only", key: "0", hold: true, expected: ["+"] },
			{ tag: "long press *: nothing", key: "*", hold: true, expected: [] },
			{ tag: "long press #: nothing", key: "#", hold: true, expected: [] },
			{ tag: "long press 1: 1 on release", key: "1", hold: true, expected: ["1"] },
			{ tag: "long press 5: 5 on release", key: "5", hold: true, expected: ["5"] },
			{ tag: "long press 9: 9 on release", key: "9", hold: true, expected: ["9"] },
			{ tag: "long press 5 released off the key: nothing", key: "5", hold: true, leave: true, expected: [] }
		]
	}
	function test_clickAndLongPress(data) {
		const call = createTemporaryObject(fakeCall, testCase)
		const view = makePad({ currentCall: call })
		const button = key(view.pad, data.key)
		if (!data.hold) {
			mouseClick(button)
		} else {
			let held = false
			const onHold = () => held = true
			button.pressAndHold.connect(onHold)
			mousePress(button)
			tryVerify(() => held, TestProbe.waitLimit(5000), "the press was never held")
			compare(sent(), data.key === "0" ? ["+"] : [], "nothing of the key's own before the release")
			if (data.leave) {
				mouseMove(button, -button.width, button.height / 2)
				mouseRelease(button, -button.width, button.height / 2)
			} else {
				mouseRelease(button)
			}
			button.pressAndHold.disconnect(onHold)
		}
		compare(sent(), data.expected)
		compare(call.requests.map(request => request.args[0]), data.expected, "sent into the call")
	}

	// Guards the keys drawn white on the pad's near-white panel, and the "0" drawn higher than the
	// keys of its row: the keys take the round controls' colours, and every main character sits at
	// the centre of its key.
	function test_keysStandOutAndShareOneLine() {
		const popup = createTemporaryQmlObject("import Kestrova; NumericPadPopup { width: 400; height: 402 }", testCase)
		popup.open()
		tryCompare(popup, "opened", true, TestProbe.waitLimit(5000))
		const panel = Qt.color(findChild(popup.background, "padBackground").color)
		const pad = popup.numericPad
		for (const text of ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]) {
			const button = key(pad, text)
			compare(Qt.color(button.color), Qt.color(DefaultStyle.main1_100), text)
			compare(Qt.color(button.textColor), Qt.color(DefaultStyle.main1_700), text)
			verify(!Qt.colorEqual(button.color, panel), text + " apart from the panel")
		}
		for (const text of ["*", "0", "#"]) {
			const button = key(pad, text)
			const main = findChild(button, "mainText")
			compare(main.mapToItem(button, 0, main.height / 2).y, button.height / 2, text + " centred")
			compare(main.verticalAlignment, Text.AlignVCenter, text)
		}
		const zero = key(pad, "0")
		const plus = findChild(zero, "secondText")
		verify(plus.visible)
		const glyphBottom = zero.height / 2 + findChild(zero, "mainText").font.pixelSize * 0.36
		verify(plus.mapToItem(zero, 0, plus.contentHeight / 2).y > glyphBottom, "the + under the 0")
		verify(plus.mapToItem(zero, 0, plus.contentHeight / 2).y < zero.height, "the + inside the key")
		popup.close()
	}

	function test_keypadKeyFlashes() {
		const view = makePad({})
		const five = key(view.pad, "5")
		verify(!five.shadowEnabled)
		// Seen as it happens: on a slow machine the 250 ms may be over before the next line.
		let lit = false
		const onFlash = () => lit = lit || five.shadowEnabled
		five.shadowEnabledChanged.connect(onFlash)
		keyClick(Qt.Key_5, Qt.KeypadModifier)
		five.shadowEnabledChanged.disconnect(onFlash)
		compare(sent(), ["5"])
		verify(lit)
		compare(findChild(view.pad, "flashTimer").interval, 250)
		tryVerify(() => !five.shadowEnabled, TestProbe.waitLimit(5000))
		compare(view.passedOn, [])
	}

	function test_mainRowDigitReachesTheParent() {
		const view = makePad({})
		keyClick(Qt.Key_5)
		compare(sent(), [])
		compare(view.passedOn, [Qt.Key_5])
	}

	// Keypad keys by code, from the pad's own focus; the last row hidden changes nothing.
	function test_keys_data() {
		return [
			{ tag: "keypad +: no flash", key: Qt.Key_Plus, modifiers: Qt.KeypadModifier, sent: ["+"], launch: 0, wipe: 0 },
			{ tag: "keypad *", key: Qt.Key_Asterisk, modifiers: Qt.KeypadModifier, sent: ["*"], launch: 0, wipe: 0 },
			{ tag: "keypad 0", key: Qt.Key_0, modifiers: Qt.KeypadModifier, sent: ["0"], launch: 0, wipe: 0 },
			{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, sent: [], launch: 1, wipe: 0 },
			{ tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, sent: [], launch: 1, wipe: 0 },
			{ tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier, sent: [], launch: 0, wipe: 1 }
		]
	}
	function test_keys(data) {
		const view = makePad({ lastRowVisible: false })
		keyClick(data.key, data.modifiers)
		compare(sent(), data.sent)
		compare(launched.count, data.launch)
		compare(wiped.count, data.wipe)
		compare(view.passedOn, [])
		if (data.key === Qt.Key_Plus) {
			for (const text of ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"])
				verify(!key(view.pad, text).shadowEnabled, text)
		}
	}

	function test_indexIsTakenModulo15_data() {
		return [
			{ tag: "15 is 1", index: 15, sent: ["1"], launch: 0, wipe: 0 },
			{ tag: "10 is 0", index: 10, sent: ["0"], launch: 0, wipe: 0 },
			{ tag: "-1 is erase", index: -1, sent: [], launch: 0, wipe: 1 },
			{ tag: "-3 is call", index: -3, sent: [], launch: 1, wipe: 0 },
			{ tag: "13 is call", index: 13, sent: [], launch: 1, wipe: 0 }
		]
	}
	function test_indexIsTakenModulo15(data) {
		const view = makePad({})
		view.pad.keypadKeyPressedAtIndex(data.index)
		compare(sent(), data.sent)
		compare(launched.count, data.launch)
		compare(wiped.count, data.wipe)
	}

	function test_lastRow() {
		const view = makePad({})
		const call = findChild(view.pad, "callButton")
		const erase = findChild(view.pad, "eraseButton")
		mouseClick(call)
		mouseClick(erase)
		compare(launched.count, 1)
		compare(wiped.count, 1)
		const fullHeight = view.pad.height
		view.pad.lastRowVisible = false
		verify(!call.visible && !erase.visible)
		// Four rows of keys: the last row takes no room.
		tryVerify(() => view.pad.height < fullHeight, TestProbe.waitLimit(5000))
		compare(view.pad.height, key(view.pad, "#").y + key(view.pad, "#").height)
	}

	// Every character becomes one tone: into the call when there is one, else played locally.
	function test_tones_data() {
		return [
			{ tag: "no call: a local tone", inCall: false },
			{ tag: "in a call: DTMF into it only", inCall: true }
		]
	}
	function test_tones(data) {
		const call = data.inCall ? createTemporaryObject(fakeCall, testCase) : null
		const view = makePad({ currentCall: call })
		TestProbe.clearOperations()
		mouseClick(key(view.pad, "5"))
		// A character emitted by the view around the pad is toned as well.
		view.pad.buttonPressed("+")
		// The stand-in plays in order: once this marker tone came, any tone asked before it has.
		UtilsCpp.playDtmf("9")
		tryVerify(() => tones().indexOf("Core::playDtmf 57 200") >= 0, TestProbe.waitLimit(5000))
		if (data.inCall) {
			compare(call.names(), ["lSendDtmf", "lSendDtmf"])
			compare(call.requests.map(request => request.args[0]), ["5", "+"])
			compare(tones(), ["Core::playDtmf 57 200"])
		} else {
			compare(tones(), ["Core::playDtmf 53 200", "Core::playDtmf 43 200", "Core::playDtmf 57 200"])
		}
	}
	// Arrows with the last row hidden go on past the hidden keys, and stay when they would loop.
	function test_arrows_data() {
		return [
			{ tag: "up from 1 reaches 0", from: "1", key: Qt.Key_Up, to: "0" },
			{ tag: "down from * reaches 2", from: "*", key: Qt.Key_Down, to: "2" },
			{ tag: "right from # stays", from: "#", key: Qt.Key_Right, to: "#" },
			{ tag: "left from 1 stays", from: "1", key: Qt.Key_Left, to: "1" },
			{ tag: "right from 9 reaches *", from: "9", key: Qt.Key_Right, to: "*" }
		]
	}
	function test_arrows(data) {
		const view = makePad({ lastRowVisible: false })
		key(view.pad, data.from).forceActiveFocus(Qt.TabFocusReason)
		keyClick(data.key)
		verify(key(view.pad, data.to).activeFocus, "focus on " + data.to)
		verify(key(view.pad, data.to).keyboardFocus)
		compare(sent(), [])
	}

	function test_arrowsReachTheLastRow() {
		const view = makePad({})
		key(view.pad, "2").forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Up)
		verify(findChild(view.pad, "callButton").activeFocus)
		keyClick(Qt.Key_Right)
		verify(findChild(view.pad, "eraseButton").activeFocus)
		keyClick(Qt.Key_Up)
		verify(key(view.pad, "#").activeFocus)
	}

	function test_accessibleNames() {
		const view = makePad({})
		compare(key(view.pad, "0").Accessible.name, "0 longpress +")
		compare(key(view.pad, "7").Accessible.name, "7")
		compare(findChild(view.pad, "callButton").Accessible.name, "Call")
		compare(findChild(view.pad, "eraseButton").Accessible.name, "Erase")
	}
}
