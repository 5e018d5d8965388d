import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The composer: the keys that send or break the line, the field cleared after the owner read
// it, the buttons shown by text, files, edit and call, the files kept from a selection or a
// drop, a draft given before the field exists, and the voice face over a real room, which stays
// with the conversation it records for.
TestCase {
	id: testCase
	name: "ChatDroppableTextArea"
	when: windowShown
	visible: true
	width: 800
	height: 300

	property int peers: 0
	property string readInHandler: ""

	Component {
		id: composerComponent
		ChatDroppableTextArea {
			width: 700
			onSendMessage: testCase.readInHandler = text
		}
	}
	Component {
		id: fixtureComponent
		ChatRoomFixture {}
	}
	SignalSpy {
		id: sendSpy
		signalName: "sendMessage"
	}
	SignalSpy {
		id: droppedSpy
		signalName: "dropped"
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
	}
	function cleanup() {
		TestProbe.clearChats()
		readInHandler = ""
	}

	function composer(properties) {
		const made = createTemporaryObject(composerComponent, testCase, properties || {})
		sendSpy.target = made
		sendSpy.clear()
		droppedSpy.target = made
		droppedSpy.clear()
		return made
	}
	function field(view) {
		return findChild(view, "textField")
	}

	function test_keys_data() {
		return [
			{ tag: "Return sends", key: Qt.Key_Return, modifiers: Qt.NoModifier, sent: true },
			{ tag: "Enter sends", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, sent: true },
			{ tag: "Ctrl+Return sends", key: Qt.Key_Return, modifiers: Qt.ControlModifier, sent: true },
			{ tag: "Shift+Return breaks the line", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, sent: false }
		]
	}
	function test_keys(data) {
		const view = composer()
		const textField = field(view)
		textField.forceActiveFocus()
		keyClick("h")
		keyClick("i")
		keyClick(data.key, data.modifiers)
		compare(sendSpy.count, data.sent ? 1 : 0)
		if (data.sent) {
			compare(readInHandler, "hi", "the owner reads the text before it is cleared")
			compare(view.text, "")
			compare(textField.text, "")
		} else {
			compare(view.text, "hi\n")
		}
	}

	function test_emptyReturnStillAsks() {
		const view = composer()
		field(view).forceActiveFocus()
		keyClick(Qt.Key_Return)
		compare(sendSpy.count, 1)
	}

	function test_buttons_data() {
		return [
			{ tag: "empty", text: "", files: 0, editing: false, call: false, mic: true, send: false },
			{ tag: "text", text: "a", files: 0, editing: false, call: false, mic: false, send: true },
			{ tag: "white space counts", text: " ", files: 0, editing: false, call: false, mic: false, send: true },
			{ tag: "a file", text: "", files: 1, editing: false, call: false, mic: false, send: true },
			{ tag: "editing, empty", text: "", files: 0, editing: true, call: false, mic: false, send: false },
			{ tag: "in a call", text: "", files: 0, editing: false, call: true, mic: false, send: false }
		]
	}
	function test_buttons(data) {
		const view = composer({ selectedFilesCount: data.files, isEditing: data.editing, callOngoing: data.call })
		view.text = data.text
		compare(findChild(view, "microphoneButton").visible, data.mic)
		compare(findChild(view, "sendButton").visible, data.send)
		compare(findChild(view, "emojiButton").visible, !data.editing)
		if (data.editing && data.send)
			compare(String(findChild(view, "sendButton").icon.source), AppIcons.pencil)
	}

	function test_filesKept_data() {
		return [
			{ tag: "a local file among links", urls: ["https://a.example/x.png", "file:///tmp/a%23b%20c.png"],
				paths: ["/tmp/a#b c.png"] },
			{ tag: "in order", urls: ["file:///tmp/1.txt", "file:///tmp/2%3F.txt"], paths: ["/tmp/1.txt", "/tmp/2?.txt"] },
			{ tag: "links only", urls: ["https://a.example/x.png", "mailto:a@b"], paths: [] }
		]
	}
	function test_filesKept(data) {
		const view = composer()
		view._emitFiles(data.urls)
		compare(droppedSpy.count, data.paths.length > 0 ? 1 : 0)
		if (data.paths.length > 0)
			compare(droppedSpy.signalArguments[0][0], data.paths)
	}

	function test_draftBeforeTheField() {
		const view = composer({ text: "draft" })
		compare(field(view).text, "draft")
		view.text = "other"
		compare(field(view).text, "other")
	}

	function test_growsThenShrinks() {
		const view = composer()
		const start = view.height
		view.text = "1\n2\n3"
		verify(view.height > start)
		view.text = ""
		compare(view.height, start)
	}

	// Sending while still recording stops, creates, sends, and closes the voice face.
	function test_voiceSendWhileRecording() {
		const peer = "sip:voice" + (++peers) + "@example.org"
		const view = composer({ chat: TestProbe.chatWith(peer) })
		mouseClick(findChild(view, "microphoneButton"))
		tryVerify(() => view.recordingVoice && !findChild(view, "faces").busy, TestProbe.waitLimit(3000))
		const strip = findChild(view, "recorderStrip")
		tryCompare(findChild(strip, "mediaProgressBar"), "recording", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(view, "voiceSendButton"))
		tryVerify(() => !view.recordingVoice, TestProbe.waitLimit(5000))
		const fixture = createTemporaryObject(fixtureComponent, testCase)
		fixture.open(peer)
		tryVerify(() => fixture.history.count === 1, TestProbe.waitLimit(5000))
		verify(fixture.message(0).core.isVoiceRecording)
	}

	function test_voiceCancelWhileRecording() {
		const peer = "sip:voice" + (++peers) + "@example.org"
		const view = composer({ chat: TestProbe.chatWith(peer) })
		mouseClick(findChild(view, "microphoneButton"))
		tryVerify(() => view.recordingVoice && !findChild(view, "faces").busy, TestProbe.waitLimit(3000))
		mouseClick(findChild(view, "voiceCancelButton"))
		tryVerify(() => !view.recordingVoice, TestProbe.waitLimit(3000))
		const fixture = createTemporaryObject(fixtureComponent, testCase)
		fixture.open(peer)
		wait(200)
		compare(fixture.history.count, 0)
	}

	// A voice message recorded in one conversation is not sent in the next one the composer is
	// given, nor to the one left: the face closes with the change, and a message made of the
	// recording goes unsent. The next recording is the second conversation's own.
	function test_voiceStaysWithItsConversation_data() {
		return [
			{ tag: "still recording", stopFirst: false },
			{ tag: "stopped, message made", stopFirst: true },
		]
	}
	function test_voiceStaysWithItsConversation(data) {
		const left = "sip:voice" + (++peers) + "@example.org"
		const shown = "sip:voice" + (++peers) + "@example.org"
		const view = composer({ chat: TestProbe.chatWith(left) })
		mouseClick(findChild(view, "microphoneButton"))
		tryVerify(() => view.recordingVoice && !findChild(view, "faces").busy, TestProbe.waitLimit(3000))
		let strip = findChild(view, "recorderStrip")
		tryCompare(findChild(strip, "mediaProgressBar"), "recording", true, TestProbe.waitLimit(5000))
		if (data.stopFirst) {
			mouseClick(findChild(strip, "mediaButton"))
			tryVerify(() => !!strip.chatMessage, TestProbe.waitLimit(5000))
		}

		view.chat = TestProbe.chatWith(shown)
		tryVerify(() => !view.recordingVoice && !findChild(view, "faces").busy, TestProbe.waitLimit(3000))

		mouseClick(findChild(view, "microphoneButton"))
		tryVerify(() => view.recordingVoice && !findChild(view, "faces").busy, TestProbe.waitLimit(3000))
		strip = findChild(view, "recorderStrip")
		tryCompare(findChild(strip, "mediaProgressBar"), "recording", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(view, "voiceSendButton"))
		tryVerify(() => !view.recordingVoice, TestProbe.waitLimit(5000))
		const there = createTemporaryObject(fixtureComponent, testCase)
		there.open(shown)
		tryVerify(() => there.history.count >= 1, TestProbe.waitLimit(5000))
		compare(there.history.count, 1)
		verify(there.message(0).core.isVoiceRecording)

		// Sent after anything the composer asked for in the room left: the only message there.
		TestProbe.sendOwnMessage(left, { text: "after" })
		const before = createTemporaryObject(fixtureComponent, testCase)
		before.open(left)
		tryVerify(() => before.history.count >= 1, TestProbe.waitLimit(5000))
		compare(before.history.count, 1)
		verify(!before.message(0).core.isVoiceRecording)
	}

	// The same conversation given again under another handle keeps the recording, which is sent
	// there.
	function test_voiceStaysThroughAnotherHandle() {
		const peer = "sip:voice" + (++peers) + "@example.org"
		const view = composer({ chat: TestProbe.chatWith(peer) })
		mouseClick(findChild(view, "microphoneButton"))
		tryVerify(() => view.recordingVoice && !findChild(view, "faces").busy, TestProbe.waitLimit(3000))
		const strip = findChild(view, "recorderStrip")
		tryCompare(findChild(strip, "mediaProgressBar"), "recording", true, TestProbe.waitLimit(5000))
		view.chat = TestProbe.chatWith(peer)
		verify(view.recordingVoice)
		mouseClick(findChild(view, "voiceSendButton"))
		tryVerify(() => !view.recordingVoice, TestProbe.waitLimit(5000))
		const fixture = createTemporaryObject(fixtureComponent, testCase)
		fixture.open(peer)
		tryVerify(() => fixture.history.count === 1, TestProbe.waitLimit(5000))
		verify(fixture.message(0).core.isVoiceRecording)
	}
}
