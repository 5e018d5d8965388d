import QtQuick
import QtCore
import QtTest
import QtQuick.Templates as T
import Kestrova
import OrvelleTest

// The open live chat conversation over the recording service: header and its dialogs, the
// message rows with their attachments, copy and visitor context, the preview's save name, and
// the composer's keys, draft and saved reply.
TestCase {
	id: testCase
	name: "Tovik7LiveChatConversation"
	when: windowShown
	visible: true
	width: 1300
	height: 900

	readonly property string threadId: "aaaaaaaa-0000-4000-8000-000000000001"
	readonly property url downloads: StandardPaths.writableLocation(StandardPaths.DownloadLocation)

	Component {
		id: pageComponent
		Tovik7LiveChatPage {
			width: 1200
			height: 860
		}
	}

	function init() {
		Tovik7.reset();
	}
	function cleanup() {
		Tovik7.reset();
	}

	function agents() {
		return [{ id: "42", name: "Ada", status: "online" }, { id: "43", name: "Grace", status: "away" }, { id: 44, name: "Kath", status: "busy" }];
	}
	// An open conversation, the service ready; `keys` replaces keys of the state.
	function open(keys) {
		const state = {
			accountScope: "acct-1", ready: true, active: true,
			threads: [{ id: threadId, name: "Marie" }],
			thread: { id: threadId, name: "Marie", site_name: "Shop", status: "open", assignee_id: 42, updated_at: "2026-12-15T08:00:00Z",
				visitorContext: { browser: "Firefox", country: { code: "FR" } } },
			availability: { withinHours: true, online: true, agents: agents() },
			canResolve: true, canAssign: true, composerEnabled: true, canSend: false, canAttach: true,
			messages: []
		};
		for (const key in keys || {})
			state[key] = keys[key];
		Tovik7.liveChat.state = state;
	}
	function make() {
		const page = createTemporaryObject(pageComponent, testCase);
		waitForRendering(page, TestProbe.waitLimit(5000));
		return page;
	}
	function part(item, name) {
		const found = findChild(item, name);
		verify(found, name);
		return found;
	}
	function messageRow(page, index) {
		const list = part(page, "livechatMessages");
		tryVerify(() => list.count > index, TestProbe.waitLimit(5000));
		list.forceLayout();
		list.positionViewAtIndex(index, ListView.Contain);
		return list.itemAtIndex(index);
	}

	// The header: title and site line, availability by precedence, assignee by id as text.
	function test_header_data() {
		return [
			{ tag: "team available", keys: {}, title: "Marie", site: "Live Chat · Shop", availability: "Team available", assignee: "Ada" },
			{ tag: "outside hours wins", keys: { availability: { withinHours: false, online: true, agents: agents() } },
				availability: "Outside website hours", assignee: "Ada" },
			{ tag: "team away", keys: { availability: { withinHours: true, online: false, agents: agents() } }, availability: "Team away", assignee: "Ada" },
			{ tag: "no availability", keys: { availability: {} }, availability: "Team away", assignee: "Unassigned" },
			{ tag: "fallbacks", keys: { thread: { id: "aaaaaaaa-0000-4000-8000-000000000001", assignee_id: "99" } }, title: "Website visitor",
				site: "Live Chat · Website", availability: "Team available", assignee: "Unassigned" },
			{ tag: "numeric agent id, text assignee", keys: { thread: { id: "aaaaaaaa-0000-4000-8000-000000000001", assignee_id: "44" } },
				availability: "Team available", assignee: "Kath" }
		];
	}
	function test_header(data) {
		open(data.keys);
		const page = make();
		if (data.title) {
			compare(part(page, "livechatTitle").text, data.title);
			compare(part(page, "livechatSiteLine").text, data.site);
		}
		compare(part(page, "livechatAvailability").text, data.availability);
		compare(part(page, "livechatAssigneeName").text, data.assignee);
	}

	// Resolve or reopen by status, a resolved conversation marked beside its visitor and its
	// reopen glyph never the refresh's beside it; mute shows and flips the device's flag; refresh
	// reloads.
	function test_headerActions_data() {
		return [
			{ tag: "open", status: "open", label: "Resolve conversation", glyph: "check", sent: "resolved", resolved: false },
			{ tag: "none", status: undefined, label: "Resolve conversation", glyph: "check", sent: "resolved", resolved: false },
			{ tag: "resolved", status: "resolved", label: "Reopen conversation", glyph: "arrow-u-up-left", sent: "open", resolved: true }
		];
	}
	function test_headerActions(data) {
		open({ thread: { id: threadId, status: data.status }, muted: true });
		const page = make();
		const resolve = part(page, "livechatResolve");
		compare(resolve.label, data.label);
		compare(resolve.glyph, data.glyph);
		verify(resolve.glyph !== part(page, "livechatRefresh").glyph);
		const badge = part(page, "livechatResolvedBadge");
		compare(badge.visible, data.resolved);
		compare(part(badge, "livechatResolvedText").text, "Resolved");
		mouseClick(resolve);
		compare(Tovik7.last("liveChat.setStatus"), [data.sent]);
		const mute = part(page, "livechatMute");
		compare(mute.label, "Unmute notifications");
		compare(mute.glyph, "bell");
		mouseClick(mute);
		compare(Tovik7.last("liveChat.setMuted"), [false]);
		mouseClick(part(page, "livechatRefresh"));
		compare(Tovik7.count("liveChat.refresh"), 1);
		// A status change or assignment under way holds both back.
		Tovik7.liveChat.update({ actionBusy: true });
		verify(!resolve.enabled);
		verify(!part(page, "livechatTransfer").enabled);
		Tovik7.liveChat.update({ actionBusy: false, canResolve: false, canAssign: false });
		verify(!resolve.enabled);
		verify(!part(page, "livechatTransfer").enabled);
	}

	// Delete for me selects the open conversation in the list's bar and asks; Cancel keeps the
	// selection. It is offered only while the bar could run it.
	function test_headerDelete() {
		open();
		const page = make();
		const bar = part(page, "livechatSelection");
		const button = part(page, "livechatDelete");
		verify(button.enabled);
		mouseClick(button);
		compare(bar.selected, [threadId]);
		verify(bar.selecting);
		const confirmation = part(bar, "conversationDeleteConfirmation");
		tryVerify(() => confirmation.opened, TestProbe.waitLimit(5000));
		compare(confirmation.title, "Delete 1 conversation?");
		mouseClick(part(confirmation.footer, "conversationDeleteConfirm"));
		compare(Tovik7.last("liveChat.conversationAction"), [[threadId], "delete"]);
		tryVerify(() => !confirmation.visible, TestProbe.waitLimit(5000));
		Tovik7.liveChat.update({ sending: true });
		verify(!button.enabled, "the service would ignore a delete now");
		Tovik7.liveChat.update({ sending: false });
		verify(button.enabled);
		Tovik7.liveChat.conversationBatch.state = { busy: true, action: "delete", error: "" };
		verify(!button.enabled);
	}

	// The transfer: the pick starts at the assignee when the dialog opens, survives polls, and is
	// sent as the agent's id text, or null for nobody.
	function test_transfer_data() {
		return [
			{ tag: "current assignee, numeric", assignee: 42, pick: -1, start: "42", sent: "42" },
			{ tag: "another agent", assignee: 42, pick: 2, start: "42", sent: "43" },
			{ tag: "unassigned", assignee: 42, pick: 0, start: "42", sent: null },
			{ tag: "unknown assignee", assignee: "7", pick: -1, start: "", sent: null },
			{ tag: "no assignee", assignee: undefined, pick: 3, start: "", sent: "44" }
		];
	}
	function test_transfer(data) {
		const keys = { thread: { id: threadId, name: "Marie", assignee_id: data.assignee } };
		open(keys);
		const page = make();
		mouseClick(part(page, "livechatTransfer"));
		const dialog = part(page, "livechatTransferDialog");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		const choice = part(dialog.contentItem, "livechatAssignee");
		compare(choice.model.map(entry => entry.title), ["Unassigned", "Ada · Available", "Grace · Away", "Kath · Offline"]);
		compare(choice.currentValue, data.start);
		if (data.pick >= 0) {
			choice.currentIndex = data.pick;
			choice.activated(data.pick);
		}
		// Polls renew the state, the agents included.
		Tovik7.liveChat.update({ thread: { id: threadId, name: "Marie", assignee_id: data.assignee } });
		Tovik7.liveChat.update({ availability: { withinHours: true, online: true, agents: agents() } });
		mouseClick(part(dialog.contentItem, "livechatTransferConfirm"));
		compare(Tovik7.last("liveChat.assign"), [data.sent]);
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}

	// A teammate's name is shown as it is written: its "%1" or "%2" is no place for the status.
	function test_transferNames() {
		const named = [{ id: "42", name: "Ada %2", status: "online" }, { id: "43", name: "%1 Grace", status: "away" },
			{ id: "44", name: "Kath $& %3", status: "busy" }];
		open({ availability: { withinHours: true, online: true, agents: named } });
		const page = make();
		mouseClick(part(page, "livechatTransfer"));
		const dialog = part(page, "livechatTransferDialog");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		const choice = part(dialog.contentItem, "livechatAssignee");
		compare(choice.model.map(entry => entry.title), ["Unassigned", "Ada %2 · Available", "%1 Grace · Away", "Kath $& %3 · Offline"]);
	}

	// A poll that takes away the teammate picked in the open dialog keeps the pick and refuses to
	// transfer, saying why; it never falls back to "Unassigned", which would unassign on Transfer.
	function test_transferPickGone() {
		open();
		const page = make();
		mouseClick(part(page, "livechatTransfer"));
		const dialog = part(page, "livechatTransferDialog");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		const choice = part(dialog.contentItem, "livechatAssignee");
		const confirm = part(dialog.contentItem, "livechatTransferConfirm");
		const gone = part(dialog.contentItem, "livechatTransferGone");
		choice.currentIndex = 2;
		choice.activated(2);
		verify(!gone.visible);
		Tovik7.liveChat.update({ availability: { withinHours: true, online: true, agents: agents().filter(agent => agent.id !== "43") } });
		compare(choice.currentValue, "43");
		compare(choice.displayText, "Grace · No longer available");
		verify(gone.visible);
		compare(gone.text, "Grace is no longer available for this website. Choose another teammate.");
		verify(!confirm.enabled);
		mouseClick(confirm);
		compare(Tovik7.count("liveChat.assign"), 0);
		verify(dialog.opened);
		// The kept entry chosen again still names the teammate.
		const kept = choice.indexOfValue("43");
		choice.currentIndex = kept;
		choice.activated(kept);
		compare(choice.displayText, "Grace · No longer available");
		compare(gone.text, "Grace is no longer available for this website. Choose another teammate.");
		verify(!confirm.enabled);
		// Back in the next poll: the same pick goes.
		Tovik7.liveChat.update({ availability: { withinHours: true, online: true, agents: agents() } });
		compare(choice.currentValue, "43");
		verify(!gone.visible);
		mouseClick(confirm);
		compare(Tovik7.last("liveChat.assign"), ["43"]);
	}

	// The page's dialogs, and the page's property that holds each once made.
	readonly property var dialogs: [
		{ name: "livechatPreferences", property: "preferences" },
		{ name: "livechatVisitorDetails", property: "details" },
		{ name: "livechatTransferDialog", property: "transfer" },
		{ name: "livechatPreview", property: "preview" },
		{ name: "tovik7TemplatesDialog", property: "templates" },
		{ name: "tovik7EmojiPicker", property: "emojiPicker" }
	]
	function made(page) {
		return dialogs.filter(dialog => findChild(page, dialog.name) || page[dialog.property]).map(dialog => dialog.name);
	}

	// Most visits to the tab open none of the dialogs: none is made with the page, nor by what
	// only closes them (another conversation, another account scope) or by a save offered.
	function test_dialogsNotMadeWithThePage() {
		open();
		const page = make();
		Tovik7.liveChat.update({ thread: { id: "aaaaaaaa-0000-4000-8000-000000000009", name: "Ada" } });
		Tovik7.liveChat.update({ thread: {} });
		Tovik7.liveChat.update({ accountScope: "acct-2" });
		Tovik7.liveChat.saveReady("file:///tmp/cache/b.pdf", String(downloads) + "/b.pdf");
		part(page, "livechatSave").close();
		page.visible = false;
		page.visible = true;
		waitForRendering(page, TestProbe.waitLimit(5000));
		compare(made(page), []);
	}

	// Each is made by the control that opens it, the first time, and that same one opens again.
	function test_dialogMadeOnFirstUse_data() {
		return [
			{ tag: "preferences", name: "livechatPreferences", open: page => mouseClick(part(page, "livechatPreferencesButton")) },
			{ tag: "visitor details", name: "livechatVisitorDetails", open: page => mouseClick(part(page, "livechatVisitorDetailsButton")) },
			{ tag: "message details", name: "livechatVisitorDetails", open: page => mouseClick(part(messageRow(page, 0), "livechatDetails")) },
			{ tag: "transfer", name: "livechatTransferDialog", open: page => mouseClick(part(page, "livechatTransfer")) },
			{ tag: "preview", name: "livechatPreview", open: page => Tovik7.liveChat.previewReady("file:///tmp/cache/a.png", "image/png", "a.png") },
			{ tag: "templates", name: "tovik7TemplatesDialog", open: page => mouseClick(part(page, "livechatOpenTemplates")) },
			{ tag: "emoji", name: "tovik7EmojiPicker", open: page => mouseClick(part(page, "livechatEmoji")) }
		];
	}
	function test_dialogMadeOnFirstUse(data) {
		open({ messages: [
			{ id: 7, direction: "incoming", content: "Hi", createdAt: "2026-12-15T09:30:00Z", contextLine: "Live chat", context: { browser: "Safari" } }
		] });
		const page = make();
		verify(!findChild(page, data.name), "not made with the page");
		data.open(page);
		const dialog = part(page, data.name);
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(page[dialogs.find(entry => entry.name === data.name).property], dialog);
		dialog.close();
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		data.open(page);
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000), "the same one opens again");
		compare(made(page), [data.name]);
		dialog.close();
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}

	// Visitor details: the service's rows for the context handed over, the note only with a
	// country code; a message's Detail hands over its own context and time.
	function test_details() {
		open({ messages: [
			{ id: 7, direction: "incoming", content: "Hi", createdAt: "2026-12-15T09:30:00Z", contextLine: "Live chat", context: { browser: "Safari" } }
		] });
		const page = make();
		mouseClick(part(page, "livechatVisitorDetailsButton"));
		const dialog = part(page, "livechatVisitorDetails");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(Tovik7.last("liveChat.visitorDetails"), [{ browser: "Firefox", country: { code: "FR" } }, "2026-12-15T08:00:00Z"]);
		compare(dialog.rows, [{ label: "browser", value: "Firefox" }]);
		verify(part(dialog.contentItem, "livechatLocationNote").visible);
		mouseClick(part(dialog.contentItem, "livechatDetailsClose"));
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		compare(dialog.rows, []);
		const row = messageRow(page, 0);
		mouseClick(part(row, "livechatDetails"));
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(Tovik7.last("liveChat.visitorDetails"), [{ browser: "Safari" }, "2026-12-15T09:30:00Z"]);
		verify(!part(dialog.contentItem, "livechatLocationNote").visible);
	}

	// More rows than the dialog holds show a scroll bar at rest, so the cut row does not pass for
	// a row without a value; rows that fit show none.
	function test_detailsScrollBar_data() {
		return [
			{ tag: "more than fits", rows: 20, bar: true },
			{ tag: "all fit", rows: 2, bar: false }
		];
	}
	function test_detailsScrollBar(data) {
		open();
		const rows = [];
		for (let i = 0; i < data.rows; ++i)
			rows.push({ label: "Row " + i, value: "https://shop.example/page/" + i });
		Tovik7.liveChat.detailRows = rows;
		const page = make();
		mouseClick(part(page, "livechatVisitorDetailsButton"));
		const dialog = part(page, "livechatVisitorDetails");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000));
		const bar = part(dialog.contentItem, "livechatDetailScroll").ScrollBar.vertical;
		// Drawn: the bar and its handle, untouched by the pointer.
		verify(!bar.active);
		compare(bar.visible && bar.contentItem.opacity > 0, data.bar);
	}

	// Where a row sits and what its sender line says: a private note names its author.
	function test_rowKinds_data() {
		return [
			{ tag: "outgoing", message: { direction: "outgoing", sender: { name: "Ada" } }, right: true, sender: "Ada", fill: "#EAF0FC", receipt: true },
			{ tag: "outgoing private note", message: { direction: "outgoing", private: true, sender: { name: "Omar Haddad" } }, right: true,
				sender: "Private note · Omar Haddad", fill: "#F5F1E8", receipt: true },
			{ tag: "private note", message: { direction: "note", private: true, sender: { name: "Ada" } }, right: false, sender: "Private note · Ada",
				fill: "#F5F1E8", receipt: false },
			{ tag: "private note without author", message: { direction: "outgoing", private: true }, right: true, sender: "Private note",
				fill: "#F5F1E8", receipt: true },
			{ tag: "activity", message: { direction: "note", sender: { name: "System" } }, right: false, sender: "Activity", fill: "#F5F1E8", receipt: false },
			{ tag: "visitor", message: { direction: "incoming", sender: { name: "Marie" } }, right: false, sender: "Marie", fill: "#F2F5FA", receipt: false },
			{ tag: "no sender name", message: { direction: "incoming" }, right: false, sender: "", fill: "#F2F5FA", receipt: false }
		];
	}
	function test_rowKinds(data) {
		const message = Object.assign({ id: 3, content: "Text", deliveryStatus: "read", status: "sent", contextLine: "Live chat" }, data.message);
		open({ messages: [message] });
		const page = make();
		const row = messageRow(page, 0);
		const bubble = part(row, "livechatBubble");
		compare(bubble.x + bubble.width === row.width, data.right);
		compare(bubble.x === 0, !data.right);
		compare(bubble.color, Qt.color(data.fill));
		const sender = part(row, "livechatSender");
		compare(sender.visible, data.sender !== "");
		compare(sender.text, data.sender);
		const receipt = part(row, "livechatReceipt");
		compare(receipt.visible, data.receipt);
		if (data.receipt)
			compare(receipt.text, "Read");
		// Only a visitor's message shows the context and Detail.
		const visitor = data.tag === "visitor" || data.tag === "no sender name";
		compare(part(row, "livechatMetadata").visible, visitor);
		compare(part(row, "livechatDetails").visible, visitor);
		Tovik7.liveChat.update({ readReceipts: false });
		verify(!receipt.visible);
	}

	// The bubble is at most 620 wide; a status stands in for a missing delivery status.
	function test_rowGeometry() {
		open({ messages: [{ id: 1, direction: "outgoing", content: "x", status: "delivered" }] });
		const page = make();
		const row = messageRow(page, 0);
		compare(part(row, "livechatBubble").width, 620);
		compare(part(row, "livechatReceipt").text, "Delivered");
		page.width = 500;
		tryCompare(part(row, "livechatBubble"), "width", 500 - 36, TestProbe.waitLimit(5000));
	}

	// What visitors and websites send is shown as typed, never as markup.
	function test_plainText() {
		open({ messages: [{ id: 9, direction: "incoming", content: "<b>bold</b> <img src=x>", contextLine: "Live chat",
			location: "<i>Paris</i>", ipAddress: "198.51.100.7", context: { entryPage: "https://shop.example/<script>" } }] });
		const page = make();
		const row = messageRow(page, 0);
		const text = part(row, "livechatMessageText");
		compare(text.textFormat, TextEdit.PlainText);
		compare(text.getText(0, text.length), "<b>bold</b> <img src=x>");
		compare(part(row, "livechatContext").text, "<i>Paris</i>");
		compare(part(row, "livechatContext").textFormat, Text.PlainText);
		compare(part(row, "livechatIp").text, "IP 198.51.100.7");
		compare(part(row, "livechatEntryPage").text, "Entry page: https://shop.example/<script>");
		// A poll brings the same message again: a selection the agent made stays.
		text.select(3, 7);
		Tovik7.liveChat.update({ messages: [Object.assign({}, Tovik7.liveChat.state.messages[0])] });
		compare(messageRow(page, 0), row);
		compare(text.selectedText, "bold");
	}

	// The place label: location, else the summary, else "Visitor"; the IP and entry page only when set.
	function test_context_data() {
		return [
			{ tag: "location", keys: { location: "Lyon, France", contextSummary: "Live chat", countryFlag: "\u{1F1EB}\u{1F1F7}" }, place: "Lyon, France", flag: true },
			// No picture for that flag (a catalogue without it, or none at all): no empty gap before the place.
			{ tag: "flag without a picture", keys: { location: "Lisbon, Portugal", countryFlag: "\u{1F1F5}\u{1F1F9}" }, place: "Lisbon, Portugal", flag: false },
			{ tag: "summary", keys: { contextSummary: "Offline message" }, place: "Offline message", flag: false },
			{ tag: "neither", keys: {}, place: "Visitor", flag: false }
		];
	}
	function test_context(data) {
		open({ messages: [Object.assign({ id: 4, direction: "incoming", content: "Hi", contextLine: "Live chat" }, data.keys)] });
		const page = make();
		const row = messageRow(page, 0);
		compare(part(row, "livechatContext").text, data.place);
		compare(part(row, "livechatFlag").visible, data.flag);
		verify(!part(row, "livechatIp").visible);
		verify(!part(row, "livechatEntryPage").visible);
	}

	// Thumbnails are asked for once per image: a state published again (its media, say) keeps the
	// rows and asks nothing more.
	// A picture takes the bubble's width and three quarters of it in height, at most 260, also in
	// rows the list makes while it lays itself out; it used to keep the height of a first, narrow
	// layout (90 in a bubble 620 wide).
	function test_photoSize() {
		open({ messages: [{ id: 1, direction: "incoming", content: "Hi" },
			{ id: 2, direction: "outgoing", content: "Here", attachments: [{ mime: "image/png", name: "chair.png" }] },
			{ id: 3, direction: "incoming", content: "Lovely" }] });
		const page = make();
		const photo = part(messageRow(page, 1), "livechatPhoto");
		compare(photo.width, 620 - 24);
		tryCompare(photo, "height", 260, TestProbe.waitLimit(5000));
		page.width = 320;
		tryCompare(photo, "height", 0.75 * (320 - 36 - 24), TestProbe.waitLimit(5000));
	}

	function test_attachments() {
		open({ messages: [{ id: 21, direction: "incoming", content: "", attachments: [
			{ mime: "image/png", name: "a.png" }, { mime: "application/pdf", name: "b.pdf" }, { mime: "image/jpeg", name: "" }] }] });
		const page = make();
		const row = messageRow(page, 0);
		compare(Tovik7.requests.filter(entry => entry.name === "liveChat.attachment").map(entry => entry.args),
			[["21", 0, "thumbnail"], ["21", 2, "thumbnail"]]);
		const photos = [];
		const loading = [];
		function collect(item) {
			for (const child of Array.prototype.slice.call(item.children)) {
				if (child.objectName === "livechatPhoto" && child.visible)
					photos.push(child);
				if (child.objectName === "livechatImageLoading" && child.visible)
					loading.push(child);
				collect(child);
			}
		}
		collect(row);
		compare(photos.length, 2);
		compare(loading.length, 2);
		compare(photos[0].Accessible.name, "Open image a.png");
		Tovik7.liveChat.update({ media: { "21:0": "qrc:/data/image/orvelle-mark.png" } });
		Tovik7.liveChat.update({ messages: [Object.assign({}, Tovik7.liveChat.state.messages[0])] });
		compare(messageRow(page, 0), row, "the same row");
		compare(Tovik7.count("liveChat.attachment"), 2);
		loading.length = 0;
		photos.length = 0;
		collect(row);
		compare(loading.length, 1);
		tryCompare(photos[0].contentItem, "status", Image.Ready, TestProbe.waitLimit(5000));
		// No copy button without text; the document's open, save; the image's preview, copy.
		verify(!part(row, "livechatCopyMessage").visible);
		mouseClick(photos[0]);
		compare(Tovik7.last("liveChat.attachment"), ["21", 0, "preview"]);
		const buttons = [];
		(function find(item) {
			for (const child of Array.prototype.slice.call(item.children)) {
				if (["livechatOpenDocument", "livechatSaveAttachment", "livechatCopyImage"].indexOf(child.objectName) >= 0 && child.visible)
					buttons.push(child.objectName);
				find(child);
			}
		})(row);
		compare(buttons, ["livechatSaveAttachment", "livechatCopyImage", "livechatOpenDocument", "livechatSaveAttachment",
			"livechatSaveAttachment", "livechatCopyImage"]);
	}

	// A click on a document's name opens it, as one on its button does.
	function test_documentName_data() {
		return [
			{ tag: "the button", name: "livechatOpenDocument" },
			{ tag: "the name", name: "livechatAttachmentName" }
		];
	}
	function test_documentName(data) {
		open({ messages: [{ id: 21, direction: "incoming", content: "", attachments: [{ mime: "application/pdf", name: "invoice.pdf" }] }] });
		const page = make();
		const target = part(messageRow(page, 0), data.name);
		mouseClick(target);
		compare(Tovik7.requests.filter(entry => entry.name === "liveChat.attachment").map(entry => entry.args), [["21", 0, "preview"]]);
	}

	// The image menu acts on the image right-clicked last.
	function test_imageMenu() {
		open({ messages: [
			{ id: 31, direction: "incoming", attachments: [{ mime: "image/png", name: "a.png" }] },
			{ id: 32, direction: "incoming", attachments: [{ mime: "image/png", name: "b.png" }] }],
			media: { "31:0": "qrc:/data/image/orvelle-mark.png", "32:0": "qrc:/data/image/orvelle-mark.png" } });
		const page = make();
		const first = part(messageRow(page, 0), "livechatPhoto");
		mouseClick(first, 10, 10, Qt.RightButton);
		compare(page.imageMessage, { id: "31", index: 0 });
		const second = part(messageRow(page, 1), "livechatPhoto");
		mouseClick(second, 10, 10, Qt.RightButton);
		compare(page.imageMessage, { id: "32", index: 0 });
		const menu = Array.prototype.find.call(page.data, child => typeof child.itemAt === "function" && typeof child.popup === "function");
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000));
		menu.itemAt(1).triggered();
		compare(Tovik7.last("liveChat.attachment"), ["32", 0, "save"]);
	}

	// Time as a QML Timer counts it: Qt's animation clock, which may run some milliseconds ahead of
	// the wall clock (on a loaded machine, 1800 ms of it passed in 1781 ms of the wall clock).
	Component {
		id: animationClock
		Item {
			property real ms: 0
			NumberAnimation on ms { from: 0; to: 3600000; duration: 3600000 }
		}
	}

	// "Copied" until 1800 ms after the last copy that reached the clipboard.
	function test_copy() {
		open({ messages: [{ id: 5, direction: "incoming", content: "Order #123" }] });
		const page = make();
		const clock = createTemporaryObject(animationClock, testCase);
		const row = messageRow(page, 0);
		const copy = part(row, "livechatCopyMessage");
		compare(copy.Accessible.name, "Copy message");
		mouseClick(copy);
		compare(Tovik7.last("copyText"), ["Order #123"]);
		const first = clock.ms;
		compare(copy.Accessible.name, "Copied");
		wait(1000);
		// Read before the click: never after the moment the feedback's Timer starts counting.
		const second = clock.ms;
		mouseClick(copy);
		tryVerify(() => clock.ms - first >= 1900, TestProbe.waitLimit(5000));
		// Past 1800 ms since the first copy: still "Copied" for the second.
		if (clock.ms - second < 1700)
			compare(copy.Accessible.name, "Copied");
		tryVerify(() => copy.Accessible.name === "Copy message", TestProbe.waitLimit(3000));
		verify(clock.ms - second >= 1800);
	}

	// "Load older messages" stops following the newest message before it asks.
	function test_olderMessages() {
		open({ moreMessages: true, messages: [{ id: 1, direction: "incoming", content: "Hi" }] });
		const page = make();
		const more = part(page, "livechatMoreMessages");
		verify(more.visible && more.enabled);
		verify(page.followLatest);
		mouseClick(more);
		verify(!page.followLatest);
		compare(Tovik7.count("liveChat.moreMessages"), 1);
		Tovik7.liveChat.update({ historyBusy: true });
		verify(!more.enabled);
		// Another conversation follows its newest message again.
		Tovik7.liveChat.update({ thread: { id: "aaaaaaaa-0000-4000-8000-000000000002" } });
		verify(page.followLatest);
	}

	function messageList(count) {
		const list = [];
		for (let i = 1; i <= count; ++i)
			list.push({ id: i, direction: i % 2 ? "incoming" : "outgoing", content: "Message " + i });
		return list;
	}
	// Regression: dragging the scroll bar up left the following on, so the next change of the
	// service (a message, a reload) took the view back to the end under the user.
	function test_scrollBarStopsFollowing() {
		open({ messages: messageList(40) });
		const page = make();
		const list = part(page, "livechatMessages");
		const bar = part(page, "livechatMessagesScrollBar");
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000));
		mousePress(bar, bar.width / 2, bar.height - 4);
		verify(!page.followLatest);
		mouseMove(bar, bar.width / 2, bar.height / 2);
		mouseRelease(bar, bar.width / 2, bar.height / 2);
		verify(!list.atYEnd);
		verify(!page.followLatest);
		const y = list.contentY;
		Tovik7.liveChat.update({ messages: messageList(44) });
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

	// The preview's "Save as" proposes the visitor's file name made safe by the one rule of
	// received names, in the download folder: the page's own rule cut at 180 characters without
	// the extension and kept U+202E. A "#" is a part of the name, not a fragment of the address.
	function test_previewSaveName_data() {
		return TestProbe.receivedFileNames().concat([{ tag: "space and hash", name: "my photo #2.png", safe: "my photo #2.png" }]);
	}
	function test_previewSaveName(data) {
		open();
		const page = make();
		Tovik7.liveChat.previewReady("file:///tmp/cache/file.png", "image/png", data.name);
		const preview = part(page, "livechatPreview");
		tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
		compare(preview.title, data.name);
		mouseClick(part(preview.contentItem, "livechatPreviewSave"));
		const save = part(page, "livechatSave");
		compare(String(save.source), "file:///tmp/cache/file.png");
		const proposed = String(save.proposedFile);
		compare(decodeURIComponent(proposed), decodeURIComponent(String(downloads)) + "/" + data.safe);
		// As the dialog shows it.
		compare(findChild(T.Overlay.overlay, "fileNameTextField").text, data.safe);
		verify(proposed.indexOf("#") < 0, proposed);
		save.close();
		mouseClick(part(preview.contentItem, "livechatPreviewCopy"));
		compare(Tovik7.last("liveChat.copyImage"), ["file:///tmp/cache/file.png"]);
		preview.close();
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		compare(String(preview.source), "");
	}

	// The service's own proposal goes to the dialog as it is; accepting saves the cached file.
	// Another conversation closes what belongs to this one.
	function test_saveReadyAndClose() {
		open();
		const page = make();
		const save = part(page, "livechatSave");
		Tovik7.liveChat.saveReady("file:///tmp/cache/b.pdf", String(downloads) + "/b.pdf");
		compare(String(save.source), "file:///tmp/cache/b.pdf");
		compare(String(save.proposedFile), String(downloads) + "/b.pdf");
		compare(findChild(T.Overlay.overlay, "fileNameTextField").text, "b.pdf");
		save.files.accepted();
		compare(Tovik7.last("liveChat.saveFile"), ["file:///tmp/cache/b.pdf", String(downloads) + "/b.pdf", false]);
		Tovik7.liveChat.previewReady("file:///tmp/cache/a.png", "image/png", "a.png");
		const preview = part(page, "livechatPreview");
		tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
		Tovik7.liveChat.update({ thread: {} });
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		compare(String(preview.source), "");
		compare(String(save.source), "");
	}

	// Return or Enter sends when something can be sent and never makes a line; with Shift, Alt
	// or Meta it makes one; Control does not count.
	function test_composerKeys_data() {
		return [
			{ tag: "return", key: Qt.Key_Return, modifiers: Qt.NoModifier, canSend: true, sends: 1, newline: false },
			{ tag: "return, nothing to send", key: Qt.Key_Return, modifiers: Qt.NoModifier, canSend: false, sends: 0, newline: false },
			{ tag: "keypad enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, canSend: true, sends: 1, newline: false },
			{ tag: "control return", key: Qt.Key_Return, modifiers: Qt.ControlModifier, canSend: true, sends: 1, newline: false },
			{ tag: "shift return", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, canSend: true, sends: 0, newline: true },
			{ tag: "alt return", key: Qt.Key_Return, modifiers: Qt.AltModifier, canSend: true, sends: 0, newline: true },
			{ tag: "meta enter", key: Qt.Key_Enter, modifiers: Qt.MetaModifier | Qt.KeypadModifier, canSend: true, sends: 0, newline: true }
		];
	}
	function test_composerKeys(data) {
		open({ draft: "Hello", canSend: data.canSend });
		const page = make();
		const composer = part(page, "livechatComposer");
		composer.forceActiveFocus();
		composer.cursorPosition = composer.length;
		Tovik7.clear();
		keyClick(data.key, data.modifiers);
		compare(Tovik7.count("liveChat.send"), data.sends);
		compare(composer.text, data.newline ? "Hello\n" : "Hello");
	}

	// The draft goes to the service only from the agent's own edits.
	function test_draft() {
		open({ draft: "Hi" });
		const page = make();
		const composer = part(page, "livechatComposer");
		compare(composer.text, "Hi");
		Tovik7.clear();
		// From the service: nothing goes back.
		Tovik7.liveChat.update({ draft: "Hi there" });
		compare(composer.text, "Hi there");
		// Without the focus: nothing either.
		composer.insert(0, "x");
		compare(Tovik7.count("liveChat.draft"), 0);
		composer.forceActiveFocus();
		composer.cursorPosition = composer.length;
		keyClick(Qt.Key_A);
		compare(Tovik7.last("liveChat.draft"), ["xHi therea"]);
		// Another conversation shows its own draft, without sending it back.
		Tovik7.clear();
		Tovik7.liveChat.update({ thread: { id: "aaaaaaaa-0000-4000-8000-000000000002" }, draft: "Other" });
		compare(composer.text, "Other");
		compare(Tovik7.count("liveChat.draft"), 0);
	}

	// A saved reply: its state and Retry, enabled only while nothing is being sent.
	function test_pending_data() {
		return [
			{ tag: "sending", keys: { pending: true, sending: true, composerEnabled: false }, text: "Sending your saved reply…", retry: false, send: "Sending…" },
			{ tag: "unconfirmed", keys: { pending: true, sending: false, composerEnabled: false }, text: "Delivery unconfirmed", retry: true, send: "Send" }
		];
	}
	function test_pending(data) {
		const keys = { draft: "Saved text", fileName: "plan.pdf", fileMime: "application/pdf" };
		for (const key in data.keys)
			keys[key] = data.keys[key];
		open(keys);
		const page = make();
		verify(part(page, "livechatPendingRow").visible);
		compare(part(page, "livechatPending").text, data.text);
		const retry = part(page, "livechatRetry");
		compare(retry.enabled, data.retry);
		if (retry.enabled) {
			mouseClick(retry);
			compare(Tovik7.count("liveChat.retrySend"), 1);
		}
		compare(part(page, "livechatSend").text, data.send);
		verify(!part(page, "livechatSend").enabled);
		verify(!part(page, "livechatComposer").enabled);
		verify(!part(page, "livechatRemoveFile").enabled);
		// A document: its name, no picture.
		verify(part(page, "livechatAttachmentRow").visible);
		verify(!part(page, "livechatAttachmentPreview").visible);
		compare(part(page, "livechatAttachmentFile").text, "plan.pdf");
		Tovik7.liveChat.update({ pending: false });
		verify(!part(page, "livechatPendingRow").visible);
	}

	// The buttons follow the service's flags; Attach and the limits hide together.
	function test_composerButtons() {
		open({ canSend: true });
		const page = make();
		const attach = part(page, "livechatAttach");
		const limits = part(page, "livechatLimits");
		verify(attach.visible && attach.enabled && limits.visible);
		compare(limits.text, "PNG, JPEG, WebP or PDF · up to 5 MB");
		mouseClick(part(page, "livechatSend"));
		compare(Tovik7.count("liveChat.send"), 1);
		Tovik7.liveChat.update({ canAttach: false });
		verify(!attach.visible && !limits.visible);
		Tovik7.liveChat.update({ composerEnabled: false, canSend: false });
		verify(!part(page, "livechatOpenTemplates").enabled);
		verify(!part(page, "livechatEmoji").enabled);
		verify(!part(page, "livechatSend").enabled);
		Tovik7.liveChat.update({ visitorTyping: true });
		verify(part(page, "livechatTyping").visible);
		// The text area is 64 high empty, grows with its text up to 140, then scrolls.
		const scroller = part(page, "livechatComposerScroll");
		compare(scroller.height, 64);
		Tovik7.liveChat.update({ draft: "line\n".repeat(3) });
		tryVerify(() => scroller.height > 64 && scroller.height < 140, TestProbe.waitLimit(5000));
		Tovik7.liveChat.update({ draft: "line\n".repeat(30) });
		tryCompare(scroller, "height", 140, TestProbe.waitLimit(5000));
	}

	// A template goes where the cursor was when the library opened, or at the end of a text that
	// got shorter; an emoji at the cursor; both are saved as the draft.
	function test_insertions() {
		open({ draft: "Hello world" });
		const page = make();
		const composer = part(page, "livechatComposer");
		composer.cursorPosition = 5;
		mouseClick(part(page, "livechatOpenTemplates"));
		compare(page.composerCursor, 5);
		const library = part(page, "tovik7TemplatesDialog");
		tryVerify(() => library.opened, TestProbe.waitLimit(5000));
		library.close();
		Tovik7.clear();
		page.insertTemplate(",");
		compare(composer.text, "Hello, world");
		compare(composer.cursorPosition, 6);
		verify(composer.activeFocus);
		compare(Tovik7.last("liveChat.draft"), ["Hello, world"]);
		page.composerCursor = 500;
		page.insertTemplate("!");
		compare(composer.text, "Hello, world!");
		composer.cursorPosition = 0;
		mouseClick(part(page, "livechatEmoji"));
		const emoji = part(page, "tovik7EmojiPicker");
		tryVerify(() => emoji.opened, TestProbe.waitLimit(5000));
		compare(emoji.messageId, "");
		emoji.choose("\u{1F600}");
		compare(composer.text, "\u{1F600}Hello, world!");
		compare(Tovik7.last("liveChat.draft"), ["\u{1F600}Hello, world!"]);
		tryVerify(() => composer.activeFocus, TestProbe.waitLimit(5000));
	}
}
