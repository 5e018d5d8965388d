import QtQuick
import QtTest
import Kestrova
import "fakes"
import OrvelleTest

// One row of the social message list over the recording `Tovik7.social`: the bubble's width
// rule, sender, receipt and day separator, literal texts, attachments and the photo's time-out,
// the actions row and its reaction chips.
TestCase {
	id: testCase
	name: "Tovik7SocialMessage"
	when: windowShown
	visible: true
	width: 700
	height: 900

	readonly property var capability: ({ supported: true, scope: "provider", recipientVisible: true, canAdd: true })

	FakeSocialPage {
		id: stubPage
	}
	// Stand in for the image menu, the message menu and the emoji picker: they record their use.
	QtObject {
		id: fakeImageMenu
		property var popups: []
		function popup(item) {
			popups = popups.concat([item]);
		}
	}
	QtObject {
		id: fakeMessageMenu
		property var anchors: []
		function showFor(item) {
			anchors = anchors.concat([item]);
		}
	}
	QtObject {
		id: fakePicker
		property var shown: []
		function showFor(id) {
			shown = shown.concat([id]);
		}
	}
	Component {
		id: rowComponent
		Tovik7SocialMessage {
			host: stubPage
			imageMenu: fakeImageMenu
			messageMenu: fakeMessageMenu
			emojiPicker: fakePicker
		}
	}

	function init() {
		Tovik7.reset();
		stubPage.selecting = false;
		stubPage.selected = [];
		stubPage.actionMessage = {};
		stubPage.imageMessage = "";
		stubPage.imageIndex = -1;
		fakeImageMenu.popups = [];
		fakeMessageMenu.anchors = [];
		fakePicker.shown = [];
	}
	function cleanup() {
		Tovik7.reset();
	}
	// Some keys of the service's state changed, the others kept, announced as the service does.
	function update(values) {
		Tovik7.social.publish(Object.assign({}, Tovik7.social.state, values));
	}
	// The state of an open Instagram conversation holding these messages.
	function open(messages, extra) {
		Tovik7.social.publish(Object.assign({ thread: { id: "t1", platform: "instagram" }, title: "Grace Hopper",
			historyReady: true, messages: messages }, extra || {}));
	}
	function make(record, properties, index) {
		const row = createTemporaryObject(rowComponent, testCase, Object.assign({ modelData: record, index: index || 0, width: 600 }, properties || {}));
		verify(row);
		return row;
	}
	function part(row, name) {
		return findChild(row, name);
	}

	function test_bubbleWidth_data() {
		return [
			{ tag: "600 text", width: 600, record: { text: "Hello" }, selecting: false, expected: 456 },
			{ tag: "600 text selecting", width: 600, record: { text: "Hello" }, selecting: true, expected: 456 },
			{ tag: "600 photo only", width: 600, record: { attachments: [{ index: 0, type: "image" }] }, selecting: false, expected: 344 },
			{ tag: "600 photo only selecting", width: 600, record: { attachments: [{ index: 0, type: "image" }] }, selecting: true, expected: 344 },
			{ tag: "300 text", width: 300, record: { text: "Hello" }, selecting: false, expected: 240 },
			{ tag: "300 text selecting", width: 300, record: { text: "Hello" }, selecting: true, expected: 240 },
			{ tag: "300 photo only", width: 300, record: { text: "  ", attachments: [{ index: 0, type: "photo" }] }, selecting: false, expected: 300 },
			{ tag: "300 photo only selecting", width: 300, record: { attachments: [{ index: 0, type: "photo" }] }, selecting: true, expected: 252 },
			// The rule reads the record: an unavailable message listing attachments too.
			{ tag: "unavailable with attachments", width: 600, record: { unavailable: true, attachments: [{ index: 0, type: "image" }] }, selecting: false, expected: 344 },
			{ tag: "text and photo", width: 600, record: { text: "Look", attachments: [{ index: 0, type: "image" }] }, selecting: false, expected: 456 }
		];
	}
	function test_bubbleWidth(data) {
		const record = Object.assign({ id: 1, direction: "outgoing" }, data.record);
		open([record]);
		stubPage.selecting = data.selecting;
		const row = make(record, { width: data.width });
		fuzzyCompare(part(row, "socialBubble").width, data.expected, 0.01);
		compare(part(row, "socialSelectMessage").visible, data.selecting);
		// An outgoing bubble keeps to the right edge, or to the left of the checkbox there.
		const bubble = part(row, "socialBubble");
		const check = part(row, "socialSelectMessage");
		fuzzyCompare(bubble.mapToItem(row, 0, 0).x + bubble.width, data.width - (data.selecting ? check.width + 8 : 0), 0.01);
		if (data.selecting)
			fuzzyCompare(check.mapToItem(row, 0, 0).x + check.width, data.width, 0.01);
	}

	function test_senderAndTimeLine_data() {
		const at = "2026-03-04T10:05:00";
		return [
			{ tag: "seen, padded and in capitals", record: { direction: "outgoing", deliveryStatus: " SEEN ", createdAt: at }, sender: "You", receipt: " · Read" },
			{ tag: "outbound, status when the delivery status is empty", record: { direction: "outbound", deliveryStatus: "", status: "queued", createdAt: at }, sender: "You", receipt: " · Pending" },
			{ tag: "status without a label", record: { direction: "outgoing", deliveryStatus: "bounced", createdAt: at }, sender: "You", receipt: "" },
			{ tag: "incoming read", record: { direction: "incoming", senderName: "Ana", status: "read", createdAt: at }, sender: "Ana", receipt: "" },
			{ tag: "incoming without a name", record: { direction: "inbound", senderName: "", createdAt: at }, sender: "Grace Hopper", receipt: "" },
			{ tag: "no time, receipt still", record: { direction: "outgoing", deliveryStatus: "delivered" }, sender: "You", receipt: " · Delivered", noDate: true }
		];
	}
	function test_senderAndTimeLine(data) {
		const record = Object.assign({ id: 7, text: "Hi" }, data.record);
		open([record]);
		const row = make(record);
		compare(part(row, "socialMessageSender").text, data.sender);
		const date = Tovik7.messageDate(record.createdAt || "");
		compare(date === "", data.noDate === true);
		compare(part(row, "socialMessageTime").text, date + data.receipt);
		compare(part(row, "socialBubble").color, Qt.color(record.direction.startsWith("out") ? "#EAF0FB" : "white"));
	}

	// What people wrote and named is shown as typed: no markup, nothing fetched.
	function test_textsStayLiteral() {
		const body = "<b>x</b> <img src=\"http://127.0.0.1:9/x\">";
		const record = { id: 3, direction: "incoming", senderName: "<i>Eve</i>", text: body, createdAt: "2026-03-04T10:05:00",
			attachments: [{ index: 0, type: "application/pdf", name: "<b>plan</b>.pdf" }, { index: 1, type: "video/mp4", name: "<u>clip</u>.mp4" }] };
		open([record]);
		const row = make(record);
		const text = part(row, "socialMessageText");
		verify(text.visible);
		verify(text.text.indexOf("<img") < 0 && text.text.indexOf("<b>") < 0, text.text);
		// Drawn as the typed characters: the same width as the body in plain text.
		const plain = createTemporaryQmlObject("import QtQuick; Text { font.pixelSize: 14; textFormat: Text.PlainText }", testCase);
		plain.text = body;
		fuzzyCompare(text.implicitWidth - text.leftPadding - text.rightPadding, plain.implicitWidth, 2);
		for (const [name, expected] of [["socialMessageSender", "<i>Eve</i>"], ["socialVideoName", "<u>clip</u>.mp4"]]) {
			compare(part(row, name).text, expected);
			compare(part(row, name).textFormat, Text.PlainText);
		}
		const file = part(row, "socialAttachmentFile");
		compare(file.text, "<b>plan</b>.pdf");
		compare(file.contentItem.textFormat, Text.PlainText);
		compare(file.Accessible.name, "Preview <b>plan</b>.pdf");
	}

	function test_daySeparator() {
		const records = [
			{ id: 1, createdAt: "2026-03-04T09:00:00", text: "a" },
			{ id: 2, createdAt: "2026-03-04T18:00:00", text: "b" },
			{ id: 3, createdAt: "2026-03-05T08:00:00", text: "c" },
			{ id: 4, text: "no time" },
			{ id: 5, createdAt: "later", text: "no time either" }
		];
		open(records);
		const shown = records.map((record, index) => part(make(record, {}, index), "socialDaySeparator"));
		compare(shown.map(label => label.visible), [true, false, true, true, false]);
		compare(shown[0].text, Tovik7.messageDay(records[0].createdAt));
		compare(shown[3].text, "");
		// A first row without a readable time still has its (empty) separator.
		open([records[3]]);
		const first = part(make(records[3]), "socialDaySeparator");
		compare([first.visible, first.text], [true, ""]);
	}

	function test_unavailable() {
		const record = { id: 9, direction: "incoming", unavailable: true, text: "secret", reactionCapabilities: capability,
			attachments: [{ index: 0, type: "image" }] };
		open([record], { thread: { id: "t1", platform: "facebook" } });
		const row = make(record);
		compare(part(row, "socialMessageText").text, "Content unavailable");
		verify(!part(row, "socialInlinePhoto"));
		compare(Tovik7.count("social.thumbnail"), 0);
		verify(!part(row, "socialReact").visible);
		verify(part(row, "socialMessageOptions").visible);
		mouseClick(part(row, "socialMessageOptions"));
		compare(stubPage.actionMessage, record);
		compare(fakeMessageMenu.anchors, [part(row, "socialMessageOptions")]);
	}

	function test_reactionChips_data() {
		const own = { action: "added", emoji: "👍", fromMe: true };
		const theirs = { action: "added", emoji: "🎉", fromMe: false };
		return [
			{ tag: "both", reactions: { self: own, participant: theirs }, chips: ["socialOwnReaction", "socialParticipantReaction"] },
			{ tag: "only theirs", reactions: { participant: theirs }, chips: ["socialParticipantReaction"] },
			{ tag: "self not from me", reactions: { self: Object.assign({}, own, { fromMe: false }) }, chips: [] },
			{ tag: "participant from me", reactions: { participant: Object.assign({}, theirs, { fromMe: true }) }, chips: [] },
			{ tag: "removed and empty", reactions: { self: Object.assign({}, own, { action: "removed" }), participant: Object.assign({}, theirs, { emoji: "" }) }, chips: [] }
		];
	}
	function test_reactionChips(data) {
		const record = { id: 12, direction: "incoming", text: "Hi", reactions: data.reactions };
		open([record]);
		const row = make(record);
		const actions = part(row, "socialMessageActionRow");
		const chips = [];
		for (let i = 0; i < actions.children.length; ++i) {
			const item = actions.children[i];
			if (item.visible && item.objectName.endsWith("Reaction"))
				chips.push(item);
		}
		compare(chips.map(chip => chip.objectName), data.chips);
		for (const chip of chips) {
			compare(chip.enabled, chip.mine);
			compare(chip.Accessible.name, chip.mine ? "Your reaction" : "Participant reaction");
			verify(String(chip.contentItem.children[0].source).indexOf("emoji-") >= 0);
		}
		const own = chips.find(chip => chip.mine);
		if (!own)
			return;
		mouseClick(own);
		compare(Tovik7.last("social.react"), ["12", "👍"]);
		update({ actionBusy: true });
		verify(!own.enabled);
	}

	function test_reactButtonAndSavedReaction() {
		const record = { id: 21, direction: "incoming", text: "Hi", reactionCapabilities: capability };
		open([record], { thread: { id: "t1", platform: "facebook" } });
		const row = make(record);
		const react = part(row, "socialReact");
		const check = part(row, "socialCheckReaction");
		verify(react.visible && react.enabled);
		verify(!check.visible);
		mouseClick(react);
		compare(fakePicker.shown, ["21"]);

		// A saved, unsettled reaction: no new one, a check of the saved one.
		Tovik7.social.pendingReactions = ["21"];
		update({});
		verify(!react.enabled);
		verify(check.visible && check.enabled);
		mouseClick(check);
		compare(Tovik7.last("social.retryReaction"), ["21"]);
		update({ actionBusy: true });
		verify(!check.enabled);

		// TikTok takes no reactions.
		Tovik7.social.pendingReactions = [];
		update({ actionBusy: false, thread: { id: "t1", platform: "tiktok" } });
		verify(!react.visible);
	}

	function test_attachmentKinds() {
		const record = { id: 30, direction: "incoming", attachments: [
			{ index: 4, type: "image/jpeg", name: "a.jpg" }, { index: 5, type: "video", name: "" }, { index: 6, type: "application/pdf", name: "" }] };
		open([record], { attachmentBusy: true });
		const row = make(record);
		// Each item asks for its thumbnail once made, whatever its kind.
		compare(Tovik7.requests.filter(r => r.name === "social.thumbnail").map(r => r.args), [["30", 4], ["30", 5], ["30", 6]]);
		const file = part(row, "socialAttachmentFile");
		compare([file.text, file.Accessible.name, file.enabled, file.height], ["Attachment", "Preview attachment", false, 42]);
		compare(part(row, "socialInlineVideo").height, 190);
		compare(part(row, "socialVideoName").text, "");
		// Tiles still open while an attachment is fetched.
		mouseClick(part(row, "socialInlinePhoto"));
		mouseClick(part(row, "socialInlineVideo"));
		compare(Tovik7.requests.filter(r => r.name === "social.attachment").map(r => r.args), [["30", 4], ["30", 5]]);
		update({ attachmentBusy: false });
		mouseClick(file);
		compare(Tovik7.last("social.attachment"), ["30", 6]);
	}

	function test_photoTimeoutAndLateImage() {
		const record = { id: 40, direction: "incoming", attachments: [{ index: 0, type: "photo" }] };
		open([record]);
		const row = make(record, { photoTimeout: 100 });
		const tile = part(row, "socialInlinePhoto");
		compare(tile.height, 220);
		verify(part(row, "socialPhotoBusy").visible);
		verify(!part(row, "socialPhotoRetry").visible);
		tryVerify(() => part(row, "socialPhotoRetry").visible, TestProbe.waitLimit(5000));
		verify(!part(row, "socialPhotoBusy").visible);
		compare(part(row, "socialPhotoRetry").text, "Photo unavailable\nTap to retry");

		// Each new state without the image asks again; the service decides whether to fetch.
		update({ sending: false });
		compare(Tovik7.count("social.thumbnail"), 2);
		// A tap asks for the file, not for the thumbnail.
		mouseClick(tile);
		compare(Tovik7.last("social.attachment"), ["40", 0]);
		compare(Tovik7.count("social.thumbnail"), 2);

		// The image arrives late: the retry text goes and the tile takes the image's shape.
		const picture = TestProbe.writePicture("late.png", "#4053C8", 400, 100);
		update({ media: { "t1/40/0": picture } });
		tryVerify(() => !part(row, "socialPhotoRetry").visible, TestProbe.waitLimit(5000));
		fuzzyCompare(tile.height, tile.width / 4, 1);
		compare(Tovik7.count("social.thumbnail"), 2);
		// Another conversation's image under the same message id is not this one's.
		update({ thread: { id: "t2", platform: "instagram" } });
		tryCompare(tile, "height", 220, TestProbe.waitLimit(5000));
	}

	function test_photoMenuKeys_data() {
		return [
			{ tag: "shift F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier, opens: true },
			{ tag: "shift control F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier | Qt.ControlModifier, opens: true },
			{ tag: "menu key", key: Qt.Key_Menu, modifiers: Qt.NoModifier, opens: true },
			{ tag: "F10 alone", key: Qt.Key_F10, modifiers: Qt.NoModifier, opens: false }
		];
	}
	function test_photoMenuKeys(data) {
		const record = { id: 50, direction: "outgoing", attachments: [{ index: 0, type: "image" }, { index: 2, type: "image" }] };
		open([record]);
		const row = make(record);
		const tiles = [0, 2].map(index => findChild(part(row, "socialMessageAttachment-" + index), "socialInlinePhoto"));
		tiles[1].forceActiveFocus(Qt.TabFocusReason);
		keyClick(data.key, data.modifiers);
		compare(fakeImageMenu.popups.length, data.opens ? 1 : 0);
		if (data.opens)
			compare([fakeImageMenu.popups[0], stubPage.imageMessage, stubPage.imageIndex], [tiles[1], "50", 2]);
	}

	function test_rightClickOnPhoto() {
		const record = { id: 51, direction: "incoming", attachments: [{ index: 3, type: "image/png" }] };
		open([record]);
		const row = make(record);
		mouseClick(part(row, "socialInlinePhoto"), 10, 10, Qt.RightButton);
		compare([fakeImageMenu.popups.length, stubPage.imageMessage, stubPage.imageIndex], [1, "51", 3]);
		compare(Tovik7.count("social.attachment"), 0);
	}

	function test_selectionCheckbox() {
		const record = { id: 60, direction: "incoming", text: "Hi" };
		open([record]);
		stubPage.selecting = true;
		const row = make(record);
		const check = part(row, "socialSelectMessage");
		compare(check.Accessible.name, "Select message");
		mouseClick(check);
		compare(stubPage.selected, ["60"]);
		verify(check.checked);
		mouseClick(check);
		compare(stubPage.selected, []);
		verify(!check.checked);
		// The page's limit holds: the box follows the selection, not the click.
		stubPage.selected = Array.from({ length: 200 }, (_, i) => "x" + i);
		mouseClick(check);
		compare(stubPage.selected.length, 200);
		verify(!check.checked);
	}
}
