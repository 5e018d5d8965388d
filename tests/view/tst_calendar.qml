import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The month calendar and the date combo box around it.
TestCase {
	id: testCase
	name: "Calendar"
	when: windowShown
	visible: true
	width: 800
	height: 700

	Component {
		id: calendarComponent
		Calendar {
			width: 320
			height: 260
		}
	}
	Component {
		id: comboComponent
		Item {
			property alias box: box
			anchors.fill: parent
			CalendarComboBox {
				id: box
				x: 20
				y: 20
				width: 200
				height: 30
				accessibleLabel: "Day"
			}
		}
	}

	function today() {
		const now = new Date()
		return new Date(now.getFullYear(), now.getMonth(), now.getDate())
	}

	function addDays(date, days) {
		return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days)
	}

	function sameDay(a, b) {
		return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
	}

	function makeCalendar(properties) {
		const calendar = createTemporaryObject(calendarComponent, testCase, properties || {})
		verify(calendar)
		return calendar
	}

	function page(calendar, index) {
		calendar.forceLayout()
		const item = calendar.itemAtIndex(index)
		verify(item, "page " + index)
		return item
	}

	function cells(pageItem) {
		const grid = findChild(pageItem, "monthGrid")
		// The grid places its cells when it is polished, before the next frame.
		waitForItemPolished(grid.contentItem, TestProbe.waitLimit(5000))
		const list = []
		const children = grid.contentItem.children
		for (let i = 0; i < children.length; ++i)
			if (children[i].objectName === "focusDay")
				list.push(children[i])
		list.sort((a, b) => a.index - b.index)
		compare(list.length, 42)
		return list
	}

	function cellOf(pageItem, date) {
		return cells(pageItem).find(cell => sameDay(cell.date, date))
	}

	function test_pages_data() {
		return [{
				"tag": "five years",
				"maxYears": 5,
				"pages": 61
			}, {
				"tag": "one year",
				"maxYears": 1,
				"pages": 13
			}, {
				"tag": "this month only",
				"maxYears": 0,
				"pages": 1
			}]
	}

	function test_pages(data) {
		const calendar = makeCalendar({ "maxYears": data.maxYears })
		compare(calendar.count, data.pages)
		compare(calendar.currentIndex, 0)
		const now = new Date()
		compare(calendar.currentMonth, now.getMonth() + 1)
		compare(calendar.currentYear, now.getFullYear())
	}

	function test_previousAndNextStopAtTheEnds() {
		const calendar = makeCalendar()
		mouseClick(findChild(page(calendar, 0), "previousButton"))
		compare(calendar.currentIndex, 0)
		mouseClick(findChild(page(calendar, 0), "nextButton"))
		compare(calendar.currentIndex, 1)
		calendar.currentIndex = calendar.count - 1
		tryVerify(() => calendar.itemAtIndex(calendar.count - 1), TestProbe.waitLimit(5000))
		mouseClick(findChild(page(calendar, calendar.count - 1), "nextButton"))
		compare(calendar.currentIndex, calendar.count - 1)
		const last = addDays(today(), 0)
		last.setFullYear(last.getFullYear() + 5)
		compare(calendar.currentYear, last.getFullYear())
		compare(calendar.currentMonth, last.getMonth() + 1)
	}

	// The first page shows the days before today: they are drawn but cannot be picked.
	function test_pastDayIsNotChosen() {
		const calendar = makeCalendar()
		const yesterday = cellOf(page(calendar, 0), addDays(today(), -1))
		if (!yesterday)
			skip("today is the grid's first day")
		verify(yesterday.past)
		verify(!yesterday.activeFocusOnTab)
		mouseClick(yesterday)
		compare(calendar.selectedDate, undefined)
		yesterday.forceActiveFocus()
		keyClick(Qt.Key_Space)
		compare(calendar.selectedDate, undefined)
	}

	function test_todayAndTrailingDayAreChosenOnTheSamePage() {
		const calendar = makeCalendar()
		const first = page(calendar, 0)
		const todayCell = cellOf(first, today())
		verify(todayCell.isToday)
		compare(findChild(todayCell, "dayText").color, Qt.color(DefaultStyle.main1_500_main))
		mouseClick(todayCell)
		verify(sameDay(calendar.selectedDate, today()))
		verify(todayCell.selected)
		compare(findChild(todayCell, "dayText").color, Qt.color(DefaultStyle.grey_0))
		compare(findChild(todayCell, "marker").color, Qt.color(DefaultStyle.main1_500_main))

		// The grid's last cell always lies in the following month.
		const trailing = cells(first)[41]
		verify(trailing.date.getMonth() !== today().getMonth())
		compare(findChild(trailing, "dayText").color, Qt.color(DefaultStyle.main2_400))
		mouseClick(trailing)
		verify(sameDay(calendar.selectedDate, trailing.date))
		compare(calendar.currentIndex, 0)
	}

	function test_keysChooseAFocusedDay_data() {
		return [{ "tag": "space", "key": Qt.Key_Space }, { "tag": "return", "key": Qt.Key_Return }, { "tag": "enter", "key": Qt.Key_Enter }]
	}

	function test_keysChooseAFocusedDay(data) {
		const calendar = makeCalendar()
		const cell = cells(page(calendar, 1))[20]
		cell.forceActiveFocus()
		keyClick(data.key)
		verify(sameDay(calendar.selectedDate, cell.date))
	}

	function test_selectedDateMarksWithoutTurning() {
		const calendar = makeCalendar()
		const target = new Date(today().getFullYear(), today().getMonth() + 1, 10)
		calendar.selectedDate = target
		compare(calendar.currentIndex, 0)
		verify(cellOf(page(calendar, 1), target).selected)
	}

	function test_leftOnFirstCellTurnsBack() {
		const calendar = makeCalendar()
		calendar.forceActiveFocus()
		calendar.currentIndex = 2
		let cell = cells(page(calendar, 2))[0]
		tryVerify(() => cell.activeFocus, TestProbe.waitLimit(5000))
		keyClick(Qt.Key_Left)
		compare(calendar.currentIndex, 1)
		const previous = cells(page(calendar, 1))
		// The page's first day that can be chosen: in the last days of a month, today stands on
		// next month's page, after days already past.
		const first = previous.findIndex(day => !day.past)
		tryVerify(() => previous[first].activeFocus, TestProbe.waitLimit(1000), "focus on the page's first day, not its last day")
		keyClick(Qt.Key_Right)
		verify(previous[first + 1].activeFocus)
		compare(calendar.currentIndex, 1)
	}

	// Tab and the arrows pass over the past days; on the first page Left from today stays put.
	function test_tabSkipsPastDays() {
		const calendar = makeCalendar()
		const first = page(calendar, 0)
		const todayCell = cellOf(first, today())
		calendar.forceActiveFocus()
		tryVerify(() => todayCell.activeFocus, TestProbe.waitLimit(5000))
		keyClick(Qt.Key_Tab)
		verify(cellOf(first, addDays(today(), 1)).activeFocus)
		keyClick(Qt.Key_Backtab)
		verify(todayCell.activeFocus)
		keyClick(Qt.Key_Backtab)
		const reached = testCase.Window.activeFocusItem
		verify(!(reached.objectName === "focusDay" && reached.past), "a past day took focus")
		todayCell.forceActiveFocus()
		keyClick(Qt.Key_Left)
		compare(calendar.currentIndex, 0)
	}

	function test_englishWeekdaysSundayFirst() {
		const calendar = makeCalendar()
		const row = findChild(page(calendar, 0), "dayOfWeekRow")
		const names = []
		const children = row.contentItem.children
		for (let i = 0; i < children.length; ++i)
			if (children[i].text !== undefined)
				names.push(children[i].text)
		compare(names.slice(0, 3), ["Sun", "Mon", "Tue"])
		compare(cells(page(calendar, 0))[0].date.getDay(), 0)
	}

	function test_comboShowsTheChosenDay() {
		const box = createTemporaryObject(comboComponent, testCase).box
		const text = findChild(box, "contentText")
		compare(text.text, "")
		compare(box.Accessible.name, "Day")
		mouseClick(box)
		tryVerify(() => box.popup.opened, TestProbe.waitLimit(5000))
		tryVerify(() => box.calendar.activeFocus, TestProbe.waitLimit(5000))
		compare(findChild(box.popup, "calendarBackground").border.width, 1)
		const cell = cells(page(box.calendar, 0))[41]
		mouseClick(cell)
		verify(sameDay(box.selectedDate, cell.date))
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
		compare(text.text, cell.date.toLocaleDateString(Qt.locale(), "ddd d, MMMM"))
	}

	function test_comboTexts_data() {
		return [{
				"tag": "today",
				"offset": 0,
				"text": "Today"
			}, {
				"tag": "yesterday",
				"offset": -1,
				"text": "Yesterday"
			}, {
				"tag": "another year",
				"date": new Date(2031, 0, 14),
				"text": "Tue 14, January"
			}]
	}

	function test_comboTexts(data) {
		const box = createTemporaryObject(comboComponent, testCase).box
		box.popup.open()
		tryVerify(() => box.popup.opened, TestProbe.waitLimit(5000))
		box.calendar.selectedDate = data.date || addDays(today(), data.offset)
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
		compare(findChild(box, "contentText").text, data.text)
	}

	function test_comboStaysOpenOnEscapeAndOutsidePress() {
		const box = createTemporaryObject(comboComponent, testCase).box
		mouseClick(box)
		tryVerify(() => box.popup.opened, TestProbe.waitLimit(5000))
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, testCase.width - 10, testCase.height - 10)
		verify(box.popup.opened)
		compare(box.selectedDate, undefined)
	}
}
