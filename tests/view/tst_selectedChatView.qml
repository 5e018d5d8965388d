import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

// The conversation view over real rooms of the runner's core: header buttons, the search steps,
// reply, edit and forward excluding each other (the reply target kept from other requests),
// sending read back from the history, drafts per conversation, the bar's close button, and the
// composing notice sent only by typing.
TestCase {
	id: testCase
	name: "SelectedChatView"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	property int peers: 0

	Component {
		id: viewComponent
		SelectedChatView {
			width: 900
			height: 650
		}
	}
	Component {
		id: fixtureComponent
		ChatRoomFixture {}
	}
	Component {
		id: fakeCallComponent
		FakeCall {}
	}
	Component {
		id: fakeChatComponent
		QtObject {
			property QtObject core: QtObject {
				property string title: "<img src=x>"
				property string peerAddress: "sip:x@example.org"
				property bool isReadOnly: false
				property bool isGroupChat: true
				property string sendingText: ""
				property var participants: []
			}
		}
	}
	// The hosting window: it records the toasts and the confirmations, which it answers with
	// `confirming`.
	Window {
		id: mainWindow
		property var toasts: []
		property var confirmations: []
		property bool confirming: true
		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([String(title) + "|" + String(description)])
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations = confirmations.concat([String(text)])
			callback(confirming)
		}
	}
	SignalSpy {
		id: findSpy
		signalName: "findIndexWithFilter"
	}
	SignalSpy {
		id: composeSpy
		signalName: "lCompose"
	}
	SignalSpy {
		id: readSpy
		signalName: "lMarkAsRead"
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
	}
	function cleanup() {
		TestProbe.setMainWindow(null)
		if (TestProbe.callees().length > 0)
			TestProbe.clearTelephony()
		TestProbe.clearChats()
		TestProbe.clearGroupMembers()
		mainWindow.toasts = []
		mainWindow.confirmations = []
	}
	function newPeer() {
		return "sip:view" + (++peers) + "@example.org"
	}
	// A group room of the user with two members of their own; {view, subject, members}.
	function groupView() {
		++peers
		const subject = "Group " + peers
		const members = ["sip:alice" + peers + "@example.org", "sip:bob" + peers + "@example.org"]
		const made = createTemporaryObject(viewComponent, testCase, { chat: TestProbe.groupChatWith(subject, members) })
		verify(made.chat, "the group room is made")
		tryVerify(() => !made.messagesLoading, TestProbe.waitLimit(5000))
		return { view: made, subject: subject, members: members }
	}
	// The delegate of the list's message with that text; null while it has none.
	function messageRow(v, text) {
		const messages = list(v)
		for (let i = 0; i < messages.count; ++i) {
			const item = messages.itemAtIndex(i)
			if (item && item.chatMessage && item.chatMessage.core && item.chatMessage.core.text === text)
				return item
		}
		return null
	}
	function view(peer) {
		const made = createTemporaryObject(viewComponent, testCase, { chat: TestProbe.chatWith(peer) })
		tryVerify(() => !made.messagesLoading, TestProbe.waitLimit(5000))
		return made
	}
	function history(peer) {
		const fixture = createTemporaryObject(fixtureComponent, testCase)
		fixture.open(peer)
		return fixture
	}
	function list(v) {
		return findChild(v, "chatMessagesListView")
	}
	function composer(v) {
		return findChild(v, "messageSender")
	}
	function shown(v, name) {
		const item = findChild(v, name)
		return !!item && item.visible
	}

	function test_headerButtons() {
		const v = view(newPeer())
		tryVerify(() => shown(v, "callButton"), TestProbe.waitLimit(5000), "the room is made")
		verify(shown(v, "videoCallButton"))
		verify(shown(v, "detailsPanelButton"))
		verify(shown(v, "searchInHistoryButton"))
		v.call = createTemporaryObject(fakeCallComponent, testCase)
		// The calls window shows the header column in its own header.
		v.callHeaderContent.parent = testCase
		verify(!findChild(v, "splitPanel").header.visible)
		verify(!shown(v, "callButton"))
		verify(!shown(v, "videoCallButton"))
		verify(!shown(v, "detailsPanelButton"))
		verify(shown(v, "searchInHistoryButton"))
	}

	function test_searchSteps() {
		const peer = newPeer()
		TestProbe.scriptHistory(peer, "note", 3, 0)
		const v = view(peer)
		const messages = list(v)
		findSpy.target = messages
		findSpy.clear()
		v.forceActiveFocus()
		keyClick(Qt.Key_F, Qt.ControlModifier)
		const bar = findChild(v, "searchBarLayout")
		verify(bar.visible)
		const field = findChild(v, "chatMessagesSearchBar")
		field.textField.text = "note"
		field.textField.forceActiveFocus()
		keyClick(Qt.Key_Return)
		compare(messages.filterText, "note")
		compare(findSpy.count, 0, "the first Enter applies the text")
		keyClick(Qt.Key_Return)
		keyClick(Qt.Key_Return, Qt.ShiftModifier)
		compare(findSpy.count, 2)
		compare(findSpy.signalArguments[0][0], true)
		compare(findSpy.signalArguments[1][0], false)
		keyClick(Qt.Key_Escape)
		verify(!bar.visible)
		compare(messages.filterText, "")
		compare(field.text, "")
	}

	// Reply, edit and forward end each other; the reactions request keeps the reply's target.
	function test_replyEditForward() {
		const peer = newPeer()
		TestProbe.peerSends(peer, "first")
		TestProbe.peerSends(peer, "second")
		const v = view(peer)
		const fixture = history(peer)
		tryVerify(() => fixture.history.count === 2, TestProbe.waitLimit(5000))
		const second = fixture.message(0)
		const first = fixture.message(1)
		list(v).replyToMessageRequested(first)
		verify(v.replyingToMessage)
		list(v).showReactionsForMessageRequested(second)
		compare(v.chatMessage, second)
		compare(v.replyEditMessage, first, "the reply still answers the first message")
		verify(v.replyingToMessage)
		list(v).editMessageRequested(second)
		verify(v.editingMessage)
		verify(!v.replyingToMessage)
		compare(composer(v).text, "second")
		list(v).forwardMessageRequested(first)
		verify(!v.editingMessage)
		list(v).replyToMessageRequested(first)
		list(v).forwardMessageRequested(second)
		verify(v.replyingToMessage, "a forward does not end a reply")
		compare(v.replyEditMessage, first)
	}

	function test_sending_data() {
		return [
			{ tag: "text", mode: "", files: false },
			{ tag: "text and a file", mode: "", files: true },
			{ tag: "reply", mode: "reply", files: false },
			{ tag: "reply with a file", mode: "reply", files: true },
			{ tag: "edit", mode: "edit", files: false }
		]
	}
	function test_sending(data) {
		const peer = newPeer()
		if (data.mode === "edit")
			TestProbe.sendOwnMessage(peer, { text: "before" })
		else
			TestProbe.peerSends(peer, "question")
		const v = view(peer)
		const before = history(peer)
		tryVerify(() => before.history.count === 1, TestProbe.waitLimit(5000))
		const target = before.message(0)
		if (data.mode === "reply")
			list(v).replyToMessageRequested(target)
		else if (data.mode === "edit")
			list(v).editMessageRequested(target)
		if (data.files) {
			v.contents.addFiles([TestProbe.writeMediaFile("sent/doc" + peers + ".txt", "bytes", "doc")])
			tryCompare(v.contents, "count", 1, TestProbe.waitLimit(5000))
		}
		composer(v).text = "answer"
		composer(v).sendMessage()
		verify(!v.replyingToMessage && !v.editingMessage)
		compare(v.contents.count, 0)
		const after = history(peer)
		if (data.mode === "edit") {
			tryVerify(() => after.history.count === 1 && after.message(0).core.text === "answer", TestProbe.waitLimit(5000))
			verify(after.message(0).core.isEdited)
		} else {
			tryVerify(() => after.history.count >= 2, TestProbe.waitLimit(5000))
			const sent = after.message(0)
			compare(sent.core.isReply, data.mode === "reply")
			compare(sent.core.hasFileContent, data.files)
		}
	}

	function test_emptyEditSendsNothing() {
		const peer = newPeer()
		TestProbe.sendOwnMessage(peer, { text: "keep me" })
		const v = view(peer)
		const fixture = history(peer)
		tryVerify(() => fixture.history.count === 1, TestProbe.waitLimit(5000))
		list(v).editMessageRequested(fixture.message(0))
		composer(v).text = "   "
		composer(v).sendMessage()
		verify(v.editingMessage, "the edit stays open")
		wait(200)
		const after = history(peer)
		tryVerify(() => after.history.count === 1, TestProbe.waitLimit(5000))
		compare(after.message(0).core.text, "keep me")
	}

	function test_closeButton_data() {
		return [
			{ tag: "reply keeps the text", mode: "reply", text: "draft" },
			{ tag: "edit clears the text", mode: "edit", text: "" }
		]
	}
	function test_closeButton(data) {
		const peer = newPeer()
		TestProbe.sendOwnMessage(peer, { text: "mine" })
		const v = view(peer)
		const fixture = history(peer)
		tryVerify(() => fixture.history.count === 1, TestProbe.waitLimit(5000))
		if (data.mode === "reply")
			list(v).replyToMessageRequested(fixture.message(0))
		else
			list(v).editMessageRequested(fixture.message(0))
		composer(v).text = "draft"
		mouseClick(findChild(findChild(v, "selectedFilesArea"), "closeButton"))
		verify(!v.replyingToMessage && !v.editingMessage)
		compare(composer(v).text, data.text)
		compare(v.chat.core.sendingText, data.text)
	}

	// Drafts follow the conversation; a restored draft tells the peer nothing, typing does.
	function test_draftsAndComposing() {
		const peerA = newPeer()
		const peerB = newPeer()
		const chatA = TestProbe.chatWith(peerA)
		const chatB = TestProbe.chatWith(peerB)
		const v = createTemporaryObject(viewComponent, testCase, { chat: chatA })
		composer(v).text = "for A"
		v.chat = chatB
		compare(composer(v).text, "")
		composeSpy.target = chatA.core
		composeSpy.clear()
		v.chat = chatA
		compare(composer(v).text, "for A")
		compare(composeSpy.count, 0, "a restored draft sends no composing notice")
		const field = composer(v).textArea
		field.forceActiveFocus()
		field.cursorPosition = field.text.length
		keyClick("!")
		compare(composeSpy.count, 1)
	}

	function test_filesStayAcrossConversations() {
		const v = view(newPeer())
		v.contents.addFiles([TestProbe.writeMediaFile("stay/a.txt", "bytes", "a")])
		tryCompare(v.contents, "count", 1, TestProbe.waitLimit(5000))
		v.chat = TestProbe.chatWith(newPeer())
		compare(v.contents.count, 1)
		// The bar is laid out again for the new conversation: waited for, not read at once.
		tryVerify(() => shown(v, "selectedFilesArea"), TestProbe.waitLimit(5000))
	}

	// The list takes local paths; the composer turns the URLs of its dialog and of a drop into
	// paths first. A URL handed to the list straight names no file there and is refused as missing.
	function test_pictureFromTheComposer() {
		TestProbe.setMainWindow(mainWindow)
		mainWindow.toasts = []
		const v = view(newPeer())
		const url = TestProbe.writePicture("board.png", "teal", 160, 120)
		v.contents.addFiles([url])
		tryCompare(mainWindow.toasts, "length", 1, TestProbe.waitLimit(5000))
		compare(mainWindow.toasts[0], "Error adding file|File was not found: " + String(url))
		compare(v.contents.count, 0)
		findChild(v, "messageSender")._emitFiles([url])
		tryCompare(v.contents, "count", 1, TestProbe.waitLimit(5000))
		const tile = v.contents.getChatMessageContentAtIndex(0)
		compare(tile.core.name, "board.png")
		verify(UtilsCpp.isImage(tile.core.filePath), tile.core.filePath)
		tryVerify(() => shown(v, "thumbnailImage"), TestProbe.waitLimit(5000), "the picture shows as a thumbnail")
		compare(mainWindow.toasts.length, 1)
	}

	function test_groupCallInviteesExcludeTheUser() {
		const peer = newPeer()
		const v = view(peer)
		const addresses = v.groupCallAddresses()
		verify(addresses.every(address => address.indexOf("sip:me@") < 0), JSON.stringify(addresses))
	}

	function test_subjectStaysText() {
		const v = createTemporaryObject(viewComponent, testCase, { chat: createTemporaryObject(fakeChatComponent, testCase) })
		const title = findChild(v, "title")
		verify(title.text.indexOf("&lt;img") >= 0, title.text)
		verify(title.text.indexOf("<img") < 0, title.text)
	}

	// What a group room and a room left read only show: no video call in a group, no call and
	// no composer nor split handle once nothing can be sent.
	function test_roomKinds_data() {
		return [
			{ tag: "one-to-one", group: false, left: false, call: true, video: true },
			{ tag: "group", group: true, left: false, call: true, video: false },
			{ tag: "group left", group: true, left: true, call: false, video: false }
		]
	}
	function test_roomKinds(data) {
		let v
		if (data.group) {
			const group = groupView()
			v = group.view
			if (data.left)
				TestProbe.leaveGroupChat(group.subject)
		} else {
			v = view(newPeer())
		}
		tryVerify(() => v.chatCore.isGroupChat === data.group && v.chatCore.isReadOnly === data.left, TestProbe.waitLimit(5000))
		tryCompare(findChild(v, "callButton"), "visible", data.call, TestProbe.waitLimit(5000))
		compare(shown(v, "videoCallButton"), data.video)
		verify(shown(v, "searchInHistoryButton"))
		verify(shown(v, "detailsPanelButton"))
		compare(composer(v).visible, !data.left)
		tryCompare(findChild(v, "splitHandle"), "visible", !data.left, TestProbe.waitLimit(5000))
		// The history pane takes the whole split when the composer is gone.
		const historyPane = list(v).parent.parent
		const split = findChild(v, "splitView")
		if (data.left)
			tryCompare(historyPane, "height", split.height, TestProbe.waitLimit(5000))
		else
			verify(historyPane.height < split.height - composer(v).height + 1, historyPane.height + " of " + split.height)
	}

	// The call button of a group asks first, then calls the other members only.
	function test_groupCall_data() {
		return [
			{ tag: "confirmed", confirming: true },
			{ tag: "cancelled", confirming: false }
		]
	}
	function test_groupCall(data) {
		mainWindow.confirming = data.confirming
		const group = groupView()
		const button = findChild(group.view, "callButton")
		tryVerify(() => button.visible, TestProbe.waitLimit(5000))
		mouseClick(button)
		compare(mainWindow.confirmations, ["Start a group call ?"])
		if (data.confirming) {
			tryVerify(() => TestProbe.callees().length === 2, TestProbe.waitLimit(5000), JSON.stringify(TestProbe.callees()))
			compare(TestProbe.callees().sort(), group.members.slice().sort())
		} else {
			wait(200)
			compare(TestProbe.callees().length, 0)
		}
	}

	// In a group the first of a run of one member's messages carries the sender's name; every
	// received message has the sender's avatar; the user's own have neither.
	function test_groupSenders() {
		const group = groupView()
		const v = group.view
		TestProbe.memberSends(group.subject, group.members[0], "a1")
		TestProbe.memberSends(group.subject, group.members[0], "a2")
		TestProbe.memberSends(group.subject, group.members[1], "b1")
		tryVerify(() => !!messageRow(v, "a1") && !!messageRow(v, "a2") && !!messageRow(v, "b1"), TestProbe.waitLimit(5000))
		composer(v).text = "mine"
		composer(v).sendMessage()
		tryVerify(() => !!messageRow(v, "mine"), TestProbe.waitLimit(5000))
		const expected = [
			{ text: "a1", sender: true, avatar: true },
			{ text: "a2", sender: false, avatar: true },
			{ text: "b1", sender: true, avatar: true },
			{ text: "mine", sender: false, avatar: false }
		]
		for (const row of expected) {
			const item = messageRow(v, row.text)
			compare(findChild(item, "senderLine").visible, row.sender, row.text + " sender line")
			compare(findChild(item, "avatar").visible, row.avatar, row.text + " avatar")
		}
		const aliceName = findChild(messageRow(v, "a1"), "senderLine").text
		verify(aliceName.toLowerCase().indexOf("alice") >= 0, aliceName)
		verify(findChild(messageRow(v, "b1"), "senderLine").text.toLowerCase().indexOf("bob") >= 0)
	}

	// "@" opens the participants, the user included; a click on a member adds its user name and a
	// space, puts the cursor at the end and closes the list.
	function test_mentionClick() {
		const group = groupView()
		const v = group.view
		const popup = findChild(v, "participantListPopup")
		const sender = composer(v)
		verify(!popup.visible)
		sender.text = "hi @"
		verify(popup.visible)
		const participants = findChild(v, "participantInfoList")
		tryCompare(participants, "count", 3, TestProbe.waitLimit(5000))
		tryVerify(() => popup.height > 0, TestProbe.waitLimit(5000))
		verify(popup.height <= Utils.getSizeWithScreenRatio(200), popup.height)
		// The rows below the first are laid out with the frame that follows the popup's growth.
		waitForRendering(popup, TestProbe.waitLimit(5000))
		let row = null
		for (let i = 0; i < participants.count; ++i) {
			const candidate = findChild(participants, "participantInfoRow" + i)
			if (candidate && candidate.participantCore && candidate.participantCore.sipAddress === group.members[1])
				row = candidate
		}
		verify(row, "a row for the member")
		const user = row.participantCore.username
		compare(user, group.members[1].substring(4, group.members[1].indexOf("@")))
		mouseClick(findChild(row, "rowArea"))
		compare(sender.text, "hi @" + user + " ")
		compare(sender.textArea.cursorPosition, sender.text.length)
		verify(!popup.visible)
		compare(v.lastChar, " ")
	}

	// Dragging the handle up gives the composer the height the user chose, which short text
	// keeps; sending with Return gives the composer back to its text.
	function test_splitHandleResizes() {
		const v = view(newPeer())
		const handle = findChild(v, "splitHandle")
		const sender = composer(v)
		tryVerify(() => handle.visible && handle.height > 0, TestProbe.waitLimit(5000))
		verify(!sender.textAreaHeightSetByUser)
		const before = sender.height
		mousePress(handle, handle.width / 2, handle.height / 2)
		mouseMove(handle, handle.width / 2, handle.height / 2 - 60, -1, Qt.LeftButton)
		mouseMove(handle, handle.width / 2, handle.height / 2 - 120, -1, Qt.LeftButton)
		mouseRelease(handle, handle.width / 2, handle.height / 2 - 120)
		verify(sender.textAreaHeightSetByUser)
		tryVerify(() => sender.height > before + 60, TestProbe.waitLimit(3000), sender.height + " after " + before)
		const chosen = sender.height
		sender.textArea.forceActiveFocus()
		keyClick("a")
		compare(sender.height, chosen, "short text keeps the chosen height")
		keyClick(Qt.Key_Return)
		verify(!sender.textAreaHeightSetByUser)
	}

	// The strip takes twelve files at most, and no file over 500 MiB; each refusal is told.
	function test_attachmentLimits() {
		TestProbe.setMainWindow(mainWindow)
		const v = view(newPeer())
		const sender = composer(v)
		const strip = findChild(v, "selectedFiles")
		const paths = []
		for (let i = 0; i < 13; ++i)
			paths.push(TestProbe.writeMediaFile("limits" + peers + "/f" + i + ".txt", "text", "f" + i))
		sender.dropped(paths)
		tryCompare(strip, "count", 12, TestProbe.waitLimit(5000))
		tryCompare(mainWindow.toasts, "length", 1, TestProbe.waitLimit(5000))
		compare(mainWindow.toasts[0], "Error adding file|You can send 12 files maximum at a time. 1 file was ignored")
		compare(v.contents.getChatMessageContentAtIndex(11).core.name, "f11.txt")
		// A tile's remove button takes only its file.
		const first = v.contents.getChatMessageContentAtIndex(0).core.name
		tryVerify(() => !!findChild(strip, "removeFileButton"), TestProbe.waitLimit(5000))
		mouseClick(findChild(strip.itemAtIndex(0), "removeFileButton"))
		tryCompare(v.contents, "count", 11, TestProbe.waitLimit(5000))
		verify(v.contents.getChatMessageContentAtIndex(0).core.name !== first)
		v.contents.clear()
		mainWindow.toasts = []
		const limit = TestProbe.writeSizedFile("limits" + peers + "/limit.txt", 524288000)
		const over = TestProbe.writeSizedFile("limits" + peers + "/over.txt", 524288001)
		verify(limit !== "" && over !== "")
		sender.dropped([limit, over])
		tryCompare(strip, "count", 1, TestProbe.waitLimit(5000))
		compare(v.contents.getChatMessageContentAtIndex(0).core.name, "limit.txt")
		tryCompare(mainWindow.toasts, "length", 1, TestProbe.waitLimit(5000))
		compare(mainWindow.toasts[0],
			"Error adding file|1 files were ignored cause they exceed the maximum size. (Size limit=524288000)")
	}

	// Focusing the view marks the conversation read while its newest message is wholly shown at
	// the bottom, not while the user reads further up.
	function test_focusMarksRead_data() {
		return [
			{ tag: "newest message shown", scrolled: false, marked: true },
			{ tag: "scrolled up", scrolled: true, marked: false }
		]
	}
	function test_focusMarksRead(data) {
		const peer = newPeer()
		TestProbe.scriptHistory(peer, "note", 30, 0)
		const v = view(peer)
		const messages = list(v)
		tryVerify(() => messages.count >= 20, TestProbe.waitLimit(5000))
		if (data.scrolled)
			messages.positionViewAtIndex(12, ListView.Center)
		else
			messages.positionViewAtIndex(0, ListView.Beginning)
		tryCompare(messages, "lastItemVisible", !data.scrolled, TestProbe.waitLimit(3000))
		testCase.forceActiveFocus()
		verify(!v.activeFocus)
		wait(300)
		readSpy.target = v.chat.core
		readSpy.clear()
		v.forceActiveFocus()
		wait(100)
		compare(readSpy.count > 0, data.marked)
	}

	// Regression: a header narrower than its two groups kept them side by side, the buttons
	// running past its edge; once wide enough they share one line again.
	function test_headerStacksWhenNarrow_data() {
		return [
			{ tag: "wide", width: 900, stacked: false },
			{ tag: "narrow", width: 330, stacked: true }
		]
	}
	function test_headerStacksWhenNarrow(data) {
		// A name longer than a narrow header leaves beside its buttons.
		const v = view("sip:frederica.montgomery-whitfield" + (++peers) + "@example.org")
		tryVerify(() => shown(v, "callButton"), TestProbe.waitLimit(5000), "the room is made")
		v.width = data.width
		const header = findChild(v, "chatHeader")
		const infos = findChild(v, "headerInfos")
		const buttons = findChild(v, "headerActionButtons")
		waitForRendering(v, TestProbe.waitLimit(5000))
		const infosAt = infos.mapToItem(header, 0, 0)
		const buttonsAt = buttons.mapToItem(header, 0, 0)
		verify(buttonsAt.x + buttons.width <= header.width + 0.5, "the buttons stay inside the header")
		if (data.stacked) {
			verify(buttonsAt.y >= infosAt.y + infos.height, "the buttons go under the information")
		} else {
			verify(buttonsAt.x >= infosAt.x + infos.width, "the buttons sit beside the information")
			verify(buttonsAt.y < infosAt.y + infos.height)
		}
	}
}
