import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The Social page over the recording service: what it reports to the service, its timers, its
// resets, the two panes and the conversation list.
TestCase {
	id: testCase
	name: "Tovik7SocialPage"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	Component {
		id: pageComponent
		Tovik7SocialPage {
			width: 1200
			height: 760
		}
	}

	readonly property var someAccounts: [
		{ id: "a1", platform: "facebook", name: "Orvelle Support" },
		{ id: "a2", platform: "instagram", username: "orvelle.studio" },
		{ id: "a3", platform: "instagram" }
	]

	function threadList(count, first) {
		const platforms = ["facebook", "instagram", "tiktok"];
		const list = [];
		for (let i = first || 0; i < (first || 0) + count; ++i)
			list.push({ id: "t" + i, platform: platforms[i % 3], title: "Conversation " + i, preview: "Hello " + i, activityAt: "2026-12-14T09:41:00", unreadCount: 0 });
		return list;
	}
	function messageList(count) {
		const list = [];
		for (let i = 1; i <= count; ++i)
			list.push({ id: i, direction: i % 2 ? "inbound" : "outbound", text: "Message " + i, createdAt: "2026-12-14T09:" + (10 + i) + ":00" });
		return list;
	}
	function social() {
		return Tovik7.social;
	}
	function publish(state) {
		Tovik7.social.publish(state);
	}
	function makePage(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {});
		verify(page);
		// The panes are laid out and the first rows made with the next frame.
		waitForRendering(page, TestProbe.waitLimit(5000));
		return page;
	}
	function calls(name) {
		return Tovik7.requests.filter(request => request.name === "social." + name).map(request => request.args);
	}
	function row(page, id) {
		return findChild(page, "socialThread-" + id);
	}

	function init() {
		Tovik7.reset();
	}

	// The service polls only while the page is shown: completion, each change of visibility and
	// destruction tell it; without a service nothing is called.
	function test_visibilityReported() {
		const page = makePage();
		tryVerify(() => calls("setVisible").length > 0, TestProbe.waitLimit(5000));
		compare(calls("setVisible"), [[true]]);
		page.visible = false;
		page.visible = true;
		tryVerify(() => calls("setVisible").length > 2, TestProbe.waitLimit(5000));
		compare(calls("setVisible"), [[true], [false], [true]]);
		page.destroy();
		tryVerify(() => calls("setVisible").length >= 4, TestProbe.waitLimit(5000));
		verify(calls("setVisible").slice(3).every(args => args[0] === false));

		Tovik7.clear();
		const alone = makePage({ service: null });
		alone.visible = false;
		compare(Tovik7.names(), []);
		compare(alone.state, {});
	}

	// A show is told after the page's first frame, so that the reload it starts is not applied
	// within the frame of the tab click; a hide is told at once and drops a show not yet told.
	function test_showToldAfterItsFrame() {
		const page = makePage();
		tryVerify(() => calls("setVisible").length > 0, TestProbe.waitLimit(5000));
		const pending = findChild(page, "socialShowReport");
		page.visible = false;
		Tovik7.clear();
		page.visible = true;
		compare(calls("setVisible"), []);
		verify(pending.pending);
		waitForRendering(page, TestProbe.waitLimit(5000));
		tryCompare(pending, "pending", false, TestProbe.waitLimit(5000));
		compare(calls("setVisible"), [[true]]);

		// Hidden again before its frame: the show is never told.
		Tovik7.clear();
		page.visible = false;
		page.visible = true;
		page.visible = false;
		verify(!pending.pending);
		verify(!pending.running);
		waitForRendering(testCase, TestProbe.waitLimit(5000));
		wait(0);
		compare(calls("setVisible"), [[false], [false]]);

		// Without a window, no frame comes: the fallback tells the show.
		Tovik7.clear();
		const alone = pageComponent.createObject(null);
		verify(alone);
		compare(calls("setVisible"), []);
		tryVerify(() => calls("setVisible").length > 0, TestProbe.waitLimit(5000));
		compare(calls("setVisible"), [[true]]);
		alone.destroy();
	}

	// Typing asks for the filters once, 350 ms after the last key, with the whole text.
	function test_searchDebounce() {
		const page = makePage();
		const search = findChild(page, "socialSearch");
		mouseClick(search);
		let last = 0;
		for (const key of [Qt.Key_A, Qt.Key_B, Qt.Key_C]) {
			keyClick(key);
			last = Date.now();
		}
		compare(calls("filters"), []);
		tryVerify(() => calls("filters").length > 0, TestProbe.waitLimit(2000));
		verify(Date.now() - last >= 340, "after " + (Date.now() - last) + " ms");
		compare(calls("filters"), [["abc", "", ""]]);
	}

	// A new account scope empties the search and puts both filters back without asking for any,
	// also when a search was about to go out.
	function test_scopeChangeClears() {
		publish({ accountScope: "s1", signedIn: true, accounts: someAccounts });
		const page = makePage();
		const platforms = findChild(page, "socialPlatformFilter");
		const accounts = findChild(page, "socialAccountFilter");
		platforms.currentIndex = 2;
		platforms.activated(2);
		accounts.currentIndex = 1;
		accounts.activated(1);
		compare(calls("filters"), [["", "instagram", ""], ["", "instagram", "a2"]]);
		mouseClick(findChild(page, "socialSearch"));
		keyClick(Qt.Key_X);
		const delay = findChild(page, "socialSearchDelay");
		verify(delay.running);

		publish({ accountScope: "s2", signedIn: true, accounts: someAccounts });
		compare(findChild(page, "socialSearch").text, "");
		compare([platforms.currentIndex, accounts.currentIndex], [0, 0]);
		compare([platforms.value, accounts.value], ["", ""]);
		verify(!delay.running);
		compare(calls("filters").length, 2);
	}

	// A picked platform narrows the accounts, puts them back to "All accounts" and asks at once.
	function test_platformPick() {
		publish({ accountScope: "s1", signedIn: true, accounts: someAccounts });
		const page = makePage();
		const platforms = findChild(page, "socialPlatformFilter");
		const accounts = findChild(page, "socialAccountFilter");
		compare([platforms.displayText, accounts.displayText], ["All platforms", "All accounts"]);
		compare(accounts.shownRows.map(row => row.title), ["All accounts", "Orvelle Support", "orvelle.studio", "Instagram"]);
		accounts.currentIndex = 1;
		accounts.activated(1);
		compare(accounts.selectedPlatform, "facebook");
		platforms.currentIndex = 2;
		platforms.activated(2);
		compare(accounts.currentIndex, 0);
		compare(calls("filters")[1], ["", "instagram", ""]);
		compare(accounts.shownRows.map(row => row.value), ["", "a2", "a3"]);
		// An account is picked from the open list.
		mouseClick(accounts);
		tryCompare(accounts.popup, "opened", true, TestProbe.waitLimit(5000));
		const option = findChild(accounts.popup.contentItem, "accountOptionLogo");
		verify(option);
		keyClick(Qt.Key_Down);
		keyClick(Qt.Key_Down);
		keyClick(Qt.Key_Return);
		tryCompare(accounts.popup, "visible", false, TestProbe.waitLimit(5000));
		compare(accounts.value, "a3");
		compare(calls("filters")[2], ["", "instagram", "a3"]);
	}

	function test_emptyLabel_data() {
		return [
			{ tag: "nothing connected", state: { accounts: [] }, text: "Connect a social account in Tovik7’s web inbox to see conversations here." },
			{ tag: "platform without account", state: { accounts: [{ id: "a1", platform: "facebook", name: "Support" }] }, platform: 3, text: "No TikTok account connected." },
			{ tag: "no match", state: { accounts: [{ id: "a1", platform: "facebook", name: "Support" }] }, text: "No conversations match these filters." },
			{ tag: "loading", state: { accounts: [], inboxBusy: true }, text: "" }
		];
	}
	function test_emptyLabel(data) {
		publish(Object.assign({ accountScope: "s1", signedIn: true, threads: [] }, data.state));
		const page = makePage();
		if (data.platform) {
			const platforms = findChild(page, "socialPlatformFilter");
			platforms.currentIndex = data.platform;
			platforms.activated(data.platform);
		}
		const label = findChild(page, "socialEmptyLabel");
		compare(label.visible, data.text !== "");
		if (data.text !== "")
			compare(label.text, data.text);
		compare(findChild(page, "socialBusy").visible, data.state.inboxBusy === true);
		// The list's rows hide the label.
		publish(Object.assign({}, Tovik7.social.state, { threads: threadList(1), inboxBusy: false }));
		verify(!label.visible);
	}

	function test_unreadBadge_data() {
		return [
			{ tag: "count zero beats unread", thread: { unreadCount: 0, unread: true }, shown: false },
			{ tag: "unread true", thread: { unread: true }, shown: true, text: "1" },
			{ tag: "unread number", thread: { unread: 3 }, shown: true, text: "3" },
			{ tag: "unread false", thread: { unread: false }, shown: false },
			{ tag: "many", thread: { unreadCount: 150 }, shown: true, text: "99+" }
		];
	}
	function test_unreadBadge(data) {
		publish({ accountScope: "s1", threads: [Object.assign({ id: 7, platform: "instagram", title: "Mara", preview: "See you" }, data.thread)] });
		const page = makePage();
		const row = findChild(page, "socialThread-7");
		verify(row);
		const badge = findChild(row, "socialUnread");
		compare(badge.visible, data.shown);
		if (data.shown)
			compare(findChild(badge, "unreadCount").text, data.text);
		compare(row.Accessible.name, "Mara, Instagram");
	}

	// Each row asks for its preview when it is made and at each change; its activity line names
	// the platform ("Social" for another) and the date.
	function test_rowsAskForPreviews() {
		Tovik7.clock = new Date(2026, 11, 14, 12, 0).getTime();
		publish({ accountScope: "s1", threads: [{ id: "t1", platform: "facebook", title: "Ana", activityAt: "2026-12-14T09:41:00" }, { id: "t2", platform: "myspace", title: "Old" }] });
		const page = makePage();
		compare(calls("loadPreview").map(args => args[0]).sort(), ["t1", "t2"]);
		Tovik7.social.changed();
		compare(calls("loadPreview").length, 4);
		compare(findChild(row(page, "t1"), "socialActivity").text, "Facebook · Today · 9:41 AM");
		compare(findChild(row(page, "t2"), "socialActivity").text, "Social · ");
	}

	// In selection mode a click toggles the row; otherwise it opens the conversation, also the
	// one already open.
	function test_rowClicks() {
		publish({ accountScope: "s1", signedIn: true, threads: threadList(3), thread: { id: "t1" } });
		const page = makePage();
		const bar = findChild(page, "conversationSelectMode").parent.parent;
		mouseClick(row(page, "t1"));
		compare(calls("openThread"), [["t1"]]);
		mouseClick(findChild(page, "conversationSelectMode"));
		mouseClick(row(page, "t2"));
		mouseClick(row(page, "t0"));
		compare(calls("openThread").length, 1);
		compare(bar.selected, ["t2", "t0"]);
		const check = findChild(row(page, "t2"), "socialThreadCheck");
		verify(check.visible && check.checked);
		mouseClick(check);
		compare(bar.selected, ["t0"]);
		verify(!check.checked);
		// Busy: rows and boxes change nothing.
		Tovik7.social.conversationBatch.state = { busy: true, action: "delete", error: "" };
		verify(!check.enabled);
		mouseClick(row(page, "t2"));
		compare(bar.selected, ["t0"]);
		// The bar's requests reach the service, ids first.
		Tovik7.social.conversationBatch.state = { busy: false, action: "", error: "" };
		mouseClick(findChild(page, "conversationMarkRead"));
		compare(calls("conversationAction"), [[["t0"], "read"]]);
		mouseClick(findChild(page, "conversationRefresh"));
		compare(calls("refresh").length, 1);
	}

	// A poll hands over a new list: the rows follow it in place, so the view does not move, the
	// rows that stay are the same items and the account picked stays picked.
	function test_pollKeepsTheView() {
		publish({ accountScope: "s1", signedIn: true, accounts: someAccounts, threads: threadList(30, 1), hasMoreThreads: true });
		const page = makePage();
		const threads = findChild(page, "socialThreads");
		const accounts = findChild(page, "socialAccountFilter");
		accounts.currentIndex = 2;
		accounts.activated(2);
		threads.contentY = 400;
		wait(0);
		const seen = row(page, "t6");
		verify(seen);
		const contentY = threads.contentY;
		// The poll also brings a newly connected account: the rows change, the choice stays.
		const more = [{ id: "a0", platform: "tiktok", name: "New" }].concat(someAccounts);
		publish({ accountScope: "s1", signedIn: true, accounts: more, threads: threadList(1, 0).concat(threadList(30, 1)), hasMoreThreads: true });
		compare(threads.count, 31);
		compare(threads.contentY, contentY);
		verify(row(page, "t6") === seen);
		compare([accounts.currentIndex, accounts.value, accounts.displayText], [3, "a2", "orvelle.studio"]);
		waitForRendering(page, TestProbe.waitLimit(5000));
		compare(accounts.displayText, "orvelle.studio");
		// A list without the account picked falls back to "All accounts".
		publish({ accountScope: "s1", signedIn: true, accounts: [someAccounts[0]], threads: [] });
		compare([accounts.currentIndex, accounts.value], [0, ""]);
	}

	function test_loadMore() {
		publish({ accountScope: "s1", threads: threadList(2), hasMoreThreads: true, inboxBusy: true });
		const page = makePage();
		const more = findChild(page, "socialLoadMore");
		verify(more.visible);
		verify(!more.enabled);
		publish(Object.assign({}, Tovik7.social.state, { inboxBusy: false }));
		findChild(page, "socialThreads").positionViewAtEnd();
		mouseClick(more);
		compare(calls("moreThreads").length, 1);
		publish(Object.assign({}, Tovik7.social.state, { hasMoreThreads: false }));
		verify(!more.visible);
		compare(more.parent.height, 0);
	}

	// The read timer reports the built rows whose bottom edge is on screen, 1 px of slack below.
	function test_readReports() {
		publish({ accountScope: "s1", thread: { id: "t1" }, historyReady: true, messages: messageList(40) });
		const page = makePage();
		const messages = findChild(page, "socialMessages");
		compare(messages.count, 40);
		// A change while following the end brings the newest message on screen; the timer reports it.
		Tovik7.social.changed();
		tryVerify(() => calls("markVisibleRead").some(args => args[0].indexOf("40") >= 0), TestProbe.waitLimit(3000));

		const index = 20;
		messages.positionViewAtIndex(index, ListView.Center);
		const item = messages.itemAtIndex(index);
		verify(item);
		const bottom = item.y + item.height;
		const report = () => {
			Tovik7.clear();
			page.reportSeen();
			return calls("markVisibleRead").length > 0 ? calls("markVisibleRead")[0][0] : [];
		};
		messages.contentY = bottom - messages.height - 1;
		verify(report().indexOf(String(index + 1)) >= 0);
		messages.contentY = bottom - messages.height - 2;
		verify(report().indexOf(String(index + 1)) < 0);
		messages.contentY = bottom;
		verify(report().indexOf(String(index + 1)) < 0);

		// Hidden, nothing is reported and the timer stops.
		page.visible = false;
		verify(!findChild(page, "socialReadTimer").running);
		compare(report(), []);
	}

	function test_readOnlyValidation() {
		publish({ accountScope: "s1", thread: { id: "t1" }, historyReady: true, readOnlyValidation: true, messages: messageList(3) });
		const page = makePage();
		const timer = findChild(page, "socialReadTimer");
		verify(!timer.running);
		Tovik7.social.changed();
		verify(!timer.running);
		publish(Object.assign({}, Tovik7.social.state, { readOnlyValidation: false }));
		verify(timer.running);
	}

	// A new open conversation leaves selection mode and closes every popup of the page.
	function test_conversationChangeResets() {
		publish({ accountScope: "s1", thread: { id: "t1" }, historyReady: true, composerEnabled: true, messages: messageList(3) });
		const page = makePage();
		// The popups made on first use, made by their controls (each closed again at once).
		const list = findChild(page, "socialMessages");
		tryVerify(() => list.itemAtIndex(0) !== null, TestProbe.waitLimit(5000));
		for (const [control, popup] of [[findChild(page, "socialComposerEmoji"), "emojiPicker"], [findChild(list.itemAtIndex(0), "socialMessageOptions"), "messageMenu"]]) {
			mouseClick(control);
			tryVerify(() => page[popup] && page[popup].opened, TestProbe.waitLimit(1000), popup);
			page[popup].close();
			tryVerify(() => !page[popup].visible, TestProbe.waitLimit(1000), popup);
		}
		page.forward(["1"]);
		Tovik7.social.previewReady("file:///tmp/a.jpg", "image/jpeg", "a.jpg");
		for (const popup of [page.forwardDialog, page.mediaPreview]) {
			tryVerify(() => popup.opened, TestProbe.waitLimit(5000));
			popup.close();
			tryVerify(() => !popup.visible, TestProbe.waitLimit(5000));
		}
		page.selected = ["1"];
		page.selecting = true;
		page.actionMessage = { id: 1 };
		page.imageMessage = "1";
		page.imageIndex = 0;
		page.followLatest = false;
		const names = ["socialImageMenu", "socialMessageActions", "socialConversationActions", "tovik7EmojiPicker", "socialForwardDialog",
			"socialDeleteMessages", "socialDeleteThread", "socialChooseAttachment", "socialMediaPreview"];
		for (const name of names) {
			findChild(page, name).open();
			tryVerify(() => findChild(page, name).visible, TestProbe.waitLimit(1000), name);
		}
		const save = findChild(page, "socialSaveAttachment");
		save.offer("file:///tmp/photo.jpg", "file:///tmp/Saved images/photo.jpg");
		tryVerify(() => save.active, TestProbe.waitLimit(5000));
		findChild(page, "socialReadTimer").start();

		publish({ accountScope: "s1", thread: { id: "t2" } });
		for (const name of names)
			tryVerify(() => !findChild(page, name).visible, TestProbe.waitLimit(1000), name);
		tryVerify(() => !save.active, TestProbe.waitLimit(5000));
		compare([page.selected, page.selecting, page.imageMessage, page.imageIndex, page.followLatest], [[], false, "", -1, true]);
		compare(page.actionMessage, {});
		compare(findChild(page, "socialSaveAttachment").source, "");
		const timer = findChild(page, "socialReadTimer");
		verify(!timer.running);
		// The stop acts on top of the binding, which holds again once the page shows again.
		page.visible = false;
		page.visible = true;
		verify(timer.running);
	}

	// The service's dialogs open from its signals.
	function test_serviceSignals() {
		const page = makePage();
		Tovik7.social.previewReady("file:///tmp/a.jpg", "image/jpeg", "a.jpg");
		const preview = findChild(page, "socialMediaPreview");
		tryCompare(preview, "opened", true, TestProbe.waitLimit(5000));
		compare([String(preview.url), preview.mime, preview.fileName], ["file:///tmp/a.jpg", "image/jpeg", "a.jpg"]);
		preview.close();
		Tovik7.social.saveReady("file:///tmp/a.jpg", "file:///tmp/Saved images/a.jpg");
		const save = findChild(page, "socialSaveAttachment");
		tryCompare(save, "active", true, TestProbe.waitLimit(5000));
		compare([String(save.source), String(save.proposedFile)], ["file:///tmp/a.jpg", "file:///tmp/Saved images/a.jpg"]);
	}

	function test_pageFunctions() {
		const page = makePage();
		compare(["facebook", "instagram", "tiktok", "", "myspace", undefined].map(p => page.platformName(p)),
			["Facebook", "Instagram", "TikTok", "Social", "Social", "Social"]);
		page.pick(5);
		page.pick("5");
		compare(page.selected, []);
		page.pick(5);
		page.pick("6");
		compare(page.selected, ["5", "6"]);
		const full = [];
		for (let i = 0; i < 200; ++i)
			full.push(String(i));
		page.selected = full;
		page.pick("x");
		compare(page.selected.length, 200);
		page.pick("3");
		compare(page.selected.length, 199);
	}

	function test_activeReactions_data() {
		const self = { action: "added", emoji: "👍", fromMe: true };
		const other = { action: "added", emoji: "❤️", fromMe: false };
		return [
			{ tag: "both", reactions: { participant: other, self: self }, result: [{ emoji: "👍", mine: true }, { emoji: "❤️", mine: false }] },
			{ tag: "self not mine", reactions: { self: Object.assign({}, self, { fromMe: false }) }, result: [] },
			{ tag: "participant mine", reactions: { participant: Object.assign({}, other, { fromMe: true }) }, result: [] },
			{ tag: "removed", reactions: { self: Object.assign({}, self, { action: "removed" }) }, result: [] },
			{ tag: "empty emoji", reactions: { participant: Object.assign({}, other, { emoji: "" }) }, result: [] },
			{ tag: "none", reactions: undefined, result: [] }
		];
	}
	function test_activeReactions(data) {
		const page = makePage();
		compare(page.activeReactions({ id: 1, reactions: data.reactions }), data.result);
	}

	// A template goes in at the saved cursor, clamped to the text; the whole text is the draft.
	function test_insertTemplate_data() {
		return [
			{ tag: "middle", cursor: 3, result: "abcXYdef", position: 5 },
			{ tag: "beyond the end", cursor: 40, result: "abcdefXY", position: 8 },
			{ tag: "negative", cursor: -4, result: "XYabcdef", position: 2 }
		];
	}
	function test_insertTemplate(data) {
		publish({ accountScope: "s1", thread: { id: "t1" }, historyReady: true, composerEnabled: true, draft: "abcdef" });
		const page = makePage();
		const composer = findChild(page, "socialComposer");
		compare(composer.text, "abcdef");
		page.composerCursor = data.cursor;
		page.insertTemplate("XY");
		compare(composer.text, data.result);
		compare(composer.cursorPosition, data.position);
		compare(calls("draft"), [[data.result]]);
		verify(composer.activeFocus);
	}

	// Below 920 px one pane shows at a time; a conversation closed in the wide layout leaves the
	// list to show once the page narrows.
	function test_compactLayout() {
		publish({ accountScope: "s1", threads: threadList(3) });
		const page = makePage();
		const list = findChild(page, "socialListPane");
		const column = findChild(page, "socialConversationColumn");
		page.width = 920;
		verify(!page.compact);
		compare(list.width, 330);
		verify(column.visible && findChild(page, "socialDivider").visible);
		page.width = 919;
		verify(page.compact);
		verify(list.visible && !column.visible);
		tryCompare(list, "width", 919, TestProbe.waitLimit(5000));

		// A row shows the conversation alone; "Back" the list, the row staying highlighted.
		mouseClick(row(page, "t1"));
		publish(Object.assign({}, Tovik7.social.state, { thread: { id: "t1", platform: "tiktok" }, title: "Conversation 1" }));
		verify(!list.visible && column.visible);
		waitForRendering(page, TestProbe.waitLimit(5000));
		mouseClick(findChild(page, "socialBack"));
		verify(list.visible && !column.visible);
		compare(row(page, "t1").background.color, Qt.color("#E4EBFA"));

		// Wide, the service closes the conversation; narrowed again, the list shows.
		page.width = 1200;
		waitForRendering(page, TestProbe.waitLimit(5000));
		mouseClick(row(page, "t1"));
		publish(Object.assign({}, Tovik7.social.state, { thread: {} }));
		page.width = 900;
		verify(list.visible && !column.visible);
	}
}
