import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The time-of-day field: bounds, the half-hour list and the typed time.
TestCase {
	id: testCase
	name: "TimeComboBox"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: pickerComponent
		TimeComboBox {
			x: 20
			y: 20
			width: 94
			height: 30
		}
	}

	// A day far from any clock change.
	function at(hour, minute) {
		return new Date(2030, 5, 12, hour, minute)
	}

	function hhmm(date) {
		return Qt.formatDateTime(date, "hh:mm")
	}

	function make(properties) {
		const picker = createTemporaryObject(pickerComponent, testCase, properties || {})
		verify(picker)
		return picker
	}

	function field(picker) {
		return findChild(picker, "timeField")
	}

	function test_bounds_data() {
		return [{
				"tag": "raised to the lower bound",
				"min": [10, 15],
				"value": [9, 0],
				"expected": "10:15"
			}, {
				"tag": "equal to the lower bound",
				"min": [10, 15],
				"value": [10, 15],
				"expected": "10:15"
			}, {
				"tag": "lowered to the upper bound",
				"max": [23, 59],
				"value": [23, 59, 30],
				"expected": "23:59"
			}, {
				"tag": "crossed bounds: the upper one",
				"min": [12, 0],
				"max": [11, 0],
				"value": [9, 0],
				"expected": "11:00"
			}, {
				"tag": "between",
				"min": [8, 0],
				"max": [18, 0],
				"value": [9, 30],
				"expected": "09:30"
			}]
	}

	function test_bounds(data) {
		const picker = make()
		if (data.min)
			picker.minTime = at(data.min[0], data.min[1])
		if (data.max)
			picker.maxTime = at(data.max[0], data.max[1])
		const value = at(data.value[0], data.value[1])
		if (data.value[2])
			value.setSeconds(data.value[2])
		picker.selectedDateTime = value
		compare(hhmm(picker.selectedDateTime), data.expected)
		compare(picker.selectedDateTime.getDate(), 12)
		compare(field(picker).text, data.expected)
	}

	function test_listFollowsMinTime_data() {
		return [{
				"tag": "no lower bound",
				"first": "00:00"
			}, {
				"tag": "10:00",
				"min": [10, 0],
				"first": "10:30"
			}, {
				"tag": "10:15",
				"min": [10, 15],
				"first": "10:30"
			}, {
				"tag": "23:30",
				"min": [23, 30]
			}]
	}

	function test_listFollowsMinTime(data) {
		const picker = make({ "selectedDateTime": at(12, 0) })
		if (data.min)
			picker.minTime = at(data.min[0], data.min[1])
		picker.popup.open()
		tryVerify(() => picker.popup.opened, TestProbe.waitLimit(5000))
		const list = picker.listView
		list.forceLayout()
		// Hidden entries have no height: the view makes every one up to the first shown.
		let first = null
		for (let i = 0; i < 48 && !first; ++i) {
			const entry = list.itemAtIndex(i)
			verify(entry, "entry " + i)
			if (entry.visible)
				first = entry
		}
		if (!data.first) {
			verify(!first)
			compare(picker.popup.height, 0)
			return
		}
		compare(first.text, data.first)
		compare(picker.popup.height, Math.round(204 * TestProbe.screenRatio()))
	}

	function test_clickOnEntry() {
		const picker = make({ "selectedDateTime": at(12, 0), "minTime": at(10, 15) })
		picker.popup.open()
		tryVerify(() => picker.popup.opened, TestProbe.waitLimit(5000))
		picker.listView.forceLayout()
		const entry = picker.listView.itemAtIndex(21)
		compare(entry.text, "10:30")
		mouseClick(entry)
		compare(hhmm(picker.selectedDateTime), "10:30")
		compare(picker.selectedDateTime.getDate(), 12)
		tryVerify(() => !picker.popup.visible, TestProbe.waitLimit(5000))
	}

	function test_typedTime_data() {
		return [{
				"tag": "0930 and Return",
				"keys": [Qt.Key_0, Qt.Key_9, Qt.Key_3, Qt.Key_0],
				"expected": "09:30"
			}, {
				"tag": "emptied",
				"keys": [Qt.Key_Delete],
				"expected": "00:00"
			}, {
				"tag": "emptied, then raised",
				"keys": [Qt.Key_Delete],
				"min": [8, 0],
				"expected": "08:00"
			}, {
				"tag": "hour only",
				"keys": [Qt.Key_1, Qt.Key_7],
				"expected": "17:00"
			}, {
				"tag": "99:99 refused",
				"keys": [Qt.Key_9, Qt.Key_9, Qt.Key_9, Qt.Key_9],
				"expected": "09:00"
			}, {
				"tag": "hour 24 and minute 60 refused",
				"keys": [Qt.Key_2, Qt.Key_4, Qt.Key_0, Qt.Key_6, Qt.Key_0],
				"expected": "20:06"
			}]
	}

	function test_typedTime(data) {
		const picker = make({ "selectedDateTime": at(14, 0) })
		if (data.min)
			picker.minTime = at(data.min[0], data.min[1])
		const input = field(picker)
		input.forceActiveFocus()
		compare(input.selectedText.replace(/\s/g, ""), "14:00")
		for (const key of data.keys)
			keyClick(key)
		verify(input.text !== "99:99")
		keyClick(Qt.Key_Return)
		verify(!input.activeFocus)
		verify(picker.activeFocus)
		compare(hhmm(picker.selectedDateTime), data.expected)
		compare(picker.selectedDateTime.getDate(), 12)
		compare(input.text, data.expected)
	}

	function test_focusLossCommits() {
		const picker = make({ "selectedDateTime": at(14, 0) })
		const input = field(picker)
		input.forceActiveFocus()
		keyClick(Qt.Key_1)
		keyClick(Qt.Key_1)
		testCase.forceActiveFocus()
		compare(hhmm(picker.selectedDateTime), "11:00")
	}

	function test_spaceTogglesTheListAndTypesNothing() {
		const picker = make({ "selectedDateTime": at(14, 0) })
		const input = field(picker)
		input.forceActiveFocus()
		keyClick(Qt.Key_Space)
		tryVerify(() => picker.popup.opened, TestProbe.waitLimit(5000))
		verify(input.activeFocus)
		compare(input.text, "14:00")
		keyClick(Qt.Key_Space)
		tryVerify(() => !picker.popup.visible, TestProbe.waitLimit(5000))
		compare(input.text, "14:00")
	}

	// Setting the same clock time again drops what was typed but not committed.
	function test_sameTimeRewritesTheField() {
		const picker = make({ "selectedDateTime": at(14, 0) })
		const input = field(picker)
		input.forceActiveFocus()
		keyClick(Qt.Key_0)
		keyClick(Qt.Key_8)
		picker.selectedDateTime = at(14, 0)
		compare(input.text, "14:00")
	}

	function test_unsetShowsOnlyTheColon() {
		const picker = make()
		compare(field(picker).text, ":")
		compare(field(picker).displayText.trim(), ":")
	}
}
