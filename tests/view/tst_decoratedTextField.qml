import QtQuick
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	id: testCase
	name: "DecoratedTextField"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: textOwner
		QtObject {
			property string value
		}
	}
	Component {
		id: anyOwner
		QtObject {
			property var value
		}
	}
	// A directory's handle: its limit is a number.
	Component {
		id: directoryHandle
		QtObject {
			property QtObject core: QtObject {
				property int limit: 50
				property int writes: 0
				onLimitChanged: ++writes
			}
		}
	}
	Component {
		id: row
		DecoratedTextField {
			width: 400
			title: "Server"
		}
	}
	Component {
		id: digitsRow
		DecoratedTextField {
			width: 400
			title: "Limit"
			propertyName: "limit"
			toValidate: true
			validator: IntValidator {
				bottom: 0
			}
		}
	}
	Component {
		id: spy
		SignalSpy {}
	}

	function make(properties) {
		return createTemporaryObject(row, testCase, properties)
	}

	function fieldOf(r) {
		return r.contentItem
	}

	function errorTimer(r) {
		return findChild(findChild(r, "errorText"), "autoHideErrorMessage")
	}

	function test_layout() {
		const r = make({ placeHolder: "unused" })
		compare(r.label, "Server")
		verify(!r.mandatory)
		compare(fieldOf(r).placeholderText, "Server")
		compare(fieldOf(r).Accessible.name, "Server")
		r.useTitleAsPlaceHolder = false
		compare(fieldOf(r).placeholderText, "unused")
		compare(fieldOf(r).width, r.width)
		compare(fieldOf(r).idleTimeOut, 200)
	}

	function test_cannotBeEmptyAfterCreation() {
		const o = createTemporaryObject(textOwner, testCase, { value: "" })
		const created = Date.now()
		const r = make({ propertyOwner: o, canBeEmpty: false, toValidate: true })
		compare(r.errorMessage, "")
		tryCompare(r, "errorMessage", "can not be empty", TestProbe.waitLimit(3000))
		verify(Date.now() - created >= 200 - 20)
		verify(r.errorTextVisible)
		// The field itself never turns red.
		verify(!fieldOf(r).isError)
		verify(Qt.colorEqual(fieldOf(r).background.border.color, DefaultStyle.grey_200))
		// Left alone, the line goes after 5 s.
		const timer = errorTimer(r)
		verify(timer.running)
		compare(timer.interval, 5000)
		timer.triggered()
		compare(r.errorMessage, "")
		verify(!r.errorTextVisible)
	}

	function test_typingClearsTheErrorUntilTheNextValidation() {
		const o = createTemporaryObject(textOwner, testCase, { value: "ok" })
		const r = make({ propertyOwner: o, toValidate: true })
		r.isValid = text => text === "ok"
		const checked = createTemporaryObject(spy, testCase, { target: fieldOf(r), signalName: "validationChecked" })
		checked.wait(TestProbe.waitLimit(3000)) // the creation step's
		fieldOf(r).forceActiveFocus()
		keyClick("x")
		tryCompare(r, "errorMessage", "Unknown format", TestProbe.waitLimit(3000))
		keyClick("y")
		compare(r.errorMessage, "", "a key clears the error at once")
		const lastKey = Date.now()
		tryCompare(r, "errorMessage", "Unknown format", TestProbe.waitLimit(3000))
		verify(Date.now() - lastKey >= 200 - 20)
		compare(o.value, "ok")
	}

	function test_falsySettingShowsAnEmptyField_data() {
		return [
			{ tag: "0", value: 0, text: "" },
			{ tag: "false", value: false, text: "" },
			{ tag: "null", value: null, text: "" },
			{ tag: "undefined", value: undefined, text: "" },
			{ tag: "empty", value: "", text: "" },
			{ tag: "42", value: 42, text: "42" },
			{ tag: "text", value: "sip.example.org", text: "sip.example.org" }
		]
	}

	function test_falsySettingShowsAnEmptyField(data) {
		const o = createTemporaryObject(anyOwner, testCase)
		o.value = data.value
		const r = make({ propertyOwner: o })
		compare(r.text, data.text)
		compare(r.value, data.value)
	}

	function test_rowWithoutSetting() {
		const r = make({ toValidate: true })
		r.isValid = text => text.length < 5
		const checked = createTemporaryObject(spy, testCase, { target: fieldOf(r), signalName: "validationChecked" })
		r.text = "abc"
		checked.wait(TestProbe.waitLimit(3000))
		compare(checked.signalArguments[checked.count - 1][0], true)
		compare(r.errorMessage, "")
		compare(r.propertyOwner.value, "abc") // kept in the row's private store
		// Two rows keep two stores.
		const other = make({})
		compare(other.propertyOwner.value, undefined)
		r.text = "too long"
		tryCompare(r, "errorMessage", "Unknown format", TestProbe.waitLimit(3000))
		compare(r.propertyOwner.value, "abc")
	}

	function test_emptiedRowWritesTheEmptyText() {
		const o = createTemporaryObject(textOwner, testCase, { value: "old" })
		const r = make({ propertyOwner: o, toValidate: true })
		const checked = createTemporaryObject(spy, testCase, { target: fieldOf(r), signalName: "validationChecked" })
		checked.wait(TestProbe.waitLimit(3000))
		r.empty()
		compare(r.text, "")
		checked.wait(TestProbe.waitLimit(3000))
		compare(o.value, "")
		compare(r.errorMessage, "")
	}

	// An emptied digits-only row bound to a number once wrote "" into it.
	function test_numberSettingKeepsItsValue() {
		const gui = createTemporaryObject(directoryHandle, testCase)
		const r = createTemporaryObject(digitsRow, testCase, { propertyOwnerGui: gui })
		compare(r.text, "50")
		const checked = createTemporaryObject(spy, testCase, { target: fieldOf(r), signalName: "validationChecked" })
		checked.wait(TestProbe.waitLimit(3000))
		compare(gui.core.writes, 0)
		r.empty()
		checked.wait(TestProbe.waitLimit(3000))
		compare(checked.signalArguments[checked.count - 1][0], false)
		compare(r.errorMessage, "Unknown format")
		compare(gui.core.limit, 50)
		fieldOf(r).forceActiveFocus()
		keyClick("a") // refused by the validator
		keyClick("7")
		compare(r.text, "7")
		tryCompare(gui.core, "limit", 7, TestProbe.waitLimit(3000))
		compare(gui.core.writes, 1)
		compare(r.errorMessage, "")
	}
}
