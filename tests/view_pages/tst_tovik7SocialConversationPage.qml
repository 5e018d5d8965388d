import QtQuick
import QtTest
import QtQuick.Templates as T
import Kestrova
import OrvelleTest

// The open conversation on the Social page over the recording service: the confirmations, the
// forward dialog, the emoji picker, the save and attach dialogs and the media preview as the page
// wires them, and following the newest message on the page.
TestCase {
	id: testCase
	name: "Tovik7SocialConversationPage"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	readonly property var capability: ({ supported: true, scope: "provider", recipientVisible: true, canAdd: true })

	Component {
		id: pageComponent
		Tovik7SocialPage {
			width: 1200
			height: 760
		}
	}

	function init() {
		Tovik7.reset();
	}
	function cleanup() {
		Tovik7.reset();
	}
	function messageList(count) {
		return Array.from({ length: count }, (_, i) => ({ id: i + 1, direction: i % 2 ? "inbound" : "outbound", text: "Message " + (i + 1),
			createdAt: "2026-12-14T09:" + (10 + i % 50) + ":00", reactionCapabilities: capability }));
	}
	function publish(values) {
		Tovik7.social.publish(Object.assign({ accountScope: "s1", signedIn: true, thread: { id: "t1", platform: "instagram" }, title: "Ana",
			historyReady: true, composerEnabled: true, messages: messageList(3) }, values || {}));
	}
	function update(values) {
		Tovik7.social.publish(Object.assign({}, Tovik7.social.state, values));
	}
	function makePage() {
		const page = createTemporaryObject(pageComponent, testCase);
		verify(page);
		waitForRendering(page, TestProbe.waitLimit(5000));
		return page;
	}
	function calls(name) {
		return Tovik7.requests.filter(request => request.name === "social." + name).map(request => request.args);
	}
	function inside(popup, name) {
		return findChild(popup.contentItem, name);
	}

	// Confirming hides the selection first, then leaves selection mode; the confirmation waits
	// while another action runs, as the service would ignore the request then.
	function test_deleteForYou() {
		publish();
		const page = makePage();
		page.selecting = true;
		page.selected = ["1", "3"];
		const dialog = findChild(page, "socialDeleteMessages");
		let seen = null;
		const watch = name => {
			if (name === "social.hideMessages")
				seen = { selected: page.selected.slice(), selecting: page.selecting, open: dialog.visible };
		};
		Tovik7.recorded.connect(watch);
		mouseClick(findChild(page, "socialDeleteSelected"));
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(dialog.title, "Delete for you?");
		const confirm = inside(dialog, "socialConfirmDelete");
		update({ actionBusy: true });
		verify(!confirm.enabled);
		mouseClick(confirm);
		compare(calls("hideMessages"), []);
		compare([page.selecting, page.selected], [true, ["1", "3"]]);
		update({ actionBusy: false });
		verify(confirm.enabled);
		mouseClick(confirm);
		Tovik7.recorded.disconnect(watch);
		compare(calls("hideMessages"), [[["1", "3"]]]);
		compare(seen, { selected: ["1", "3"], selecting: true, open: true });
		compare([page.selecting, page.selected], [false, []]);
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}

	function test_deleteThread() {
		publish();
		const page = makePage();
		page.conversationMenu.chosen("delete");
		const dialog = findChild(page, "socialDeleteThread");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(dialog.title, "Delete this conversation for you?");
		const confirm = inside(dialog, "socialConfirmDelete");
		update({ sending: true });
		verify(!confirm.enabled);
		update({ sending: false });
		mouseClick(confirm);
		compare(calls("conversationAction"), [[["t1"], "delete"]]);
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}

	// "Forward" of a message: that message alone, a fresh list of destinations, and the draft
	// prepared for the chosen one with the selection kept.
	function test_forwardFromMessageMenu() {
		publish();
		const page = makePage();
		mouseClick(findChild(row(page, 1), "socialMessageOptions"));
		tryVerify(() => page.messageMenu && page.messageMenu.opened, TestProbe.waitLimit(5000));
		compare(page.actionMessage.id, 2);
		page.messageMenu.chosen("forward");
		const dialog = findChild(page, "socialForwardDialog");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(page.selected, ["2"]);
		compare(calls("loadForwardTargets"), [[""]]);
		update({ forwardTargets: [{ id: "t7", title: "Bo", platform: "facebook" }, { id: "t8", title: "Cy", platform: "tiktok" }] });
		const choice = inside(dialog, "socialForwardChoice");
		choice.choose(1);
		update({ forwardTargets: [{ id: "t6", title: "Al", platform: "instagram" }, { id: "t7", title: "Bo", platform: "facebook" }, { id: "t8", title: "Cy", platform: "tiktok" }] });
		compare(choice.value, "t8");
		mouseClick(inside(dialog, "socialForwardPrepare"));
		compare(calls("forwardTo"), [["t8", ["2"]]]);
		compare(page.selected, ["2"]);
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}

	// The picker reacts to a message, or writes into the composer at its caret.
	function test_emoji() {
		publish({ draft: "Hi there" });
		const page = makePage();
		const composer = findChild(page, "socialComposer");
		composer.cursorPosition = 2;
		mouseClick(findChild(page, "socialComposerEmoji"));
		const picker = findChild(page, "tovik7EmojiPicker");
		tryVerify(() => picker.opened, TestProbe.waitLimit(5000));
		compare(picker.messageId, "");
		picker.choose("👍");
		tryVerify(() => !picker.visible, TestProbe.waitLimit(5000));
		compare(composer.text, "Hi👍 there");
		verify(composer.activeFocus);
		compare(calls("draft"), [["Hi👍 there"]]);
		compare(calls("react"), []);

		// From a message: a reaction, the composer untouched.
		const list = findChild(page, "socialMessages");
		tryVerify(() => list.itemAtIndex(0) !== null, TestProbe.waitLimit(5000));
		mouseClick(findChild(list.itemAtIndex(0), "socialReact"));
		tryVerify(() => picker.opened, TestProbe.waitLimit(5000));
		compare(picker.messageId, "1");
		picker.choose("🎉");
		compare(calls("react"), [["1", "🎉"]]);
		compare(composer.text, "Hi👍 there");
	}

	// The page's dialogs, and the page's property that holds each once made.
	readonly property var dialogs: [
		{ name: "tovik7TemplatesDialog", property: "templates" },
		{ name: "tovik7EmojiPicker", property: "emojiPicker" },
		{ name: "socialForwardDialog", property: "forwardDialog" },
		{ name: "socialMediaPreview", property: "mediaPreview" },
		{ name: "socialMessageActions", property: "messageMenu" }
	]
	function made(page) {
		return dialogs.filter(dialog => findChild(page, dialog.name) || page[dialog.property]).map(dialog => dialog.name);
	}
	function row(page, index) {
		const list = findChild(page, "socialMessages");
		tryVerify(() => list.itemAtIndex(index) !== null, TestProbe.waitLimit(5000));
		return list.itemAtIndex(index);
	}

	// Most visits to the tab open none of the dialogs: none is made with the page, nor by what
	// only closes them (another conversation, another account scope) or by a save offered.
	function test_dialogsNotMadeWithThePage() {
		publish();
		const page = makePage();
		update({ thread: { id: "t2", platform: "facebook" }, messages: messageList(2) });
		update({ accountScope: "s2" });
		Tovik7.social.saveReady("file:///tmp/cache/a.png", "file:///tmp/a.png");
		findChild(page, "socialSaveAttachment").close();
		page.visible = false;
		page.visible = true;
		waitForRendering(page, TestProbe.waitLimit(5000));
		compare(made(page), []);
	}

	// Each is made by the control that opens it, the first time, and that same one opens again.
	function test_dialogMadeOnFirstUse_data() {
		return [
			{ tag: "emoji", name: "tovik7EmojiPicker", open: page => mouseClick(findChild(page, "socialComposerEmoji")) },
			{ tag: "reaction", name: "tovik7EmojiPicker", open: page => mouseClick(findChild(row(page, 0), "socialReact")) },
			{ tag: "templates", name: "tovik7TemplatesDialog", open: page => mouseClick(findChild(page, "socialOpenTemplates")) },
			{ tag: "forward a message", name: "socialForwardDialog", also: ["socialMessageActions"], open: page => {
				mouseClick(findChild(row(page, 1), "socialMessageOptions"));
				tryVerify(() => page.messageMenu.opened, TestProbe.waitLimit(5000));
				waitForRendering(page.messageMenu.contentItem, TestProbe.waitLimit(5000));
				mouseClick(findChild(page.messageMenu.contentItem, "actionMenuEntry-forward"));
			} },
			{ tag: "forward the selection", name: "socialForwardDialog", open: page => {
				page.selecting = true;
				page.selected = ["1", "2"];
				mouseClick(findChild(page, "socialForwardSelected"));
			} },
			{ tag: "message menu", name: "socialMessageActions", open: page => mouseClick(findChild(row(page, 0), "socialMessageOptions")) },
			{ tag: "media preview", name: "socialMediaPreview", open: page => Tovik7.social.previewReady("file:///tmp/cache/a.png", "image/png", "a.png") }
		];
	}
	function test_dialogMadeOnFirstUse(data) {
		publish();
		const page = makePage();
		verify(!findChild(page, data.name), "not made with the page");
		data.open(page);
		const dialog = findChild(page, data.name);
		verify(dialog, "made at the first opening");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(page[dialogs.find(entry => entry.name === data.name).property], dialog);
		dialog.close();
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		data.open(page);
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000), "the same one opens again");
		compare(made(page).sort(), [data.name].concat(data.also || []).sort());
		dialog.close();
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}

	function test_attachAndSaveDialogs() {
		publish({ thread: { id: "t1", platform: "tiktok" } });
		const page = makePage();
		const attach = findChild(page, "socialChooseAttachment");
		compare(attach.nameFilters, ["Photos (*.jpg *.jpeg *.png)"]);
		update({ thread: { id: "t1", platform: "facebook" } });
		compare(attach.nameFilters, ["Photos and video (*.jpg *.jpeg *.png *.mp4)"]);
		const photo = TestProbe.writePicture("attach.png", "#4053C8", 8, 8);
		attach.selectedFile = photo;
		attach.accepted();
		compare(calls("chooseFile"), [[String(photo)]]);

		// The service's copy is forgotten after either answer.
		const save = findChild(page, "socialSaveAttachment");
		// The folder the service made for its proposals.
		const saved = "file://" + TestProbe.writeMediaFile("Saved images/kept.txt", "text").replace("/kept.txt", "");
		Tovik7.social.saveReady("file:///tmp/cache/a.png", saved + "/a.png");
		tryVerify(() => save.files && save.files.visible, TestProbe.waitLimit(5000));
		compare(String(save.proposedFile), saved + "/a.png");
		compare(findChild(T.Overlay.overlay, "fileNameTextField").text, "a.png");
		save.files.accepted();
		compare(calls("saveFile"), [["file:///tmp/cache/a.png", saved + "/a.png", false]]);
		compare(String(save.source), "");
		save.close();
		Tovik7.social.saveReady("file:///tmp/cache/b.png", saved + "/b.png");
		tryVerify(() => save.files.visible, TestProbe.waitLimit(5000));
		save.files.rejected();
		compare(String(save.source), "");
		compare(calls("saveFile").length, 1);
		save.close();
	}

	function test_previewCloseLetsTheFileGo() {
		publish();
		const page = makePage();
		Tovik7.social.previewReady("file:///tmp/cache/a.png", "image/png", "a.png");
		const preview = findChild(page, "socialMediaPreview");
		tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
		compare(preview.title, "a.png");
		mouseClick(inside(preview, "socialPreviewCopy"));
		compare(calls("copyImage"), [["file:///tmp/cache/a.png"]]);
		keyClick(Qt.Key_Escape);
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		compare(String(preview.url), "");
	}

	// On the page too: a user's drag stops the following, new messages leave the view alone.
	function test_followLatestOnPage() {
		publish({ messages: messageList(40) });
		const page = makePage();
		const list = findChild(page, "socialMessages");
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		mouseDrag(list, list.width / 2, 100, 0, 300);
		tryVerify(() => !list.moving, TestProbe.waitLimit(5000));
		verify(!page.followLatest);
		const y = list.contentY;
		update({ messages: messageList(44) });
		wait(50);
		compare(list.contentY, y);
		verify(!page.followLatest);
	}

	// Regression: scrolled up, the user's own send and the answer stayed off screen.
	function test_ownSendShowsTheNewest_data() {
		return [
			{ tag: "Send", send: page => mouseClick(findChild(page, "socialSend")) },
			{ tag: "Return", send: page => {
				findChild(page, "socialComposer").forceActiveFocus();
				keyClick(Qt.Key_Return);
			} }
		];
	}
	function test_ownSendShowsTheNewest(data) {
		publish({ messages: messageList(40), draft: "On my way", canSend: true });
		const page = makePage();
		const list = findChild(page, "socialMessages");
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		mouseDrag(list, list.width / 2, 100, 0, 300);
		tryVerify(() => !list.moving, TestProbe.waitLimit(5000));
		verify(!list.atYEnd);
		data.send(page);
		compare(Tovik7.count("social.send"), 1);
		update({ messages: messageList(41), draft: "", canSend: false });
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		update({ messages: messageList(42) });
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
	}

	// Regression: dragging the scroll bar up left the following on, so the next change of the
	// service (a thumbnail, a periodic reload) took the view back to the end under the user.
	function test_scrollBarStopsFollowing() {
		// Left at the end, the column restarts the page's read timer: it was not the page's property.
		failOnWarning(/readTimer|Cannot call method/);
		publish({ messages: messageList(40) });
		const page = makePage();
		const list = findChild(page, "socialMessages");
		const bar = findChild(page, "socialMessagesScrollBar");
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		mousePress(bar, bar.width / 2, bar.height - 4);
		verify(!page.followLatest);
		mouseMove(bar, bar.width / 2, bar.height / 2);
		mouseRelease(bar, bar.width / 2, bar.height / 2);
		verify(!list.atYEnd);
		verify(!page.followLatest);
		const y = list.contentY;
		update({ messages: messageList(44) });
		wait(50);
		fuzzyCompare(list.contentY, y, 1);
		verify(!list.atYEnd);
		// Left at the end again, the list follows the newest once more.
		mousePress(bar, bar.width / 2, bar.height / 2);
		mouseMove(bar, bar.width / 2, bar.height + 40);
		mouseRelease(bar, bar.width / 2, bar.height + 40);
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		verify(page.followLatest);
	}
}
