import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The composer of the messaging page over the recording service: the send rule and the send,
// the Enter key, attachments from the file dialog and the voice recorder, emoji, and the two
// banners of a saved team message.
TestCase {
	id: testCase
	name: "Tovik7Composer"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	readonly property var rooms: [{ id: 1, name: "Design review" }, { id: 2, name: "Ops" }]
	readonly property var senders: [{ senderId: "15550100000" }]

	Component {
		id: pageComponent
		Tovik7MessagingPage {
			width: 1100
			height: 760
		}
	}
	// Stands in for the voice recorder and the templates dialog.
	Component {
		id: toolComponent
		QtObject {
			property string targetKey: ""
			property int opened: 0
			property int libraries: 0
			function open() {
				++opened
			}
			function openLibrary() {
				++libraries
			}
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "me"
		Tovik7.connected = true
		Tovik7.rooms = rooms
		Tovik7.senders = senders
	}
	function cleanup() {
		Tovik7.reset()
	}
	// The page with a conversation open: room 1 on the team tab, a party on the SMS tab.
	function make(sms) {
		const page = createTemporaryObject(pageComponent, testCase, { sms: !!sms })
		if (sms)
			page.selectSms("5550102000")
		else
			page.selectRoom(1, "Design review")
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function composerOf(page) {
		return findChild(page, "tovik7Composer")
	}
	function sendOf(page) {
		return findChild(page, "tovik7SendMessage")
	}

	function test_sendRule_data() {
		return [
			{ tag: "text", text: "Hi", enabled: true },
			{ tag: "blanks only", text: "  \n ", enabled: false },
			{ tag: "blanks and a file", text: "  ", files: ["file:///tmp/a.txt"], enabled: true },
			{ tag: "a forwarded file", text: "", forwarded: ["https://x/a.png"], enabled: true },
			{ tag: "disconnected", text: "Hi", connected: false, enabled: false },
			{ tag: "sending", text: "Hi", sending: true, enabled: false },
			{ tag: "saved team message", text: "Hi", pending: true, enabled: false },
			{ tag: "sms with a number", sms: true, text: "Hi", enabled: true },
			{ tag: "sms without an approved number", sms: true, text: "Hi", noSender: true, enabled: false }
		]
	}
	function test_sendRule(data) {
		if (data.noSender)
			Tovik7.senders = []
		const page = make(data.sms)
		composerOf(page).text = data.text
		page.attachedFiles = data.files || []
		page.forwardedFiles = data.forwarded || []
		if (data.pending)
			Tovik7.pendingTeamMessage = { room: "1", msg: "" }
		Tovik7.connected = data.connected !== false
		Tovik7.sending = !!data.sending
		compare(sendOf(page).enabled, data.enabled)
		page.sendComposed()
		compare(Tovik7.count("sendMessage"), data.enabled ? 1 : 0)
	}

	// The quote goes before the text; the record of the send is there when the service is called;
	// the sender only on the SMS tab.
	function test_sendPayload_data() {
		return [
			{ tag: "team with a quote", sms: false, quote: "First\nSecond", sender: "",
				text: "> First\n> Second\n\nMy answer " },
			{ tag: "sms", sms: true, quote: "", sender: "15550100000", text: "My answer " }
		]
	}
	function test_sendPayload(data) {
		const page = make(data.sms)
		const composer = composerOf(page)
		composer.text = "My answer "
		page.replyQuote = data.quote
		page.attachedFiles = ["file:///tmp/a.txt"]
		page.forwardedFiles = ["https://x/b.png"]
		let record = null
		const atSend = (name, args) => {
			if (name === "sendMessage")
				record = page.pendingDrafts[page.draftKey]
		}
		Tovik7.recorded.connect(atSend)
		mouseClick(sendOf(page))
		Tovik7.recorded.disconnect(atSend)
		compare(Tovik7.last("sendMessage"), [data.text, data.sender, ["file:///tmp/a.txt"], ["https://x/b.png"]])
		verify(record !== null, "the record is written before the call")
		compare(record, { text: "My answer ", sentText: data.text.trim(), files: ["file:///tmp/a.txt"] })
		// Nothing else changes until the service confirms.
		compare([composer.text, page.replyQuote, page.attachedFiles.length], ["My answer ", data.quote, 1])
	}

	function test_enterKey_data() {
		return [
			{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, sent: 1, text: "Hi" },
			{ tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, sent: 1, text: "Hi" },
			{ tag: "Control+Return", key: Qt.Key_Return, modifiers: Qt.ControlModifier, sent: 1, text: "Hi" },
			{ tag: "Shift+Return", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, sent: 0, text: "Hi\n" },
			{ tag: "Alt+Return", key: Qt.Key_Return, modifiers: Qt.AltModifier, sent: 0, text: "Hi\n" },
			{ tag: "Meta+Return", key: Qt.Key_Return, modifiers: Qt.MetaModifier, sent: 0, text: "Hi\n" },
			{ tag: "Return while Send is off", key: Qt.Key_Return, modifiers: Qt.NoModifier, sent: 0, text: "Hi",
				disconnected: true }
		]
	}
	function test_enterKey(data) {
		const page = make(false)
		const composer = composerOf(page)
		composer.forceActiveFocus()
		composer.text = "Hi"
		composer.cursorPosition = 2
		if (data.disconnected)
			Tovik7.connected = false
		keyClick(data.key, data.modifiers)
		compare(composer.text.replace("\u2029", "\n"), data.text)
		compare(Tovik7.count("sendMessage"), data.sent)
	}

	// Typing tells the room; a draft loaded by the page does not.
	function test_typingNotice() {
		const page = make(false)
		const composer = composerOf(page)
		composer.text = "Loaded draft"
		compare(Tovik7.count("notifyTyping"), 0)
		composer.forceActiveFocus()
		keyClick(Qt.Key_A)
		keyClick(Qt.Key_B)
		compare(Tovik7.count("notifyTyping"), 2)
	}

	function test_filePicker_data() {
		return [
			{ tag: "three forwarded and four chosen", forwarded: 3, chosen: 4, attached: 2, switched: false },
			{ tag: "room", forwarded: 0, chosen: 2, attached: 2, switched: false },
			{ tag: "conversation changed meanwhile", forwarded: 0, chosen: 2, attached: 0, switched: true }
		]
	}
	function test_filePicker(data) {
		const page = make(false)
		page.forwardedFiles = ["https://x/1.png", "https://x/2.png", "https://x/3.png"].slice(0, data.forwarded)
		const target = page.draftKey
		if (data.switched)
			page.selectRoom(2, "Ops")
		const chosen = ["file:///a", "file:///b", "file:///c", "file:///d"].slice(0, data.chosen)
		page.attachChosen(chosen, target)
		compare(page.attachedFiles, chosen.slice(0, data.attached))
		if (data.switched) {
			page.selectRoom(1, "Design review")
			compare(page.attachedFiles, [])
		}
		if (data.forwarded + data.attached === 5) {
			compare(findChild(page, "tovik7Attach").enabled, false)
			compare(findChild(page, "tovik7RecordVoice").enabled, false)
		}
	}

	function test_voiceNote_data() {
		return [
			{ tag: "same conversation", sameTarget: true, attached: 0, kept: true },
			{ tag: "another conversation", sameTarget: false, attached: 0, kept: false },
			{ tag: "a sixth", sameTarget: true, attached: 5, kept: false }
		]
	}
	function test_voiceNote(data) {
		const page = make(false)
		const recorder = createTemporaryObject(toolComponent, testCase)
		page.voiceRecorder = recorder
		mouseClick(findChild(page, "tovik7RecordVoice"))
		compare([recorder.targetKey, recorder.opened], ["chat:1", 1])
		page.attachedFiles = ["file:///1", "file:///2", "file:///3", "file:///4", "file:///5"].slice(0, data.attached)
		const file = "file:///drafts/voice.m4a"
		page.voiceFileReady(file, data.sameTarget ? recorder.targetKey : "chat:2")
		compare(page.attachedFiles.indexOf(file) >= 0, data.kept)
		compare(Tovik7.count("discardVoiceRecording"), data.kept ? 0 : 1)
		if (!data.kept)
			compare(Tovik7.last("discardVoiceRecording"), [file])
	}

	// An emoji lands at the cursor the Emoji button remembered; a reaction leaves the text alone.
	function test_emoji() {
		const page = make(false)
		const composer = composerOf(page)
		composer.text = "Hello"
		composer.cursorPosition = 0
		mouseClick(findChild(page, "tovik7ComposerEmoji"))
		compare(page.composerCursor, 0)
		page.emojiPicker.chosen("\u{1F600}")
		compare(composer.text, "\u{1F600}Hello")
		page.emojiPicker.showFor("m1")
		page.emojiPicker.chosen("\u{1F44D}")
		compare(composer.text, "\u{1F600}Hello")
		compare(Tovik7.last("setReaction"), ["m1", "\u{1F44D}"])
	}

	// A template lands at the cursor the Templates button remembered, at the end when that is now
	// beyond the text; another conversation closes the library.
	function test_template() {
		const page = make(false)
		const composer = composerOf(page)
		composer.text = "Hello"
		composer.cursorPosition = 0
		mouseClick(findChild(page, "tovik7OpenTemplates"))
		tryVerify(() => page.templates.opened, TestProbe.waitLimit(5000))
		compare(Tovik7.last("refreshTemplates"), [""])
		page.templates.chosen("Hi ")
		compare([composer.text, composer.cursorPosition], ["Hi Hello", 3])
		page.composerCursor = 40
		page.templates.chosen("!")
		compare(composer.text, "Hi Hello!")
		page.selectRoom(2, "Ops")
		tryVerify(() => !page.templates.visible, TestProbe.waitLimit(5000))
	}

	function test_replyBar_data() {
		return [
			{ tag: "quote and files", quote: "Hi <b>x</b>", forwarded: 2, label: "Replying to: Hi <b>x</b>" },
			{ tag: "one file", quote: "", forwarded: 1, label: "1 forwarded attachments" }
		]
	}
	function test_replyBar(data) {
		const page = make(false)
		page.replyQuote = data.quote
		page.forwardedFiles = ["https://x/1.png", "https://x/2.png"].slice(0, data.forwarded)
		compare(findChild(page, "tovik7ReplyText").text, data.label)
		compare(findChild(page, "tovik7ReplyText").textFormat, Text.PlainText)
		// The composer's rows take their places at the next polish.
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(findChild(page, "tovik7CancelReply"))
		compare([page.replyQuote, page.forwardedFiles], ["", []])
		verify(!findChild(page, "tovik7ReplyBar").visible)
	}

	function test_pendingStrip() {
		const page = make(false)
		page.attachedFiles = ["file:///tmp/a.txt", "file:///tmp/b.txt"]
		waitForRendering(page, TestProbe.waitLimit(5000))
		compare(findChild(page, "tovik7PendingAttachment-1").name, "b.txt")
		mouseClick(findChild(page, "tovik7RemoveAttachment-0"))
		compare(page.attachedFiles, ["file:///tmp/b.txt"])
	}

	function test_progress_data() {
		return [
			{ tag: "none", value: 0, indeterminate: true },
			{ tag: "half", value: 0.5, indeterminate: false },
			{ tag: "done", value: 1, indeterminate: true }
		]
	}
	function test_progress(data) {
		const page = make(false)
		Tovik7.sending = true
		Tovik7.uploadProgress = data.value
		const bar = findChild(page, "tovik7UploadBar")
		verify(bar.visible)
		compare(bar.indeterminate, data.indeterminate)
		compare(findChild(page, "tovik7SendMessage").text, "Sending…")
		verify(!composerOf(page).enabled)
	}

	// The saved message: the banner with its summary and Retry; Send stays off.
	function test_pendingBanner() {
		const page = make(false)
		Tovik7.pendingTeamMessage = { room: "1", msg: "" }
		const summary = findChild(page, "tovik7PendingMessageSummary")
		verify(findChild(page, "tovik7PendingBanner").visible)
		compare(summary.text, "Attachment")
		Tovik7.pendingTeamMessage = { room: "1", msg: "<b>saved</b>" }
		compare([summary.text, summary.textFormat], ["<b>saved</b>", Text.PlainText])
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(findChild(page, "tovik7RetryPendingMessage"))
		compare(Tovik7.count("retryPendingTeamMessage"), 1)
		Tovik7.connected = false
		mouseClick(findChild(page, "tovik7RetryPendingMessage"))
		compare(Tovik7.count("retryPendingTeamMessage"), 1)
	}

	// "Discard saved message" shows only while the service says the saved message needs recovery,
	// in every language, and discards only after the confirmation.
	function test_discardSavedMessage_data() {
		return [
			{ tag: "en", error: "A saved message needs recovery. It has not been sent again." },
			{ tag: "fr", error: "Un message enregistré doit être récupéré. Il n'a pas été renvoyé." },
			{ tag: "de", error: "Eine gespeicherte Nachricht muss wiederhergestellt werden. Sie wurde nicht erneut gesendet." }
		]
	}
	function test_discardSavedMessage(data) {
		const page = make(false)
		const button = findChild(page, "tovik7DiscardSavedMessage")
		verify(!button.visible)
		Tovik7.error = data.error
		verify(!button.visible, "the error text alone shows nothing")
		Tovik7.teamMessageNeedsRecovery = true
		verify(button.visible)
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(button)
		const dialog = findChild(page, "tovik7DiscardSavedDialog")
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare(Tovik7.count("discardUnrecoverableTeamMessage"), 0)
		mouseClick(findChild(page, "tovik7DiscardSavedCancel"))
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		compare(Tovik7.count("discardUnrecoverableTeamMessage"), 0)
		mouseClick(button)
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		mouseClick(findChild(page, "tovik7DiscardSavedConfirm"))
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		compare(Tovik7.count("discardUnrecoverableTeamMessage"), 1)
		Tovik7.teamMessageNeedsRecovery = false
		verify(!button.visible)
	}
}
