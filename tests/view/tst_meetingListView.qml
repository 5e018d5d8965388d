import QtQuick
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest

// The meeting list over meetings stored in the runner's core for a registered account: week
// labels across a month's end, the day column and today's circle, the selection after a reload,
// cancelled meetings, and who may cancel. Also run with TZ=Australia/Sydney, where the local day
// of a morning meeting is not the UTC one.
TestCase {
	id: testCase

	name: "MeetingListView"
	when: windowShown
	visible: true
	width: 600
	height: 800

	Component {
		id: listComponent
		MeetingListView {
			width: 500
			height: 780
		}
	}

	function init() {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.clearMeetings()
	}

	function cleanup() {
		TestProbe.clearMeetings()
		SettingsCpp.showPastMeetings = false
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	// Today (local time) at that hour.
	function today(hours, minutes) {
		const date = new Date()
		date.setHours(hours, minutes || 0, 0, 0)
		return date
	}

	// The list once it shows that many rows, among them the meeting of that subject when given.
	function loadedList(rows, subject) {
		const list = createTemporaryObject(listComponent, testCase)
		tryVerify(() => !list.loading && list.count === rows && (!subject || rowWith(list, subject) !== null), TestProbe.waitLimit(5000))
		return list
	}

	function row(list, index) {
		return findChild(list, "meetingRow" + index)
	}

	function rowWith(list, subject) {
		for (let i = 0; i < list.count; ++i) {
			const found = row(list, i)
			if (found && found.core && found.core.subject === subject)
				return found
		}
		return null
	}

	function test_weekLabelsAcrossMonths() {
		SettingsCpp.showPastMeetings = true
		TestProbe.addMeeting({ subject: "Monday", start: new Date(2025, 5, 30, 10, 0) })
		TestProbe.addMeeting({ subject: "Wednesday", start: new Date(2025, 6, 2, 10, 0) })
		TestProbe.addMeeting({ subject: "Wednesday late", start: new Date(2025, 6, 2, 15, 0) })
		const list = loadedList(4, "Wednesday late") // and the current-date entry
		const monday = rowWith(list, "Monday")
		const wednesday = rowWith(list, "Wednesday")
		const late = rowWith(list, "Wednesday late")
		compare(findChild(monday, "weekLabel").text, "30-30 Jun")
		compare(findChild(wednesday, "weekLabel").text, "1-6 Jul")
		verify(findChild(wednesday, "weekLabel").visible, "a new month, a new label for the same week")
		verify(!findChild(late, "weekLabel").visible, "same week, same month: no label")
		compare(late.height, wednesday.height - findChild(wednesday, "weekLabel").height - wednesday.topOffset)
		// The second meeting of a day keeps the column's place but shows no day.
		verify(wednesday.showDay)
		verify(!late.showDay)
		compare(findChild(wednesday, "dayName").text, "Wed.")
		compare(findChild(wednesday, "dayNumber").text, "2")
		compare(findChild(wednesday, "dayCircle").color, Qt.color("transparent"))
		compare(findChild(late, "timeLine").text, "15:00 - 16:00")
	}

	function test_subjectIsPlainText() {
		TestProbe.addMeeting({ subject: "<b>Board</b> & <img src=x>", start: today(23, 0) })
		const list = loadedList(1, "<b>Board</b> & <img src=x>")
		const subject = findChild(row(list, 0), "subject")
		compare(subject.textFormat, Text.PlainText)
		compare(subject.text, "<b>Board</b> & <img src=x>")
	}

	function test_todayAndCurrentDateEntry() {
		let list = loadedList(1)
		const entry = row(list, 0)
		compare(entry.core, null)
		verify(findChild(entry, "noMeetingText").visible)
		compare(findChild(entry, "noMeetingText").text, "No meeting for today")
		compare(Qt.color(findChild(entry, "dayCircle").color), Qt.color(DefaultStyle.main1_500_main))
		compare(Qt.color(findChild(entry, "dayNumber").color), Qt.color(DefaultStyle.grey_0))
		verify(!findChild(entry, "cardMouseArea").enabled, "the entry takes no click")
		list.destroy()

		// A meeting this morning replaces the entry, under today's column.
		TestProbe.addMeeting({ subject: "Morning", start: today(8, 0) })
		list = loadedList(1, "Morning")
		const morning = row(list, 0)
		compare(morning.core.subject, "Morning")
		verify(list.haveCurrentDate)
		compare(findChild(morning, "dayNumber").text, String(new Date().getDate()))
		compare(Qt.color(findChild(morning, "dayCircle").color), Qt.color(DefaultStyle.main1_500_main))
		compare(findChild(morning, "timeLine").text, "08:00 - 09:00")
	}

	function test_reloadKeepsNoStaleSelection() {
		TestProbe.addMeeting({ subject: "Later", start: today(23, 0) })
		TestProbe.addMeeting({ subject: "Tomorrow", start: new Date(new Date().getTime() + 86400000) })
		const list = loadedList(2, "Tomorrow")
		// With nothing selected, a reload selects today's first meeting.
		TestProbe.addMeeting({ subject: "Next week", start: new Date(new Date().getTime() + 7 * 86400000) })
		tryCompare(list, "count", 3, TestProbe.waitLimit(5000))
		tryVerify(() => list.selectedConference && list.selectedConference.core
				  && list.selectedConference.core.subject === "Later", TestProbe.waitLimit(5000))
		// With a meeting selected, the meeting to select wins over today's; the rebuilt list holds
		// new objects, so the selection ends.
		list.selectIndex(2)
		const selected = list.selectedConference
		compare(selected.core.subject, "Next week")
		TestProbe.addMeeting({ subject: "In two weeks", start: new Date(new Date().getTime() + 14 * 86400000) })
		tryCompare(list, "count", 4, TestProbe.waitLimit(5000))
		compare(list.confToBeSelected, selected)
		tryCompare(list, "currentIndex", -1, TestProbe.waitLimit(5000))
		compare(list.selectedConference, null)
	}

	function test_cancelledMeeting() {
		TestProbe.addMeeting({ subject: "Cancelled", start: today(23, 0), cancelled: true })
		TestProbe.addMeeting({ subject: "Tomorrow", start: new Date(new Date().getTime() + 86400000) })
		const list = loadedList(2, "Tomorrow")
		list.forceActiveFocus()
		list.resetSelections()
		const cancelled = rowWith(list, "Cancelled")
		compare(findChild(cancelled, "timeLine").text, "Meeting canceled")
		compare(Qt.color(findChild(cancelled, "timeLine").color), Qt.color(DefaultStyle.danger_500_main))
		mouseClick(findChild(cancelled, "card"))
		compare(list.currentIndex, -1, "a click does not select it")
		list.forceActiveFocus()
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, cancelled.index, "the keys do")
		compare(list.selectedConference.core.subject, "Cancelled")
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 0, "Down on the last row wraps")
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, 1, "Up on the first row wraps")
	}

	function test_scrollToCurrentDate_data() {
		return [
			{ tag: "today's first meeting not cancelled", cancelledFirst: false, selected: "First" },
			{ tag: "only cancelled ones today: the first of them", cancelledFirst: true, selected: "First" }
		]
	}

	function test_scrollToCurrentDate(data) {
		TestProbe.addMeeting({ subject: "First", start: today(23, 0), cancelled: data.cancelledFirst })
		TestProbe.addMeeting({ subject: "Second", start: today(23, 30), cancelled: data.cancelledFirst })
		TestProbe.addMeeting({ subject: "Tomorrow", start: new Date(new Date().getTime() + 86400000) })
		const list = loadedList(3, "Tomorrow")
		list.selectIndex(2)
		list.scrollToCurrentDate()
		compare(list.selectedConference.core.subject, data.selected)
		compare(list.currentIndex, rowWith(list, data.selected).index)
	}

	function test_canCancel_data() {
		return [
			{ tag: "own meeting", organizer: "", cancelled: false, canCancel: true },
			{ tag: "someone else's", organizer: "sip:zoe@example.org", cancelled: false, canCancel: false },
			{ tag: "own, cancelled", organizer: "", cancelled: true, canCancel: false }
		]
	}

	function test_canCancel(data) {
		TestProbe.addMeeting({ subject: "Meeting", start: today(23, 0), organizer: data.organizer,
								 cancelled: data.cancelled })
		const list = loadedList(1, "Meeting")
		const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'meetingDeletionRequested' }",
											 testCase)
		spy.target = list
		const meeting = row(list, 0)
		tryVerify(() => meeting.isMeObj && meeting.isMeObj.value === (data.organizer === ""), TestProbe.waitLimit(5000))
		mouseClick(findChild(meeting, "card"), 20, 20, Qt.RightButton)
		const menu = findChild(meeting, "deletionPopup")
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000))
		mouseClick(findChild(meeting, "deleteMeetingButton"))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].core, meeting.core)
		compare(spy.signalArguments[0][1], data.canCancel)
		tryVerify(() => !menu.visible, TestProbe.waitLimit(5000))
	}
}
