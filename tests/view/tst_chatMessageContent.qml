import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

// The contents of a message on real messages of the runner's core: which section each content
// goes to, emoji-only messages, the grid's columns, the links of a text and the voice player and
// recorder.
TestCase {
	id: testCase
	name: "ChatMessageContent"
	when: windowShown
	visible: true
	width: 800
	height: 700

	property int peers: 0

	Component {
		id: fixtureComponent
		ChatRoomFixture {}
	}
	Component {
		id: contentComponent
		ChatMessageContent {
			maxWidth: 345
		}
	}
	Component {
		id: gridComponent
		ChatFilesGridLayout {}
	}
	Component {
		id: listComponent
		FakeListProxy {}
	}
	Component {
		id: fakeContentComponent
		FakeChatMessageContent {}
	}
	Component {
		id: textComponent
		ChatTextContent {}
	}
	Component {
		id: audioComponent
		ChatAudioContent {
			width: 269
			height: 48
		}
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
	}
	function cleanup() {
		TestProbe.clearChats()
		TestProbe.clearOpenedUrls()
		TestProbe.clearTelephony()
	}

	// The newest message of a new room, read from its history after the user sent it.
	function ownMessage(message) {
		const peer = "sip:content" + (++peers) + "@example.org"
		TestProbe.sendOwnMessage(peer, message)
		const fixture = createTemporaryObject(fixtureComponent, testCase)
		fixture.open(peer)
		tryVerify(() => fixture.history.count > 0, TestProbe.waitLimit(5000))
		return fixture.message(0)
	}
	function picture(name) {
		return Utils.getSystemPathFromUri(TestProbe.writePicture(name, "#4053C8", 40, 30))
	}

	function test_sections_data() {
		return [
			{ tag: "one picture", files: () => [picture("a.png")], shown: "singleImageFile" },
			{ tag: "one animation", files: () => [TestProbe.writeMediaFile("anim.gif", "gif")],
				shown: "singleAnimatedImageFile" },
			{ tag: "one video", files: () => [TestProbe.writeMediaFile("clip.mp4", "bytes", "video")],
				shown: "singleVideoFile" },
			{ tag: "one document", files: () => [TestProbe.writeMediaFile("notes.txt", "bytes", "text")],
				shown: "messageFilesList", columns: 1 },
			{ tag: "two pictures", files: () => [picture("b.png"), picture("c.png")], shown: "messageFilesList",
				columns: 2 },
			{ tag: "picture and text", files: () => [picture("d.png")], text: "hello", shown: "singleImageFile" }
		]
	}
	function test_sections(data) {
		const view = createTemporaryObject(contentComponent, testCase,
			{ chatMessageGui: ownMessage({ files: data.files(), text: data.text || "" }) })
		const sections = ["singleImageFile", "singleAnimatedImageFile", "singleVideoFile", "messageFilesList"]
		tryVerify(() => findChild(view, data.shown).visible, TestProbe.waitLimit(5000), data.shown)
		for (const name of sections)
			compare(findChild(view, name).visible, name === data.shown, name)
		if (data.columns)
			compare(findChild(view, "messageFilesList").columns, data.columns)
		compare(findChild(view, "messagesTextsList").count, data.text ? 1 : 0)
		verify(!view.isOnlyEmojis)
	}

	function test_onlyEmojis_data() {
		return [
			{ tag: "two emoji", text: "👍😂", files: false, only: true },
			{ tag: "emoji and a word", text: "👍 ok", files: false, only: false },
			{ tag: "emoji and a file", text: "👍😂", files: true, only: false }
		]
	}
	function test_onlyEmojis(data) {
		const files = data.files ? [TestProbe.writeMediaFile("e.txt", "bytes", "x")] : []
		const view = createTemporaryObject(contentComponent, testCase,
			{ chatMessageGui: ownMessage({ text: data.text, files: files }) })
		tryCompare(findChild(view, "messagesTextsList"), "count", 1, TestProbe.waitLimit(5000))
		const text = findChild(view, "messagesTextsList").itemAt(0)
		tryCompare(view, "isOnlyEmojis", data.only, TestProbe.waitLimit(5000))
		compare(text.font.pixelSize, data.text === "👍 ok" ? Typography.p1.pixelSize : Typography.emoji.pixelSize)
	}

	function test_gridColumns_data() {
		return [1, 2, 3, 4, 5, 6, 7].map((count, i) => ({ tag: String(count), count: count,
			columns: [1, 2, 3, 2, 3, 3, 3][i] }))
	}
	function test_gridColumns(data) {
		const contents = []
		for (let i = 0; i < data.count; ++i)
			contents.push(createTemporaryObject(fakeContentComponent, testCase))
		const grid = createTemporaryObject(gridComponent, testCase, {
			maxWidth: Utils.getSizeWithScreenRatio(345),
			proxyModel: createTemporaryObject(listComponent, testCase, { model: contents })
		})
		compare(grid.itemCount, data.count)
		compare(grid.columns, data.columns)
	}

	function test_links_data() {
		return [
			{ tag: "sip", link: "sip:b@x", callee: "sip:b@x", url: "" },
			{ tag: "sips", link: "sips:c@x", callee: "sips:c@x", url: "" },
			{ tag: "unknown scheme", link: "sipfoo:x", callee: "", url: "" },
			{ tag: "local file", link: "file:///x", callee: "", url: "" },
			{ tag: "web", link: "https://a.example", callee: "", url: "https://a.example" }
		]
	}
	function test_links(data) {
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const content = createTemporaryObject(fakeContentComponent, testCase)
		const view = createTemporaryObject(textComponent, testCase, { contentGui: content })
		view.linkActivated(data.link)
		if (data.callee !== "")
			tryVerify(() => TestProbe.callees().length === 1, TestProbe.waitLimit(5000))
		else
			compare(TestProbe.callees(), [])
		compare(TestProbe.openedUrls(), data.url !== "" ? [data.url] : [])
	}

	SignalSpy {
		id: endSpy
		signalName: "endOfVoiceRecordingReached"
	}
	SignalSpy {
		id: restartSpy
		signalName: "lRestart"
	}

	function voiceView(lengthMs) {
		const wav = TestProbe.writeWav("voice-" + (++peers) + ".wav", lengthMs)
		const view = createTemporaryObject(contentComponent, testCase,
			{ chatMessageGui: ownMessage({ voice: wav, voiceMs: lengthMs }) })
		tryCompare(findChild(view, "messagesVoicesList"), "count", 1, TestProbe.waitLimit(5000))
		// The player is open once it knows the file's length.
		const player = findChild(findChild(view, "messagesVoicesList").itemAt(0), "soudPlayerLoader").item
		tryVerify(() => player.core.duration > 0, TestProbe.waitLimit(5000))
		return view
	}

	function test_voicePlayPauseAndEnd() {
		const view = voiceView(400)
		const voice = findChild(view, "messagesVoicesList").itemAt(0)
		const bar = findChild(voice, "mediaProgressBar")
		endSpy.target = view
		endSpy.clear()
		bar.playStopButtonToggled()
		tryCompare(voice, "isPlaying", true, TestProbe.waitLimit(5000))
		bar.playStopButtonToggled()
		tryCompare(voice, "isPlaying", false, TestProbe.waitLimit(5000))
		bar.playStopButtonToggled()
		endSpy.wait(TestProbe.waitLimit(5000))
		tryCompare(voice, "isPlaying", false, TestProbe.waitLimit(5000))
		compare(endSpy.count, 1)
	}

	function test_autoPlayRestarts() {
		const view = voiceView(2000)
		const voice = findChild(view, "messagesVoicesList").itemAt(0)
		restartSpy.target = findChild(voice, "soudPlayerLoader").item.core
		restartSpy.clear()
		view.requestAutoPlayVoiceRecording()
		compare(restartSpy.count, 1)
		tryCompare(voice, "isPlaying", true, TestProbe.waitLimit(5000))
	}

	SignalSpy {
		id: creationSpy
		signalName: "voiceRecordingMessageCreationRequested"
	}
	function test_recorderAsksOnce() {
		const recorder = createTemporaryObject(audioComponent, testCase, { recording: true })
		creationSpy.target = recorder
		creationSpy.clear()
		tryCompare(findChild(recorder, "mediaProgressBar"), "recording", true, TestProbe.waitLimit(5000))
		recorder.stopRecording()
		creationSpy.wait(TestProbe.waitLimit(5000))
		wait(50)
		compare(creationSpy.count, 1)
		verify(creationSpy.signalArguments[0][0] !== null)
	}
}
