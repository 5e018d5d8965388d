import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The pieces of the Assistant page as the page joins them: the sidebar's width and opening, the
// composer's Send and Return with and without AI sharing, the emoji insertion, the page windows
// (sharing, file choice), the conversation dialogs opened from the header's menu and the
// service's cards, and the voice panel's way back to the transcript.
TestCase {
	id: testCase
	name: "AssistantPageParts"
	when: windowShown
	visible: true
	width: 1300
	height: 860

	readonly property var supervisor: Tovik7.supervisor
	readonly property string first: "7b0c1f0e-52a1-4c59-9a55-0c4f2b3b0001"
	readonly property string second: "7b0c1f0e-52a1-4c59-9a55-0c4f2b3b0002"

	Component {
		id: pageComponent
		OrvelleSupervisorPage {
			width: 1300
			height: 860
		}
	}

	function init() {
		Tovik7.reset()
		supervisor.authorized = true
		supervisor.loaded = true
		supervisor.consent = true
		supervisor.conversationReady = true
		supervisor.conversations = [{ id: first, title: "Plans" }, { id: second, title: "Leads" }]
		supervisor.conversationId = first
		supervisor.reportableMessages = [{ id: "0d3e2a61-8c7a-4f07-8d43-3b5f3c1a0002", text: "Newest", title: "Newest" }]
	}
	function cleanup() {
		Tovik7.reset()
	}
	function makePage(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function named(page, name) {
		const item = findChild(page, name)
		verify(item, "no " + name)
		return item
	}

	function test_sidebarWidth_data() {
		return [
			{ tag: "899", width: 899, sidebar: 290 },
			{ tag: "900", width: 900, sidebar: 340 }
		]
	}
	function test_sidebarWidth(data) {
		const page = makePage({ width: data.width })
		tryCompare(named(page, "supervisorSidebar"), "width", data.sidebar, TestProbe.waitLimit(5000))
	}

	function test_openingARowFollowsItsNewestMessage() {
		const page = makePage()
		page.followLatest = false
		mouseClick(named(page, "supervisorConversation-" + second))
		verify(page.followLatest)
		compare(supervisor.last("openConversation"), [second])
	}

	function test_sendingWithAndWithoutSharing_data() {
		return [
			{ tag: "Send", consent: true, key: false },
			{ tag: "Return", consent: true, key: true },
			{ tag: "Send without sharing", consent: false, key: false },
			{ tag: "Return without sharing", consent: false, key: true }
		]
	}
	function test_sendingWithAndWithoutSharing(data) {
		supervisor.consent = data.consent
		const page = makePage()
		page.followLatest = false
		const composer = named(page, "supervisorComposer")
		composer.forceActiveFocus()
		composer.text = "Which leads went quiet?"
		if (data.key)
			keyClick(Qt.Key_Return)
		else
			mouseClick(named(page, "supervisorSend"))
		// The dialog is made on its first opening: a sent message leaves it unmade.
		const sharing = findChild(page, "supervisorSharing")
		compare(!!sharing && sharing.visible, !data.consent)
		compare(supervisor.count("send"), data.consent ? 1 : 0)
		compare(page.followLatest, data.consent)
		compare(composer.text, "Which leads went quiet?", "nothing typed is lost")
		if (sharing)
			sharing.close()
	}

	function test_emojiGoesWhereTheCaretWas() {
		const page = makePage()
		const composer = named(page, "supervisorComposer")
		composer.text = "hello world"
		composer.cursorPosition = 5
		mouseClick(named(page, "supervisorEmoji"))
		compare(page.composerCursor, 5)
		const picker = named(page, "supervisorEmojiPicker")
		tryCompare(picker, "opened", true, TestProbe.waitLimit(5000))
		picker.chosen("🙂")
		picker.close()
		compare(composer.text, "hello🙂 world")
		compare(supervisor.last("setDraft"), ["hello🙂 world"])
		// A text that became shorter meanwhile gets it at its end.
		page.composerCursor = 40
		composer.text = "hi"
		picker.chosen("🙂")
		compare(composer.text, "hi🙂")
	}

	function test_chooseAttachment() {
		const page = makePage()
		const chooser = named(page, "supervisorChooseAttachment")
		compare(chooser.title, "Choose an Assistant attachment")
		compare(chooser.nameFilters, ["Supported files (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)"])
		// The dialog takes only a file that exists: this test's own.
		const file = Qt.resolvedUrl("tst_assistantPageParts.qml")
		chooser.selectedFile = file
		chooser.accepted()
		compare(String(supervisor.transfer.last("select")[0]), String(file))
	}

	function test_voicePanelChatLeavesVoiceMode() {
		const page = makePage()
		page.voiceMode = true
		const panel = named(page, "supervisorVoicePanel")
		verify(panel.visible)
		verify(!named(page, "supervisorComposer").visible)
		mouseClick(named(page, "supervisorVoiceChat"))
		compare(supervisor.count("stopVoice"), 1)
		verify(!page.voiceMode)
		verify(!panel.visible)
		// Without sharing the central button asks for it.
		supervisor.consent = false
		page.voiceMode = true
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(named(page, "supervisorVoiceButton"))
		const sharing = named(page, "supervisorSharing")
		tryCompare(sharing, "opened", true, TestProbe.waitLimit(5000))
		compare(supervisor.count("startVoice"), 0)
		sharing.close()
	}

	function test_conversationMenuOpensItsDialogs() {
		const page = makePage()
		// As the user does: the header's button, then the menu's entry.
		const choose = key => {
			mouseClick(named(page, "supervisorOptionsButton"))
			const options = named(page, "supervisorOptions")
			tryCompare(options, "opened", true, TestProbe.waitLimit(5000))
			mouseClick(findChild(options.contentItem, "actionMenuEntry-" + key))
			tryCompare(options, "visible", false, TestProbe.waitLimit(5000))
		}
		page.reportId = "something"
		choose("report")
		const report = named(page, "supervisorReportDialog")
		tryCompare(report, "opened", true, TestProbe.waitLimit(5000))
		compare(page.reportId, "", "the newest reply")
		report.close()
		tryCompare(report, "visible", false, TestProbe.waitLimit(5000))
		choose("delete")
		compare(page.deleteId, first)
		const deletion = named(page, "supervisorDeletion")
		tryCompare(deletion, "opened", true, TestProbe.waitLimit(5000))
		deletion.accept()
		compare(supervisor.last("deleteConversation"), [first])
	}

	function test_cardsOpenAndRefreshTheReview() {
		const page = makePage()
		supervisor.actionReady({ id: "card-1", title: "Front desk hours", canApply: true, digest: "d".repeat(64) })
		const dialog = named(page, "supervisorActionDialog")
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		compare(dialog.title, "Front desk hours")
		supervisor.actionReady({ id: "card-1", title: "Front desk hours", state: "APPLIED", canApply: false })
		verify(dialog.opened)
		compare(named(page, "supervisorActionStatus").text, "APPLIED")
		dialog.close()
	}

	// The transcript's proposed change reads its status once applied, and still opens its review.
	function test_appliedCardReadsItsStatus() {
		const card = "0d3e2a61-8c7a-4f07-8d43-3b5f3c1a0009"
		supervisor.setMessages([{ id: "0d3e2a61-8c7a-4f07-8d43-3b5f3c1a0003", role: "assistant",
			text: "I drafted a change of the front-desk hours.", actions: [card] }])
		const page = makePage()
		const button = named(page, "supervisorAction-" + card)
		compare(button.text, "Review proposed settings")
		supervisor.actionReady({ id: card, title: "Front desk hours", statusText: "Waiting for your approval",
			state: "PENDING_APPROVAL", canApply: true, digest: "d".repeat(64) })
		compare(button.text, "Review proposed settings")
		supervisor.actionReady({ id: card, title: "Front desk hours", statusText: "Applied", state: "APPLIED",
			canApply: false })
		compare(button.text, "Applied")
		named(page, "supervisorActionDialog").close()
		mouseClick(button)
		compare(supervisor.last("action"), [card])
	}

	function test_bulkActionHoldsSend() {
		const page = makePage()
		named(page, "supervisorComposer").text = "hi"
		const send = named(page, "supervisorSend")
		verify(send.enabled)
		supervisor.conversationBatch.state = { busy: true, action: "read", error: "" }
		verify(!send.enabled)
	}

	// The windows and the staged audio's player come with their first use; what only closes them
	// (hiding the page, voice mode, another conversation, signing out) leaves them unmade.
	function test_windowsAreMadeOnFirstUse() {
		const windows = ["assistantMediaPreview", "assistantRecorder", "supervisorSharing", "supervisorOptions",
			"supervisorDeletion", "supervisorReportDialog", "supervisorActionDialog", "supervisorEmojiPicker",
			"assistantDraftAudio"]
		const made = page => windows.filter(name => !!findChild(page, name))
		const page = makePage()
		compare(made(page), [])
		page.visible = false
		page.visible = true
		page.voiceMode = true
		page.voiceMode = false
		supervisor.publish({ conversationId: second })
		compare(page.displayedConversation, second)
		supervisor.publish({ authorized: false })
		compare(made(page), [])

		supervisor.transfer.stagedAudio = "file:///nonexistent/take.wav"
		compare(made(page), ["assistantDraftAudio"])
		compare(String(named(page, "assistantDraftAudio").source), "file:///nonexistent/take.wav")
		// A page made while a take is staged has its player from the start.
		compare(made(makePage()), ["assistantDraftAudio"])
	}

	function test_hidingThePageDiscardsTheTake() {
		supervisor.transfer.audioRecording = true
		const page = makePage()
		mouseClick(named(page, "assistantRecord"))
		const recorder = named(page, "assistantRecorder")
		tryCompare(recorder, "opened", true, TestProbe.waitLimit(5000))
		page.visible = false
		tryCompare(recorder, "visible", false, TestProbe.waitLimit(5000))
		verify(supervisor.recording.count("cancel") >= 1)
	}
}
