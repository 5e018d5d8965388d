import QtQuick
import QtQuick.Layouts
import QtTest
import OrvelleTest
import Kestrova

// The Assistant's conversation list over the recording supervisor: one history request per pause
// in typing, Enter and the channel ask at once, the selection resets on every keystroke, a row
// opens or toggles by mode, and titles never turn into markup.
TestCase {
	id: testCase
	name: "AssistantSidebar"
	when: windowShown
	visible: true
	width: 900
	height: 760

	readonly property var supervisor: Tovik7.supervisor
	readonly property string first: "7b0c1f0e-52a1-4c59-9a55-0c4f2b3b0001"
	readonly property string second: "7b0c1f0e-52a1-4c59-9a55-0c4f2b3b0002"

	Component {
		id: sidebarComponent
		OrvelleAssistantSidebar {
			height: 740
			service: Tovik7.supervisor
			pageWidth: 1200
		}
	}
	SignalSpy {
		id: openings
		signalName: "opening"
	}

	function init() {
		Tovik7.reset()
		supervisor.authorized = true
		supervisor.conversations = [
			{ id: first, title: "<b>Quarterly</b> & plans", channel: "voice", updatedAt: "2026-12-14T09:00:00" },
			{ id: second, title: "", channel: "text" }
		]
		supervisor.conversationId = first
		supervisor.unreadConversations = ({ [first]: 150 })
	}
	function cleanup() {
		Tovik7.reset()
	}
	function makeSidebar(properties) {
		const sidebar = createTemporaryObject(sidebarComponent, testCase, properties || {})
		openings.target = sidebar
		openings.clear()
		waitForRendering(sidebar, TestProbe.waitLimit(5000))
		return sidebar
	}
	function row(sidebar, id) {
		return findChild(sidebar.historyList, "supervisorConversation-" + id)
	}
	function typeInSearch(sidebar, text) {
		sidebar.search.forceActiveFocus()
		for (let i = 0; i < text.length; ++i)
			keyClick(text[i])
	}

	function test_typingSendsOneRequestAfterThePause() {
		const sidebar = makeSidebar()
		const started = Date.now()
		typeInSearch(sidebar, "abc")
		compare(supervisor.count("history"), 0, "nothing while typing")
		tryVerify(() => supervisor.count("history") === 1, TestProbe.waitLimit(1000))
		verify(Date.now() - started >= 300, "the request waits for the pause")
		compare(supervisor.last("history"), ["abc", "all"])
		verify(!sidebar.historySearch.running)
	}

	function test_enterAsksOnceAtOnce() {
		const sidebar = makeSidebar()
		typeInSearch(sidebar, "ab")
		verify(sidebar.historySearch.running)
		keyClick(Qt.Key_Return)
		compare(supervisor.count("history"), 1, "at the Enter")
		compare(supervisor.last("history"), ["ab", "all"])
		verify(!sidebar.historySearch.running, "the pending search is dropped")
	}

	function test_channelAsksAtOnceEvenForTheSameEntry() {
		const sidebar = makeSidebar()
		sidebar.search.text = "plan"
		sidebar.channel.activated(2)
		compare(supervisor.last("history"), ["plan", "voice"])
		sidebar.channel.currentIndex = 2
		sidebar.channel.activated(2)
		compare(supervisor.count("history"), 2)
		verify(!sidebar.historySearch.running)
	}

	function test_keystrokeResetsTheSelection() {
		const sidebar = makeSidebar()
		const bar = sidebar.conversationSelection
		bar.toggle(second)
		verify(bar.selecting)
		compare(bar.selected, [second])
		typeInSearch(sidebar, "q")
		compare(bar.selected, [], "emptied before any request")
		verify(!bar.selecting)
		compare(supervisor.count("history"), 0)
		// So do another signed-in line and the loss of the connection.
		bar.toggle(first)
		Tovik7.lineIdentity = "sip:desk@example.com"
		compare(bar.selected, [])
		bar.toggle(first)
		supervisor.authorized = false
		compare(bar.selected, [])
	}

	function test_rowClick_data() {
		return [
			{ tag: "opens", selecting: false },
			{ tag: "toggles in selection mode", selecting: true }
		]
	}
	function test_rowClick(data) {
		const sidebar = makeSidebar()
		const bar = sidebar.conversationSelection
		if (data.selecting)
			bar.selecting = true
		mouseClick(row(sidebar, second))
		if (data.selecting) {
			compare(bar.selected, [second])
			compare(supervisor.count("openConversation"), 0, "never opens in selection mode")
			compare(openings.count, 0)
			return
		}
		compare(openings.count, 1)
		compare(openings.signalArguments[0][0], second)
		compare(supervisor.last("openConversation"), [second])
		// The open conversation's own row asks again; the service ignores it.
		mouseClick(row(sidebar, first))
		compare(supervisor.count("openConversation"), 2)
	}

	function test_rowCheckBoxTogglesAndFollowsTheBatch() {
		const sidebar = makeSidebar()
		const bar = sidebar.conversationSelection
		bar.selecting = true
		const box = findChild(row(sidebar, first), "supervisorConversationCheck")
		verify(box.visible)
		mouseClick(box)
		compare(bar.selected, [first])
		verify(box.checked)
		supervisor.conversationBatch.state = { busy: true, action: "delete", error: "" }
		verify(!box.enabled)
		mouseClick(row(sidebar, second))
		compare(bar.selected, [first], "no toggling while a bulk action runs")
	}

	function test_rowTexts() {
		const sidebar = makeSidebar()
		const marked = row(sidebar, first)
		const plain = row(sidebar, second)
		const title = findChild(marked, "supervisorConversationTitle")
		compare(title.text, "<b>Quarterly</b> & plans")
		compare(title.textFormat, Text.PlainText)
		compare(findChild(plain, "supervisorConversationTitle").text, "Conversation")
		compare(plain.Accessible.name, "Conversation")
		compare(findChild(marked, "supervisorConversationChannel").text, "Voice conversation")
		compare(findChild(plain, "supervisorConversationChannel").text, "Assistant conversation")
		compare(findChild(plain, "supervisorConversationTime").text, "", "no date, no time")
		verify(!findChild(plain, "supervisorConversationUnread").visible)
		const badge = findChild(marked, "supervisorConversationUnread")
		verify(badge.visible)
		compare(findChild(badge, "unreadCount").text, "99+")
		compare(badge.Accessible.name, "150 unread replies")
		verify(marked.current)
		verify(!plain.current)
	}

	function test_rowTimeUsesThePageDate() {
		const sidebar = makeSidebar({ dateText: value => "on " + value })
		compare(findChild(row(sidebar, first), "supervisorConversationTime").text, "on 2026-12-14T09:00:00")
	}

	function test_width_data() {
		return [
			{ tag: "899", page: 899, width: 290 },
			{ tag: "900", page: 900, width: 340 }
		]
	}
	function test_width(data) {
		const sidebar = makeSidebar({ pageWidth: data.page })
		compare(sidebar.Layout.preferredWidth, data.width)
		compare(sidebar.implicitWidth, data.width)
	}

	function test_emptyState_data() {
		return [
			{ tag: "no search", search: "", busy: false, text: "Your conversations will appear here", visible: true },
			{ tag: "search", search: "zz", busy: false, text: "No matching conversations", visible: true },
			{ tag: "loading", search: "zz", busy: true, text: "No matching conversations", visible: false }
		]
	}
	function test_emptyState(data) {
		supervisor.conversations = []
		supervisor.historyBusy = data.busy
		const sidebar = makeSidebar()
		sidebar.search.text = data.search
		const label = findChild(sidebar.historyList, "supervisorHistoryEmpty")
		compare(label.visible, data.visible)
		compare(label.text, data.text)
	}

	function test_loadMore() {
		const sidebar = makeSidebar()
		const more = findChild(sidebar, "supervisorMoreHistory")
		verify(!more.visible)
		supervisor.historyMore = true
		verify(more.visible)
		compare(more.text, "Load more conversations")
		mouseClick(more)
		compare(supervisor.count("moreHistory"), 1)
		supervisor.historyBusy = true
		compare(more.text, "Loading…")
		verify(!more.enabled)
	}

	function test_selectionBar() {
		const sidebar = makeSidebar()
		const bar = sidebar.conversationSelection
		verify(bar.menuEntry)
		compare(bar.ids, [first, second])
		verify(bar.available)
		supervisor.voice.phase = "listening"
		verify(!bar.available, "no bulk action during live voice")
		supervisor.voice.phase = "idle"
		bar.requested("read", [second])
		compare(supervisor.last("conversationAction"), [[second], "read"])
		sidebar.search.text = "x"
		bar.refreshRequested()
		compare(supervisor.last("history"), ["x", "all"])
		supervisor.historyMore = true
		verify(bar.moreAvailable)
	}

	// The button offers exactly what the service would do: whatever holds the conversation (an
	// unsent message, live voice, an operation under way) the service says, not the page.
	function test_newConversation_data() {
		return [
			{ tag: "offered", set: {}, enabled: true },
			{ tag: "offered while the service replies", set: { pending: true, workPhase: "thinking" }, enabled: true },
			{ tag: "held", set: { canStartConversation: false }, enabled: false },
			{ tag: "not connected", set: { authorized: false }, enabled: false }
		]
	}
	function test_newConversation(data) {
		for (const key in data.set)
			supervisor[key] = data.set[key]
		const sidebar = makeSidebar()
		const button = findChild(sidebar, "supervisorNewConversation")
		compare(button.enabled, data.enabled)
		mouseClick(button)
		compare(supervisor.count("newConversation"), data.enabled ? 1 : 0)
	}
}
