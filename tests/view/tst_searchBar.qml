import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "SearchBar"
	when: windowShown
	visible: true
	width: 800
	height: 700

	Component {
		id: barWithPad
		// A placer as the calls tab is: a bar with the dial-pad popup, the pad's call key calling
		// whatever the bar holds, and Return on the bar doing the same.
		Item {
			id: placer
			property alias bar: bar
			property alias popup: popup
			property var called: []
			property bool flushBeforeCalling: true
			width: 600
			height: 650
			SearchBar {
				id: bar
				x: 20
				y: 20
				width: 400
				numericPadPopup: popup
				Keys.onReturnPressed: placer.called = placer.called.concat([bar.text])
			}
			NumericPadPopup {
				id: popup
				x: 20
				y: 90
				onLaunchCall: {
					if (placer.flushBeforeCalling)
						bar.flush()
					placer.called = placer.called.concat([bar.text])
				}
			}
		}
	}
	Component {
		id: plainBar
		SearchBar {
			x: 20
			y: 20
			width: 400
		}
	}
	SignalSpy {
		id: published
		signalName: "textChanged"
	}

	function field(bar) {
		return findChild(bar, "textField")
	}

	function focusField(bar) {
		field(bar).forceActiveFocus(Qt.MouseFocusReason)
	}

	// Three edits in one go (no event between them, so well within 300 ms): one publication, of
	// all three, after the pause; until then `text` still has the old text.
	function test_burstIsPublishedOnce() {
		const bar = createTemporaryObject(plainBar, testCase)
		published.target = bar
		published.clear()
		const input = field(bar)
		input.text = "a"
		input.text = "ab"
		input.text = "abc"
		compare(bar.text, "")
		verify(findChild(bar, "delayTimer").running)
		compare(findChild(bar, "delayTimer").interval, 300)
		tryCompare(bar, "text", "abc", TestProbe.waitLimit(5000))
		compare(published.count, 1)
	}

	function test_withoutDelayEveryKey() {
		const bar = createTemporaryObject(plainBar, testCase, { delaySearch: false })
		published.target = bar
		published.clear()
		focusField(bar)
		keyClick(Qt.Key_A)
		compare(bar.text, "a")
		keyClick(Qt.Key_B)
		keyClick(Qt.Key_C)
		compare(bar.text, "abc")
		compare(published.count, 3)
	}

	function test_clearText() {
		const view = createTemporaryObject(barWithPad, testCase)
		const bar = view.bar
		field(bar).text = "alice"
		bar.flush()
		const clear = findChild(bar, "clearTextButton")
		const dialer = findChild(bar, "dialerButton")
		verify(clear.visible && !dialer.visible)
		mouseClick(clear)
		compare(field(bar).text, "")
		verify(!clear.visible && dialer.visible)
		tryCompare(bar, "text", "", TestProbe.waitLimit(5000))
	}

	function test_padEditsTheEnd() {
		const view = createTemporaryObject(barWithPad, testCase)
		const bar = view.bar
		const input = field(bar)
		input.text = "0612"
		input.cursorPosition = 2
		view.popup.buttonPressed("9")
		compare(input.text, "06129")
		view.popup.wipe()
		view.popup.wipe()
		compare(input.text, "061")
		bar.handleNumericPadPopupButtonsPressed = false
		view.popup.buttonPressed("1")
		view.popup.wipe()
		compare(input.text, "061")
	}

	function test_eraseOnAnEmptyFieldPublishesNothing() {
		const view = createTemporaryObject(barWithPad, testCase, {})
		view.bar.delaySearch = false
		published.target = view.bar
		published.clear()
		view.popup.wipe()
		compare(field(view.bar).text, "")
		compare(published.count, 0)
	}

	// Keypad keys typed in the field go to the pad while it is open (and come back once, through
	// it); while it is closed they are typed like any key.
	function test_forwardingOnlyWhileOpen() {
		const view = createTemporaryObject(barWithPad, testCase)
		const bar = view.bar
		const input = field(bar)
		focusField(bar)
		keyClick(Qt.Key_5, Qt.KeypadModifier)
		compare(input.text, "5")

		const dialer = findChild(bar, "dialerButton")
		input.text = ""
		mouseClick(dialer)
		tryVerify(() => view.popup.opened, TestProbe.waitLimit(5000))
		verify(dialer.checked)
		focusField(bar)
		keyClick(Qt.Key_7, Qt.KeypadModifier)
		compare(input.text, "7")
		// Also keys the pad does nothing with are the bar's while the pad is open.
		keyClick(Qt.Key_Minus, Qt.KeypadModifier)
		compare(input.text, "7")
		keyClick(Qt.Key_8)
		compare(input.text, "78")
		keyClick(Qt.Key_Return)
		compare(view.called, ["78"])

		view.popup.close()
		tryVerify(() => !view.popup.visible, TestProbe.waitLimit(5000))
		verify(!dialer.checked)
	}

	function test_padWithoutOpenedGetsNoKeys() {
		const bar = createTemporaryObject(plainBar, testCase)
		const pad = createTemporaryObject(padComponent, testCase)
		bar.numericPadPopup = pad
		focusField(bar)
		keyClick(Qt.Key_4, Qt.KeypadModifier)
		compare(field(bar).text, "4")
		// Its characters still reach the field.
		pad.buttonPressed("2")
		compare(field(bar).text, "42")
	}
	Component {
		id: padComponent
		NumericPad {
			x: 450
			y: 20
		}
	}

	function test_dialerButton() {
		const bar = createTemporaryObject(plainBar, testCase)
		const dialer = findChild(bar, "dialerButton")
		verify(!dialer.visible) // no pad
		const view = createTemporaryObject(barWithPad, testCase)
		const attached = findChild(view.bar, "dialerButton")
		verify(attached.visible)
		let requested = 0
		view.bar.openNumericPadRequested.connect(() => ++requested)
		mouseClick(attached)
		tryVerify(() => view.popup.opened, TestProbe.waitLimit(5000))
		compare(requested, 1)
		mouseClick(attached)
		tryVerify(() => !view.popup.visible, TestProbe.waitLimit(5000))
		compare(requested, 1)
		field(view.bar).text = "1"
		verify(!attached.visible)
		view.bar.numericPadPopup = null
		field(view.bar).text = ""
		verify(!attached.visible)
	}

	function test_disabledShowsNoClearButton() {
		const bar = createTemporaryObject(plainBar, testCase)
		field(bar).text = "bob"
		const clear = findChild(bar, "clearTextButton")
		verify(clear.visible)
		bar.enabled = false
		verify(!clear.visible)
	}

	// Guards a stale number: `text` lags the field by 300 ms, and a call placed at once dialled
	// the number without its last digits.
	function test_callPlacedRightAfterTyping_data() {
		return [
			{ tag: "pad call key, placer flushes", viaReturn: false, flushes: true },
			{ tag: "pad call key, the bar flushes too", viaReturn: false, flushes: false },
			{ tag: "Return in the field", viaReturn: true, flushes: false }
		]
	}
	function test_callPlacedRightAfterTyping(data) {
		const view = createTemporaryObject(barWithPad, testCase)
		view.flushBeforeCalling = data.flushes
		focusField(view.bar)
		for (const digit of [Qt.Key_0, Qt.Key_6, Qt.Key_1, Qt.Key_2])
			keyClick(digit)
		if (data.viaReturn)
			keyClick(Qt.Key_Return)
		else
			view.popup.numericPad.launchCall()
		compare(view.called.length, 1)
		if (!data.viaReturn && !data.flushes) {
			// The bar publishes on the pad's call key as well, whichever handler runs first.
			compare(view.bar.text, "0612")
		} else {
			compare(view.called, ["0612"])
		}
		verify(!findChild(view.bar, "delayTimer").running)
	}

	function test_borderFollowsTheFocus() {
		const bar = createTemporaryObject(plainBar, testCase)
		const background = findChild(bar, "backgroundItem")
		compare(background.border.color, Qt.color("transparent"))
		field(bar).forceActiveFocus(Qt.MouseFocusReason)
		compare(background.border.color, Qt.color(DefaultStyle.main2_500_main))
		field(bar).focus = false
		testCase.forceActiveFocus()
		field(bar).forceActiveFocus(Qt.TabFocusReason)
		compare(background.border.color, Qt.color(DefaultStyle.main2_900))
		compare(background.border.width, Utils.getSizeWithScreenRatio(3))
	}

	function test_accessibleNames() {
		const bar = createTemporaryObject(plainBar, testCase, { placeholderText: "Find a contact" })
		compare(field(bar).Accessible.name, "Search bar : Find a contact")
		bar.placeholderText = ""
		compare(field(bar).Accessible.name, "Search bar : ")
		compare(findChild(bar, "clearTextButton").Accessible.name, "Clear text input")
		compare(findChild(bar, "dialerButton").Accessible.name, "Open dialer")
	}
}
