import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest

// The conversation list over real rooms of the runner's core: the selection across filtering,
// removals and requests, the menu per room state with its confirmations, and what a row shows.
TestCase {
	id: testCase
	name: "ChatListView"
	when: windowShown
	visible: true
	width: 500
	height: 600

	property int peers: 0

	// Makes the application's account list, which gives AppCpp its current account.
	AccountProxy {}

	// The window the rows find by its id: it answers every confirmation with `answer`.
	Item {
		id: mainWindow
		property int answer: 1
		property var asked: []
		function showConfirmationLambdaPopup(title, text, details, callback) {
			asked = asked.concat([String(title)])
			callback(answer)
		}
	}
	Component {
		id: listComponent
		ChatListView {
			width: 480
			height: 560
		}
	}
	SignalSpy {
		id: clickSpy
		signalName: "chatClicked"
	}
	SignalSpy {
		id: requestSpy
	}
	SignalSpy {
		id: resetSpy
		signalName: "modelReset"
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
	}
	function cleanup() {
		TestProbe.stopMessageCapture()
		TestProbe.clearChats()
		mainWindow.answer = 1
		mainWindow.asked = []
		clickSpy.clear()
		requestSpy.clear()
		requestSpy.target = null
		resetSpy.target = null
	}
	function newPeer(name) {
		return "sip:" + name + (++peers) + "@example.org"
	}
	// A list over rooms with the peers, each of which has said something (oldest first).
	function listWith(names, text) {
		const addresses = names.map(name => newPeer(name))
		for (const address of addresses) {
			TestProbe.chatWith(address)
			TestProbe.peerSends(address, text || "hello from " + address)
			wait(5)
		}
		const view = createTemporaryObject(listComponent, testCase)
		// The list loads twice as it is made (its own reload and the one its proxy asks for),
		// each time with new mirrors: the rows are read once both are done.
		resetSpy.clear()
		resetSpy.target = view.chatProxy
		tryVerify(() => resetSpy.count >= 2 && view.count === names.length && !view.loading, TestProbe.waitLimit(5000))
		return view
	}
	function rowOf(view, index) {
		view.positionViewAtIndex(index, ListView.Contain)
		return findChild(view, "chatRow" + index)
	}
	function titleAt(view, index) {
		const chat = view.chatProxy.getAt(index)
		return chat ? chat.core.title : ""
	}

	function test_selection() {
		const view = listWith(["ann", "bob", "carl"])
		clickSpy.target = view
		compare(view.currentIndex, -1)
		compare(view.currentChatGui, null)

		// A click selects its row and is reported once.
		TestProbe.startMessageCapture()
		mouseClick(rowOf(view, 1))
		const clickLines = TestProbe.capturedMessages()
		TestProbe.stopMessageCapture()
		compare(clickSpy.count, 1)
		compare(view.currentIndex, 1)
		const picked = view.chatProxy.getAt(1)
		compare(view.currentChatGui.core.identifier, picked.core.identifier)
		// Guards the conversation's title (a name) written to the log on a click.
		verify(picked.core.title.length > 0)
		for (const line of clickLines)
			verify(line.indexOf(picked.core.title) < 0, line)

		// A filter that keeps the chat keeps it selected; one that drops it clears the selection.
		const title = picked.core.title
		view.chatProxy.filterText = title
		tryVerify(() => !view.makingResearch, TestProbe.waitLimit(5000))
		tryCompare(view, "count", 1, TestProbe.waitLimit(5000))
		verify(view.currentChatGui !== null)
		compare(view.currentChatGui.core.identifier, picked.core.identifier)
		view.chatProxy.filterText = "nobody-matches-this"
		tryVerify(() => !view.makingResearch && view.count === 0, TestProbe.waitLimit(5000))
		compare(view.currentChatGui, null)
		compare(view.currentIndex, -1)
		view.chatProxy.filterText = ""
		tryVerify(() => !view.makingResearch && view.count === 3, TestProbe.waitLimit(5000))
		compare(view.currentChatGui, null)

		// Writing chatToSelect selects the chat and is cleared at once.
		view.chatToSelect = view.chatProxy.getAt(2)
		compare(view.chatToSelect, null)
		compare(view.currentIndex, 2)
		compare(view.currentChatGui.core.identifier, view.chatProxy.getAt(2).core.identifier)
	}

	// The removal of the selected row makes the chat that moves into its index current.
	function test_removalOfSelectedRow() {
		const view = listWith(["ann", "bob", "carl"])
		view.selectChat(view.chatProxy.getAt(0))
		const next = view.chatProxy.getAt(1).core.identifier
		requestSpy.target = view.currentChatGui.core
		requestSpy.signalName = "lDelete"
		view.currentChatGui.core.lDelete()
		tryCompare(view, "count", 2, TestProbe.waitLimit(5000))
		compare(view.currentIndex, 0)
		verify(view.currentChatGui !== null)
		compare(view.currentChatGui.core.identifier, next)
	}

	// Another chat's row going keeps the current chat current where it now sits.
	function test_removalOfAnotherRow() {
		const view = listWith(["ann", "bob", "carl"])
		view.selectChat(view.chatProxy.getAt(1))
		const kept = view.currentChatGui.core.identifier
		view.chatProxy.getAt(0).core.lDelete()
		tryCompare(view, "count", 2, TestProbe.waitLimit(5000))
		compare(view.currentIndex, 0)
		compare(view.currentChatGui.core.identifier, kept)
	}

	// News in a chat move it to the top: it stays current, under the same handle while its
	// mirror stays.
	function test_reSortKeepsTheSelection() {
		const view = listWith(["ann", "bob", "carl"])
		const now = Date.now()
		const chats = [0, 1, 2].map(i => view.chatProxy.getAt(i))
		chats.forEach((chat, i) => chat.core.lastUpdatedTime = new Date(now - (i + 1) * 60000))
		const moving = chats[2]
		tryVerify(() => view.chatProxy.findChatIndex(moving) === 2, TestProbe.waitLimit(5000))
		mouseClick(rowOf(view, 2))
		const selected = view.currentChatGui
		compare(selected.core.identifier, moving.core.identifier)
		moving.core.lastUpdatedTime = new Date(now)
		tryCompare(view, "currentIndex", 0, TestProbe.waitLimit(5000))
		compare(view.chatProxy.getAt(0).core.identifier, moving.core.identifier)
		compare(view.currentChatGui, selected)
	}

	// The open lock shows for a chat without encryption only where the account could encrypt:
	// with a key server and a conference factory.
	function test_unencryptedIcon_data() {
		return [
			{ tag: "neither", lime: "", factory: "", shown: false },
			{ tag: "key server only", lime: "https://lime.example.org", factory: "", shown: false },
			{ tag: "factory only", lime: "", factory: "sip:factory@conference.example.org", shown: false },
			{ tag: "both", lime: "https://lime.example.org", factory: "sip:factory@conference.example.org", shown: true }
		]
	}
	function test_unencryptedIcon(data) {
		const view = listWith(["ann"])
		tryVerify(() => !!AppCpp.currentAccount, TestProbe.waitLimit(5000))
		const account = AppCpp.currentAccount.core
		account.limeServerUrl = data.lime
		account.conferenceFactoryAddress = data.factory
		const icon = findChild(rowOf(view, 0), "unencryptedIcon")
		compare(view.chatProxy.getAt(0).core.isEncrypted, false)
		compare(icon.visible, data.shown)
		account.undo()
	}

	// A chat the list lacks (filtered out here) is added and selected when asked for.
	function test_chatToSelectAddsMissingChat() {
		const view = listWith(["ann", "bob"])
		const missing = view.chatProxy.getAt(0)
		const other = view.chatProxy.getAt(1)
		view.chatProxy.filterText = other.core.title
		tryVerify(() => !view.makingResearch && view.count === 1, TestProbe.waitLimit(5000))
		view.chatToSelect = missing
		verify(view.chatProxy.findChatIndex(missing) >= 0)
		verify(view.currentChatGui !== null)
		compare(view.currentChatGui.core.identifier, missing.core.identifier)
	}

	function test_menuPerState_data() {
		return [
			{ tag: "unread, confirmed", answer: 1, deleteRequests: 1 },
			{ tag: "unread, cancelled", answer: 0, deleteRequests: 0 }
		]
	}
	function test_menuPerState(data) {
		const view = listWith(["ann"])
		const chat = view.chatProxy.getAt(0).core
		tryVerify(() => chat.unreadMessagesCount > 0, TestProbe.waitLimit(5000))
		const row = rowOf(view, 0)
		mouseMove(row)
		const button = findChild(row, "chatMenuButton")
		tryVerify(() => button.visible, TestProbe.waitLimit(5000))
		button.open()
		const markAsRead = findChild(button.popup.contentItem, "markAsReadEntry")
		const leave = findChild(button.popup.contentItem, "leaveEntry")
		const remove = findChild(button.popup.contentItem, "deleteEntry")
		verify(markAsRead.visible)
		verify(!leave.visible, "a one-to-one chat cannot be left")
		verify(remove.visible)

		mainWindow.answer = data.answer
		requestSpy.target = chat
		requestSpy.signalName = "lDelete"
		remove.clicked()
		compare(mainWindow.asked, ["Delete the conversation ?"])
		compare(requestSpy.count, data.deleteRequests)
		compare(button.popup.opened, data.answer === 0)
	}

	function test_markAsReadEntry() {
		const view = listWith(["ann"])
		const chat = view.chatProxy.getAt(0).core
		tryVerify(() => chat.unreadMessagesCount > 0, TestProbe.waitLimit(5000))
		requestSpy.target = chat
		requestSpy.signalName = "lMarkAsRead"
		const button = findChild(rowOf(view, 0), "chatMenuButton")
		button.open()
		findChild(button.popup.contentItem, "markAsReadEntry").clicked()
		compare(requestSpy.count, 1)
		view.markAllAsRead()
		compare(requestSpy.count, 2)
	}

	// A peer's markup is shown as it stands; bold title and preview while something is unread.
	function test_rowContent() {
		const view = listWith(["ann"], "<img src=http://127.0.0.1:1/x>hi")
		const chat = view.chatProxy.getAt(0).core
		tryCompare(chat, "lastMessageText", "<img src=http://127.0.0.1:1/x>hi", TestProbe.waitLimit(5000))
		const row = rowOf(view, 0)
		const preview = findChild(row, "chatPreview")
		compare(preview.textFormat, Text.PlainText)
		compare(preview.text, "<img src=http://127.0.0.1:1/x>hi")
		compare(findChild(row, "chatTitle").font.weight, Typography.p2.weight)

		const badge = findChild(row, "unreadBadge")
		verify(badge.visible)
		verify(!badge.activeFocusOnTab)

		chat.sendingText = "hi"
		let composing = findChild(row, "chatComposing")
		tryVerify(() => composing.visible, TestProbe.waitLimit(5000))
		verify(!preview.visible)
		compare(composing.text, "Draft : hi")
		verify(composing.font.italic)
		TestProbe.peerTyping(chat.peerAddress, true)
		// Typing may rebuild the list with new mirrors (without the draft): read the row anew.
		tryVerify(() => !view.loading && view.chatProxy.getAt(0).core.composingName.length > 0, TestProbe.waitLimit(5000))
		const typed = view.chatProxy.getAt(0).core
		typed.sendingText = "hi"
		composing = findChild(rowOf(view, 0), "chatComposing")
		compare(composing.text, typed.composingName + " is writing…")
		verify(composing.font.italic, "a draft under the composing line keeps it in italics")
		TestProbe.peerTyping(chat.peerAddress, false)
		chat.sendingText = ""
	}

	// A room's title is text someone chose: a "%2" in it is read out as it is, not filled with the
	// unread count.
	function test_spokenNameKeepsTheTitle_data() {
		return [
			{ tag: "plain", subject: "Team", spoken: "Team chat : 1 unread messages" },
			{ tag: "a placeholder", subject: "Team %2", spoken: "Team %2 chat : 1 unread messages" },
			{ tag: "two", subject: "%1%2", spoken: "%1%2 chat : 1 unread messages" }
		]
	}
	function test_spokenNameKeepsTheTitle(data) {
		const member = newPeer("dan")
		TestProbe.groupChatWith(data.subject, [member])
		TestProbe.memberSends(data.subject, member, "hi")
		const view = createTemporaryObject(listComponent, testCase)
		tryVerify(() => view.count === 1 && !view.loading && view.chatProxy.getAt(0).core.unreadMessagesCount === 1,
			TestProbe.waitLimit(5000))
		tryVerify(() => {
			const area = findChild(rowOf(view, 0), "rowArea")
			return !!area && area.Accessible.name === data.spoken
		}, TestProbe.waitLimit(5000), findChild(rowOf(view, 0), "rowArea").Accessible.name)
	}

	function test_dateText_data() {
		const now = new Date()
		const today = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 14, 5)
		const yesterday = new Date(today.getTime())
		yesterday.setDate(today.getDate() - 1)
		const rows = [
			{ tag: "today", time: today, text: "14:05" },
			{ tag: "yesterday", time: yesterday, text: "Yesterday | 14:05" },
			{ tag: "another year", time: new Date(2023, 2, 3, 9, 30), text: "03/03/23 | 09:30" },
			{ tag: "invalid", time: new Date(NaN), text: "" }
		]
		// Early in January the third of March lies ahead; it is still this year.
		const march = new Date(now.getFullYear(), 2, 3, 9, 30)
		if (march.toDateString() !== yesterday.toDateString() && march.toDateString() !== today.toDateString())
			rows.push({ tag: "this year", time: march, text: "03/03 | 09:30" })
		return rows
	}
	function test_dateText(data) {
		const view = createTemporaryObject(listComponent, testCase)
		compare(view.dateText(data.time), data.text)
	}

	// With no rows, focus leaves the selection empty; with rows, the first becomes current.
	function test_focusSelectsFirstRow() {
		const view = listWith(["ann", "bob"])
		view.forceActiveFocus()
		compare(view.currentIndex, 0)
	}
}
