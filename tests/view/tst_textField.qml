import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "TextField"
	when: windowShown
	visible: true
	width: 600
	height: 300

	// Owners of one setting, each counting the assignments it receives.
	Component {
		id: textOwner
		QtObject {
			property string value
			property int writes: 0
			onValueChanged: ++writes
		}
	}
	Component {
		id: intOwner
		QtObject {
			property int value
			property int writes: 0
			onValueChanged: ++writes
		}
	}
	Component {
		id: handle
		QtObject {
			property QtObject core
		}
	}
	Component {
		id: field
		TextField {
			x: 20
			y: 20
			width: 300
		}
	}
	// Records every text the field shows, from its creation on.
	Component {
		id: listenedField
		TextField {
			property var seen: []
			initialText: "initial"
			onTextChanged: seen.push(text)
		}
	}
	Component {
		id: spy
		SignalSpy {}
	}

	function spyOn(target, signalName) {
		return createTemporaryObject(spy, testCase, { target: target, signalName: signalName })
	}

	function make(properties) {
		return createTemporaryObject(field, testCase, properties)
	}

	function owner(kind, value) {
		const o = createTemporaryObject(kind === "int" ? intOwner : textOwner, testCase)
		o.value = value
		o.writes = 0
		return o
	}

	function test_validation_data() {
		return [
			{ tag: "text written", kind: "text", stored: "old", text: "new", valid: true, result: "new", writes: 1 },
			{ tag: "emptied with canBeEmpty: the empty text is written", kind: "text", stored: "old", text: "",
				valid: true, result: "", writes: 1 },
			{ tag: "empty refused without canBeEmpty", kind: "text", stored: "old", text: "", canBeEmpty: false,
				valid: false, result: "old", writes: 0 },
			{ tag: "isValid refuses", kind: "text", stored: "old", text: "bad", refuse: true, valid: false,
				result: "old", writes: 0 },
			{ tag: "no property name", kind: "text", stored: "old", text: "new", propertyName: "", valid: false,
				result: "old", writes: 0 },
			{ tag: "30 against \"30\": not reassigned", kind: "int", stored: 30, text: "30", valid: true, result: 30,
				writes: 0 },
			// An emptied digits-only row once wrote "" into an int: 0 by accident, or a script error
			// with no validationChecked.
			{ tag: "number setting refuses the empty text", kind: "int", stored: 30, text: "", valid: false,
				result: 30, writes: 0 },
			{ tag: "number setting refuses a non-number", kind: "int", stored: 30, text: "abc", valid: false,
				result: 30, writes: 0 },
			{ tag: "number setting gets a number", kind: "int", stored: 30, text: "42", valid: true, result: 42,
				writes: 1 },
			// The field shows a setting of 0 as empty: leaving it so is no change.
			{ tag: "number setting of 0 left empty", kind: "int", stored: 0, text: "", valid: true, result: 0,
				writes: 0 }
		]
	}

	function test_validation(data) {
		const o = owner(data.kind, data.stored)
		const f = make({ propertyName: data.propertyName ?? "value", propertyOwner: o })
		if (data.canBeEmpty === false)
			f.canBeEmpty = false
		if (data.refuse)
			f.isValid = text => false
		const checked = spyOn(f, "validationChecked")
		f.text = data.text
		f.updateText()
		compare(checked.count, 1)
		compare(checked.signalArguments[0][0], data.valid)
		compare(o.value, data.result)
		compare(typeof o.value, typeof data.result)
		compare(o.writes, data.writes)
		compare(f.empty, data.text.length === 0)
	}

	function test_handleCoreWinsOverOwner() {
		const plain = owner("text", "plain")
		const inHandle = owner("text", "core")
		const gui = createTemporaryObject(handle, testCase, { core: inHandle })
		const f = make({ propertyName: "value", propertyOwner: plain, propertyOwnerGui: gui })
		f.text = "new"
		f.updateText()
		compare(inHandle.value, "new")
		compare(plain.value, "plain")
	}

	function test_emptyBeforeTheFirstValidation_data() {
		return [
			{ tag: "empty text", kind: "text", stored: "", empty: true },
			{ tag: "text", kind: "text", stored: "x", empty: false },
			{ tag: "number", kind: "int", stored: 0, empty: false },
			{ tag: "no owner", empty: false }
		]
	}

	function test_emptyBeforeTheFirstValidation(data) {
		const o = data.kind ? owner(data.kind, data.stored) : null
		const f = make({ propertyName: "value", propertyOwner: o })
		compare(f.empty, data.empty)
		// From the first validation on it tells the text's emptiness.
		f.text = data.empty ? "now full" : ""
		f.updateText()
		compare(f.empty, !data.empty)
	}

	function test_creationStep() {
		const f = createTemporaryObject(listenedField, testCase)
		verify(f.seen.length >= 2)
		compare(f.seen.slice(-2), ["workaround", "initial"])
		// The binding to initialText ended there.
		f.initialText = "later"
		compare(f.text, "initial")
		f.resetText()
		compare(f.text, "later")
	}

	function test_idleValidationAfterTheLastChange() {
		const o = owner("text", "")
		// A long pause keeps the test robust on a loaded machine; the default is checked below.
		const f = make({ propertyName: "value", propertyOwner: o, toValidate: true, idleTimeOut: 1000 })
		const checked = spyOn(f, "validationChecked")
		checked.wait(TestProbe.waitLimit(3000)) // the creation step's own
		checked.clear()
		f.forceActiveFocus()
		// Timed right before each key, whose handling restarts the pause: a time taken after it, or
		// after a pause that follows it, is late by however long a loaded machine took, and made the
		// wait look shorter than it was.
		let lastKey = 0
		for (const key of "hello") {
			lastKey = Date.now()
			keyClick(key)
			wait(100)
		}
		compare(checked.count, 0)
		checked.wait(TestProbe.waitLimit(3000))
		verify(Date.now() - lastKey >= 1000 - 100, "validated before the pause")
		compare(checked.count, 1)
		compare(o.value, "hello")
		compare(make({}).idleTimer.interval, 200)
	}

	function test_invalidWithoutInputAfterCreation() {
		const o = owner("text", "")
		const created = Date.now()
		const f = make({ propertyName: "value", propertyOwner: o, canBeEmpty: false, toValidate: true })
		const checked = spyOn(f, "validationChecked")
		compare(f.empty, true)
		checked.wait(TestProbe.waitLimit(3000))
		verify(Date.now() - created >= 200 - 20)
		compare(checked.signalArguments[0][0], false)
		compare(o.writes, 0)
	}

	function test_returnWithARefusedText() {
		const o = owner("text", "old")
		const f = make({ propertyName: "value", propertyOwner: o })
		f.validator = Qt.createQmlObject("import QtQuick; IntValidator { bottom: 0; top: 99 }", f)
		f.text = "abc"
		const accepted = spyOn(f, "accepted")
		const entered = spyOn(f, "enterPressed")
		const checked = spyOn(f, "validationChecked")
		f.forceActiveFocus()
		keyClick(Qt.Key_Return)
		compare(entered.count, 1)
		compare(accepted.count, 0)
		compare(checked.count, 0)
		// The idle timer validates whatever the validator says.
		f.toValidate = true
		f.text = "abcd"
		checked.wait(TestProbe.waitLimit(3000))
		compare(accepted.count, 1)
		compare(o.value, "abcd")
		// Enter with an acceptable text: enterPressed first, then the validation.
		f.toValidate = false
		checked.clear()
		f.text = "12"
		keyClick(Qt.Key_Enter)
		compare(entered.count, 2)
		compare(checked.count, 1)
		compare(o.value, "12")
	}

	function test_eyeButton() {
		const f = make({ hidden: true })
		f.Accessible.name = "Password"
		compare(f.echoMode, TextInput.Password)
		verify(f.eyeButton.visible)
		compare(String(f.eyeButton.icon.source), AppIcons.eyeHide)
		compare(f.eyeButton.Accessible.name, "Show Password")
		f.text = "secret"
		mouseClick(f.eyeButton)
		verify(f.eyeButton.checked)
		compare(f.echoMode, TextInput.Normal)
		compare(String(f.eyeButton.icon.source), AppIcons.eyeShow)
		compare(f.eyeButton.Accessible.name, "Hide Password")
		compare(f.text, "secret")
		compare(f.rightPadding, Utils.getSizeWithScreenRatio(5) + Utils.getSizeWithScreenRatio(20)
				+ Utils.getSizeWithScreenRatio(15))
		// Without a name of its own the field gives an empty argument.
		const unnamed = make({ hidden: true })
		compare(unnamed.eyeButton.Accessible.name, "Show ")
		// A plain field shows no eye and masks nothing.
		const plain = make({})
		verify(!plain.eyeButton.visible)
		compare(plain.echoMode, TextInput.Normal)
	}

	function test_arrowKeysBetweenFieldAndEye() {
		const f = make({ hidden: true })
		f.text = "ab"
		f.forceActiveFocus(Qt.MouseFocusReason)
		f.cursorPosition = 1
		keyClick(Qt.Key_Right) // moves the cursor first
		verify(f.activeFocus)
		keyClick(Qt.Key_Right)
		verify(f.eyeButton.activeFocus)
		verify(f.eyeButton.keyboardFocus)
		keyClick(Qt.Key_Left)
		verify(f.activeFocus)
	}

	function test_border_data() {
		return [
			{ tag: "rest", colour: DefaultStyle.grey_200, width: 1 },
			{ tag: "mouse focus", click: true, colour: DefaultStyle.main1_500_main, width: 1 },
			{ tag: "Tab focus", reason: Qt.TabFocusReason, colour: DefaultStyle.main2_900, width: 3 },
			{ tag: "Backtab focus", reason: Qt.BacktabFocusReason, colour: DefaultStyle.main2_900, width: 3 },
			{ tag: "error", error: true, colour: DefaultStyle.danger_500_main, width: 1 },
			{ tag: "error with mouse focus", error: true, click: true, colour: DefaultStyle.danger_500_main,
				width: 1 },
			{ tag: "error with Tab focus", error: true, reason: Qt.TabFocusReason,
				colour: DefaultStyle.danger_500_main, width: 3 }
		]
	}

	function test_border(data) {
		const f = make({ isError: !!data.error })
		if (data.click)
			mouseClick(f)
		else if (data.reason !== undefined)
			f.forceActiveFocus(data.reason)
		const border = f.background.border
		verify(Qt.colorEqual(border.color, data.colour), String(border.color))
		compare(border.width, Utils.getSizeWithScreenRatio(data.width))
		compare(f.background.radius, Utils.getSizeWithScreenRatio(79))
		verify(Qt.colorEqual(f.color, data.error ? DefaultStyle.danger_500_main : DefaultStyle.main2_600))
	}

	function test_disabledFill() {
		const f = make({})
		verify(Qt.colorEqual(f.background.color, DefaultStyle.grey_100))
		f.enabled = false
		verify(Qt.colorEqual(f.background.color, DefaultStyle.grey_200))
	}

	function test_customButton() {
		const f = make({})
		verify(!f.customButton.visible)
		compare(f.customButton.width, 0)
		compare(f.rightPadding, Utils.getSizeWithScreenRatio(15))
		let calls = 0
		f.customButtonIcon = AppIcons.closeX
		f.customCallback = () => ++calls
		f.customButtonAccessibleName = "Clear"
		f.Accessible.name = "Search"
		verify(f.customButton.visible)
		compare(f.customButton.width, Utils.getSizeWithScreenRatio(20))
		compare(f.rightPadding, Utils.getSizeWithScreenRatio(5) + Utils.getSizeWithScreenRatio(20)
				+ Utils.getSizeWithScreenRatio(15))
		compare(f.customButton.Accessible.name, "Clear button on Search")
		mouseClick(f.customButton)
		compare(calls, 1)
		// Left returns to the field.
		f.customButton.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Left)
		verify(f.activeFocus)
	}

	function test_cursorBlinks() {
		const f = make({})
		f.forceActiveFocus()
		const cursor = findChild(f, "cursor")
		verify(cursor)
		verify(cursor.visible) // from its shown phase
		compare(cursor.width, Utils.getSizeWithScreenRatio(1))
		verify(Qt.colorEqual(cursor.color, DefaultStyle.main1_500_main))
		compare(findChild(cursor, "cursorBlink").interval, 600)
		tryVerify(() => !cursor.visible, TestProbe.waitLimit(3000))
		tryVerify(() => cursor.visible, TestProbe.waitLimit(3000))
		f.focus = false
		verify(!cursor.visible)
		// Back from the shown phase at the next focus, whatever phase it stopped in.
		f.forceActiveFocus()
		verify(cursor.visible)
	}
}
