import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "fakes"

// The event rows of a conversation: hidden while not handled, the warning colour on the text
// only, the date of today as a time alone, peers' text shown as it stands.
TestCase {
	id: testCase
	name: "EventRows"
	when: windowShown
	visible: true
	width: 500
	height: 200

	Component {
		id: eventLogComponent
		FakeEventLog {}
	}
	Component {
		id: eventComponent
		Event {
			width: 500
		}
	}
	Component {
		id: ephemeralComponent
		Item {
			property alias row: row
			width: 500
			height: 100
			EphemeralEvent {
				id: row
			}
		}
	}

	function eventLog(core) {
		const log = createTemporaryObject(eventLogComponent, testCase)
		for (const key in core)
			log.core[key] = core[key]
		return log
	}

	function test_notHandledIsHidden() {
		const row = createTemporaryObject(eventComponent, testCase, { eventLogGui: eventLog({ handled: false }) })
		verify(!row.visible)
		compare(row.height, 0)
		const holder = createTemporaryObject(ephemeralComponent, testCase)
		holder.row.eventLogGui = eventLog({ handled: false })
		verify(!holder.row.visible)
	}

	function test_colours_data() {
		return [
			{ tag: "plain", important: false, text: DefaultStyle.main2_500_main },
			{ tag: "warning", important: true, text: DefaultStyle.danger_500_main }
		]
	}
	function test_colours(data) {
		const row = createTemporaryObject(eventComponent, testCase,
			{ eventLogGui: eventLog({ important: data.important }) })
		verify(row.visible)
		compare(findChild(row, "message").color, Qt.color(data.text))
		compare(findChild(row, "date").color, Qt.color(DefaultStyle.main2_500_main))
	}

	function test_date_data() {
		const today = new Date()
		today.setHours(9, 5, 7)
		return [
			{ tag: "today", when: today, text: Qt.formatDateTime(today, "hh:mm:ss") },
			{ tag: "another day", when: new Date(2024, 1, 29, 18, 30, 0),
				text: "2024/02/29 18:30:00" }
		]
	}
	function test_date(data) {
		const row = createTemporaryObject(eventComponent, testCase, { eventLogGui: eventLog({ timestamp: data.when }) })
		compare(findChild(row, "date").text, data.text)
	}

	function test_markupShownLiterally() {
		const row = createTemporaryObject(eventComponent, testCase,
			{ eventLogGui: eventLog({ eventDetails: "<b>x</b> has joined" }) })
		const message = findChild(row, "message")
		compare(message.textFormat, Text.PlainText)
		compare(message.text, "<b>x</b> has joined")
		verify(message.implicitWidth > 0)
	}

	// The box follows its text and stays centred in its row.
	function test_ephemeralBoxFollowsText() {
		const holder = createTemporaryObject(ephemeralComponent, testCase)
		const box = holder.row
		box.eventLogGui = eventLog({ eventDetails: "Off" })
		const small = { width: box.width, height: box.height }
		const text = findChild(box, "message")
		verify(small.width > text.width)
		box.eventLogGui.core.eventDetails = "Ephemeral messages enabled\nExpiration : 1 day"
		tryVerify(() => box.width > small.width && box.height > small.height, TestProbe.waitLimit(5000))
		compare(Math.round(box.x + box.width / 2), 250)
		compare(Math.round(box.y + box.height / 2), 50)
	}
}
