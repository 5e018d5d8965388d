import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The calling-code picker and the phone-number input over a small table of dial plans.
TestCase {
	id: testCase
	name: "PhoneNumberInput"
	when: windowShown
	visible: true
	width: 600
	height: 500

	// In the core's order; by name: Andorra, Belgium, Canada, France, United States. "1" is
	// shared, and the core lists the United States first.
	readonly property var plans: [["France", "FR", "33"], ["United States", "US", "1"], ["Belgium", "BE", "32"],
		["Canada", "CA", "1"], ["Andorra", "AD", "376"]]

	Component {
		id: pickerComponent
		CountryIndicatorCombobox {
			x: 20
			y: 20
			width: 110
			height: 49
		}
	}
	Component {
		id: inputComponent
		PhoneNumberInput {
			x: 20
			y: 20
			width: 360
			label: "Phone number"
			mandatory: true
		}
	}

	function init() {
		TestProbe.useDialPlans(plans)
	}

	function cleanup() {
		TestProbe.useDialPlans([])
	}

	function makePicker(properties) {
		const picker = createTemporaryObject(pickerComponent, testCase, properties || {})
		verify(picker)
		return picker
	}

	function test_followsTheDefaultOnceTheRowsArrive_data() {
		return [{
				"tag": "known code",
				"code": "33",
				"text": "33",
				"country": "France"
			}, {
				"tag": "empty code: first by name",
				"code": "",
				"text": "376",
				"country": "Andorra"
			}, {
				"tag": "unknown code: first by name",
				"code": "999",
				"text": "376",
				"country": "Andorra"
			}, {
				"tag": "shared code: first in the core's order",
				"code": "1",
				"text": "1",
				"country": "United States"
			}]
	}

	function test_followsTheDefaultOnceTheRowsArrive(data) {
		const picker = makePicker({ "defaultCallingCode": data.code })
		compare(picker.text, "")
		compare(picker.currentIndex, -1)
		verify(!findChild(picker, "boxFlag").visible)
		compare(findChild(picker, "boxCode").text, "")
		tryCompare(picker, "text", data.text, TestProbe.waitLimit(5000))
		compare(picker.currentEntry.country, data.country)
		compare(findChild(picker, "boxCode").text, "+" + data.text)
		verify(findChild(picker, "boxFlag").visible)
	}

	function test_clickFixesTheChoice() {
		const picker = makePicker({ "defaultCallingCode": "33" })
		tryCompare(picker, "text", "33", TestProbe.waitLimit(5000))
		mouseClick(picker)
		tryVerify(() => picker.popup.opened, TestProbe.waitLimit(5000))
		const list = findChild(picker.popup.contentItem, "countryList") || picker.popup.contentItem
		tryCompare(list, "count", plans.length, TestProbe.waitLimit(5000))
		list.forceLayout()
		const names = []
		for (let i = 0; i < list.count; ++i)
			names.push(findChild(list.itemAtIndex(i), "countryName").text)
		compare(names, ["Andorra", "Belgium", "Canada", "France", "United States"])
		mouseClick(list.itemAtIndex(1))
		tryVerify(() => !picker.popup.visible, TestProbe.waitLimit(5000))
		compare(picker.text, "32")
		picker.defaultCallingCode = "376"
		compare(picker.text, "32")
	}

	function test_defaultChangeMovesTheChoiceBeforeAClick() {
		const picker = makePicker({ "defaultCallingCode": "33" })
		tryCompare(picker, "text", "33", TestProbe.waitLimit(5000))
		picker.defaultCallingCode = "32"
		compare(picker.text, "32")
	}

	function test_inputCountryCode() {
		const input = createTemporaryObject(inputComponent, testCase, { "defaultCallingCode": "33" })
		compare(input.countryCode, "")
		tryCompare(input, "countryCode", "33", TestProbe.waitLimit(5000))
		compare(findChild(input, "label").text, "Phone number*")
	}

	function test_numberTakesDigitsOnly_data() {
		return [{
				"tag": "digits, leading zero kept",
				"typed": "0612",
				"number": "0612"
			}, {
				"tag": "letters",
				"typed": "06ab12",
				"number": "0612"
			}, {
				"tag": "plus",
				"typed": "+33",
				"number": "33"
			}, {
				"tag": "spaces and dashes",
				"typed": "06 12-34",
				"number": "061234"
			}]
	}

	function test_numberTakesDigitsOnly(data) {
		const input = createTemporaryObject(inputComponent, testCase)
		const field = findChild(input, "numberField")
		field.forceActiveFocus()
		for (const character of data.typed)
			keyClick(character)
		compare(input.phoneNumber, data.number)
	}

	function test_pastedTextThatIsNotAllDigitsIsRefused() {
		const input = createTemporaryObject(inputComponent, testCase, { "initialPhoneNumber": "06" })
		const field = findChild(input, "numberField")
		compare(input.phoneNumber, "06")
		field.forceActiveFocus()
		field.cursorPosition = field.text.length
		field.insert(field.cursorPosition, "12 34")
		compare(input.phoneNumber, "06")
	}

	function test_errorLineLeavesWithItsTimer() {
		const input = createTemporaryObject(inputComponent, testCase)
		const border = findChild(input, "boxBackground")
		compare(border.border.color, Qt.color(DefaultStyle.grey_200))
		input.errorMessage = "Please enter a phone number"
		compare(border.border.color, Qt.color(DefaultStyle.danger_500_main))
		const errorText = findChild(input, "errorText")
		verify(errorText.visible)
		const timer = findChild(errorText, "autoHideErrorMessage")
		compare(timer.interval, 5000)
		verify(timer.running)
		timer.triggered()
		compare(input.errorMessage, "")
		compare(border.border.color, Qt.color(DefaultStyle.grey_200))
	}

	function test_emptyLabelHidesTheLine() {
		const input = createTemporaryObject(inputComponent, testCase, { "label": "" })
		verify(!findChild(input, "label").visible)
	}
}
