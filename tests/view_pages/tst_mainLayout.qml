import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp

TestCase {
	id: testCase
	name: "MainLayout"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	Component {
		id: layoutComponent
		MainLayout {
			width: 1300
			height: 850
		}
	}

	function init() {
		Tovik7.reset()
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		return layout
	}
	// A layout whose background make of the later pages has not started, whatever the time its
	// first frame takes.
	function makeUnsettled() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		findChild(layout, "pagePreloadTimer").stop()
		waitForRendering(layout, TestProbe.waitLimit(5000))
		return layout
	}
	function settle(layout) {
		const timer = findChild(layout, "pagePreloadTimer")
		timer.interval = 1
		timer.start()
	}

	function test_tabToPage_data() {
		return [
			{ tag: "calls", tab: 0, index: 0, page: "callsPage" },
			{ tag: "team chat", tab: 1, index: 1, page: "messagingPage", sms: false },
			{ tag: "sms", tab: 2, index: 1, page: "messagingPage", sms: true },
			{ tag: "social", tab: 3, index: 2, page: "socialPage" },
			{ tag: "contacts", tab: 4, index: 3, page: "contactsPage" },
			{ tag: "settings", tab: 5, index: 4, page: "settingsPage" },
			{ tag: "live chat", tab: 6, index: 5, page: "liveChatPage" },
			{ tag: "assistant", tab: 7, index: 6, page: "supervisorPage" }
		]
	}
	function test_tabToPage(data) {
		const layout = make()
		compare(layout.currentTab, 0)
		layout.currentTab = data.tab
		const pages = findChild(layout, "mainPages")
		compare(pages.currentIndex, data.index)
		const page = findChild(layout, data.page)
		verify(page.visible)
		// sms once the SMS tab was chosen; on another tab the page may still be in the making.
		tryVerify(() => findChild(layout, "messagingPage") !== null, TestProbe.waitLimit(5000))
		compare(findChild(layout, "messagingPage").sms, data.tab === 2)
	}

	// The shared page changes mode only when team chat or SMS is chosen: leaving SMS for another
	// tab keeps it as it is, so that tab's click does not relist the hidden page's directory.
	function test_messagingModeFollowsItsOwnTabs() {
		const layout = make()
		tryVerify(() => findChild(layout, "messagingPage") !== null, TestProbe.waitLimit(5000))
		const page = findChild(layout, "messagingPage")
		const steps = [[2, true], [3, true], [0, true], [5, true], [1, false], [4, false], [7, false], [2, true]]
		for (const [tab, sms] of steps) {
			layout.currentTab = tab
			compare(page.sms, sms, "tab " + tab)
		}
	}

	// Signing in makes the Calls page, and the messaging page right after the first frame; every
	// other page is made on its first show (or later in the background, below), at its tab's size,
	// and kept while hidden.
	function test_pagesMadeOnFirstShow_data() {
		return [
			{ tag: "social", tab: 3, page: "socialPage" },
			{ tag: "contacts", tab: 4, page: "contactsPage" },
			{ tag: "settings", tab: 5, page: "settingsPage" },
			{ tag: "live chat", tab: 6, page: "liveChatPage" },
			{ tag: "assistant", tab: 7, page: "supervisorPage" }
		]
	}
	function test_pagesMadeOnFirstShow(data) {
		const lazy = ["socialPage", "contactsPage", "settingsPage", "liveChatPage", "supervisorPage"]
		const layout = makeUnsettled()
		verify(findChild(layout, "callsPage"))
		tryVerify(() => findChild(layout, "messagingPage") !== null, TestProbe.waitLimit(5000))
		for (const name of lazy)
			compare(findChild(layout, name), null, name)
		layout.currentTab = data.tab
		const page = findChild(layout, data.page)
		verify(page.visible)
		const pages = findChild(layout, "mainPages")
		compare(page.width, pages.width)
		compare(page.height, pages.height)
		for (const name of lazy)
			if (name !== data.page)
				compare(findChild(layout, name), null, name)
		layout.currentTab = 1
		compare(findChild(layout, data.page), page)
		verify(!page.visible)
		layout.currentTab = data.tab
		verify(page.visible)
		// A layout made on that tab shows its page from the start.
		const opened = createTemporaryObject(layoutComponent, testCase, { currentTab: data.tab })
		verify(findChild(opened, data.page).visible)
		verify(!findChild(opened, "callsPage").visible)
	}

	// The first frame of a signed-in layout has the Calls page only: the messaging page is made
	// after it, in the background, hidden, at its tab's size, without a click or the later pages'
	// background make; shown before then (a notification opening a conversation at once), it is
	// made at once.
	function test_messagingMadeAfterFirstFrame() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		findChild(layout, "pagePreloadTimer").stop()
		verify(findChild(layout, "callsPage"))
		compare(findChild(layout, "messagingPage"), null)
		const window = layout.Window.window
		let framed = false
		let madeBeforeFrame = null
		const watch = () => {
			if (framed)
				return
			framed = true
			madeBeforeFrame = findChild(layout, "messagingPage")
		}
		window.afterAnimating.connect(watch)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		window.afterAnimating.disconnect(watch)
		verify(framed)
		compare(madeBeforeFrame, null)
		tryVerify(() => findChild(layout, "messagingPage") !== null, TestProbe.waitLimit(10000))
		const page = findChild(layout, "messagingPage")
		verify(!page.visible)
		verify(findChild(layout, "callsPage").visible)
		compare(layout.currentTab, 0)
		for (const name of ["socialPage", "contactsPage", "settingsPage", "liveChatPage", "supervisorPage"])
			compare(findChild(layout, name), null, name)
		const pages = findChild(layout, "mainPages")
		compare(page.width, pages.width)
		compare(page.height, pages.height)
		layout.currentTab = 2
		compare(findChild(layout, "messagingPage"), page)
		verify(page.visible)
		verify(page.sms)

		const early = createTemporaryObject(layoutComponent, testCase)
		Tovik7.openMessagingRequested(false)
		compare(early.currentTab, 1)
		const made = findChild(early, "messagingPage")
		verify(made)
		verify(made.visible)
		verify(!made.sms)
	}

	// The Social and Live Chat pages tell their services whether their tab shows, so that those
	// poll only then, from the layout's making to its end, whether or not the page was ever made:
	// hidden at the start, shown with the tab, hidden again on another tab and when the layout goes.
	function test_servicePagesReportTheirTab_data() {
		return [
			{ tag: "social, never shown", service: "social", tab: 3, page: "socialPage", show: false },
			{ tag: "social, shown", service: "social", tab: 3, page: "socialPage", show: true },
			{ tag: "live chat, never shown", service: "liveChat", tab: 6, page: "liveChatPage", show: false },
			{ tag: "live chat, shown", service: "liveChat", tab: 6, page: "liveChatPage", show: true },
			{ tag: "live chat, made on its tab", service: "liveChat", tab: 6, page: "liveChatPage", show: true, opened: true }
		]
	}
	function test_servicePagesReportTheirTab(data) {
		const name = data.service + ".setVisible"
		const layout = createTemporaryObject(layoutComponent, testCase, { currentTab: data.opened ? data.tab : 0 })
		findChild(layout, "pagePreloadTimer").stop()
		// The service ignores a repeated value: what counts is the last one after each step.
		compare(Tovik7.last(name), [!!data.opened])
		// A page may tell a show once its first frame is drawn.
		if (data.show) {
			layout.currentTab = data.tab
			tryVerify(() => Tovik7.last(name)[0] === true, TestProbe.waitLimit(5000))
			verify(findChild(layout, data.page).visible)
			layout.currentTab = 4
			compare(Tovik7.last(name), [false])
			layout.currentTab = data.tab
			tryVerify(() => Tovik7.last(name)[0] === true, TestProbe.waitLimit(5000))
		} else {
			layout.currentTab = 1
			compare(findChild(layout, data.page), null)
		}
		Tovik7.clear()
		layout.destroy()
		tryVerify(() => Tovik7.count(name) > 0, TestProbe.waitLimit(5000))
		compare(Tovik7.last(name), [false])
	}

	// Once the signed-in page has settled, the pages made on first show are made in the background,
	// hidden, and their first show finds them ready; a tab shown while its page is still being made
	// in the background has its page at once.
	function test_pagesMadeInBackground_data() {
		return [
			{ tag: "social", tab: 3, page: "socialPage" },
			{ tag: "contacts", tab: 4, page: "contactsPage" },
			{ tag: "settings", tab: 5, page: "settingsPage" },
			{ tag: "live chat", tab: 6, page: "liveChatPage" },
			{ tag: "assistant", tab: 7, page: "supervisorPage" }
		]
	}
	function test_pagesMadeInBackground(data) {
		const ready = makeUnsettled()
		settle(ready)
		tryVerify(() => findChild(ready, data.page) !== null, TestProbe.waitLimit(10000), data.page)
		const page = findChild(ready, data.page)
		verify(!page.visible)
		verify(findChild(ready, "callsPage").visible)
		ready.currentTab = data.tab
		compare(findChild(ready, data.page), page)
		verify(page.visible)
		const pages = findChild(ready, "mainPages")
		compare(page.width, pages.width)
		compare(page.height, pages.height)

		// Shown in the same turn as the background make starts: nothing waits for the event loop.
		const early = makeUnsettled()
		findChild(early, "mainPages").preload = true
		early.currentTab = data.tab
		const made = findChild(early, data.page)
		verify(made)
		verify(made.visible)
		for (const layout of [ready, early])
			tryVerify(() => ["socialPage", "contactsPage", "settingsPage", "liveChatPage", "supervisorPage"].every(name => findChild(layout, name) !== null), TestProbe.waitLimit(10000))
	}

	// The Social page is the real one: it tells its service whether its tab shows, so that the
	// inbox polls only then.
	function test_socialPageReportsItsTab() {
		const layout = make()
		// The service ignores a repeated value: what counts is the last one after each switch.
		const shown = () => Tovik7.last("social.setVisible")[0]
		compare(shown(), false)
		layout.currentTab = 3
		// Told once the page's first frame is drawn.
		tryVerify(() => shown() === true, TestProbe.waitLimit(5000))
		verify(findChild(layout, "socialPage"))
		layout.currentTab = 4
		compare(shown(), false)
	}

	function test_entriesSetTheirTab_data() {
		return [
			{ tag: "Calls", entry: "tabEntry0", tab: 0 },
			{ tag: "Team chat", entry: "tabEntry1", tab: 1 },
			{ tag: "SMS", entry: "tabEntry2", tab: 2 },
			{ tag: "Social", entry: "tabEntry3", tab: 3 },
			{ tag: "Live Chat is tab 6", entry: "tabEntry4", tab: 6 },
			{ tag: "Contacts", entry: "contactsLink", tab: 4 },
			{ tag: "Settings", entry: "tovik7Settings", tab: 5 },
			{ tag: "Assistant", entry: "assistantEntry", tab: 7 }
		]
	}
	function test_entriesSetTheirTab(data) {
		Tovik7.supervisor.available = true
		const layout = make()
		layout.currentTab = data.tab === 0 ? 3 : 0
		const entry = findChild(layout, data.entry)
		verify(entry.visible)
		mouseClick(entry)
		compare(layout.currentTab, data.tab)
	}

	function test_unreadBadges_data() {
		return [
			{ tag: "calls never", entry: "tabEntry0", set: () => { Tovik7.teamUnread = 5 }, badge: false, name: "Open Calls" },
			{ tag: "team 150", entry: "tabEntry1", set: () => { Tovik7.teamUnread = 150 }, badge: true, label: "99+", name: "Open Team chat, 150 unread" },
			{ tag: "sms 3", entry: "tabEntry2", set: () => { Tovik7.smsUnread = 3 }, badge: true, label: "3", name: "Open SMS, 3 unread" },
			{ tag: "sms 0", entry: "tabEntry2", set: () => {}, badge: false, name: "Open SMS" },
			{ tag: "social", entry: "tabEntry3", set: () => { Tovik7.social.state = { unreadCount: 4 } }, badge: true, label: "4", name: "Open Social, 4 unread" },
			{ tag: "social missing", entry: "tabEntry3", set: () => { Tovik7.social.state = null }, badge: false, name: "Open Social" },
			{ tag: "live chat", entry: "tabEntry4", set: () => { Tovik7.liveChat.state = { unreadCount: 2 } }, badge: true, label: "2", name: "Open Live Chat, 2 unread" }
		]
	}
	function test_unreadBadges(data) {
		data.set()
		const layout = make()
		const entry = findChild(layout, data.entry)
		const badge = findChild(entry, "unreadCount").parent
		compare(badge.visible, data.badge)
		if (data.badge)
			compare(findChild(entry, "unreadCount").text, data.label)
		compare(entry.Accessible.name, data.name)
	}

	function test_assistantEntry() {
		const layout = make()
		const entry = findChild(layout, "assistantEntry")
		const column = entry.parent
		verify(!entry.visible)
		const without = column.implicitHeight
		Tovik7.supervisor.available = true
		// Hidden, it took no room.
		tryCompare(column, "implicitHeight", without + 48 + 10, TestProbe.waitLimit(5000))
		Tovik7.supervisor.unread = 2
		verify(entry.visible)
		// One space between the words: the label had two.
		compare(entry.label, "AI Assistant")
		compare(entry.Accessible.name, "Open Assistant, 2 unread chats")
		mouseClick(entry)
		compare(layout.currentTab, 7)
		// Going away while shown: the page stays until another entry is chosen.
		Tovik7.supervisor.available = false
		verify(!entry.visible)
		compare(layout.currentTab, 7)
		verify(findChild(layout, "supervisorPage").visible)
	}

	function test_refreshPerTab_data() {
		return [
			{ tag: "calls", tab: 0, call: "refresh" },
			{ tag: "sms", tab: 2, call: "refresh" },
			{ tag: "social", tab: 3, call: "social.refresh" },
			{ tag: "settings", tab: 5, call: "refresh" },
			{ tag: "live chat", tab: 6, call: "liveChat.refresh" }
		]
	}
	function test_refreshPerTab(data) {
		const layout = make()
		layout.currentTab = data.tab
		Tovik7.clear()
		mouseClick(findChild(layout, "refreshButton"))
		compare(Tovik7.names(), ["refreshLineNumber", data.call])
	}

	// The Live Chat tab holds the page, which tells the service whether it shows.
	function test_liveChatPage() {
		const layout = make()
		compare(Tovik7.last("liveChat.setVisible"), [false])
		layout.currentTab = 6
		const page = findChild(layout, "liveChatPage")
		verify(findChild(page, "livechatThreads"))
		compare(Tovik7.last("liveChat.setVisible"), [true])
		layout.currentTab = 1
		compare(Tovik7.last("liveChat.setVisible"), [false])
	}

	function test_openMessagingRequested() {
		// An SMS conversation is open: the SMS tab shows it.
		Tovik7.activeTarget = "15550102000"
		Tovik7.activeSms = true
		const layout = make()
		layout.currentTab = 4
		Tovik7.openMessagingRequested(true)
		compare(layout.currentTab, 2)
		verify(findChild(layout, "messagingPage").sms)
		// The composer takes the focus once the event is handled, not during it.
		const composer = findChild(layout, "tovik7Composer")
		verify(!composer.activeFocus)
		tryVerify(() => composer.activeFocus, TestProbe.waitLimit(5000))
		Tovik7.openMessagingRequested(false)
		compare(layout.currentTab, 1)
		Tovik7.openLiveChatRequested()
		compare(layout.currentTab, 6)
	}

	function test_newCallOnlyWhenRegistered_data() {
		return [
			{ tag: "registered", status: "Registered", enabled: true },
			{ tag: "registering", status: "Registering…", enabled: false },
			{ tag: "failed", status: "Registration failed", enabled: false },
			{ tag: "offline", status: "Offline", enabled: false }
		]
	}
	function test_newCallOnlyWhenRegistered(data) {
		Tovik7.callStatus = data.status
		const layout = make()
		layout.currentTab = 3
		const button = findChild(layout, "newCallButton")
		compare(button.enabled, data.enabled)
		compare(button.background.color, Qt.color(data.enabled ? "#4053C8" : "#7E8AB5"))
		mouseClick(button)
		compare(layout.currentTab, data.enabled ? 0 : 3)
		compare(findChild(layout, "callsPage").listStackView.currentItem.objectName, data.enabled ? "newCallItem" : "historyListItem")
	}

	function test_statusLine_data() {
		return [
			{ tag: "registered, connected", status: "Registered", connected: true,
				text: "Calls: Registered   ·   Messages: Connected", color: "#24634B" },
			{ tag: "offline, down", status: "Offline", connected: false,
				text: "Calls: Offline   ·   Messages: Reconnecting", color: "#66738B" }
		]
	}
	function test_statusLine(data) {
		Tovik7.callStatus = data.status
		Tovik7.connected = data.connected
		const layout = make()
		const line = findChild(layout, "statusLine")
		compare(line.text, data.text)
		compare(line.color, Qt.color(data.color))
	}

	function test_identityFromService_data() {
		return [
			{ tag: "line identity", line: "sip:101@pbx.example.com", extension: "101" },
			{ tag: "no line identity", line: "", extension: "" }
		]
	}
	function test_identityFromService(data) {
		Tovik7.displayName = "Ada"
		Tovik7.activeNumber = "+15550100"
		Tovik7.lineIdentity = data.line
		const layout = make()
		const identity = findChild(layout, "accountIdentity")
		compare(identity.displayName, "Ada")
		compare(identity.activeNumber, "+15550100")
		compare(identity.extension, data.extension)
	}

	// Outside text reaches the banners as typed: markup is not interpreted.
	function test_banners() {
		const layout = make()
		const notice = findChild(layout, "sessionNoticeBanner")
		const error = findChild(layout, "errorBanner")
		verify(!notice.visible)
		verify(!error.visible)
		Tovik7.sessionNotice = "<b>Session</b> expires"
		Tovik7.error = "<a href='x'>failed</a>"
		verify(notice.visible)
		verify(error.visible)
		compare(notice.textFormat, Text.PlainText)
		compare(error.textFormat, Text.PlainText)
		compare(error.text, "<a href='x'>failed</a>")
		// Both show, the session notice above the error.
		tryVerify(() => notice.height > 0 && error.y >= notice.y + notice.height, TestProbe.waitLimit(5000))
		Tovik7.error = "A very long error text that goes on and on ".repeat(20)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		verify(error.lineCount > 1)
	}

	// A number typed after a refused one opens its conversation and takes the refusal off the
	// banner, where "Enter a valid phone number." stayed over the open conversation.
	function test_anOpenNumberClearsTheRefusal() {
		Tovik7.connected = true
		const layout = make()
		layout.currentTab = 2
		tryVerify(() => findChild(layout, "messagingPage") !== null, TestProbe.waitLimit(5000))
		const filter = findChild(findChild(layout, "messagingPage"), "tovik7Filter")
		const error = findChild(layout, "errorBanner")
		tryVerify(() => filter.visible, TestProbe.waitLimit(5000))
		filter.forceActiveFocus()
		filter.text = "12"
		keyClick(Qt.Key_Return)
		tryVerify(() => error.visible, TestProbe.waitLimit(5000))
		compare(error.text, "Enter a valid phone number.")
		filter.text = "555 010 0199"
		keyClick(Qt.Key_Return)
		tryVerify(() => !error.visible, TestProbe.waitLimit(5000))
		compare([Tovik7.activeTarget, Tovik7.activeSms], ["15550100199", true])
	}

	function test_navigationFunctions() {
		const layout = make()
		layout.currentTab = 3
		layout.displayContactPage("sip:bob@example.com")
		compare(layout.currentTab, 4)
		compare(findChild(layout, "contactsPage").initialFriendToDisplay, "sip:bob@example.com")
		layout.createContact("Bob Smith", "sip:bob@example.com")
		const form = findChild(layout, "contactsPage").rightPanelStackView.currentItem
		compare(form.objectName, "contactEdition")
		compare(form.contact.core.givenName, "Bob")
		compare(form.contact.core.familyName, "Smith")
		layout.displayChatPage("sip:bob@example.com")
		compare(layout.currentTab, 1)
		layout.currentTab = 5
		layout.openChat(null)
		compare(layout.currentTab, 1)
		layout.scheduleMeeting("Weekly", ["sip:a@b"])
		compare(layout.currentTab, 0)
		compare(findChild(layout, "callsPage").listStackView.currentItem.objectName, "newCallItem")
		// An outgoing call brings the call history back.
		layout.currentTab = 1
		layout.callCreated()
		compare(layout.currentTab, 0)
		compare(findChild(layout, "callsPage").listStackView.currentItem.objectName, "historyListItem")
		// The calls page's own requests.
		findChild(layout, "callsPage").createContactRequested("Eve", "sip:eve@x")
		compare(layout.currentTab, 4)
		compare(findChild(layout, "contactsPage").rightPanelStackView.currentItem.contact.core.givenName, "Eve")
		findChild(layout, "callsPage").goToCallForwardSettings()
		compare(layout.currentTab, 5)
	}

	function test_settingsBackButton() {
		const layout = make()
		layout.currentTab = 5
		findChild(layout, "settingsPage").goBack()
		compare(layout.currentTab, 0)
	}

	// Regression: the sidebar's entries started at three different distances from its edge.
	// Each entry's label (the Settings gear) and the footer start at one inset; the type sizes
	// stay the entries' own.
	function test_sidebarLinesUp() {
		Tovik7.supervisor.available = true
		const layout = make()
		const sidebar = findChild(layout, "sidebar")
		const starts = []
		const sizes = []
		function add(item, size) {
			const padding = item.leftPadding === undefined ? 0 : item.leftPadding
			starts.push(item.mapToItem(sidebar, padding, 0).x)
			if (size !== undefined)
				sizes.push([item.font.pixelSize, size])
		}
		for (let i = 0; i < 5; ++i)
			add(findChild(layout, "tabEntry" + i).contentItem.children[0], 15)
		add(findChild(layout, "assistantEntry").contentItem.children[0], 15)
		add(findChild(layout, "contactsLink").contentItem, 14)
		const settings = findChild(layout, "tovik7Settings").contentItem
		add(settings.children[0]) // the gear, its label after it
		sizes.push([settings.children[1].font.pixelSize, 14])
		add(findChild(layout, "tovik7SignOut").contentItem, 13)
		add(findChild(layout, "sidebarFooter"), 11)
		compare(starts.filter(x => x !== starts[0]), [], "starts: " + starts)
		compare(starts[0], 16 + 12)
		for (const [size, expected] of sizes)
			compare(size, expected)
	}

	function test_signOutAndFooter() {
		const layout = make()
		mouseClick(findChild(layout, "tovik7SignOut"))
		compare(Tovik7.count("signOut"), 1)
		compare(findChild(layout, "sidebarFooter").text, "Orvelle for Linux")
	}
}
