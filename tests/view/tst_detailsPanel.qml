import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The conversation view's details panel over real rooms of the runner's core: which page each
// panel type loads and how each is left, forwarding to a conversation or a contact, and the
// delivery and reaction pages of real messages (rows, withdrawing the user's own reaction, peer
// text shown literally), with recording messages where the page only reads the tab labels.
TestCase {
	id: testCase
	name: "DetailsPanel"
	when: windowShown
	visible: true
	width: 1300
	height: 800

	property int peers: 0

	FakeConfirmingWindow {
		id: mainWindow
	}
	Component {
		id: viewComponent
		SelectedChatView {
			width: 1200
			height: 760
		}
	}
	Component {
		id: fixtureComponent
		ChatRoomFixture {}
	}
	Component {
		id: friendComponent
		FakeFriend {}
	}
	Component {
		id: reactionsComponent
		MessageReactionsInfos {
			width: 380
			height: 600
		}
	}
	Component {
		id: imdnComponent
		MessageImdnStatusInfos {
			width: 380
			height: 600
		}
	}
	// A message where the page only reads labels and tab entries.
	Component {
		id: fakeMessageComponent
		QtObject {
			property Recorder core: Recorder {
				property var imdnStatusList: []
				property var reactions: []
				property var imdnStatusListAsString: []
				property var imdnStatusAsSingletons: []
				property var reactionsSingletonAsStrings: []
				property var reactionsSingleton: []
			}
		}
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
	}
	function init() {
		mainWindow.clearLog()
		TestProbe.setMainWindow(mainWindow)
	}
	function cleanup() {
		TestProbe.setMainWindow(null)
		TestProbe.clearChats()
	}
	function newPeer() {
		return "sip:details" + (++peers) + "@example.org"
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
	function page(v) {
		const loader = findChild(v, "contentLoader")
		return loader.item
	}
	function panel(v) {
		return findChild(v, "detailsPanel")
	}
	function loader(v) {
		return findChild(v, "contentLoader")
	}
	function labels(bar) {
		const texts = []
		for (let i = 0; i < bar.count; ++i)
			texts.push(findChild(bar.itemAt(i), "label").text)
		return texts
	}
	// The newest message of the peer's room, with its fixture kept alive.
	function newest(peer) {
		const fixture = history(peer)
		tryVerify(() => fixture.history.count > 0, TestProbe.waitLimit(5000))
		return fixture.message(0)
	}

	// The information panel opens with the details button; its own pages come back to it.
	function test_pagesAndTheirWayBack() {
		const v = view(newPeer())
		const T = SelectedChatView.PanelType
		verify(!panel(v).visible)
		mouseClick(findChild(v, "detailsPanelButton"))
		verify(panel(v).visible)
		compare(page(v).objectName, "conversationInfos")
		verify(findChild(v, "detailsBackButton").visible)
		verify(findChild(v, "detailsSeparator").visible)
		page(v).showSharedFilesRequested(true)
		compare(page(v).objectName, "messageSharedFilesInfos")
		verify(page(v).showAsSquare)
		compare(page(v).title, "Shared medias")
		compare(page(v).filter, ChatMessageFileProxy.FilterContentType.Medias)
		verify(!findChild(v, "detailsBackButton").visible)
		page(v).goBackRequested()
		compare(loader(v).panelType, T.None)
		verify(panel(v).visible, "shared files go back to the information panel")
		page(v).showSharedFilesRequested(false)
		compare(page(v).title, "Shared documents")
		verify(!page(v).showAsSquare)
		compare(page(v).filter, ChatMessageFileProxy.FilterContentType.Documents)
		page(v).goBackRequested()
		page(v).ephemeralSettingsRequested()
		compare(page(v).objectName, "ephemeralSettings")
		page(v).done()
		compare(page(v).objectName, "conversationInfos")
		page(v).manageParticipantsRequested()
		compare(page(v).objectName, "manageParticipants")
		page(v).done()
		compare(loader(v).panelType, T.None)
		verify(panel(v).visible)
		mouseClick(findChild(v, "detailsBackButton"))
		verify(!panel(v).visible)
		verify(!page(v), "a hidden panel drops its page")
	}

	function test_messagePagesCloseThePanel_data() {
		return [
			{ tag: "reactions", request: "showReactionsForMessageRequested", page: "messageReactionsInfos" },
			{ tag: "delivery", request: "showImdnStatusForMessageRequested", page: "messageImdnStatusInfos" },
			{ tag: "forward", request: "forwardMessageRequested", page: "forwardPage" },
		]
	}
	function test_messagePagesCloseThePanel(data) {
		const peer = newPeer()
		TestProbe.peerSends(peer, "look")
		const v = view(peer)
		const message = newest(peer)
		findChild(v, "chatMessagesListView")[data.request](message)
		verify(panel(v).visible)
		compare(page(v).objectName, data.page)
		verify(!findChild(v, "detailsBackButton").visible)
		page(v).goBackRequested()
		verify(!panel(v).visible)
		compare(v.chatMessage, null)
		compare(loader(v).panelType, SelectedChatView.PanelType.None)
		mouseClick(findChild(v, "detailsPanelButton"))
		compare(page(v).objectName, "conversationInfos", "the next showing starts on the information panel")
	}

	// The busy indicator until the files are listed, then the empty text of the page's kind.
	function test_sharedFilesWithoutFiles_data() {
		return [
			{ tag: "medias", type: SelectedChatView.PanelType.Medias, text: "No media" },
			{ tag: "documents", type: SelectedChatView.PanelType.SharedFiles, text: "No document" },
		]
	}
	function test_sharedFilesWithoutFiles(data) {
		const v = view(newPeer())
		v.showDetailsPanel(data.type)
		const empty = findChild(page(v), "noSharedFiles")
		tryVerify(() => !page(v).loading, TestProbe.waitLimit(5000))
		verify(!findChild(page(v), "sharedFilesBusy").visible)
		verify(empty.visible)
		compare(empty.text, data.text)
	}

	function test_chatChangeHidesAndResets() {
		const v = view(newPeer())
		v.showDetailsPanel(SelectedChatView.PanelType.EphemeralSettings)
		compare(page(v).objectName, "ephemeralSettings")
		v.chat = TestProbe.chatWith(newPeer())
		verify(!panel(v).visible)
		compare(loader(v).panelType, SelectedChatView.PanelType.None)
	}

	function test_narrowViewGivesThePanelItsWidth() {
		const v = view(newPeer())
		v.width = Utils.getSizeWithScreenRatio(300)
		v.showDetailsPanel()
		waitForRendering(v, TestProbe.waitLimit(5000))
		compare(panel(v).width, v.width)
		verify(!findChild(v, "detailsSeparator").visible)
	}

	function test_forwardToAConversation() {
		const from = newPeer()
		const to = newPeer()
		TestProbe.peerSends(from, "pass it on")
		TestProbe.peerSends(to, "hello")
		const v = view(from)
		findChild(v, "chatMessagesListView").forwardMessageRequested(newest(from))
		const list = findChild(page(v), "forwardChatList")
		tryVerify(() => list.count >= 2, TestProbe.waitLimit(5000))
		let row = -1
		for (let i = 0; i < list.count; ++i) {
			if (list.chatProxy.getAt(i).core.peerAddress === to)
				row = i
		}
		verify(row >= 0)
		list.chatClicked(list.chatProxy.getAt(row))
		compare(v.chat.core.peerAddress, to)
		verify(!panel(v).visible)
		compare(v.chatMessage, null)
		const target = history(to)
		tryVerify(() => target.history.count === 2, TestProbe.waitLimit(5000), "the copy arrives in that room")
	}

	// The forward to a contact waits for the conversation the lookup finds or makes.
	function test_forwardToAContact() {
		const from = newPeer()
		const to = newPeer()
		TestProbe.peerSends(from, "for carol")
		const v = view(from)
		findChild(v, "chatMessagesListView").forwardMessageRequested(newest(from))
		const forward = page(v)
		const friend = createTemporaryObject(friendComponent, testCase)
		friend.core.defaultAddress = to
		forward.selectedFriend = friend
		verify(panel(v).visible, "nothing happens before the holder's value")
		compare(v.chat.core.peerAddress, from)
		tryVerify(() => v.chat.core.peerAddress === to, TestProbe.waitLimit(5000))
		verify(!panel(v).visible)
		const target = history(to)
		tryVerify(() => target.history.count === 1, TestProbe.waitLimit(5000), "the copy arrives in the new room")
	}

	function test_deliveryTabs() {
		const S = KestrovaEnums.ChatMessageState
		const message = createTemporaryObject(fakeMessageComponent, testCase)
		message.core.imdnStatusListAsString = ["read 2", "received 1", "sent 0", "error 0"]
		message.core.imdnStatusAsSingletons = [{ state: S.StateDisplayed, count: 2 }, { state: S.StateDeliveredToUser, count: 1 },
			{ state: S.StateDelivered, count: 0 }, { state: S.StateNotDelivered, count: 0 }]
		const infos = createTemporaryObject(imdnComponent, testCase, { chatMessageGui: message })
		compare(infos.title, "Message status")
		const bar = infos.tabbar
		compare(labels(bar), message.core.imdnStatusListAsString)
		const states = []
		for (let i = 0; i < 4; ++i) {
			mouseClick(bar.itemAt(i))
			states.push(infos.listModel.filter)
		}
		compare(states, [S.StateDisplayed, S.StateDeliveredToUser, S.StateDelivered, S.StateNotDelivered])
		message.core.imdnStatusAsSingletons = []
		compare(infos.listModel.filter, S.StateIdle, "a missing entry filters on idle")
		const empty = createTemporaryObject(imdnComponent, testCase)
		compare(empty.tabbar.count, 0)
		verify(empty.tabbar.visible, "an empty tab bar still shows")
	}

	// The peer's report lands under the tab of its state, with today's time as hh:mm.
	function test_deliveryRowOfARealMessage() {
		const peer = newPeer()
		TestProbe.sendOwnMessage(peer, { text: "did you read it?" })
		const sent = newest(peer)
		tryVerify(() => sent.core.messageState === KestrovaEnums.ChatMessageState.StateDeliveredToUser, TestProbe.waitLimit(5000))
		const message = newest(peer)
		const infos = createTemporaryObject(imdnComponent, testCase, { chatMessageGui: message })
		tryVerify(() => infos.tabbar.count === 4 && labels(infos.tabbar).some(label => / 1$/.test(label)), TestProbe.waitLimit(5000))
		const tab = labels(infos.tabbar).findIndex(label => / 1$/.test(label))
		const state = message.core.imdnStatusAsSingletons[tab].state
		compare(message.core.imdnStatusList[0].state, state)
		mouseClick(infos.tabbar.itemAt(tab))
		compare(infos.listModel.filter, state)
		tryCompare(infos.listView, "count", 1, TestProbe.waitLimit(5000))
		waitForRendering(infos, TestProbe.waitLimit(5000))
		const time = findChild(infos.listView.itemAtIndex(0), "statusTime")
		verify(/^\d\d:\d\d$/.test(time.text), time.text)
		mouseClick(infos.tabbar.itemAt((tab + 1) % 4))
		tryCompare(infos.listView, "count", 0, TestProbe.waitLimit(5000))
	}

	function test_reactionTabs() {
		const message = createTemporaryObject(fakeMessageComponent, testCase)
		message.core.reactionsSingletonAsStrings = ["Reactions 3", "B 1", "A 2"]
		message.core.reactionsSingleton = [{ body: "B", count: 1 }, { body: "A", count: 2 }]
		const infos = createTemporaryObject(reactionsComponent, testCase, { chatMessageGui: message })
		compare(infos.title, "Reactions")
		compare(labels(infos.tabbar), ["Reactions 3", "B 1", "A 2"])
		const filters = []
		for (let i = 0; i < 3; ++i) {
			mouseClick(infos.tabbar.itemAt(i))
			filters.push(infos.listModel.filter)
		}
		compare(filters, ["", "B", "A"])
		// The reaction of the current tab is withdrawn: the tab index outlives its entry.
		message.core.reactionsSingleton = [{ body: "B", count: 1 }]
		compare(infos.listModel.filter, "", "a tab past the entries shows every row")
	}

	// [A, B, A] on a real message: the tabs count them; the own row withdraws the user's reaction;
	// a peer's markup shows as text in its row and its tab.
	function test_reactionRowsOfARealMessage() {
		const peer = newPeer()
		const markup = "<img src=x>"
		const id = TestProbe.peerSends(peer, "react")
		TestProbe.peerReacts(peer, id, "A")
		TestProbe.peerReacts(newPeer(), id, markup)
		TestProbe.ownReacts(id, "A")
		const message = newest(peer)
		const infos = createTemporaryObject(reactionsComponent, testCase, { chatMessageGui: message })
		tryVerify(() => infos.listView.count === 3, TestProbe.waitLimit(5000))
		waitForRendering(infos, TestProbe.waitLimit(5000))
		const escaped = "&lt;img src=x&gt;"
		const tabs = labels(infos.tabbar)
		compare(tabs.length, 3)
		compare(tabs[0], "Reactions 3")
		verify(tabs[1].indexOf(escaped) >= 0 && tabs[1].indexOf("<img") < 0 && / 1$/.test(tabs[1]), tabs[1])
		compare(tabs[2], "A 2")
		mouseClick(infos.tabbar.itemAt(2))
		tryCompare(infos.listView, "count", 2, TestProbe.waitLimit(5000))
		mouseClick(infos.tabbar.itemAt(0))
		tryCompare(infos.listView, "count", 3, TestProbe.waitLimit(5000))
		waitForRendering(infos, TestProbe.waitLimit(5000))
		const rows = [0, 1, 2].map(i => infos.listView.itemAtIndex(i))
		tryVerify(() => rows.filter(row => row.isOwn).length === 1, TestProbe.waitLimit(5000), "the user's own row is known")
		const own = rows.filter(row => row.isOwn)[0]
		const others = rows.filter(row => !row.isOwn)
		const bodies = others.map(row => findChild(row, "reactionBody").text)
		verify(bodies.some(body => body.indexOf(escaped) >= 0) && bodies.every(body => body.indexOf("<img") < 0), bodies.join())
		verify(findChild(own, "deleteHint").visible)
		verify(others.every(row => !findChild(row, "deleteHint").visible && !findChild(row, "reactionArea").enabled))
		mouseClick(others[0])
		wait(50)
		compare(TestProbe.ownReactionOf(id), "A", "another's row does nothing")
		mouseClick(own)
		tryVerify(() => TestProbe.ownReactionOf(id) === "", TestProbe.waitLimit(5000))
		tryVerify(() => infos.listView.count === 2, TestProbe.waitLimit(5000))
		tryVerify(() => labels(infos.tabbar)[0] === "Reactions 2", TestProbe.waitLimit(5000))
	}
}
