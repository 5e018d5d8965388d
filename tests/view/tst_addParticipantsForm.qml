import QtQuick
import QtTest
import Kestrova
import OrvelleTest

// The participant picker over contacts of the runner's core: a click picks and drops, the
// selection reaches `selectedParticipants` one event later, the strip's remove clears the check,
// the count line, the empty texts, and a meeting's participants picked from the start.
TestCase {
	id: testCase

	name: "AddParticipantsForm"
	when: windowShown
	visible: true
	width: 600
	height: 900

	Component {
		id: formComponent
		AddParticipantsForm {
			width: 500
			height: 880
		}
	}
	Component {
		id: meetingComponent
		ConferenceInfoGui {}
	}

	function initTestCase() {
		TestProbe.addContacts([{ name: "Ada Picker", address: "sip:ada.picker@example.org" },
							   { name: "Ben Picker", address: "sip:ben.picker@example.org" },
							   { name: "Cleo Picker", address: "sip:cleo.picker@example.org" }])
	}

	function cleanupTestCase() {
		TestProbe.clearContacts()
	}

	readonly property var people: ["sip:ada.picker@example.org", "sip:ben.picker@example.org", "sip:cleo.picker@example.org"]

	// The form once its first search has listed the three contacts (the core may hold others).
	function loadedForm(properties) {
		const form = createTemporaryObject(formComponent, testCase, properties || {})
		tryVerify(() => !form.contactList.loading && people.every((address, i) => contactRow(form, i) !== null), TestProbe.waitLimit(5000))
		waitForRendering(form, TestProbe.waitLimit(5000))
		return form
	}

	// The row of people[index] in the Contacts section.
	function contactRow(form, index) {
		const section = findChild(form.contactList, "contactsList")
		for (let i = 0; i < section.count; ++i) {
			const row = section.itemAtIndex(i)
			if (row && row.contactCore && row.contactCore.defaultAddress === people[index])
				return row
		}
		return null
	}

	// The row's check mark.
	function checked(form, index) {
		return findChild(contactRow(form, index), "isSelectedCheck").visible
	}

	function test_clickTogglesAndTheSelectionFollowsOneEventLater() {
		const form = loadedForm()
		mouseClick(contactRow(form, 1))
		compare(form.contactList.selectedContacts, ["sip:ben.picker@example.org"])
		compare(form.selectedParticipantsCount, 0, "copied once the click has been handled")
		tryCompare(form, "selectedParticipantsCount", 1, TestProbe.waitLimit(5000))
		compare(form.selectedParticipants, ["sip:ben.picker@example.org"])
		mouseClick(contactRow(form, 0))
		tryCompare(form, "selectedParticipantsCount", 2, TestProbe.waitLimit(5000))
		compare(form.selectedParticipants, ["sip:ben.picker@example.org", "sip:ada.picker@example.org"])
		mouseClick(contactRow(form, 1))
		tryCompare(form, "selectedParticipantsCount", 1, TestProbe.waitLimit(5000))
		compare(form.selectedParticipants, ["sip:ada.picker@example.org"])
		verify(!checked(form, 1))
	}

	function test_stripRemoveClearsTheCheck() {
		const form = loadedForm()
		form.selectedParticipants = ["sip:ada.picker@example.org", "sip:cleo.picker@example.org"]
		tryVerify(() => checked(form, 2), TestProbe.waitLimit(5000))
		const strip = form.participantsStrip
		tryCompare(strip, "count", 2, TestProbe.waitLimit(5000))
		waitForRendering(form, TestProbe.waitLimit(5000))
		mouseClick(findChild(strip.itemAtIndex(1), "removeParticipantButton"))
		compare(form.contactList.selectedContacts, ["sip:ada.picker@example.org"])
		tryCompare(form, "selectedParticipantsCount", 1, TestProbe.waitLimit(5000))
		verify(!checked(form, 2))
		verify(checked(form, 0))
		tryCompare(strip, "count", 1, TestProbe.waitLimit(5000))
	}

	function test_countLine_data() {
		return [
			{ tag: "none: hidden", participants: [], visible: false },
			{ tag: "one: singular", participants: ["sip:ada.picker@example.org"], visible: true, text: "1 selected participant" },
			{ tag: "two: plural", participants: ["sip:ada.picker@example.org", "sip:ben.picker@example.org"], visible: true,
				text: "2 selected participants" }
		]
	}

	function test_countLine(data) {
		const form = loadedForm({ selectedParticipants: data.participants })
		const strip = form.participantsStrip
		const line = findChild(strip.headerItem, "selectedCount")
		compare(line.visible, data.visible)
		if (data.visible)
			compare(line.text, data.text)
		compare(strip.count, data.participants.length)
	}

	function test_emptyTexts() {
		const form = loadedForm()
		const empty = findChild(form, "emptyText")
		verify(!empty.visible, "contacts are listed")
		// The search may start and end between two looks of a busy test: watch it as it changes.
		let searched = false
		let shownWhileSearching = false
		const watch = () => {
			if (!form.contactList.loading)
				return
			searched = true
			shownWhileSearching = shownWhileSearching || empty.visible
		}
		form.contactList.loadingChanged.connect(watch)
		form.searchBar.textField.text = "zzzz-nobody"
		watch()
		tryVerify(() => searched && !form.contactList.loading && form.contactList.count === 0, TestProbe.waitLimit(5000))
		form.contactList.loadingChanged.disconnect(watch)
		verify(!shownWhileSearching, "hidden while the search runs")
		verify(empty.visible)
		compare(empty.text, "No result found…")
	}

	function test_emptyTextWithoutContacts() {
		TestProbe.clearContacts()
		const form = createTemporaryObject(formComponent, testCase)
		const empty = findChild(form, "emptyText")
		tryVerify(() => !form.contactList.loading, TestProbe.waitLimit(5000))
		verify(empty.visible)
		compare(empty.text, "No contact for the moment")
		initTestCase()
	}

	// The meeting's participants are taken once, when the form is made.
	function test_meetingParticipantsPickedFromTheStart() {
		const meeting = createTemporaryObject(meetingComponent, testCase)
		meeting.core.resetParticipants(["sip:cleo.picker@example.org", "sip:zed@elsewhere.org"])
		const form = loadedForm({ conferenceInfoGui: meeting })
		tryCompare(form, "selectedParticipantsCount", 2, TestProbe.waitLimit(5000))
		compare(form.selectedParticipants, ["sip:cleo.picker@example.org", "sip:zed@elsewhere.org"])
		verify(checked(form, 2))
		meeting.core.resetParticipants([])
		wait(0)
		compare(form.selectedParticipantsCount, 2)
	}
}
