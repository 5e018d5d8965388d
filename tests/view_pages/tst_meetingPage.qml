import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp
import "../view/fakes"

// The meetings page: the list over meetings of the runner's core, the placeholder rule, what the
// right panel shows, the deletion dialog; the create, edit and add-participants views on a fake
// meeting whose scheduler state the test drives; the details view.
TestCase {
	id: testCase

	name: "MeetingPage"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	// The main window as UtilsCpp reaches it: toasts and the loading popup recorded.
	Window {
		id: fakeMainWindow

		property var toasts: []
		property bool loading: false
		property string loadingText: ""
		property var loadingCallback: null

		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([[title, description, isSuccess]])
		}
		function showLoadingPopup(text, cancelButtonVisible, callback) {
			loading = true
			loadingText = text
			loadingCallback = callback
		}
		function closeLoadingPopup() {
			loading = false
		}
		// The popup's cancel button: its action, then the popup closes.
		function cancelLoading() {
			const callback = loadingCallback
			loading = false
			if (callback)
				callback()
		}
	}

	Component {
		id: pageComponent
		MeetingPage {
			width: 1400
			height: 900
		}
	}
	Component {
		id: fakeMeetingComponent
		FakeConferenceInfo {}
	}
	Component {
		id: newMeetingComponent
		ConferenceInfoGui {}
	}

	function init() {
		fakeMainWindow.toasts = []
		fakeMainWindow.loading = false
		fakeMainWindow.loadingCallback = null
		TestProbe.setMainWindow(fakeMainWindow)
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.clearMeetings()
	}

	function cleanup() {
		TestProbe.stopMessageCapture()
		TestProbe.clearMeetings()
		TestProbe.setMainWindow(null)
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	function today(hours) {
		const date = new Date()
		date.setHours(hours, 0, 0, 0)
		return date
	}

	// The page once its list has loaded, with that many rows.
	function loadedPage(rows) {
		const page = createTemporaryObject(pageComponent, testCase)
		const list = page.leftPanelStackView.currentItem.meetingList
		tryVerify(() => !list.loading && list.count === rows, TestProbe.waitLimit(5000))
		return page
	}

	// The page over one stored meeting, whose details show: the right panel is not the placeholder.
	function pageWithAMeeting() {
		TestProbe.addMeeting({ subject: "Standup", start: today(12) })
		const page = loadedPage(1)
		tryCompare(page, "rightCurrentName", "meetingDetail", TestProbe.waitLimit(5000))
		verify(!page.showDefaultItem)
		return page
	}

	function fakeMeeting(properties) {
		const meeting = createTemporaryObject(fakeMeetingComponent, testCase)
		for (const name in properties || {})
			meeting.core[name] = properties[name]
		return meeting
	}

	function lastToast() {
		return fakeMainWindow.toasts[fakeMainWindow.toasts.length - 1]
	}

	// The only row is today's placeholder: the placeholder view, hidden again by a search.
	function test_placeholderRule() {
		const page = loadedPage(1)
		const listLayout = page.leftPanelStackView.currentItem
		tryVerify(() => page.listHasNoItem, TestProbe.waitLimit(5000))
		verify(page.showDefaultItem)
		compare(findChild(page, "emptyListText").text, "No meeting")
		compare(findChild(page, "noItemButton").text, "Create meeting")
		listLayout.searchBar.textField.text = "nothing like this"
		tryVerify(() => !page.showDefaultItem, TestProbe.waitLimit(5000))
		tryVerify(() => !listLayout.loading && listLayout.meetingList.count === 0, TestProbe.waitLimit(5000))
		// The search starts after the bar's pause: on a busy machine the list can look settled
		// before it has run, so the outcome is waited for, not read at once.
		tryVerify(() => !page.showDefaultItem, TestProbe.waitLimit(5000))
		const empty = findChild(listLayout, "emptyText")
		tryVerify(() => empty.visible, TestProbe.waitLimit(5000))
		compare(empty.text, "No result…")
		verify(findChild(listLayout, "searchRow").visible)
		// The placeholder's button opens a creation.
		listLayout.searchBar.textField.text = ""
		tryVerify(() => page.showDefaultItem, TestProbe.waitLimit(5000))
		mousePress(findChild(page, "noItemButton"))
		mouseRelease(findChild(page, "noItemButton"))
		compare(page.leftCurrentName, "createConf")
		verify(!page.showDefaultItem)
	}

	// Details for a stored meeting, nothing while a creation is on the left or for a new meeting.
	function test_rightPanelFollowsTheSelection() {
		TestProbe.addMeeting({ subject: "Standup", start: today(12) })
		const page = loadedPage(1)
		tryCompare(page, "rightCurrentName", "meetingDetail", TestProbe.waitLimit(5000))
		compare(page.selectedConference.core.subject, "Standup")
		verify(!page.listHasNoItem)
		const stored = page.selectedConference

		page.editConference()
		compare(page.leftCurrentName, "createConf")
		compare(page.rightPanelStackView.depth, 0)
		page.selectedConference = stored
		compare(page.rightPanelStackView.depth, 0, "no details while a creation is current")

		const creation = page.leftPanelStackView.currentItem
		tryVerify(() => !page.leftPanelStackView.busy, TestProbe.waitLimit(5000))
		waitForRendering(creation, TestProbe.waitLimit(5000))
		mouseClick(creation.backButton)
		tryCompare(page, "leftCurrentName", "listLayout", TestProbe.waitLimit(5000))
		tryCompare(page, "rightCurrentName", "meetingDetail", TestProbe.waitLimit(5000))

		page.selectedConference = createTemporaryObject(newMeetingComponent, testCase)
		compare(page.rightPanelStackView.depth, 0, "a meeting not stored has no details")
	}

	function test_prefilledMeeting() {
		const page = loadedPage(1)
		page.createPreFilledMeeting("Review", ["sip:alice@example.org", "sip:bob@example.org"])
		compare(page.leftCurrentName, "createConf")
		const core = page.leftPanelStackView.currentItem.conferenceInfo
		compare(core.subject, "Review")
		compare(core.participantCount, 2)
		compare(page.leftPanelStackView.currentItem.form.titleInput.text, "Review")
		// Hidden, the page drops the creation for a fresh list.
		page.visible = false
		compare(page.leftCurrentName, "listLayout")
	}

	function test_deletionDialog_data() {
		return [
			{ tag: "cancel offered: cancel and delete", cancel: true, button: "cancelAndDeleteButton",
				requests: ["lCancelConferenceInfo", "lDeleteConferenceInfo"],
				text: "Would you like to cancel and delete this meeting?" },
			{ tag: "cancel offered: delete only", cancel: true, button: "deleteButton", requests: ["lDeleteConferenceInfo"],
				text: "Would you like to cancel and delete this meeting?" },
			{ tag: "delete", cancel: false, button: "deleteButton", requests: ["lDeleteConferenceInfo"],
				text: "Would you like to delete this meeting?" },
			{ tag: "back", cancel: false, button: "backButton", requests: [], text: "Would you like to delete this meeting?" }
		]
	}

	function test_deletionDialog(data) {
		const page = loadedPage(1)
		const meeting = fakeMeeting()
		page.openDeletionDialog(meeting, data.cancel)
		const dialog = page.cancelAndDeleteConfDialog
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare(dialog.text, data.text)
		const cancelAndDelete = findChild(dialog.contentItem, "cancelAndDeleteButton")
		compare(cancelAndDelete.visible, data.cancel)
		compare(findChild(dialog.contentItem, "deleteButton").text, data.cancel ? "Delete only" : "Delete")
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		mouseClick(findChild(dialog.contentItem, data.button))
		compare(meeting.names(), data.requests)
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
	}

	// The create view on a fake meeting: the checks, then the save followed through its state.
	function creation(page, properties) {
		const meeting = fakeMeeting(properties)
		page.pushCreateView(meeting)
		compare(page.leftCurrentName, "createConf")
		const view = page.leftPanelStackView.currentItem
		tryVerify(() => !page.leftPanelStackView.busy, TestProbe.waitLimit(5000))
		waitForRendering(view, TestProbe.waitLimit(5000))
		return { meeting: meeting, view: view }
	}

	function test_createRefusals_data() {
		return [
			{ tag: "no subject", properties: { subject: "" }, toast: "Please fill the title and select at least one participant" },
			{ tag: "no participant", properties: { participants: [] },
				toast: "Please fill the title and select at least one participant" },
			{ tag: "no duration", properties: { endDateTime: new Date(2026, 0, 5, 14, 0) },
				toast: "The end of the conference must be more recent than its beginning" }
		]
	}

	function test_createRefusals(data) {
		const page = loadedPage(1)
		const made = creation(page)
		for (const name in data.properties)
			made.meeting.core[name] = data.properties[name]
		mouseClick(made.view.createButton)
		compare(made.meeting.count("save"), 0)
		compare(fakeMainWindow.toasts.length, 1)
		compare(lastToast(), ["Error", data.toast, false])
		verify(!fakeMainWindow.loading)
		compare(page.leftCurrentName, "createConf")
	}

	function test_createdOrFailed_data() {
		return [
			{ tag: "ready", state: KestrovaEnums.ConferenceSchedulerState.Ready, left: "listLayout",
				toast: ["New meeting", "Meeting successfully created", true] },
			{ tag: "error", state: KestrovaEnums.ConferenceSchedulerState.Error, left: "createConf",
				toast: ["Error", "Failed to create meeting!", false] }
		]
	}

	function test_createdOrFailed(data) {
		const page = loadedPage(1)
		const made = creation(page)
		mouseClick(made.view.createButton)
		compare(made.meeting.count("save"), 1)
		verify(fakeMainWindow.loading)
		compare(fakeMainWindow.loadingText, "Creation in progress…")
		made.meeting.core.schedulerState = data.state
		compare(page.leftCurrentName, data.left)
		compare(lastToast(), data.toast)
		verify(!fakeMainWindow.loading)
		if (data.left === "createConf")
			verify(made.view.enabled)
	}

	// Before the allocation the popup's cancel abandons the scheduling; once it is pending, the
	// view is disabled and the cancel only closes it.
	function test_cancelWhileCreating() {
		const page = loadedPage(1)
		let made = creation(page)
		mouseClick(made.view.createButton)
		fakeMainWindow.cancelLoading()
		compare(made.meeting.count("lCancelCreation"), 1)
		compare(page.leftCurrentName, "createConf")

		mouseClick(made.view.createButton)
		made.meeting.core.schedulerState = KestrovaEnums.ConferenceSchedulerState.AllocationPending
		verify(!made.view.enabled)
		verify(fakeMainWindow.loading)
		fakeMainWindow.cancelLoading()
		compare(made.meeting.count("lCancelCreation"), 1)
		tryCompare(page, "leftCurrentName", "listLayout", TestProbe.waitLimit(5000))
		// A state arriving after the view is gone shows nothing.
		made.meeting.core.schedulerState = KestrovaEnums.ConferenceSchedulerState.Ready
		compare(fakeMainWindow.toasts.length, 0)
	}

	function test_saveFailedClosesThePopup() {
		const page = loadedPage(1)
		const made = creation(page)
		mouseClick(made.view.createButton)
		verify(fakeMainWindow.loading)
		made.meeting.core.saveFailed()
		verify(!fakeMainWindow.loading)
		compare(page.leftCurrentName, "createConf")
	}

	// Apply is offered once a participant is picked; it replaces the meeting's participants.
	function test_addParticipantsView() {
		const page = loadedPage(1)
		const made = creation(page, { participants: [] })
		made.view.form.addParticipantsRequested()
		tryCompare(page, "leftCurrentName", "addParticipants", TestProbe.waitLimit(5000))
		const picker = page.leftPanelStackView.currentItem
		verify(!picker.applyButton.enabled)
		compare(findChild(picker, "selectedCount").text, "0 selected participants")
		picker.form.selectedParticipants = ["sip:carol@example.org"]
		verify(picker.applyButton.enabled)
		compare(findChild(picker, "selectedCount").text, "1 selected participant")
		tryVerify(() => !page.leftPanelStackView.busy, TestProbe.waitLimit(5000))
		waitForRendering(picker, TestProbe.waitLimit(5000))
		mouseClick(picker.applyButton)
		compare(made.meeting.last("resetParticipants"), [["sip:carol@example.org"]])
		tryCompare(page, "leftCurrentName", "createConf", TestProbe.waitLimit(5000))

		// Back leaves the participants as they were.
		made.view.form.addParticipantsRequested()
		tryCompare(page, "leftCurrentName", "addParticipants", TestProbe.waitLimit(5000))
		tryVerify(() => !page.leftPanelStackView.busy, TestProbe.waitLimit(5000))
		page.leftPanelStackView.currentItem.form.selectedParticipants = []
		mouseClick(page.leftPanelStackView.currentItem.backButton)
		tryCompare(page, "leftCurrentName", "createConf", TestProbe.waitLimit(5000))
		compare(made.meeting.count("resetParticipants"), 1)
	}

	// The edit view over the details: back undoes; an update closes it with its toast.
	function test_editView() {
		const page = pageWithAMeeting()
		const meeting = fakeMeeting()
		page.selectedConference = meeting
		compare(page.rightCurrentName, "meetingDetail")
		page.editConference(meeting)
		compare(page.rightCurrentName, "editConf")
		verify(!page.leftCurrentItem.enabled, "the list waits for the edit")
		const view = page.rightPanelStackView.currentItem
		waitForRendering(view, TestProbe.waitLimit(5000))
		compare(view.subjectInput.text, "Board meeting")
		mouseClick(view.saveButton)
		compare(meeting.count("save"), 1)
		verify(!fakeMainWindow.loading, "no popup before the scheduler reports")
		meeting.core.schedulerState = KestrovaEnums.ConferenceSchedulerState.Updating
		compare(fakeMainWindow.loadingText, "Meeting update in progress…")
		meeting.core.schedulerState = KestrovaEnums.ConferenceSchedulerState.Error
		compare(lastToast(), ["Error", "Failed to update meeting !", false])
		compare(page.rightCurrentName, "editConf")
		meeting.core.schedulerState = KestrovaEnums.ConferenceSchedulerState.Ready
		compare(page.rightCurrentName, "meetingDetail")
		compare(lastToast(), ["Saved", "Meeting updated", true])
		verify(page.leftCurrentItem.enabled)

		page.editConference(meeting)
		mouseClick(page.rightPanelStackView.currentItem.backButton)
		compare(meeting.count("undo"), 1)
		compare(page.rightCurrentName, "meetingDetail")
	}

	function test_detailsActions_data() {
		return [
			{ tag: "organizer", organizer: "sip:me@example.org", state: 0, edit: true, cancel: true, join: true },
			{ tag: "someone else", organizer: "sip:other@example.org", state: 0, edit: false, cancel: false, join: true },
			{ tag: "cancelled", organizer: "sip:me@example.org", state: KestrovaEnums.ConferenceInfoState.Cancelled,
				edit: false, cancel: false, join: false }
		]
	}

	function test_detailsActions(data) {
		const page = pageWithAMeeting()
		const meeting = fakeMeeting({ organizerAddress: data.organizer, state: data.state })
		page.selectedConference = meeting
		const detail = page.rightPanelStackView.currentItem
		compare(detail.objectName, "meetingDetail")
		if (data.edit)
			tryVerify(() => findChild(detail, "editButton").visible, TestProbe.waitLimit(5000))
		else
			tryVerify(() => detail.isMeObj && detail.isMeObj.value !== undefined, TestProbe.waitLimit(5000))
		compare(findChild(detail, "editButton").visible, data.edit)
		compare(detail.joinButton.visible, data.join)
		detail.menuButton.open()
		const entry = findChild(detail.menuButton.popup.contentItem, "deleteMeetingEntry") || detail.menuButton.popup.contentItem
		tryVerify(() => detail.menuButton.popup.opened, TestProbe.waitLimit(5000))
		entry.clicked()
		compare(page.cancelAndDeleteConfDialog.cancel, data.cancel)
		tryVerify(() => page.cancelAndDeleteConfDialog.opened, TestProbe.waitLimit(5000))
		page.cancelAndDeleteConfDialog.close()
	}

	function test_detailsTexts() {
		const page = pageWithAMeeting()
		const meeting = fakeMeeting({ subject: "<b>x</b>", description: "" })
		page.selectedConference = meeting
		const detail = page.rightPanelStackView.currentItem
		const subject = findChild(detail, "subject")
		compare(subject.text, "<b>x</b>")
		compare(subject.textFormat, Text.PlainText)
		compare(findChild(detail, "dateLine").text, "Mon 5 January 2026 | 14:00 - 15:30")
		verify(!findChild(detail, "descriptionSection").visible)
		verify(findChild(detail, "participantsSection").visible)
		meeting.core.description = "<i>Agenda</i>"
		verify(findChild(detail, "descriptionSection").visible)
		compare(findChild(detail, "description").textFormat, Text.PlainText)
		compare(findChild(detail, "organizerName").textFormat, Text.PlainText)
		compare(findChild(detail, "addressLink").textFormat, Text.PlainText)
		meeting.core.participants = []
		verify(!findChild(detail, "participantsSection").visible)
	}

	function test_shareToastOnlyWhenCopied() {
		const page = pageWithAMeeting()
		const meeting = fakeMeeting()
		page.selectedConference = meeting
		const detail = page.rightPanelStackView.currentItem
		waitForRendering(detail, TestProbe.waitLimit(5000))
		mouseClick(findChild(detail, "shareButton"))
		compare(fakeMainWindow.toasts, [["Saved", "Meeting URI copied", true]])
		// Nothing copied, nothing said.
		meeting.core.uri = ""
		mouseClick(findChild(detail, "shareButton"))
		compare(fakeMainWindow.toasts.length, 1)
	}

	// Guards the meeting's address written to the log as given when the user joins the meeting.
	function test_joinLogsNoAddress() {
		const page = pageWithAMeeting()
		const meeting = fakeMeeting({ uri: "sip:board-7f3q@conf.example.org" })
		page.selectedConference = meeting
		const detail = page.rightPanelStackView.currentItem
		TestProbe.startMessageCapture()
		detail.join()
		const lines = TestProbe.capturedMessages()
		TestProbe.stopMessageCapture()
		// The join opened the calls window on the meeting's waiting room.
		const callsWindow = UtilsCpp.getOrCreateCallsWindow()
		verify(callsWindow.visible)
		callsWindow.close()
		tryVerify(() => !callsWindow.visible, TestProbe.waitLimit(5000))
		verify(lines.some(line => line.indexOf("Join meeting") >= 0), lines.join("\n"))
		for (const line of lines)
			verify(line.indexOf("board-7f3q") < 0, line)
	}

	function test_organizerRowLabelled() {
		const page = pageWithAMeeting()
		const meeting = fakeMeeting({ participants: [{ address: "sip:alice@example.org", role: 0 },
													 { address: "sip:me@example.org", role: 0 }] })
		page.selectedConference = meeting
		const detail = page.rightPanelStackView.currentItem
		const list = findChild(detail, "detailParticipantList")
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		tryVerify(() => list.itemAtIndex(1) !== null, TestProbe.waitLimit(5000))
		verify(!findChild(list.itemAtIndex(0), "organizerLabel").visible)
		verify(findChild(list.itemAtIndex(1), "organizerLabel").visible)
		compare(findChild(list.itemAtIndex(1), "organizerLabel").text, "Organizer")
	}
}
