import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp

// The chats page over rooms of the runner's core with simulated peers: the placeholder rule, the
// selection and AppCpp.currentChat, the one-to-one opening (a real room, or a fake holder whose
// room state the test drives), the group checks, a group created and one given up on.
TestCase {
	id: testCase

	name: "ChatPage"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	// The window the page reaches by its id (and UtilsCpp as the main window): it records the
	// toasts and the loading popup.
	Window {
		id: mainWindow

		property var toasts: []
		property bool loading: false
		property string loadingText: ""
		property bool loadingCancellable: false
		property var loadingCallback: null

		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([String(description) + (isSuccess === false ? " (failure)" : "")])
		}
		function showLoadingPopup(text, cancelButtonVisible, callback) {
			loading = true
			loadingText = text
			loadingCancellable = !!cancelButtonVisible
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
		function showConfirmationLambdaPopup(title, text, details, callback) {
			callback(1)
		}
	}

	Component {
		id: pageComponent
		ChatPage {
			width: 1400
			height: 900
		}
	}
	// A holder as UtilsCpp returns it, and a room whose state the test sets and reports.
	Component {
		id: holderComponent
		QtObject {
			property var value: null
		}
	}
	Component {
		id: fakeChatComponent
		QtObject {
			property QtObject core: QtObject {
				property int state: KestrovaEnums.ChatRoomState.Instantiated
				property string identifier: "fake-room"
				property int deletions: 0
				signal chatRoomStateChanged
				function lDelete() {
					++deletions
				}
				function report(newState) {
					state = newState
					chatRoomStateChanged()
				}
			}
		}
	}

	property int peers: 0

	SignalSpy {
		id: resetSpy
		signalName: "modelReset"
	}

	function init() {
		Tovik7.reset()
		TestProbe.setCoreStarted(true)
		TestProbe.setMainWindow(mainWindow)
	}
	function cleanup() {
		resetSpy.target = null
		TestProbe.setMainWindow(null)
		TestProbe.clearChats()
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
		AppCpp.currentChat = null
		mainWindow.toasts = []
		mainWindow.loading = false
		mainWindow.loadingText = ""
		mainWindow.loadingCallback = null
	}

	function newPeer(name) {
		return "sip:" + name + (++peers) + "@example.org"
	}
	// The page over rooms with these peers, each of which has written (oldest first).
	function pageWith(names) {
		for (const name of names) {
			const address = newPeer(name)
			TestProbe.chatWith(address)
			TestProbe.peerSends(address, "hello from " + name)
			wait(5)
		}
		const page = createTemporaryObject(pageComponent, mainWindow.contentItem)
		// The list loads twice as it is made, each time with new mirrors.
		resetSpy.clear()
		resetSpy.target = page.chatListView.chatProxy
		tryVerify(() => resetSpy.count >= 2 && page.chatListView.count === names.length
				  && !page.chatListView.loading, TestProbe.waitLimit(5000))
		return page
	}
	function identifierOf(chat) {
		return chat && chat.core ? chat.core.identifier : ""
	}
	// The page's default account, registered, with the chat server that makes groups.
	function useConferenceFactory(page) {
		tryVerify(() => page.isRegistered, TestProbe.waitLimit(5000))
		const account = page.account.core
		account.conferenceFactoryAddress = "sip:factory@conference.example.org"
		account.save()
		tryCompare(account, "isSaved", true, TestProbe.waitLimit(5000))
	}

	function test_emptyPage() {
		const page = pageWith([])
		const list = page.listStackView.currentItem
		compare(list.objectName, "chatListItem")
		verify(page.showDefaultItem)
		verify(!list.searchBar.visible)
		compare(findChild(list, "chatListEmptyText").text, "No conversation in history")
		compare(page.emptyListText, "No conversation")
		compare(page.noItemButtonText, "New conversation")

		page.noItemButtonPressed()
		compare(page.listStackView.currentItem.objectName, "newChatItem")
		verify(!page.showDefaultItem, "not while the form is shown")
		compare(page.listStackView.currentItem.newChatForm.startGroupButtonText, "New group")
		verify(!page.listStackView.currentItem.newChatForm.startGroupButtonVisible, "no conference factory")
		findChild(page.listStackView.currentItem, "newChatBackButton").clicked()
		compare(page.listStackView.currentItem.objectName, "chatListItem")
		verify(page.showDefaultItem)
	}

	// A search that matches nothing keeps its bar and never shows the placeholder.
	function test_searchWithoutResult() {
		const page = pageWith(["ann"])
		const list = page.listStackView.currentItem
		verify(list.searchBar.visible)
		list.searchBar.text = "nobody-matches-this"
		tryVerify(() => page.chatListView.count === 0 && !page.chatListView.loading, TestProbe.waitLimit(5000))
		compare(findChild(list, "chatListEmptyText").text, "No result…")
		verify(list.searchBar.visible)
		verify(!page.showDefaultItem)
		list.searchBar.text = ""
		tryCompare(page.chatListView, "count", 1, TestProbe.waitLimit(5000))
	}

	function test_selectionFollowsTheList() {
		const page = pageWith(["ann", "bob"])
		const listView = page.chatListView
		compare(page.selectedChatGui, null)
		verify(!page.selectedChatView.visible)

		mouseClick(findChild(listView, "chatRow1"))
		verify(page.selectedChatGui !== null)
		compare(identifierOf(page.selectedChatGui), identifierOf(listView.chatProxy.getAt(1)))
		compare(page.selectedChatView.chat, page.selectedChatGui)
		verify(page.selectedChatView.visible)
		verify(!page.showDefaultItem)
		compare(AppCpp.currentChat, page.selectedChatGui)

		// Hidden, the page publishes no conversation; shown again, its own.
		page.visible = false
		compare(AppCpp.currentChat, null)
		page.visible = true
		compare(AppCpp.currentChat, page.selectedChatGui)

		// The form leaves no row marked current and the conversation shown.
		const selected = page.selectedChatGui
		page.goToNewChat()
		compare(page.listStackView.currentItem.objectName, "newChatItem")
		compare(listView.currentIndex, -1)
		compare(page.selectedChatGui, selected)

		// Another account: the view empties, the selection stays.
		AppCpp.defaultAccountChanged()
		compare(page.selectedChatView.chat, null)
		compare(page.selectedChatGui, selected)
	}

	// News in the shown conversation move it to the top: the page keeps it, and its view.
	function test_reSortKeepsTheConversation() {
		const page = pageWith(["ann", "bob"])
		const listView = page.chatListView
		const now = Date.now()
		const chats = [0, 1].map(i => listView.chatProxy.getAt(i))
		chats.forEach((chat, i) => chat.core.lastUpdatedTime = new Date(now - (i + 1) * 60000))
		tryVerify(() => listView.chatProxy.findChatIndex(chats[1]) === 1, TestProbe.waitLimit(5000))
		mouseClick(findChild(listView, "chatRow1"))
		const shown = page.selectedChatGui
		compare(identifierOf(shown), identifierOf(chats[1]))
		chats[1].core.lastUpdatedTime = new Date(now)
		tryCompare(listView, "currentIndex", 0, TestProbe.waitLimit(5000))
		compare(page.selectedChatGui, shown)
		compare(page.selectedChatView.chat, shown)
	}

	// A chosen contact opens its conversation, which the list adds and selects; choosing it
	// again asks the core again.
	function test_contactOpensItsConversation() {
		const page = pageWith(["ann"])
		page.goToNewChat()
		const form = page.listStackView.currentItem.newChatForm
		form.contactClicked(null)
		compare(page.remoteChatObj, null)
		const contact = { core: { defaultAddress: newPeer("dana") } }
		form.contactClicked(contact)
		const firstLookup = page.remoteChatObj
		verify(firstLookup !== null)
		tryVerify(() => !!page.selectedChatGui && page.selectedChatGui.core.peerAddress === contact.core.defaultAddress,
				  TestProbe.waitLimit(5000))
		compare(page.listStackView.currentItem.objectName, "chatListItem")
		compare(page.chatListView.count, 2)
		compare(identifierOf(page.chatListView.currentChatGui), identifierOf(page.selectedChatGui))

		page.goToNewChat()
		page.listStackView.currentItem.newChatForm.contactClicked(contact)
		verify(page.remoteChatObj !== firstLookup)
		tryVerify(() => !!page.remoteChat, TestProbe.waitLimit(5000))
		compare(identifierOf(page.remoteChat), identifierOf(page.selectedChatGui))
	}

	function test_oneToOneByState_data() {
		const S = KestrovaEnums.ChatRoomState
		return [
			{ tag: "pending, then created", reports: [S.CreationPending, S.Created], opened: true, toasts: [] },
			{ tag: "pending, then failed", reports: [S.CreationPending, S.CreationFailed], opened: false,
			  toasts: ["Chat room creation failed ! (failure)"] },
			{ tag: "failed at arrival", arrival: S.CreationFailed, reports: [], opened: false,
			  toasts: ["Chat room creation failed ! (failure)"] },
			{ tag: "pending, cancelled", reports: [S.CreationPending], cancel: true, later: S.Created,
			  opened: false, toasts: [] }
		]
	}
	function test_oneToOneByState(data) {
		const page = pageWith([])
		const holder = createTemporaryObject(holderComponent, testCase)
		const chat = createTemporaryObject(fakeChatComponent, testCase)
		if (data.arrival !== undefined)
			chat.core.state = data.arrival
		page.remoteChatObj = holder
		holder.value = chat
		for (const state of data.reports) {
			chat.core.report(state)
			if (state === KestrovaEnums.ChatRoomState.CreationPending) {
				verify(mainWindow.loading)
				compare(mainWindow.loadingText, "Chat room is being created...")
				verify(mainWindow.loadingCancellable, "a room that never reports does not hold the window")
			}
		}
		if (data.cancel) {
			mainWindow.cancelLoading()
			compare(page.remoteChatObj, null)
			chat.core.report(data.later)
		}
		verify(!mainWindow.loading)
		compare(page.selectedChatGui === chat, data.opened)
		tryCompare(mainWindow, "toasts", data.toasts, TestProbe.waitLimit(5000))
	}

	function test_groupChecks_data() {
		return [
			{ tag: "all missing", name: "", participants: [], registered: false, nameError: true,
			  toasts: ["Please select at least one participant (failure)", "You are not connected (failure)"] },
			{ tag: "no name", name: "", participants: ["sip:gus@example.org"], registered: true, nameError: true,
			  toasts: [] },
			{ tag: "no participant", name: "Team", participants: [], registered: true, nameError: false,
			  toasts: ["Please select at least one participant (failure)"] },
			{ tag: "not registered", name: "Team", participants: ["sip:gus@example.org"], registered: false,
			  nameError: false, toasts: ["You are not connected (failure)"] }
		]
	}
	function test_groupChecks(data) {
		if (data.registered)
			TestProbe.addRegisteredAccount("sip:me@example.org")
		const page = pageWith([])
		tryCompare(page, "isRegistered", data.registered, TestProbe.waitLimit(5000))
		page.goToNewChat()
		page.listStackView.currentItem.newChatForm.groupCreationRequested()
		const form = page.listStackView.currentItem
		compare(form.objectName, "groupChatItem")
		form.groupName.text = data.name
		form.addParticipantsLayout.selectedParticipants = data.participants
		form.groupCreationRequested()
		compare(form.groupNameItem.errorMessage.length > 0, data.nameError)
		if (data.nameError)
			compare(form.groupNameItem.errorMessage, "A name must be set for the group")
		tryCompare(mainWindow, "toasts", data.toasts, TestProbe.waitLimit(5000))
		verify(!mainWindow.loading, "nothing is created")
		compare(form.groupChatObj, null)
	}

	// A group made from the form with a simulated peer: the list gains it and the view shows it.
	function test_groupCreated() {
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const page = pageWith([])
		useConferenceFactory(page)
		page.goToNewChat()
		const newChat = page.listStackView.currentItem.newChatForm
		verify(newChat.startGroupButtonVisible)
		newChat.groupCreationRequested()
		const form = page.listStackView.currentItem
		form.groupName.text = "Team"
		form.addParticipantsLayout.selectedParticipants = [newPeer("gus")]
		form.groupCreationRequested()
		verify(mainWindow.loading)
		compare(mainWindow.loadingText, "Chat creation pending…")
		verify(mainWindow.loadingCancellable)
		tryVerify(() => !!page.selectedChatGui, TestProbe.waitLimit(5000))
		verify(!mainWindow.loading)
		compare(page.selectedChatGui.core.title, "Team")
		compare(page.selectedChatView.chat, page.selectedChatGui)
		compare(page.listStackView.currentItem.objectName, "chatListItem")
		compare(page.listStackView.depth, 1)
		tryCompare(page.chatListView, "count", 1, TestProbe.waitLimit(5000))
		compare(page.chatListView.chatProxy.getAt(0).core.title, "Team")
	}

	// Given up before the core returned it, the group is deleted on arrival and never shown.
	function test_groupCancelledBeforeArrival() {
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const page = pageWith(["ann"])
		useConferenceFactory(page)
		mouseClick(findChild(page.chatListView, "chatRow0"))
		const shown = page.selectedChatGui
		page.goToNewChat()
		page.listStackView.currentItem.newChatForm.groupCreationRequested()
		const form = page.listStackView.currentItem
		form.groupName.text = "Abandoned"
		form.addParticipantsLayout.selectedParticipants = [newPeer("gus")]
		form.groupCreationRequested()
		const holder = form.groupChatObj
		verify(holder && !holder.value, "the core has not answered yet")
		mainWindow.cancelLoading()
		// The room is named as abandoned when it arrives (its handle is the engine's to collect:
		// the holder is not read again here).
		tryVerify(() => page._abandonedGroups.length === 1, TestProbe.waitLimit(5000))
		verify(page._abandonedGroups[0].length > 0)
		verify(page._abandonedGroups[0] !== identifierOf(shown))
		compare(identifierOf(page.selectedChatGui), identifierOf(shown))
		compare(page.listStackView.currentItem.objectName, "groupChatItem", "the form stays")
		// The core keeps no such room: a search for it, read from the core, finds nothing.
		form.returnRequested()
		findChild(page.listStackView.currentItem, "newChatBackButton").clicked()
		compare(page.listStackView.currentItem.objectName, "chatListItem")
		page.listStackView.currentItem.searchBar.text = "Abandoned"
		tryVerify(() => !page.chatListView.makingResearch && !page.chatListView.loading
				  && page.chatListView.count === 0, TestProbe.waitLimit(5000))
	}

	// Given up after it arrived (the cancel on "Chat room is being created..."), the group is deleted at once.
	function test_groupCancelledAfterArrival() {
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const page = pageWith([])
		tryVerify(() => page.isRegistered, TestProbe.waitLimit(5000))
		page.goToNewChat()
		page.listStackView.currentItem.newChatForm.groupCreationRequested()
		const form = page.listStackView.currentItem
		form.groupName.text = "Team"
		form.addParticipantsLayout.selectedParticipants = ["sip:gus@example.org"]
		// The room comes from the test's holder: the core makes none of its own.
		TestProbe.setCoreStarted(false)
		form.groupCreationRequested()
		compare(form.groupChatObj, null)
		const holder = createTemporaryObject(holderComponent, testCase)
		const chat = createTemporaryObject(fakeChatComponent, testCase)
		form.groupChatObj = holder
		holder.value = chat
		mainWindow.cancelLoading()
		compare(chat.core.deletions, 1)
		chat.core.report(KestrovaEnums.ChatRoomState.Created)
		compare(page.selectedChatGui, null)
	}

	// A group the core fails to create: the popup closes, the failure shows, the room goes.
	function test_groupCreationFailed() {
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const page = pageWith([])
		tryVerify(() => page.isRegistered, TestProbe.waitLimit(5000))
		page.goToNewChat()
		page.listStackView.currentItem.newChatForm.groupCreationRequested()
		const form = page.listStackView.currentItem
		form.groupName.text = "Team"
		form.addParticipantsLayout.selectedParticipants = ["sip:gus@example.org"]
		// The room comes from the test's holder: the core makes none of its own.
		TestProbe.setCoreStarted(false)
		form.groupCreationRequested()
		compare(form.groupChatObj, null)
		const holder = createTemporaryObject(holderComponent, testCase)
		const chat = createTemporaryObject(fakeChatComponent, testCase)
		form.groupChatObj = holder
		holder.value = chat
		chat.core.report(KestrovaEnums.ChatRoomState.CreationPending)
		verify(mainWindow.loading)
		chat.core.report(KestrovaEnums.ChatRoomState.CreationFailed)
		verify(!mainWindow.loading)
		compare(mainWindow.toasts, ["Creation failed (failure)"])
		compare(chat.core.deletions, 1)
		compare(page.listStackView.currentItem, form, "the form stays")
	}
}
