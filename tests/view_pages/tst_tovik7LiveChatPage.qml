import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The Live Chat page's frame and list pane over the recording service: visibility, read marks,
// the two panes, filters and their debounce, the selection's scope, the rows and the
// notification preferences.
TestCase {
	id: testCase
	name: "Tovik7LiveChatPage"
	when: windowShown
	visible: true
	width: 1300
	height: 860

	readonly property string site1: "11111111-1111-4111-8111-111111111111"
	readonly property string site2: "22222222-2222-4222-8222-222222222222"
	readonly property string thread1: "aaaaaaaa-0000-4000-8000-000000000001"
	readonly property string thread2: "aaaaaaaa-0000-4000-8000-000000000002"
	readonly property string thread3: "aaaaaaaa-0000-4000-8000-000000000003"

	Component {
		id: pageComponent
		Tovik7LiveChatPage {
			width: 1200
			height: 800
		}
	}

	function init() {
		Tovik7.reset();
	}
	function cleanup() {
		Tovik7.reset();
	}

	function threads() {
		return [
			{ id: thread1, name: "Marie Curie", site_name: "Shop", summary: "Is the order on its way?", updated_at: "2026-12-15T09:00:00Z", unreadCount: 2 },
			{ id: thread2, name: "", site_name: "", summary: "", unread: true },
			{ id: thread3, name: "Alan", site_name: "Docs", summary: "Thanks", unreadCount: 120 }
		];
	}
	function ready(keys) {
		const state = { accountScope: "acct-1", ready: true, active: true, presence: "available", away: false,
			sites: [{ id: site1, name: "Shop" }, { id: site2, name: "" }], threads: threads(), moreThreads: false, inboxBusy: false };
		for (const key in keys || {})
			state[key] = keys[key];
		Tovik7.liveChat.state = state;
	}
	function make(width) {
		const page = createTemporaryObject(pageComponent, testCase, width ? { width: width } : {});
		waitForRendering(page, TestProbe.waitLimit(5000));
		return page;
	}
	function part(page, name) {
		const found = findChild(page, name);
		verify(found, name);
		return found;
	}
	function row(page, index) {
		const list = part(page, "livechatThreads");
		list.forceLayout();
		return list.itemAtIndex(index);
	}
	// Messages of given heights (lines of text), ids 1…n.
	function messages(count) {
		const list = [];
		for (let i = 1; i <= count; ++i)
			list.push({ id: i, direction: i % 2 ? "incoming" : "outgoing", content: "Message " + i + "\nsecond line", createdAt: "" });
		return list;
	}

	// The page says whether it shows: when made, at every change, and false when it goes.
	function test_visibility() {
		const page = make();
		compare(Tovik7.last("liveChat.setVisible"), [true]);
		page.visible = false;
		compare(Tovik7.last("liveChat.setVisible"), [false]);
		page.visible = true;
		compare(Tovik7.last("liveChat.setVisible"), [true]);
		Tovik7.clear();
		page.destroy();
		tryVerify(() => Tovik7.count("liveChat.setVisible") === 1, TestProbe.waitLimit(5000));
		compare(Tovik7.last("liveChat.setVisible"), [false]);
	}

	// The newest message whose bottom edge is in view, with 1 px to spare below; nothing at all
	// while the application is inactive, history loads or reads are only validated.
	function test_displayed_data() {
		return [
			{ tag: "bottom 1 px below", below: 1, keys: {}, expected: "12" },
			{ tag: "bottom 2 px below: the one above", below: 2, keys: {}, expected: "11" },
			{ tag: "bottom in view", below: -30, keys: {}, expected: "12" },
			{ tag: "inactive", below: 0, keys: { active: false }, expected: null },
			{ tag: "history loading", below: 0, keys: { historyBusy: true }, expected: null },
			{ tag: "read-only validation", below: 0, keys: { readOnlyValidation: true }, expected: null }
		];
	}
	function test_displayed(data) {
		ready({ thread: { id: thread1, name: "Marie" }, messages: messages(12) });
		const page = make();
		const list = part(page, "livechatMessages");
		tryVerify(() => list.count === 12, TestProbe.waitLimit(5000));
		list.positionViewAtEnd();
		const last = list.itemAtIndex(11);
		verify(last);
		const previous = list.itemAtIndex(10);
		// Stop following, so that no later move to the end changes the geometry.
		page.followLatest = false;
		list.contentY = last.y + last.height - list.height - data.below;
		verify(previous.y + previous.height <= list.contentY + list.height);
		const keys = { thread: { id: thread1, name: "Marie" }, messages: messages(12) };
		for (const key in data.keys)
			keys[key] = data.keys[key];
		ready(keys);
		Tovik7.clear();
		page.displayed();
		compare(Tovik7.last("liveChat.markDisplayed"), data.expected === null ? undefined : [data.expected]);
	}

	function test_displayedWithoutRows() {
		// One message taller than the view, its bottom below it.
		ready({ thread: { id: thread1 }, messages: [{ id: 5, direction: "incoming", content: "line\n".repeat(80) }] });
		const page = make();
		const list = part(page, "livechatMessages");
		tryVerify(() => list.count === 1, TestProbe.waitLimit(5000));
		page.followLatest = false;
		list.contentY = -list.topMargin;
		Tovik7.clear();
		page.displayed();
		compare(Tovik7.count("liveChat.markDisplayed"), 0);
		// The read timer keeps asking while the page shows, and stops in read-only validation.
		const timers = Array.prototype.filter.call(page.data, child => child.interval === 700);
		compare(timers.length, 1);
		verify(timers[0].running);
		ready({ readOnlyValidation: true });
		verify(!timers[0].running);
	}

	// Below 900 px one pane at a time: the list while no conversation is open, else the conversation.
	function test_twoPanes_data() {
		return [
			{ tag: "899, none open", width: 899, open: false, list: true, conversation: false, listWidth: 899 },
			{ tag: "899, one open", width: 899, open: true, list: false, conversation: true },
			{ tag: "900, none open", width: 900, open: false, list: true, conversation: true, listWidth: 330 },
			{ tag: "900, one open", width: 900, open: true, list: true, conversation: true, listWidth: 330 }
		];
	}
	function test_twoPanes(data) {
		ready(data.open ? { thread: { id: thread1, name: "Marie" } } : {});
		const page = make(data.width);
		const list = part(page, "livechatListPane");
		const conversation = part(page, "livechatConversationColumn");
		compare(page.compact, data.width < 900);
		compare(list.visible, data.list);
		compare(conversation.visible, data.conversation);
		if (data.list)
			compare(list.width, data.listWidth);
		// The back button shows only on a narrow page and closes the conversation.
		if (data.open) {
			const back = part(page, "livechatBack");
			compare(back.visible, data.width < 900);
			if (back.visible) {
				mouseClick(back);
				compare(Tovik7.count("liveChat.closeThread"), 1);
			}
		}
	}

	// The choices and boxes filter at once; the search 350 ms after the last of a burst of edits.
	function test_filters() {
		ready();
		const page = make();
		const search = part(page, "livechatSearch");
		const sites = part(page, "livechatSite");
		const statuses = part(page, "livechatStatus");
		verify(sites.visible);
		compare(sites.model.map(entry => entry.title), ["All websites", "◉  Shop", "◉  Website"]);
		Tovik7.clear();
		sites.currentIndex = 1;
		sites.activated(1);
		compare(Tovik7.last("liveChat.filters"), ["", site1, "", false, false]);
		statuses.currentIndex = 2;
		statuses.activated(2);
		compare(Tovik7.last("liveChat.filters"), ["", site1, "resolved", false, false]);
		mouseClick(part(page, "livechatMine"));
		compare(Tovik7.last("liveChat.filters"), ["", site1, "resolved", true, false]);
		mouseClick(part(page, "livechatUnread"));
		compare(Tovik7.last("liveChat.filters"), ["", site1, "resolved", true, true]);
		compare(Tovik7.count("liveChat.filters"), 4);

		search.forceActiveFocus();
		keyClick(Qt.Key_A);
		keyClick(Qt.Key_D);
		keyClick(Qt.Key_A);
		compare(Tovik7.count("liveChat.filters"), 4, "not at once");
		tryVerify(() => Tovik7.count("liveChat.filters") === 5, TestProbe.waitLimit(2000));
		compare(Tovik7.last("liveChat.filters"), ["ada", site1, "resolved", true, true]);
		compare(search.maximumLength, 200);
	}

	// With one website or none, there is nothing to choose between.
	function test_siteChoiceHidden_data() {
		return [
			{ tag: "none", sites: [] },
			{ tag: "one", sites: [{ id: "11111111-1111-4111-8111-111111111111", name: "Shop" }] }
		];
	}
	function test_siteChoiceHidden(data) {
		ready({ sites: data.sites });
		const page = make();
		verify(!part(page, "livechatSite").visible);
	}

	// The selection ends at any change of account or filter, at each keystroke of the search.
	function test_selectionScope() {
		ready();
		const page = make();
		const bar = part(page, "livechatSelection");
		compare(bar.scope, "acct-1::::false:false");
		compare(bar.ids, [thread1, thread2, thread3]);
		bar.toggle(thread1);
		verify(bar.selecting);
		part(page, "livechatSearch").forceActiveFocus();
		keyClick(Qt.Key_Z);
		verify(!bar.selecting, "reset before the filter request");
		compare(bar.selected, []);
		const sites = part(page, "livechatSite");
		sites.currentIndex = 1;
		compare(bar.scope, "acct-1:z:" + site1 + "::false:false");
		mouseClick(part(page, "livechatUnread"));
		compare(bar.scope, "acct-1:z:" + site1 + "::false:true");
		// The bar's requests go to the service, the arguments the other way round.
		bar.requested("read", [thread2]);
		compare(Tovik7.last("liveChat.conversationAction"), [[thread2], "read"]);
		bar.refreshRequested();
		compare(Tovik7.count("liveChat.refresh"), 1);
		// Available only while the service is ready and nothing else runs.
		verify(bar.available);
		ready({ actionBusy: true });
		verify(!bar.available);
		ready({ sending: true });
		verify(!bar.available);
		ready({ ready: false });
		verify(!bar.available);
	}

	// A new account scope puts the filters back without asking the service for anything.
	function test_scopeChangeResets() {
		ready();
		const page = make();
		const search = part(page, "livechatSearch");
		search.forceActiveFocus();
		keyClick(Qt.Key_Q);
		const sites = part(page, "livechatSite");
		const statuses = part(page, "livechatStatus");
		sites.currentIndex = 2;
		statuses.currentIndex = 1;
		part(page, "livechatMine").checked = true;
		part(page, "livechatUnread").checked = true;
		mouseClick(part(page, "livechatPreferencesButton"));
		const preferences = part(page, "livechatPreferences");
		tryVerify(() => preferences.opened, TestProbe.waitLimit(5000));
		Tovik7.clear();
		ready({ accountScope: "acct-2" });
		compare(search.text, "");
		compare(sites.currentIndex, 0);
		compare(statuses.currentIndex, 0);
		verify(!part(page, "livechatMine").checked);
		verify(!part(page, "livechatUnread").checked);
		tryVerify(() => !preferences.visible, TestProbe.waitLimit(5000));
		// Not even the search typed just before: its delay no longer runs.
		const delays = Array.prototype.filter.call(page.data, child => child.interval === 350);
		compare(delays.length, 1);
		verify(!delays[0].running);
		compare(Tovik7.count("liveChat.filters"), 0);
	}

	function test_emptyLabel_data() {
		return [
			{ tag: "loading, even when not ready", keys: { inboxBusy: true, ready: false }, text: "Loading conversations…" },
			{ tag: "filters", keys: {}, text: "No conversations match these filters." },
			{ tag: "no websites", keys: { sites: [] }, text: "No websites are connected to this account." },
			{ tag: "unavailable", keys: { ready: false }, text: "Live Chat is unavailable. Use Refresh to try again." }
		];
	}
	function test_emptyLabel(data) {
		const keys = { threads: [] };
		for (const key in data.keys)
			keys[key] = data.keys[key];
		ready(keys);
		const page = make();
		const label = part(page, "livechatEmpty");
		verify(label.visible);
		compare(label.text, data.text);
		ready();
		verify(!label.visible);
	}

	// A row: its unread count (`unreadCount` before `unread`), the fallbacks and its name for
	// assistive technology.
	function test_rows_data() {
		return [
			{ tag: "count", index: 0, name: "Marie Curie", summary: "Is the order on its way?", site: "Shop", badge: "2",
				accessible: "Marie Curie · Shop" },
			{ tag: "flag and fallbacks", index: 1, name: "Website visitor", summary: "Attachment", site: "Website", badge: "1",
				accessible: "Website visitor · Live Chat" },
			{ tag: "over 99", index: 2, name: "Alan", summary: "Thanks", site: "Docs", badge: "99+", accessible: "Alan · Docs" }
		];
	}
	function test_rows(data) {
		ready();
		const page = make();
		const item = row(page, data.index);
		compare(findChild(item, "livechatThreadName").text, data.name);
		compare(findChild(item, "livechatThreadSummary").text, data.summary);
		compare(findChild(item, "livechatThreadSite").text, data.site);
		compare(findChild(item, "unreadCount").text, data.badge);
		compare(item.Accessible.name, data.accessible);
	}

	function test_unreadZeroHidesBadge() {
		ready({ threads: [{ id: thread1, unreadCount: 0, unread: true }] });
		const page = make();
		verify(!findChild(row(page, 0), "livechatThreadUnread").visible);
	}

	// A click opens the conversation, or toggles it while selecting; the open row is marked.
	function test_rowClick() {
		ready();
		const page = make();
		mouseClick(row(page, 1));
		compare(Tovik7.last("liveChat.openThread"), [thread2]);
		ready({ thread: { id: thread2 } });
		compare(row(page, 1).background.color, Qt.color("#E2E9FA"));
		const bar = part(page, "livechatSelection");
		mouseClick(part(bar, "conversationSelectMode"));
		Tovik7.clear();
		mouseClick(row(page, 0));
		mouseClick(row(page, 2));
		compare(Tovik7.count("liveChat.openThread"), 0);
		compare(bar.selected, [thread1, thread3]);
		const box = findChild(row(page, 2), "livechatSelectThread");
		verify(box.visible && box.checked);
		mouseClick(box);
		compare(bar.selected, [thread1]);
		verify(!box.checked);
	}

	// A poll renews the state: the rows stay the same items, in the server's new order.
	function test_rowsFollowInPlace() {
		ready();
		const page = make();
		const first = row(page, 0);
		const third = row(page, 2);
		const renewed = threads().reverse();
		renewed[0] = Object.assign({}, renewed[0], { summary: "New message" });
		ready({ threads: renewed });
		const list = part(page, "livechatThreads");
		compare(list.count, 3);
		compare(row(page, 0), third);
		compare(findChild(row(page, 0), "livechatThreadSummary").text, "New message");
		compare(row(page, 2), first);
		ready({ threads: [threads()[1]] });
		compare(list.count, 1);
		compare(findChild(row(page, 0), "livechatThreadName").text, "Website visitor");
	}

	function test_olderConversations() {
		ready({ moreThreads: true });
		const page = make();
		const more = part(page, "livechatMoreThreads");
		verify(more.visible && more.enabled);
		mouseClick(more);
		compare(Tovik7.count("liveChat.moreThreads"), 1);
		ready({ moreThreads: true, inboxBusy: true });
		verify(!more.enabled);
		ready({ moreThreads: false });
		verify(!more.visible);
	}

	// The presence the server confirmed, and the away switch as the agent set it.
	function test_presence_data() {
		return [
			{ tag: "available", keys: { presence: "available", away: false }, text: "Available on this device", dot: "#2C956B", button: "Set away", call: true },
			{ tag: "asked to be away, not yet confirmed", keys: { presence: "available", away: true }, text: "Available on this device", dot: "#2C956B",
				button: "Go available", call: false },
			{ tag: "away", keys: { presence: "away", away: true }, text: "Away on this device", dot: "#94A0B5", button: "Go available", call: false },
			{ tag: "before the first", keys: { presence: "", away: false }, text: "Away on this device", dot: "#94A0B5", button: "Set away", call: true }
		];
	}
	function test_presence(data) {
		ready(data.keys);
		const page = make();
		compare(part(page, "livechatPresence").text, data.text);
		compare(part(page, "livechatPresenceDot").color, Qt.color(data.dot));
		const away = part(page, "livechatAway");
		compare(away.text, data.button);
		mouseClick(away);
		compare(Tovik7.last("liveChat.setAway"), [data.call]);
		ready({ ready: false });
		verify(!away.enabled);
	}

	// The preferences: stored values per website, on where nothing is stored, and an unsaved
	// change that a poll does not undo.
	function test_preferences() {
		ready({ preferences: [{ siteId: site2, push: false, email: true }] });
		const page = make();
		mouseClick(part(page, "livechatPreferencesButton"));
		const dialog = part(page, "livechatPreferences");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		const site = part(dialog.contentItem, "livechatPrefSite");
		const push = part(dialog.contentItem, "livechatPushPref");
		const email = part(dialog.contentItem, "livechatEmailPref");
		compare(site.model.map(entry => entry.title), ["Shop", ""]);
		compare(site.currentValue, site1);
		verify(push.checked && email.checked, "nothing stored: on");
		site.currentIndex = 1;
		site.activated(1);
		verify(!push.checked);
		verify(email.checked);
		mouseClick(push);
		verify(push.checked);
		// A poll renews the state with the same stored values: the tick stays.
		Tovik7.liveChat.update({ preferences: [{ siteId: site2, push: false, email: true }] });
		Tovik7.liveChat.update({ sites: [{ id: site1, name: "Shop" }, { id: site2, name: "" }] });
		verify(push.checked);
		compare(site.currentValue, site2);
		mouseClick(part(dialog.contentItem, "livechatPrefSave"));
		compare(Tovik7.last("liveChat.preferences"), [site2, true, true]);
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		// Opened again: the stored values, and the website chosen last.
		mouseClick(part(page, "livechatPreferencesButton"));
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(site.currentValue, site2);
		verify(!push.checked);
		mouseClick(part(dialog.contentItem, "livechatPrefCancel"));
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		compare(Tovik7.count("liveChat.preferences"), 1);
	}

	function test_preferencesWithoutWebsites() {
		ready({ sites: [] });
		const page = make();
		mouseClick(part(page, "livechatPreferencesButton"));
		const dialog = part(page, "livechatPreferences");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(part(dialog.contentItem, "livechatPrefSite").count, 0);
		verify(!part(dialog.contentItem, "livechatPrefSave").enabled);
	}

	// Every image the provider draws from a glyph, throughout the page and its dialogs.
	function glyphs(item, found) {
		if (item.source !== undefined && String(item.source).startsWith("image://internal/"))
			found.push(String(item.source));
		const children = item.children || [];
		for (let i = 0; i < children.length; ++i)
			glyphs(children[i], found);
		return found;
	}

	// The page in the program's look: its check boxes are the program's own, whose text toggles
	// them too, and its glyphs are tinted from the palette rather than drawn black.
	function test_houseLook() {
		ready();
		const page = make();
		const toggles = check => {
			verify(findChild(check, "box"), check.objectName + ": the program's box");
			const was = check.checked;
			mouseClick(check, check.width - 4, check.height / 2);
			compare(check.checked, !was, check.objectName + ": its text toggles it");
		};
		toggles(part(page, "livechatMine"));
		toggles(part(page, "livechatUnread"));
		mouseClick(part(page, "livechatPreferencesButton"));
		const dialog = part(page, "livechatPreferences");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		toggles(part(dialog.contentItem, "livechatPushPref"));
		toggles(part(dialog.contentItem, "livechatEmailPref"));
		const sources = glyphs(page, []).concat(glyphs(dialog.contentItem, []));
		verify(sources.length >= 2, sources);
		for (const source of sources)
			verify(/[?&]color=%23[0-9A-Fa-f]{6}/.test(source), source);
	}
}
