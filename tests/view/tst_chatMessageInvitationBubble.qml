import QtQuick
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest
import "fakes"

// The meeting invitation card: state line, colour and Join by state and by the meetings switch,
// the time line's offset, the lower card's presence, peer text kept as text, and the links of
// the description.
TestCase {
	id: testCase
	name: "ChatMessageInvitationBubble"
	when: windowShown
	visible: true
	width: 600
	height: 500

	Component {
		id: meetingComponent
		FakeInvitationInfo {}
	}
	Component {
		id: realMeetingComponent
		ConferenceInfoGui {}
	}
	Component {
		id: cardComponent
		ChatMessageInvitationBubble {}
	}

	property bool meetingsDisabled: false

	function initTestCase() {
		meetingsDisabled = SettingsCpp.disableMeetingsFeature
	}
	function cleanup() {
		SettingsCpp.disableMeetingsFeature = meetingsDisabled
		TestProbe.clearOpenedUrls()
		TestProbe.clearTelephony()
	}

	function card(core, offset) {
		const meeting = createTemporaryObject(meetingComponent, testCase)
		if (offset !== undefined)
			meeting.offset = offset
		for (const key in core || {})
			meeting.core[key] = core[key]
		return createTemporaryObject(cardComponent, testCase, { conferenceInfoGui: meeting })
	}
	function shown(item, name) {
		const child = findChild(item, name)
		return !!child && child.visible
	}

	function test_stateTable_data() {
		return [
			{ tag: "new", state: KestrovaEnums.ConferenceInfoState.New, disabled: false, line: "", join: true },
			{ tag: "updated", state: KestrovaEnums.ConferenceInfoState.Updated, disabled: false,
				line: "Meeting has been updated :", colour: DefaultStyle.warning_600, join: true },
			{ tag: "cancelled", state: KestrovaEnums.ConferenceInfoState.Cancelled, disabled: false,
				line: "Meeting has been cancelled :", colour: DefaultStyle.danger_500_main, join: false },
			{ tag: "new, meetings off", state: KestrovaEnums.ConferenceInfoState.New, disabled: true, line: "",
				join: false },
			{ tag: "updated, meetings off", state: KestrovaEnums.ConferenceInfoState.Updated, disabled: true,
				line: "Meeting has been updated :", colour: DefaultStyle.warning_600, join: false },
			{ tag: "cancelled, meetings off", state: KestrovaEnums.ConferenceInfoState.Cancelled, disabled: true,
				line: "Meeting has been cancelled :", colour: DefaultStyle.danger_500_main, join: false }
		]
	}
	function test_stateTable(data) {
		SettingsCpp.disableMeetingsFeature = data.disabled
		const view = card({ state: data.state, participantCount: 2 })
		const line = findChild(view, "stateLine")
		compare(line.visible, data.line !== "")
		if (data.line !== "") {
			compare(line.text, data.line)
			compare(line.color, Qt.color(data.colour))
		}
		compare(shown(view, "joinButton"), data.join)
	}

	function test_offsets_data() {
		return [
			{ tag: "+3600", offset: 3600, text: "UTC+1" },
			{ tag: "+19800", offset: 19800, text: "UTC+5.5" },
			{ tag: "0", offset: 0, text: "UTC0" },
			{ tag: "-18000", offset: -18000, text: "UTC-5" }
		]
	}
	function test_offsets(data) {
		const view = card({}, data.offset)
		compare(findChild(view, "timeLine").text, "from 09:00 to 10:30 (" + data.text + ")")
	}

	function test_lowerCard_data() {
		return [
			{ tag: "nothing", description: "", participants: 0, lower: false, row: false },
			{ tag: "description only", description: "Agenda", participants: 0, lower: true, row: false },
			{ tag: "participants only", description: "", participants: 1, lower: true, row: true,
				label: "1 participant" },
			{ tag: "both", description: "Agenda", participants: 3, lower: true, row: true, label: "3 participants" }
		]
	}
	function test_lowerCard(data) {
		const view = card({ description: data.description, participantCount: data.participants })
		compare(shown(view, "lowerCard"), data.lower)
		compare(shown(view, "upperStrip"), data.lower)
		compare(shown(view, "participantRow"), data.row)
		if (data.label)
			compare(findChild(view, "participants").text, data.label)
	}

	// Peer text: markup in the subject or description is shown, never run (no picture fetched).
	function test_peerTextStaysText() {
		TestProbe.setCoreStarted(true)
		const view = card({ subject: "<b>Plan</b>", description: "<img src=http://127.0.0.1:1/x>" })
		const subject = findChild(view, "subject")
		compare(subject.textFormat, Text.PlainText)
		compare(subject.text, "<b>Plan</b>")
		const description = findChild(view, "description")
		tryVerify(() => description.text.indexOf("&lt;img") >= 0, TestProbe.waitLimit(5000), description.text)
		verify(description.text.indexOf("<img") < 0, description.text)
	}

	// The organiser is what the invitation's text claims: a sender the network names who is not
	// that organiser is shown above the meeting, as text, whatever the meeting's state.
	function test_senderWarning_data() {
		return [
			{ tag: "from the organiser", sender: "", state: KestrovaEnums.ConferenceInfoState.New, line: "" },
			{ tag: "from another", sender: "sip:eve@evil.example", state: KestrovaEnums.ConferenceInfoState.New,
				line: "Sent by sip:eve@evil.example, who is not this meeting's organiser" },
			{ tag: "a cancellation from another", sender: "sip:eve@evil.example",
				state: KestrovaEnums.ConferenceInfoState.Cancelled,
				line: "Sent by sip:eve@evil.example, who is not this meeting's organiser" },
			{ tag: "markup", sender: "sip:%3Cb%3Ee@x", state: KestrovaEnums.ConferenceInfoState.Updated,
				line: "Sent by sip:%3Cb%3Ee@x, who is not this meeting's organiser" }
		]
	}
	function test_senderWarning(data) {
		const meeting = createTemporaryObject(meetingComponent, testCase)
		meeting.core.state = data.state
		const view = createTemporaryObject(cardComponent, testCase,
			{ conferenceInfoGui: meeting, unconfirmedSender: data.sender })
		const warning = findChild(view, "senderWarning")
		compare(warning.visible, data.line !== "")
		if (data.line !== "") {
			compare(warning.text, data.line)
			compare(warning.textFormat, Text.PlainText)
			compare(warning.color, Qt.color(DefaultStyle.danger_500_main))
		}
	}

	function test_exportButton() {
		const view = card({})
		mouseClick(findChild(view, "calendarPlusButton"))
		compare(view.conferenceInfoGui.count("exportConferenceToICS"), 1)
	}

	function test_noMeetingNoJoin() {
		const view = createTemporaryObject(cardComponent, testCase)
		verify(!shown(view, "joinButton"))
		compare(findChild(view, "timeLine").text, "")
	}

	function test_descriptionLinks_data() {
		return [
			{ tag: "sip", link: "sip:b@x", callee: "sip:b@x", url: "" },
			{ tag: "https", link: "https://a.example", callee: "", url: "https://a.example" },
			{ tag: "unknown scheme", link: "sipfoo:x", callee: "", url: "" },
			{ tag: "local file", link: "file:///x", callee: "", url: "" }
		]
	}
	function test_descriptionLinks(data) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@x")
		const view = card({ description: "see" })
		findChild(view, "description").linkActivated(data.link)
		if (data.callee !== "")
			tryVerify(() => TestProbe.callees().indexOf(data.callee) >= 0, TestProbe.waitLimit(5000))
		else
			compare(TestProbe.callees(), [])
		compare(TestProbe.openedUrls(), data.url !== "" ? [data.url] : [])
	}

	// The hours and offset are the meeting's zone's, at the meeting's start: a meeting at 09:00 in
	// Nairobi (UTC+3 all year) reads 09:00 to 10:30 whatever the local zone (the ctest entry
	// "view_timezone" runs this under Europe/Paris, 2 h behind in January).
	function test_timeLineInTheMeetingsZone() {
		const meeting = createTemporaryObject(realMeetingComponent, testCase)
		meeting.core.timeZoneModel = TestProbe.timeZone("Africa/Nairobi")
		meeting.core.dateTime = new Date(Date.UTC(2026, 0, 15, 6, 0))
		meeting.core.duration = 90
		const view = createTemporaryObject(cardComponent, testCase, { conferenceInfoGui: meeting })
		compare(findChild(view, "timeLine").text, "from 09:00 to 10:30 (UTC+3)")
		compare(findChild(view, "dayNumber").text, "15")
	}

	// Summer time: the offset is the one in force at the start, not today's.
	function test_offsetAtTheStart() {
		const meeting = createTemporaryObject(realMeetingComponent, testCase)
		meeting.core.timeZoneModel = TestProbe.timeZone("Europe/Berlin")
		meeting.core.dateTime = new Date(Date.UTC(2026, 6, 15, 7, 0))
		meeting.core.duration = 60
		const view = createTemporaryObject(cardComponent, testCase, { conferenceInfoGui: meeting })
		compare(findChild(view, "timeLine").text, "from 09:00 to 10:00 (UTC+2)")
	}
}
