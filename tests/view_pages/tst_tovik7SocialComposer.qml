import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "fakes"

// The composer of the open social conversation over the recording `Tovik7.social`: the Return
// rules, the draft handed back once per edit and never echoed, the text box's height, the notices,
// the quote and attachment rows while sending, and the buttons' targets.
TestCase {
	id: testCase
	name: "Tovik7SocialComposer"
	when: windowShown
	visible: true
	width: 700
	height: 600

	FakeSocialPage {
		id: stubPage
	}
	QtObject {
		id: dialogs
		property int attach: 0
		property int library: 0
		property var emoji: []
		function open() {
			++attach;
		}
		function openLibrary() {
			++library;
		}
		function showFor(id) {
			emoji = emoji.concat([id]);
		}
	}
	Component {
		id: composerComponent
		Tovik7SocialComposer {
			width: 600
			host: stubPage
			attachDialog: dialogs
			templatesDialog: dialogs
			emojiPicker: dialogs
		}
	}

	// The service stores a draft and publishes it at once.
	Connections {
		target: Tovik7
		function onRecorded(name, args) {
			if (name === "social.draft")
				testCase.update({ draft: args[0] });
		}
	}

	function init() {
		Tovik7.reset();
		dialogs.attach = 0;
		dialogs.library = 0;
		dialogs.emoji = [];
		stubPage.composerCursor = 0;
	}
	function cleanup() {
		Tovik7.reset();
	}
	// Some keys of the service's state changed, the others kept, announced as the service does.
	function update(values) {
		Tovik7.social.publish(Object.assign({}, Tovik7.social.state, values));
	}
	function show(values) {
		Tovik7.social.publish(Object.assign({ thread: { id: "t1", platform: "instagram" }, historyReady: true, composerEnabled: true }, values || {}));
	}
	function make(values) {
		show(values);
		const composer = createTemporaryObject(composerComponent, testCase);
		verify(composer);
		waitForRendering(composer, TestProbe.waitLimit(5000));
		return composer;
	}
	function part(composer, name) {
		return findChild(composer, name);
	}

	function test_hiddenWithoutConversation() {
		Tovik7.social.publish({});
		const composer = createTemporaryObject(composerComponent, testCase);
		verify(!composer.visible);
		show();
		verify(composer.visible);
	}

	function test_returnKeys_data() {
		return [
			{ tag: "return, can send", key: Qt.Key_Return, modifiers: Qt.NoModifier, canSend: true, sends: 1, text: "Hi" },
			{ tag: "enter, can send", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, canSend: true, sends: 1, text: "Hi" },
			{ tag: "return, cannot send", key: Qt.Key_Return, modifiers: Qt.NoModifier, canSend: false, sends: 0, text: "Hi" },
			{ tag: "control return sends", key: Qt.Key_Return, modifiers: Qt.ControlModifier, canSend: true, sends: 1, text: "Hi" },
			{ tag: "shift return", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, canSend: true, sends: 0, text: "Hi\n" },
			{ tag: "alt return", key: Qt.Key_Return, modifiers: Qt.AltModifier, canSend: true, sends: 0, text: "Hi\n" },
			{ tag: "meta return", key: Qt.Key_Return, modifiers: Qt.MetaModifier, canSend: true, sends: 0, text: "Hi\n" }
		];
	}
	function test_returnKeys(data) {
		const composer = make({ draft: "Hi", canSend: data.canSend });
		const area = part(composer, "socialComposer");
		area.forceActiveFocus();
		area.cursorPosition = area.length;
		Tovik7.clear();
		keyClick(data.key, data.modifiers);
		compare(Tovik7.count("social.send"), data.sends);
		// A sent text stays until the service clears the draft.
		compare(area.text, data.text);
	}

	function test_draftOncePerEditNeverEchoed() {
		const composer = make({ draft: "" });
		const area = part(composer, "socialComposer");
		area.forceActiveFocus();
		keyClick(Qt.Key_A);
		keyClick(Qt.Key_B);
		compare(Tovik7.requests.filter(r => r.name === "social.draft").map(r => r.args), [["a"], ["ab"]]);
		// New states with the stored draft, or another conversation's draft, are not sent back.
		update({ sending: false });
		show({ thread: { id: "t2", platform: "facebook" }, draft: "Other draft" });
		compare(area.text, "Other draft");
		show({ thread: { id: "t2", platform: "facebook" }, draft: "" });
		compare(area.text, "");
		compare(Tovik7.count("social.draft"), 2);
	}

	function test_textBoxHeight() {
		const composer = make({ draft: "" });
		const frame = part(composer, "socialComposerFrame");
		compare(frame.height, 82);
		update({ draft: "One more line\n".repeat(4) });
		tryVerify(() => frame.height > 82 && frame.height < 160, TestProbe.waitLimit(1000), String(frame.height));
		update({ draft: "One more line\n".repeat(30) });
		tryCompare(frame, "height", 160, TestProbe.waitLimit(5000));
	}

	function test_limits_data() {
		return [
			{ tag: "tiktok", platform: "tiktok", text: "JPG / PNG · 3 MB" },
			{ tag: "instagram", platform: "instagram", text: "JPG / PNG / MP4 · 25 MB" },
			{ tag: "facebook", platform: "facebook", text: "JPG / PNG / MP4 · 25 MB" }
		];
	}
	function test_limits(data) {
		const composer = make({ thread: { id: "t1", platform: data.platform } });
		compare(part(composer, "socialLimits").text, data.text);
	}

	function test_deliveryNotice_data() {
		return [
			{ tag: "pending without notice", state: { unresolved: true }, shown: true, text: "Delivery is unconfirmed. Check before sending again.", check: true },
			{ tag: "notice without pending", state: { sendNotice: "Review the forwarded message, then choose Send." }, shown: true,
				text: "Review the forwarded message, then choose Send.", check: false },
			{ tag: "nothing", state: {}, shown: false, check: false }
		];
	}
	function test_deliveryNotice(data) {
		const composer = make(data.state);
		compare(part(composer, "socialDeliveryNotice").visible, data.shown);
		if (data.shown)
			compare(part(composer, "socialDeliveryNoticeText").text, data.text);
		compare(part(composer, "socialCheckDelivery").visible, data.check);
		if (!data.check)
			return;
		mouseClick(part(composer, "socialCheckDelivery"));
		compare(Tovik7.count("social.checkDelivery"), 1);
	}

	function test_whileSending() {
		const composer = make({ draft: "Hi", quote: "Ana: <b>hello</b>", file: "file:///tmp/clip.MP4", fileName: "clip.MP4", uploadProgress: 0.25 });
		compare(part(composer, "socialQuoteText").text, "Replying to Ana: <b>hello</b>");
		compare(part(composer, "socialQuoteText").textFormat, Text.PlainText);
		verify(!part(composer, "socialAttachmentThumbnail").visible);
		verify(!part(composer, "socialUploadProgress").visible);
		compare(part(composer, "socialSend").text, "Send");

		update({ sending: true, unresolved: true, canSend: false });
		const progress = part(composer, "socialUploadProgress");
		verify(progress.visible);
		compare(progress.value, 0.25);
		compare(part(composer, "socialSend").text, "Sending…");
		for (const name of ["socialComposer", "socialAttach", "socialOpenTemplates", "socialComposerEmoji", "socialRemoveAttachment", "socialCheckDelivery", "socialSend"])
			verify(!part(composer, name).enabled, name);
		// The quote can go while the message is on its way.
		const cancel = part(composer, "socialCancelReply");
		verify(cancel.enabled);
		mouseClick(cancel);
		compare(Tovik7.count("social.clearQuote"), 1);

		// A photo shows its thumbnail; text alone shows no progress.
		update({ file: "file:///tmp/a.png", fileName: "a.png" });
		verify(part(composer, "socialAttachmentThumbnail").visible);
		update({ file: "", fileName: "" });
		verify(!part(composer, "socialUploadProgress").visible);
	}

	function test_cannotReply() {
		const composer = make({ composerEnabled: false, replyNotice: "Replies are unavailable for this conversation." });
		compare(part(composer, "socialReplyNotice").text, "Replies are unavailable for this conversation.");
		for (const name of ["socialComposer", "socialAttach", "socialOpenTemplates", "socialComposerEmoji"])
			verify(!part(composer, name).enabled, name);
	}

	function test_buttons() {
		const composer = make({ draft: "Hello world", canSend: true });
		const area = part(composer, "socialComposer");
		area.cursorPosition = 5;
		mouseClick(part(composer, "socialOpenTemplates"));
		compare([stubPage.composerCursor, dialogs.library], [5, 1]);
		mouseClick(part(composer, "socialAttach"));
		compare(dialogs.attach, 1);
		mouseClick(part(composer, "socialComposerEmoji"));
		compare(dialogs.emoji, [""]);
		compare(part(composer, "socialComposerEmoji").Accessible.name, "Choose emoji");
		mouseClick(part(composer, "socialSend"));
		compare(Tovik7.count("social.send"), 1);
	}
}
