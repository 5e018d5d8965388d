import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The Assistant composer over the recording supervisor: when Send may send, what Return does, the
// draft kept only from the user's own edits, the staged file row and the lines the media preview
// shows itself.
TestCase {
	id: testCase
	name: "AssistantComposer"
	when: windowShown
	visible: true
	width: 800
	height: 600

	readonly property var supervisor: Tovik7.supervisor

	Component {
		id: composerComponent
		OrvelleAssistantComposer {
			width: 760
			service: Tovik7.supervisor
			sizeText: bytes => bytes ? (bytes / 1000000).toFixed(1) + " MB" : ""
			durationText: ms => Math.floor(ms / 60000) + ":" + String(Math.floor(ms / 1000) % 60).padStart(2, "0")
		}
	}
	// The staged audio player as the row reads it; it never plays anything.
	Component {
		id: playerComponent
		QtObject {
			property int playbackState: 0
			property int duration: 42000
			property var steps: []
			function play() {
				steps = steps.concat(["play"])
				playbackState = 1
			}
			function pause() {
				steps = steps.concat(["pause"])
				playbackState = 2
			}
			function stop() {
				steps = steps.concat(["stop"])
				playbackState = 0
			}
		}
	}
	SignalSpy {
		id: sharingSpy
		signalName: "sharingRequested"
	}
	SignalSpy {
		id: sendingSpy
		signalName: "sending"
	}

	// A signed-in, loaded conversation with AI sharing allowed.
	SupervisorLog {
		id: calls
	}

	function init() {
		Tovik7.reset()
		calls.clear()
		supervisor.authorized = true
		supervisor.loaded = true
		supervisor.consent = true
		supervisor.conversationReady = true
		supervisor.transfer.enabled = true
		supervisor.transfer.audioRecording = true
	}
	function cleanup() {
		Tovik7.reset()
	}
	function makeComposer(properties) {
		const composer = createTemporaryObject(composerComponent, testCase, properties || {})
		sharingSpy.target = composer
		sharingSpy.clear()
		sendingSpy.target = composer
		sendingSpy.clear()
		waitForRendering(composer, TestProbe.waitLimit(5000))
		return composer
	}
	function child(item, name) {
		return findChild(item, name)
	}

	function test_sendEnabled_data() {
		const astral = "\u{1F600}"
		return [
			{ tag: "8000 bytes", text: astral.repeat(2000), enabled: true, tooLong: false },
			{ tag: "8001 bytes", text: astral.repeat(2000) + "a", enabled: false, tooLong: true },
			{ tag: "19 queued and one in flight", text: "hi", service: { queuedMessages: 19, textRequestPending: true }, enabled: false },
			{ tag: "19 queued and one in flight, file staged", text: "", service: { queuedMessages: 19, textRequestPending: true }, transfer: { selected: true }, enabled: true },
			{ tag: "18 queued and one in flight", text: "hi", service: { queuedMessages: 18, textRequestPending: true }, enabled: true },
			{ tag: "20 queued", text: "hi", service: { queuedMessages: 20 }, enabled: false },
			{ tag: "white space only", text: "  \n\t ", enabled: false },
			{ tag: "white space and a staged file", text: "  \n", transfer: { selected: true }, enabled: true },
			{ tag: "busy while a text is sending", text: "hi", service: { busy: true, textSending: true }, enabled: true },
			{ tag: "busy", text: "hi", service: { busy: true }, enabled: false },
			{ tag: "accepting a message", text: "hi", service: { acceptingMessage: true }, enabled: false },
			{ tag: "transfer busy", text: "hi", transfer: { busy: true }, enabled: false },
			{ tag: "conversation unavailable", text: "hi", service: { conversationUnavailable: true }, enabled: false },
			{ tag: "conversation loading", text: "hi", service: { conversationReady: false }, enabled: false },
			{ tag: "signed out", text: "hi", service: { authorized: false }, enabled: false },
			{ tag: "bulk action", text: "hi", batchBusy: true, enabled: false },
			{ tag: "no consent", text: "hi", service: { consent: false }, enabled: true }
		]
	}
	function test_sendEnabled(data) {
		const composer = makeComposer({ batchBusy: !!data.batchBusy })
		for (const key in (data.service || {}))
			supervisor[key] = data.service[key]
		for (const key in (data.transfer || {}))
			supervisor.transfer[key] = data.transfer[key]
		composer.composer.text = data.text
		compare(composer.send.enabled, data.enabled)
		if (data.tooLong !== undefined) {
			const counter = child(composer, "assistantByteCounter").text
			compare(counter.startsWith("Message is too long. "), data.tooLong)
			verify(counter.indexOf((data.tooLong ? 8001 : 8000) + " / 8,000 bytes · AI can make mistakes.") >= 0, counter)
		}
	}

	function test_counterReadsTheRawCount() {
		const composer = makeComposer()
		composer.composer.text = "twelve bytes"
		compare(child(composer, "assistantByteCounter").text, "12 / 8,000 bytes · AI can make mistakes. Review proposed changes.")
		composer.composer.text = "a".repeat(12345)
		verify(child(composer, "assistantByteCounter").text.startsWith("Message is too long. 12345 / 8,000"))
	}

	function test_returnKey_data() {
		return [
			{ tag: "Return sends", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "hello", sent: true, inserted: false },
			{ tag: "keypad Enter sends", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, text: "hello", sent: true, inserted: false },
			{ tag: "Control+Return sends", key: Qt.Key_Return, modifiers: Qt.ControlModifier, text: "hello", sent: true, inserted: false },
			{ tag: "Shift+Return breaks the line", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, text: "hello", sent: false, inserted: true },
			{ tag: "Return with Send disabled is swallowed", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "   ", sent: false, inserted: false },
			{ tag: "Return without consent asks for sharing", key: Qt.Key_Return, modifiers: Qt.NoModifier, text: "hello", consent: false, sent: false, inserted: false, sharing: true }
		]
	}
	function test_returnKey(data) {
		if (data.consent === false)
			supervisor.consent = false
		const composer = makeComposer()
		const area = composer.composer
		area.forceActiveFocus()
		area.text = data.text
		area.cursorPosition = area.text.length
		calls.clear()
		keyClick(data.key, data.modifiers)
		compare(supervisor.count("send"), data.sent ? 1 : 0)
		compare(area.text.indexOf("\n") >= 0 && area.text !== data.text, data.inserted)
		compare(sharingSpy.count, data.sharing ? 1 : 0)
		if (data.sent) {
			compare(sendingSpy.count, 1)
			// The service gets exactly the shown text right before sending.
			const names = calls.names
			compare(names.slice(-2), ["setDraft", "send"])
			compare(supervisor.last("setDraft"), [data.text])
		}
	}

	function test_draftFollowsOnlyTheUsersEdits() {
		const composer = makeComposer()
		const area = composer.composer
		area.text = "copied from the service"
		compare(supervisor.count("setDraft"), 0, "no echo without focus")
		area.forceActiveFocus()
		area.cursorPosition = area.text.length
		keyClick("!")
		compare(supervisor.last("setDraft"), ["copied from the service!"])
	}

	function test_insertEmojiAtTheClampedCaret_data() {
		return [
			{ tag: "inside", text: "hello world", cursor: 5, result: "hello🙂 world" },
			{ tag: "text became shorter", text: "hi", cursor: 40, result: "hi🙂" }
		]
	}
	function test_insertEmojiAtTheClampedCaret(data) {
		const composer = makeComposer()
		composer.composer.text = data.text
		composer.insertEmoji("🙂", data.cursor)
		compare(composer.composer.text, data.result)
		compare(supervisor.last("setDraft"), [data.result], "stored although the area had no focus")
		verify(composer.composer.activeFocus)
	}

	function test_emojiButtonRemembersTheCaret() {
		const composer = makeComposer()
		const spy = signalSpy.createObject(testCase, { target: composer, signalName: "emojiRequested" })
		composer.composer.text = "abcdef"
		composer.composer.cursorPosition = 3
		mouseClick(child(composer, "supervisorEmoji"))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0], 3)
		spy.destroy()
	}
	Component {
		id: signalSpy
		SignalSpy {}
	}

	function test_stagedVoiceNote() {
		const player = playerComponent.createObject(testCase)
		const composer = makeComposer({ player: player })
		const row = child(composer, "assistantAttachmentRow")
		verify(!row.visible)
		supervisor.transfer.selected = true
		supervisor.transfer.state = "selected"
		supervisor.transfer.name = "Voice recording.wav"
		supervisor.transfer.bytes = 1200000
		supervisor.transfer.stagedAudio = "file:///tmp/voice.wav"
		verify(row.visible)
		waitForRendering(composer, TestProbe.waitLimit(5000))
		compare(child(composer, "assistantAttachmentDetail").text, "1.2 MB · 0:42 · selected")
		const play = child(composer, "assistantDraftPlay")
		verify(play.visible)
		compare(play.label, "Play recording")
		mouseClick(play)
		compare(play.label, "Pause recording")
		mouseClick(play)
		compare(player.steps, ["play", "pause"])
		// One file at a time.
		verify(!child(composer, "assistantAttachMenu").enabled)
		verify(!child(composer, "assistantRecord").enabled)
		mouseClick(child(composer, "assistantRemoveAttachment"))
		compare(player.steps[player.steps.length - 1], "stop")
		compare(supervisor.transfer.count("remove"), 1)
		player.destroy()
	}

	function test_preparingFile() {
		const composer = makeComposer()
		supervisor.transfer.state = "preparing"
		supervisor.transfer.busy = true
		verify(child(composer, "assistantAttachmentRow").visible)
		waitForRendering(composer, TestProbe.waitLimit(5000))
		compare(child(composer, "assistantAttachmentDetail").text, " · preparing")
		verify(!child(composer, "assistantDraftPlay").visible, "no player for a file that is not audio")
		const pause = child(composer, "assistantPauseUpload")
		verify(pause.visible)
		verify(!child(composer, "assistantRemoveAttachment").enabled)
		verify(child(composer, "assistantUploadProgress").visible)
		mouseClick(pause)
		compare(supervisor.transfer.count("pause"), 1)
	}

	function test_previewShowsItsOwnDownloadAndError() {
		const composer = makeComposer()
		supervisor.transfer.downloading = "a-key"
		supervisor.transfer.mediaError = "This file is too large for a preview. Use Save as instead."
		verify(child(composer, "assistantDownloadStrip").visible)
		verify(child(composer, "assistantMediaErrorLine").visible)
		composer.previewOpen = true
		verify(!child(composer, "assistantDownloadStrip").visible)
		verify(!child(composer, "assistantMediaErrorLine").visible)
		composer.previewOpen = false
		waitForRendering(composer, TestProbe.waitLimit(5000))
		mouseClick(child(composer, "assistantCancelDownload"))
		compare(supervisor.transfer.count("cancelPreview"), 1)
	}

	function test_toolsAndNotice() {
		supervisor.consent = false
		const composer = makeComposer()
		verify(child(composer, "assistantConsentNotice").visible)
		const recordSpy = signalSpy.createObject(testCase, { target: composer, signalName: "recordRequested" })
		const record = child(composer, "assistantRecord")
		verify(record.enabled)
		mouseClick(record)
		compare(recordSpy.count, 1)
		supervisor.transfer.audioRecording = false
		verify(!record.enabled)
		supervisor.conversationReady = false
		verify(!child(composer, "assistantAttachMenu").enabled)
		supervisor.authorized = false
		verify(!composer.composer.enabled)
		verify(!child(composer, "supervisorEmoji").enabled)
		recordSpy.destroy()
	}

	// While it takes no typing the text area looks it (a grey field, grey text) and says why: it
	// once kept the white field of a working one and ignored the keys.
	function test_lockedComposerSaysWhy_data() {
		return [
			{ tag: "connected", service: {}, enabled: true, reason: "" },
			{ tag: "connecting", service: { authorized: false, busy: true }, enabled: false,
				reason: "Connecting to Assistant… You can write once it is connected." },
			{ tag: "not connected", service: { authorized: false }, enabled: false,
				reason: "Connect Assistant to write a message." }
		]
	}
	function test_lockedComposerSaysWhy(data) {
		for (const key in data.service)
			supervisor[key] = data.service[key]
		const composer = makeComposer()
		const area = composer.composer
		compare(area.enabled, data.enabled)
		const reason = child(composer, "assistantComposerReason")
		compare(reason.text, data.reason)
		compare(area.placeholderText, data.enabled ? "Write to Assistant…" : data.reason)
		// Said once: by the placeholder while the area is empty, by the line over a draft.
		verify(!reason.visible)
		area.text = "kept draft"
		compare(reason.visible, data.reason !== "")
		area.text = ""
		compare(String(child(composer, "supervisorComposerFrame").color), data.enabled ? "#ffffff" : "#f1f4fb")
		compare(String(area.color), data.enabled ? "#142b50" : "#8190a5")
		const emoji = child(composer, "supervisorEmoji")
		compare(emoji.enabled, data.enabled)
		compare(emoji.contentItem.opacity, data.enabled ? 1 : 0.4)
		// Typing reaches the draft only while it is enabled.
		mouseClick(area)
		keyClick(Qt.Key_A)
		compare(area.text, data.enabled ? "a" : "")
		compare(calls.names.indexOf("setDraft") >= 0, data.enabled)
	}
}
