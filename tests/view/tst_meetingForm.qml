import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp

// The meeting form on real meeting objects: the start, end and day rules as the boxes and the
// meeting see them, the duration label, the title hint that never becomes the subject, the
// time-zone box, a pre-filled subject at width 0 and a meeting across midnight opened for editing.
TestCase {
	id: testCase

	name: "MeetingForm"
	when: windowShown
	visible: true
	width: 600
	height: 1000

	Component {
		id: meetingComponent
		ConferenceInfoGui {}
	}
	Component {
		id: formComponent
		MeetingForm {
			width: 420
		}
	}
	SignalSpy {
		id: zoneWrites
		signalName: "timeZoneModelChanged"
	}

	// Today (local time) at that clock time, days later.
	function at(hours, minutes, seconds, days) {
		const date = new Date()
		date.setDate(date.getDate() + (days || 0))
		date.setHours(hours, minutes, seconds || 0, 0)
		return date
	}

	// A new meeting from start to end (an end of null keeps the default hour).
	function meeting(start, end, subject) {
		const gui = createTemporaryObject(meetingComponent, testCase)
		gui.core.dateTime = start
		gui.core.endDateTime = end || new Date(start.getTime() + 3600 * 1000)
		if (subject)
			gui.core.subject = subject
		return gui
	}

	function form(gui, isCreation, width) {
		const properties = { conferenceInfoGui: gui, isCreation: isCreation }
		if (width !== undefined)
			properties.width = width
		return createTemporaryObject(formComponent, testCase, properties)
	}

	function hhmm(date) {
		return Qt.formatDateTime(date, "hh:mm:ss")
	}

	function test_opening_data() {
		return [
			{ tag: "23:30: end kept on the day", start: at(23, 30), end: at(0, 30, 0, 1), startText: "23:30", endText: "23:59",
				label: "29mn", endTime: "23:59:00" },
			{ tag: "10:15:42: seconds dropped", start: at(10, 15, 42), end: at(11, 15, 42), startText: "10:15",
				endText: "11:15", label: "1h", endTime: "11:15:00" }
		]
	}

	function test_opening(data) {
		const gui = meeting(data.start, data.end)
		const f = form(gui, true)
		compare(f.startTimeBox.selectedTimeString, data.startText)
		compare(f.endTimeBox.selectedTimeString, data.endText)
		compare(f.durationLabel.text, data.label)
		compare(hhmm(gui.core.dateTime), data.startText + ":00")
		compare(hhmm(gui.core.endDateTime), data.endTime)
		compare(gui.core.endDateTime.getDate(), data.start.getDate())
	}

	function test_startMovesTheEndOnlyInCreation_data() {
		return [
			{ tag: "creation", isCreation: true, endText: "15:00" },
			{ tag: "edit", isCreation: false, endText: "11:00" }
		]
	}

	function test_startMovesTheEndOnlyInCreation(data) {
		const gui = meeting(at(10, 0), at(11, 0))
		const f = form(gui, data.isCreation)
		f.startTimeBox.select(at(14, 0))
		compare(hhmm(gui.core.dateTime), "14:00:00")
		compare(f.endTimeBox.selectedTimeString, data.endText)
		compare(hhmm(gui.core.endDateTime), data.endText + ":00")
		if (!data.isCreation)
			verify(gui.core.duration < 0, "refused by the view, not by the form")
	}

	function test_anotherDayMovesBoth_data() {
		return [
			{ tag: "creation", isCreation: true, endText: "10:20" },
			{ tag: "edit", isCreation: false, endText: "12:45" }
		]
	}

	function test_anotherDayMovesBoth(data) {
		const gui = meeting(at(9, 20, 33), at(12, 45, 33))
		const f = form(gui, data.isCreation)
		const later = at(12, 0, 0, 3)
		f.dayBox.calendar.selectedDate = later
		compare(gui.core.dateTime.getDate(), later.getDate())
		compare(gui.core.endDateTime.getDate(), later.getDate())
		compare(hhmm(gui.core.dateTime), "09:20:00")
		compare(hhmm(gui.core.endDateTime), data.endText + ":00")
	}

	function test_durationText_data() {
		return [
			{ tag: "1h30", seconds: 5400, text: "1h30mn" },
			{ tag: "1h", seconds: 3600, text: "1h" },
			{ tag: "30mn", seconds: 1800, text: "30mn" },
			{ tag: "under a minute", seconds: 59, text: "" },
			{ tag: "zero", seconds: 0, text: "" },
			{ tag: "negative", seconds: -600, text: "" }
		]
	}

	function test_durationText(data) {
		const f = form(meeting(at(10, 0)), true)
		compare(f.durationText(data.seconds), data.text)
	}

	// The hint shows as text but never becomes the subject.
	function test_titleHint() {
		const gui = meeting(at(10, 0))
		const f = form(gui, true)
		const title = f.titleInput
		compare(title.text, "Add a title")
		title.forceActiveFocus()
		compare(title.text, "")
		f.descriptionArea.forceActiveFocus()
		compare(title.text, "Add a title")
		compare(gui.core.subject, "")
		title.forceActiveFocus()
		keyClick(Qt.Key_R)
		keyClick(Qt.Key_D)
		compare(gui.core.subject, "rd")
	}

	// A limit bound to the field's width cut a subject given before the layout to "".
	function test_subjectSurvivesAFormOfWidthZero() {
		const subject = "A subject of exactly forty characters !!"
		compare(subject.length, 40)
		const gui = meeting(at(10, 0), null, subject)
		const f = form(gui, true, 0)
		compare(f.titleInput.text, subject)
		compare(gui.core.subject, subject)
	}

	function test_kindRow_data() {
		return [
			{ tag: "default setting", disable: true, isCreation: true, visible: false },
			{ tag: "webinars offered, creation", disable: false, isCreation: true, visible: true },
			{ tag: "webinars offered, edit", disable: false, isCreation: false, visible: false }
		]
	}

	function test_kindRow(data) {
		// A direct value: the mirror follows once the core has taken it.
		SettingsCpp.disableBroadcastFeature = data.disable
		tryCompare(SettingsCpp, "disableBroadcastFeature", data.disable, TestProbe.waitLimit(5000))
		const f = form(meeting(at(10, 0)), data.isCreation)
		compare(findChild(f, "kindRow").visible, data.visible)
		const meetingKind = findChild(f, "meetingKindButton")
		verify(meetingKind.checked)
		verify(!meetingKind.enabled)
		verify(!findChild(f, "webinarKindButton").checked)
		SettingsCpp.disableBroadcastFeature = true
		tryCompare(SettingsCpp, "disableBroadcastFeature", true, TestProbe.waitLimit(5000))
	}

	// Hidden until the zone list arrives, then on the meeting's zone; no row, no write.
	function test_timeZoneBox() {
		const gui = meeting(at(10, 0))
		zoneWrites.target = gui.core
		zoneWrites.clear()
		const f = form(gui, true)
		const box = f.timeZoneBox
		tryVerify(() => box.visible, TestProbe.waitLimit(5000))
		verify(box.currentIndex >= 0)
		compare(box.currentIndex, box.model.getIndex(gui.core.timeZoneModel))
		compare(zoneWrites.count, 0, "the meeting's own zone: nothing changes")
		box.currentIndex = -1
		compare(zoneWrites.count, 0)
		const other = box.model.getIndex(gui.core.timeZoneModel) === 0 ? 1 : 0
		box.currentIndex = other
		compare(zoneWrites.count, 1)
		compare(gui.core.timeZoneModel.displayName, box.model.data(box.model.index(other, 0), 1).displayName)
	}

	// The end stays on the later day instead of being pulled back to the start.
	function test_acrossMidnightKeepsItsEndInEdit() {
		const gui = meeting(at(22, 0), at(1, 0, 0, 1))
		gui.core.subject = "Night shift"
		compare(gui.core.duration, 180)
		const f = form(gui, false)
		compare(gui.core.duration, 180)
		compare(gui.core.endDateTime.getDate(), at(1, 0, 0, 1).getDate())
		compare(f.endTimeBox.selectedTimeString, "01:00")
		compare(f.durationLabel.text, "")
	}

	function test_participantsAndInvitation() {
		const gui = meeting(at(10, 0))
		gui.core.resetParticipants(["sip:a@example.org", "sip:b@example.org", "sip:c@example.org"])
		const f = form(gui, true)
		waitForRendering(f, TestProbe.waitLimit(5000))
		tryCompare(f.participantList, "count", 3, TestProbe.waitLimit(5000))
		mouseClick(findChild(f.participantList.itemAtIndex(1), "removeParticipantButton"))
		compare(gui.core.participants.map(p => p.address), ["sip:a@example.org", "sip:c@example.org"])
		verify(f.inviteSwitch.checked)
		mouseClick(f.inviteSwitch)
		verify(!gui.core.inviteEnabled)
		gui.core.inviteEnabled = true
		verify(f.inviteSwitch.checked)
	}

	// Escape puts the meeting's description back; only leaving the field writes it.
	function test_description() {
		const gui = meeting(at(10, 0))
		gui.core.description = "Agenda"
		const f = form(gui, true)
		const area = f.descriptionArea
		area.forceActiveFocus()
		area.cursorPosition = area.length
		keyClick(Qt.Key_S)
		compare(gui.core.description, "Agenda")
		keyClick(Qt.Key_Escape)
		compare(area.text, "Agenda")
		verify(!area.activeFocus)
		area.forceActiveFocus()
		area.cursorPosition = area.length
		keyClick(Qt.Key_S)
		f.titleInput.forceActiveFocus()
		compare(gui.core.description, "Agendas")
	}
}
