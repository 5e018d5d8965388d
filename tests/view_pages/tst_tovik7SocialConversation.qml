import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "fakes"

// The open social conversation over the recording `Tovik7.social`: the header, banner, welcome
// state and message list, following the newest message, the rows kept in place, and the entries
// of the image, conversation and message menus.
TestCase {
	id: testCase
	name: "Tovik7SocialConversation"
	when: windowShown
	visible: true
	width: 800
	height: 700

	FakeSocialPage {
		id: stubPage
	}
	Component {
		id: paneComponent
		Tovik7SocialConversation {
			width: 700
			height: 600
			host: stubPage
		}
	}
	SignalSpy {
		id: deleteMessages
		signalName: "deleteMessagesRequested"
	}
	SignalSpy {
		id: deleteThread
		signalName: "deleteThreadRequested"
	}
	SignalSpy {
		id: forward
		signalName: "forwardRequested"
	}

	function init() {
		Tovik7.reset();
		stubPage.selecting = false;
		stubPage.selected = [];
		stubPage.forwarded = [];
		stubPage.actionMessage = {};
		stubPage.followLatest = true;
		stubPage.compact = false;
		stubPage.showConversation = true;
		stubPage.platformConnected = true;
		stubPage.readTimer.stop();
	}
	function cleanup() {
		Tovik7.reset();
	}
	// Some keys of the service's state changed, the others kept, announced as the service does.
	function update(values) {
		Tovik7.social.publish(Object.assign({}, Tovik7.social.state, values));
	}
	function messages(count, from) {
		return Array.from({ length: count }, (_, i) => ({ id: (from || 0) + i + 1, direction: i % 2 ? "outgoing" : "incoming",
			text: "Message " + ((from || 0) + i + 1), createdAt: "2026-03-04T10:00:00" }));
	}
	function open(values) {
		Tovik7.social.publish(Object.assign({ thread: { id: "t1", platform: "instagram", accountHandle: "@studio" }, title: "Grace Hopper",
			historyReady: true, messages: messages(3) }, values || {}));
	}
	function make(values, properties) {
		if (values !== null)
			open(values);
		const pane = createTemporaryObject(paneComponent, testCase, properties || {});
		verify(pane);
		for (const spy of [deleteMessages, deleteThread, forward]) {
			spy.target = pane;
			spy.clear();
		}
		waitForRendering(pane, TestProbe.waitLimit(5000));
		return pane;
	}
	function part(pane, name) {
		return findChild(pane, name);
	}
	// The user drags the list up until it rests at its end.
	function dragToEnd(list) {
		for (let i = 0; i < 30 && !list.atYEnd; ++i) {
			mouseDrag(list, list.width / 2, list.height - 20, 0, -(list.height - 60));
			tryVerify(() => !list.moving, TestProbe.waitLimit(5000));
		}
		verify(list.atYEnd);
	}
	function entry(menu, key) {
		return menu.actions.find(item => item.key === key);
	}
	function choose(menu, key) {
		menu.chosen(key);
	}
	// The message menu as a message's options button opens it, the first time made.
	function openMessageMenu(pane) {
		const list = part(pane, "socialMessages");
		tryVerify(() => list.itemAtIndex(0) !== null, TestProbe.waitLimit(5000));
		mouseClick(findChild(list.itemAtIndex(0), "socialMessageOptions"));
		const menu = pane.messageMenu;
		verify(menu);
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000));
		return menu;
	}

	function test_headerAndBanner_data() {
		return [
			{ tag: "handle", thread: { id: "t1", platform: "instagram", accountHandle: "@studio", source: { accountName: "Studio" } }, subline: "Instagram · @studio" },
			{ tag: "account name", thread: { id: "t1", platform: "facebook", source: { accountName: "Studio page" } }, subline: "Facebook · Studio page" },
			{ tag: "neither", thread: { id: "t1", platform: "other" }, subline: "Social · Connected account" }
		];
	}
	function test_headerAndBanner(data) {
		const pane = make({ thread: data.thread, error: "", providerWarning: "Could not refresh the connected account. Showing saved messages." });
		compare(part(pane, "socialConversationSubline").text, data.subline);
		compare(part(pane, "socialConversationTitle").text, "Grace Hopper");
		compare(part(pane, "socialBannerText").text, "Could not refresh the connected account. Showing saved messages.");
		update({ error: "This conversation is no longer available." });
		compare(part(pane, "socialBannerText").text, "This conversation is no longer available.");
		verify(!part(pane, "socialBack").visible);
		stubPage.compact = true;
		mouseClick(part(pane, "socialBack"));
		verify(!stubPage.showConversation);
	}

	function test_welcomeState() {
		const pane = make(null, { filterPlatform: "tiktok" });
		Tovik7.social.publish({ error: "Could not connect to Social. Check your connection and try again." });
		verify(part(pane, "socialWelcome").visible);
		verify(!part(pane, "socialConversationHeader").visible);
		verify(!part(pane, "socialMessages").visible);
		verify(part(pane, "socialBanner").visible);
		compare(part(pane, "socialEmptyTitle").text, "Every conversation, connected.");
		compare(part(pane, "socialEmptyText").text, "Choose a conversation from your social inbox.");
		stubPage.platformConnected = false;
		compare(part(pane, "socialEmptyTitle").text, "No TikTok account connected.");
		compare(part(pane, "socialEmptyText").text, "Connect a TikTok account in Tovik7’s web inbox to see conversations here.");
	}

	function test_historyStates() {
		const pane = make({ historyReady: false, historyBusy: true, messages: messages(2) });
		const list = part(pane, "socialMessages");
		compare(list.count, 0);
		verify(part(pane, "socialHistoryBusy").visible);
		verify(!part(pane, "socialNoMessages").visible);
		update({ historyReady: true, historyBusy: false, messages: [] });
		verify(!part(pane, "socialHistoryBusy").visible);
		verify(part(pane, "socialNoMessages").visible);
		// Neither ready nor loading: neither shows.
		update({ historyReady: false });
		verify(!part(pane, "socialNoMessages").visible);
		verify(!part(pane, "socialHistoryBusy").visible);
	}

	// Older history arrives above and newer below; the rows already made stay the same items.
	function test_rowsKeptInPlace() {
		const pane = make({ messages: messages(3, 10) });
		const list = part(pane, "socialMessages");
		compare(list.count, 3);
		const first = list.itemAtIndex(0);
		compare(first.mid, "11");
		update({ messages: messages(2, 8).concat(messages(4, 10)) });
		compare(list.count, 6);
		tryVerify(() => list.itemAtIndex(2) === first, TestProbe.waitLimit(5000));
		compare(list.itemAtIndex(0).mid, "9");
		// A hidden message leaves; the others keep their items and the records follow.
		const records = messages(2, 8).concat(messages(4, 10)).filter(record => record.id !== 12);
		records[2] = Object.assign({}, records[2], { text: "Edited" });
		update({ messages: records });
		compare(list.count, 5);
		tryVerify(() => list.itemAtIndex(2) === first, TestProbe.waitLimit(5000));
		compare(first.modelData.text, "Edited");
	}

	function test_followLatest() {
		const pane = make({ messages: messages(40), hasMoreMessages: true });
		const list = part(pane, "socialMessages");
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		// The user drags the list up: following stops and arriving messages leave the view alone.
		mouseDrag(list, list.width / 2, 100, 0, 300);
		tryVerify(() => !list.moving, TestProbe.waitLimit(5000));
		verify(!stubPage.followLatest);
		const y = list.contentY;
		verify(!list.atYEnd);
		update({ messages: messages(45) });
		wait(50);
		verify(!stubPage.followLatest);
		compare(list.contentY, y);

		// A movement that ends at the end follows again and restarts the read timer.
		stubPage.readTimer.stop();
		dragToEnd(list);
		verify(stubPage.followLatest);
		verify(stubPage.readTimer.running);
		update({ messages: messages(50) });
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));

		// "Load older messages" stops following before it asks.
		let followingWhenAsked = true;
		const watch = (name) => {
			if (name === "social.moreMessages")
				followingWhenAsked = stubPage.followLatest;
		};
		Tovik7.recorded.connect(watch);
		list.positionViewAtBeginning();
		const older = part(pane, "socialOlderMessages");
		tryVerify(() => older.visible && older.enabled, TestProbe.waitLimit(5000));
		mouseClick(older);
		Tovik7.recorded.disconnect(watch);
		compare(Tovik7.count("social.moreMessages"), 1);
		verify(!followingWhenAsked);
		update({ historyBusy: true });
		verify(!older.enabled);
		update({ hasMoreMessages: false });
		compare(list.headerItem.height, 0);
	}

	function test_readOnlyMovementKeepsTimer() {
		const pane = make({ messages: messages(40), readOnlyValidation: true });
		const list = part(pane, "socialMessages");
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		mouseDrag(list, list.width / 2, 100, 0, 300);
		dragToEnd(list);
		verify(stubPage.followLatest);
		verify(!stubPage.readTimer.running);
	}

	function test_conversationMenu_data() {
		return [
			{ tag: "nothing known", state: {}, batch: false, mute: ["Mute", false], refresh: true, remove: true },
			{ tag: "muted and known", state: { muted: true, muteAvailable: true }, batch: false, mute: ["Unmute", true], refresh: true, remove: true },
			{ tag: "busy", state: { muteAvailable: true, actionBusy: true }, batch: false, mute: ["Mute", false], refresh: true, remove: false },
			{ tag: "bulk run busy", state: { muteAvailable: true }, batch: true, mute: ["Mute", true], refresh: true, remove: false },
			{ tag: "read-only validation", state: { readOnlyValidation: true }, batch: false, mute: ["Mute", false], refresh: false, remove: true }
		];
	}
	function test_conversationMenu(data) {
		const pane = make(data.state, { batchBusy: data.batch });
		const menu = pane.conversationMenu;
		compare(menu.heading, "Conversation actions");
		compare(menu.actions.map(item => item.key), ["refresh", "mute", "select", "delete"]);
		compare([entry(menu, "mute").label, entry(menu, "mute").enabled !== false], data.mute);
		compare(entry(menu, "refresh").enabled !== false, data.refresh);
		compare(entry(menu, "delete").enabled !== false, data.remove);
		compare(entry(menu, "select").enabled !== false, true);
	}

	function test_conversationMenuActions() {
		const pane = make({ muted: true, muteAvailable: true });
		const button = part(pane, "socialConversationMenu");
		compare(button.Accessible.name, "Conversation actions");
		mouseClick(button);
		tryVerify(() => pane.conversationMenu.opened, TestProbe.waitLimit(5000));
		compare(pane.conversationMenu.anchorItem, button);
		pane.conversationMenu.close();
		choose(pane.conversationMenu, "refresh");
		choose(pane.conversationMenu, "mute");
		compare(Tovik7.names(), ["social.refreshProvider", "social.setMuted"]);
		compare(Tovik7.last("social.setMuted"), [false]);
		stubPage.selected = ["4"];
		choose(pane.conversationMenu, "select");
		compare([stubPage.selecting, stubPage.selected], [true, []]);
		compare(part(pane, "socialSelectionCount").text, "0 selected");
		verify(!part(pane, "socialForwardSelected").enabled);
		verify(!part(pane, "socialDeleteSelected").enabled);
		choose(pane.conversationMenu, "delete");
		compare(deleteThread.count, 1);
	}

	function test_messageMenu_data() {
		return [
			{ tag: "text", record: { id: 5, text: "Hi" }, composer: true, enabled: [true, true, true, true, true] },
			{ tag: "attachments only", record: { id: 5, attachments: [{ index: 0, type: "image" }] }, composer: true, enabled: [true, false, true, true, true] },
			{ tag: "no replies", record: { id: 5, text: "Hi" }, composer: false, enabled: [false, true, true, true, true] },
			{ tag: "unavailable", record: { id: 5, text: "Hi", unavailable: true }, composer: true, enabled: [false, false, false, true, true] }
		];
	}
	function test_messageMenu(data) {
		const pane = make({ composerEnabled: data.composer });
		const menu = openMessageMenu(pane);
		stubPage.actionMessage = data.record;
		compare(menu.heading, "Message actions");
		compare(menu.actions.map(item => item.key), ["reply", "copy", "forward", "select", "delete"]);
		compare(menu.actions.map(item => item.enabled !== false), data.enabled);
		compare(entry(menu, "delete").danger, true);
	}

	function test_messageMenuActions() {
		const pane = make({ composerEnabled: true });
		verify(!pane.messageMenu, "not made with the conversation");
		const menu = openMessageMenu(pane);
		menu.close();
		stubPage.actionMessage = { id: 42, text: "Copy <me>" };
		choose(menu, "reply");
		compare(Tovik7.last("social.replyTo"), ["42"]);
		Tovik7.clear();
		choose(menu, "copy");
		compare(Tovik7.last("copyText"), ["Copy <me>"]);
		choose(menu, "forward");
		compare(stubPage.forwarded, [["42"]]);
		compare(stubPage.selecting, false);
		choose(menu, "select");
		compare([stubPage.selecting, stubPage.selected], [true, ["42"]]);
		compare(part(pane, "socialSelectionCount").text, "1 selected");
		mouseClick(part(pane, "socialForwardSelected"));
		compare(forward.count, 1);
		mouseClick(part(pane, "socialDeleteSelected"));
		compare(deleteMessages.count, 1);
		update({ actionBusy: true });
		verify(!part(pane, "socialForwardSelected").enabled);
		verify(!part(pane, "socialDeleteSelected").enabled);
		mouseClick(part(pane, "socialCancelSelection"));
		compare([stubPage.selecting, stubPage.selected], [false, []]);

		// Delete for me: this message alone, selection mode unchanged.
		stubPage.actionMessage = { id: 43, unavailable: true };
		choose(menu, "delete");
		compare([stubPage.selecting, stubPage.selected, deleteMessages.count], [false, ["43"], 2]);
	}

	// The image menu opens at a photo from the keyboard and acts on that photo.
	function test_imageMenu() {
		const pane = make({ messages: [{ id: 70, direction: "incoming", attachments: [{ index: 0, type: "image" }, { index: 1, type: "image" }] }] });
		const list = part(pane, "socialMessages");
		tryVerify(() => list.itemAtIndex(0) !== null, TestProbe.waitLimit(5000));
		const tile = findChild(findChild(list.itemAtIndex(0), "socialMessageAttachment-1"), "socialInlinePhoto");
		const menu = pane.imageMenu;
		compare(menu.objectName, "socialImageMenu");
		tile.forceActiveFocus(Qt.TabFocusReason);
		keyClick(Qt.Key_F10);
		wait(50);
		verify(!menu.visible);
		keyClick(Qt.Key_F10, Qt.ShiftModifier);
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000));
		compare([stubPage.imageMessage, stubPage.imageIndex], ["70", 1]);
		compare([menu.itemAt(0).text, menu.itemAt(1).text, menu.itemAt(2).text], ["Open image", "Save image as…", "Copy image"]);
		compare([menu.itemAt(0).objectName, menu.itemAt(1).objectName, menu.itemAt(2).objectName], ["socialImageOpen", "socialImageSave", "socialImageCopy"]);
		Tovik7.clear();
		menu.itemAt(0).triggered();
		menu.itemAt(1).triggered();
		menu.itemAt(2).triggered();
		compare(Tovik7.requests.filter(r => r.name === "social.attachment").map(r => r.args), [["70", 1], ["70", 1, "save"], ["70", 1, "copy"]]);
		menu.close();
	}
}
