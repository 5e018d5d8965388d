import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The conversation's history over real rooms of the runner's core: older pages still come when
// the first ones are mostly hidden notices, the view opens on the first unread message and marks
// it, nothing is marked while the list is hidden, the search popups, and the deletion dialog's
// "For everyone".
TestCase {
	id: testCase
	name: "ChatMessagesListView"
	when: windowShown
	visible: true
	width: 700
	height: 600

	property int peers: 0

	// The hosting window the list finds by its id: it records the toasts.
	Window {
		id: mainWindow
		property var toasts: []
		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([{ title: String(title), description: String(description), success: !!isSuccess }])
		}
	}
	Component {
		id: listComponent
		ChatMessagesListView {
			width: 600
			height: 500
			backgroundColor: DefaultStyle.grey_0
		}
	}
	// A page that keeps its conversation while another tab shows.
	Component {
		id: pageComponent
		Item {
			property alias view: pageList
			width: 600
			height: 500
			ChatMessagesListView {
				id: pageList
				anchors.fill: parent
				backgroundColor: DefaultStyle.grey_0
			}
		}
	}
	SignalSpy {
		id: readSpy
		signalName: "lMarkAsRead"
	}
	SignalSpy {
		id: autoPlaySpy
		signalName: "requestAutoPlayVoiceRecording"
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
		TestProbe.setMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		TestProbe.setMainWindow(null)
	}
	function cleanup() {
		TestProbe.setMainWindow(mainWindow)
		TestProbe.clearChats()
		mainWindow.toasts = []
	}
	function newPeer() {
		return "sip:list" + (++peers) + "@example.org"
	}
	function list(peer) {
		const view = createTemporaryObject(listComponent, testCase, { chat: TestProbe.chatWith(peer) })
		tryVerify(() => !view.loading, TestProbe.waitLimit(5000))
		return view
	}

	// A first page of 20 events of which half are hidden notices leaves the view at its top:
	// the older pages must come all the same.
	function test_olderPagesBehindHiddenNotices() {
		const peer = newPeer()
		TestProbe.scriptHistory(peer, "note", 30, 1)
		const view = list(peer)
		tryVerify(() => view.count === 30, TestProbe.waitLimit(5000), "rows: " + view.count)
	}

	function test_searchPopups() {
		const peer = newPeer()
		TestProbe.scriptHistory(peer, "note", 5, 0)
		const view = list(peer)
		tryCompare(view, "count", 5, TestProbe.waitLimit(5000))
		view.filterText = "nowhere"
		tryVerify(() => mainWindow.toasts.length === 1, TestProbe.waitLimit(5000))
		compare(mainWindow.toasts[0].description, "No result found")
		verify(!mainWindow.toasts[0].success)
		compare(view.lastIndexFoundWithFilter, -1)
		mainWindow.toasts = []
		view.filterText = "note 5"
		tryVerify(() => view.lastIndexFoundWithFilter === 0, TestProbe.waitLimit(5000))
		view.findIndexWithFilter(true)
		tryVerify(() => mainWindow.toasts.length === 1, TestProbe.waitLimit(5000))
		compare(mainWindow.toasts[0].description, "Last result reached")
		compare(view.currentIndex, 0)
		view.filterText = ""
		compare(view.lastIndexFoundWithFilter, -1)
	}

	function test_deletionDialog_data() {
		return [
			{ tag: "own message", own: true, everyone: true },
			{ tag: "received message", own: false, everyone: false }
		]
	}
	function test_deletionDialog(data) {
		const peer = newPeer()
		if (data.own)
			TestProbe.sendOwnMessage(peer, { text: "mine" })
		else
			TestProbe.peerSends(peer, "theirs")
		const view = list(peer)
		tryCompare(view, "count", 1, TestProbe.waitLimit(5000))
		tryVerify(() => view.itemAtIndex(0) !== null, TestProbe.waitLimit(5000))
		view.itemAtIndex(0).messageDeletionRequested()
		const dialog = findChild(view, "messageDeletionDialog")
		tryVerify(() => dialog.opened, TestProbe.waitLimit(3000))
		verify(findChild(dialog.contentItem, "deleteForMeButton").visible)
		compare(findChild(dialog.contentItem, "deleteForEveryoneButton").visible, data.everyone)
		dialog.close()
	}

	function test_marksTheConversationAtTheEnd() {
		const peer = newPeer()
		TestProbe.scriptHistory(peer, "note", 3, 0)
		const view = list(peer)
		tryCompare(view, "count", 3, TestProbe.waitLimit(5000))
		readSpy.target = view.chat.core
		readSpy.clear()
		TestProbe.peerSends(peer, "new one")
		tryCompare(view, "count", 4, TestProbe.waitLimit(5000))
		verify(view.atYEnd)
		tryVerify(() => readSpy.count > 0, TestProbe.waitLimit(5000))
	}

	// Scrolled up, a new message is left unread (the user has not seen it).
	function test_scrolledUpMarksNothing() {
		const peer = newPeer()
		TestProbe.scriptHistory(peer, "note", 20, 0)
		const view = list(peer)
		tryVerify(() => view.count >= 20, TestProbe.waitLimit(5000))
		view.positionViewAtEnd()
		tryVerify(() => !view.atYEnd, TestProbe.waitLimit(3000))
		readSpy.target = view.chat.core
		readSpy.clear()
		TestProbe.peerSends(peer, "while away")
		tryVerify(() => view.count >= 21, TestProbe.waitLimit(5000))
		wait(300)
		compare(readSpy.count, 0)
		verify(findChild(view, "jumpButton").visible)
	}

	// A room of `read` messages of the user's own (never unread) and `unread` newer ones of the
	// peer, left unread.
	function partlyRead(read, unread) {
		const peer = newPeer()
		for (let i = 1; i <= read; ++i)
			TestProbe.sendOwnMessage(peer, { text: "old " + i })
		if (unread > 0) {
			TestProbe.scriptHistory(peer, "new", unread, 0)
			const chat = TestProbe.chatWith(peer)
			tryVerify(() => chat.core.unreadMessagesCount === unread, TestProbe.waitLimit(5000))
		}
		return peer
	}
	function row(view, text) {
		for (let i = 0; i < view.count; ++i) {
			const item = view.itemAtIndex(i)
			if (item && item.chatMessage && item.chatMessage.core && item.chatMessage.core.text === text)
				return item
		}
		return null
	}

	// The list opens on the oldest unread message and marks that one only; the jump button goes
	// on to the next unread one and marks it.
	function test_opensOnTheFirstUnread() {
		// Messages are marked read while the main window is the active one: here, the list's.
		TestProbe.setMainWindow(testCase.Window.window)
		testCase.Window.window.requestActivate()
		tryVerify(() => testCase.Window.window.active, TestProbe.waitLimit(3000))
		const peer = partlyRead(5, 15)
		const view = list(peer)
		tryVerify(() => view.count >= 20, TestProbe.waitLimit(5000))
		const first = row(view, "new 1")
		verify(first, "the first unread message has its row")
		tryVerify(() => first.isFullyVisible, TestProbe.waitLimit(3000))
		verify(!view.lastItemVisible, "the newest message lies below")
		tryCompare(view.chat.core, "unreadMessagesCount", 14, TestProbe.waitLimit(5000))
		const jump = findChild(view, "jumpButton")
		tryVerify(() => jump.visible, TestProbe.waitLimit(3000))
		mouseClick(jump)
		tryCompare(view.chat.core, "unreadMessagesCount", 13, TestProbe.waitLimit(5000))
		tryVerify(() => row(view, "new 2") && row(view, "new 2").isFullyVisible, TestProbe.waitLimit(3000))
	}

	// With nothing unread the jump button goes to the newest message, and the conversation is
	// marked read there.
	function test_jumpToTheEnd() {
		const peer = partlyRead(20, 0)
		const view = list(peer)
		tryVerify(() => view.count >= 20, TestProbe.waitLimit(5000))
		view.positionViewAtEnd()
		const jump = findChild(view, "jumpButton")
		tryVerify(() => !view.atYEnd && jump.visible, TestProbe.waitLimit(3000))
		readSpy.target = view.chat.core
		readSpy.clear()
		mouseClick(jump)
		tryVerify(() => view.atYEnd && view.lastItemVisible, TestProbe.waitLimit(3000))
		verify(!jump.visible)
		tryVerify(() => readSpy.count > 0, TestProbe.waitLimit(3000))
	}

	// A voice message played to its end starts the next newer one when it is a voice message,
	// and playing stops before a text.
	function test_voiceMessagesPlayOnInOrder() {
		const peer = newPeer()
		TestProbe.sendOwnMessage(peer, { voice: TestProbe.writeWav("chain-" + peers + "-1.wav", 300), voiceMs: 300 })
		TestProbe.sendOwnMessage(peer, { voice: TestProbe.writeWav("chain-" + peers + "-2.wav", 1500), voiceMs: 1500 })
		TestProbe.sendOwnMessage(peer, { text: "after" })
		const view = list(peer)
		tryCompare(view, "count", 3, TestProbe.waitLimit(5000))
		const voices = []
		for (const index of [2, 1]) {
			tryVerify(() => !!view.itemAtIndex(index), TestProbe.waitLimit(5000))
			const repeater = findChild(view.itemAtIndex(index), "messagesVoicesList")
			tryCompare(repeater, "count", 1, TestProbe.waitLimit(5000))
			const voice = repeater.itemAt(0)
			tryVerify(() => findChild(voice, "soudPlayerLoader").item
				&& findChild(voice, "soudPlayerLoader").item.core.duration > 0, TestProbe.waitLimit(5000))
			voices.push(voice)
		}
		autoPlaySpy.target = view
		autoPlaySpy.clear()
		findChild(voices[0], "mediaProgressBar").playStopButtonToggled()
		tryCompare(voices[0], "isPlaying", true, TestProbe.waitLimit(5000))
		tryCompare(voices[1], "isPlaying", true, TestProbe.waitLimit(5000))
		compare(autoPlaySpy.count, 1)
		compare(autoPlaySpy.signalArguments[0][0], 1)
		verify(!voices[0].isPlaying)
		tryCompare(voices[1], "isPlaying", false, TestProbe.waitLimit(5000))
		wait(200)
		compare(autoPlaySpy.count, 1, "the text after the last voice message stops the chain")
	}

	// A conversation left open on a page of another tab marks nothing read: the peer is not told
	// that a message nobody saw was read, and its unread mark stays. Shown again at its end, the
	// list marks it.
	function test_hiddenMarksNothing() {
		TestProbe.setMainWindow(testCase.Window.window)
		testCase.Window.window.requestActivate()
		tryVerify(() => testCase.Window.window.active, TestProbe.waitLimit(3000))
		const peer = partlyRead(3, 0)
		const page = createTemporaryObject(pageComponent, testCase)
		const view = page.view
		view.chat = TestProbe.chatWith(peer)
		tryVerify(() => !view.loading && view.count === 3, TestProbe.waitLimit(5000))
		verify(view.atYEnd)
		page.visible = false
		readSpy.target = view.chat.core
		readSpy.clear()
		TestProbe.peerSends(peer, "while on another tab")
		tryCompare(view, "count", 4, TestProbe.waitLimit(5000))
		tryCompare(view.chat.core, "unreadMessagesCount", 1, TestProbe.waitLimit(5000))
		compare(readSpy.count, 0)

		page.visible = true
		tryVerify(() => readSpy.count > 0, TestProbe.waitLimit(3000))
	}
}
