import QtQuick
import QtQuick.Templates as T
import QtTest
import Kestrova
import OrvelleTest

// The Assistant page over the recording service: its text functions, header, status rows,
// transcript (literal user text and plan labels, read marking, following the newest message) and
// the service's signals.
TestCase {
	id: testCase
	name: "SupervisorPage"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	readonly property var service: Tovik7.supervisor

	Component {
		id: pageComponent
		OrvelleSupervisorPage {
			width: 1200
			height: 800
		}
	}

	function init() {
		Tovik7.reset();
	}

	function makePage(values) {
		if (values)
			service.publish(values);
		const page = createTemporaryObject(pageComponent, testCase);
		verify(page);
		return page;
	}
	// A ready, open conversation holding these messages.
	function makeConversation(rows) {
		service.setMessages(rows);
		return makePage({ authorized: true, conversationReady: true, conversationId: "c1" });
	}
	function byLabel(item, label) {
		if (!item)
			return null;
		if (item.label === label && item.glyph !== undefined)
			return item;
		for (let i = 0; item.children && i < item.children.length; ++i) {
			const found = byLabel(item.children[i], label);
			if (found)
				return found;
		}
		return null;
	}
	function labelWithText(item, text) {
		if (!item)
			return null;
		if (item.text === text && item.textFormat !== undefined)
			return item;
		for (let i = 0; item.children && i < item.children.length; ++i) {
			const found = labelWithText(item.children[i], text);
			if (found)
				return found;
		}
		return null;
	}
	function assistantRows(count) {
		const rows = [];
		for (let i = 0; i < count; ++i)
			rows.push({ id: "m" + i, role: i % 2 ? "assistant" : "user", text: "Message " + i + "\nsecond line\nthird line" });
		return rows;
	}

	function test_fileSize_data() {
		return [
			{ tag: "zero", bytes: 0, text: "" },
			{ tag: "absent", bytes: undefined, text: "" },
			{ tag: "empty", bytes: "", text: "" },
			{ tag: "not a number", bytes: "many", text: "" },
			{ tag: "999", bytes: 999, text: "999 B" },
			{ tag: "1000", bytes: 1000, text: "1.0 KB" },
			{ tag: "1500", bytes: 1500, text: "1.5 KB" },
			{ tag: "999999", bytes: 999999, text: "1000.0 KB" },
			{ tag: "1000000", bytes: 1000000, text: "1.0 MB" },
			{ tag: "500000000", bytes: 500000000, text: "500.0 MB" }
		];
	}
	function test_fileSize(data) {
		compare(makePage().fileSize(data.bytes), data.text);
	}

	// US English whatever the application's locale; days counted between local midnights, so
	// a daylight-saving day is still one day (this table runs again under TZ=Europe/Berlin).
	function test_historyDate_data() {
		return [
			{ tag: "unreadable", value: "not a date", now: "2026-06-17T15:30:00", text: "" },
			{ tag: "earlier today", value: "2026-06-17T15:07:00", now: "2026-06-17T15:30:00", text: "3:07 PM" },
			{ tag: "yesterday within hours", value: "2026-06-16T23:50:00", now: "2026-06-17T00:10:00", text: "Yesterday" },
			{ tag: "six days", value: "2026-06-11T09:00:00", now: "2026-06-17T15:30:00", text: "Thursday" },
			{ tag: "seven days", value: "2026-06-10T09:00:00", now: "2026-06-17T15:30:00", text: "June 10" },
			{ tag: "tomorrow", value: "2026-06-18T09:00:00", now: "2026-06-17T15:30:00", text: "June 18" },
			{ tag: "next year", value: "2027-01-05T09:00:00", now: "2026-06-17T15:30:00", text: "January 5, 2027" },
			{ tag: "last year", value: "2025-12-20T09:00:00", now: "2026-01-02T15:30:00", text: "December 20, 2025" },
			{ tag: "over a spring-forward day", value: "2026-03-29T10:00:00", now: "2026-03-30T12:00:00", text: "Yesterday" },
			{ tag: "six days over it", value: "2026-03-24T23:30:00", now: "2026-03-30T00:30:00", text: "Tuesday" },
			{ tag: "seven days over it", value: "2026-03-23T23:30:00", now: "2026-03-30T00:30:00", text: "March 23" },
			{ tag: "over a fall-back day", value: "2026-10-25T01:00:00", now: "2026-10-26T23:30:00", text: "Yesterday" }
		];
	}
	function test_historyDate(data) {
		const page = makePage();
		const before = Qt.locale().name;
		TestProbe.setDefaultLocale("de_DE");
		const text = page.historyDate(data.value, data.now);
		TestProbe.setDefaultLocale(before);
		compare(text, data.text);
	}

	function test_plainBody_data() {
		const open = "<p style=\"white-space:pre-wrap\">";
		return [
			{ tag: "markup", text: "a<b>c & d", html: open + "a&lt;b&gt;c &amp; d</p>" },
			{ tag: "order", text: "x < y > z\n&", html: open + "x &lt; y &gt; z<br>&amp;</p>" },
			{ tag: "entity stays literal", text: "&lt;", html: open + "&amp;lt;</p>" },
			{ tag: "line breaks", text: "one\r\ntwo\nthree", html: open + "one<br>two<br>three</p>" },
			{ tag: "quotes", text: "say \"hi\"", html: open + "say &quot;hi&quot;</p>" },
			{ tag: "spaces kept", text: "a   b", html: open + "a   b</p>" },
			{ tag: "absent", text: undefined, html: open + "</p>" }
		];
	}
	function test_plainBody(data) {
		compare(makePage().plainBody(data.text), data.html);
	}

	function test_conversationTitle_data() {
		return [
			{ tag: "listed", id: "a", title: "Budget review" },
			{ tag: "empty title", id: "b", title: "Assistant" },
			{ tag: "not loaded", id: "z", title: "Assistant" },
			{ tag: "no conversion", id: "1", title: "Assistant" }
		];
	}
	function test_conversationTitle(data) {
		const page = makePage({
			conversations: [{ id: "a", title: "Budget review" }, { id: "b", title: "" }, { id: 1, title: "Numbered" }],
			conversationId: data.id
		});
		compare(page.conversationTitle, data.title);
		compare(findChild(page, "supervisorTitle").textFormat, Text.PlainText);
	}

	function test_headerEnablement_data() {
		return [
			{ tag: "signed out", state: {}, voice: false, refresh: false, remove: false },
			{ tag: "ready", state: { authorized: true }, voice: true, refresh: true, remove: true },
			{ tag: "busy", state: { authorized: true, busy: true }, voice: true, refresh: false, remove: false },
			{ tag: "pending", state: { authorized: true, pending: true }, voice: true, refresh: true, remove: false },
			{ tag: "unavailable", state: { authorized: true, conversationUnavailable: true }, voice: false, refresh: true, remove: true },
			{ tag: "bulk run", state: { authorized: true }, batch: true, voice: true, refresh: true, remove: false }
		];
	}
	function test_headerEnablement(data) {
		if (data.batch)
			service.conversationBatch.state = { busy: true, error: "" };
		const page = makePage(data.state);
		compare(findChild(page, "supervisorVoiceMode").enabled, data.voice);
		compare(byLabel(page, "Refresh conversation").enabled, data.refresh);
		compare(byLabel(page, "Delete conversation").enabled, data.remove);
		verify(byLabel(page, "AI sharing").enabled);
		verify(byLabel(page, "Conversation actions").enabled);
	}

	function test_headerActions() {
		const page = makePage({ authorized: true, conversationId: "c7" });
		mouseClick(byLabel(page, "Refresh conversation"));
		compare(service.last("refresh"), [false]);
		mouseClick(byLabel(page, "Delete conversation"));
		compare(page.deleteId, "c7");
	}

	// Voice mode can always be left, also once the chat lost its authorization; leaving it ends
	// live voice first.
	function test_voiceToggle() {
		const page = makePage({ authorized: true });
		const button = findChild(page, "supervisorVoiceMode");
		compare(button.glyph, "microphone");
		mouseClick(button);
		verify(page.voiceMode);
		compare(button.glyph, "chat-text");
		compare(button.label, "Chat");
		compare(service.count("stopVoice"), 0);
		verify(!findChild(page, "supervisorTranscript").visible);
		service.publish({ authorized: false });
		verify(button.enabled);
		mouseClick(button);
		verify(!page.voiceMode);
		compare(service.count("stopVoice"), 1);
	}

	function test_statusRows() {
		const page = makePage({ authorized: false, busy: true });
		const connect = findChild(page, "supervisorConnect");
		verify(connect.visible);
		verify(!connect.enabled);
		compare(connect.text, "Connecting…");
		service.publish({ busy: false });
		compare(connect.text, "Connect Assistant");
		mouseClick(connect);
		compare(service.count("enter"), 1);

		service.publish({ authorized: true });
		verify(!connect.visible);
		const loading = findChild(page, "supervisorLoading");
		verify(loading.visible);
		service.publish({ error: "Conversation history could not be loaded. Try again." });
		verify(!loading.visible);
		verify(findChild(page, "supervisorError").visible);

		service.publish({ error: "", conversationReady: true, hasOlder: true });
		verify(!loading.visible);
		mouseClick(findChild(page, "supervisorOlder"));
		verify(!page.followLatest);
		compare(service.last("refresh"), [true]);
	}

	// The service learns of a hidden page before the preview closes; the preview also closes with
	// voice mode and with a change of conversation.
	function test_visibilityAndConversationChange() {
		const page = makePage({ authorized: true, conversationReady: true, conversationId: "c1" });
		compare(service.last("setVisible"), [true]);
		verify(!findChild(page, "assistantMediaPreview"), "made on its first opening");
		page.showPreview({ id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b90", name: "a.png", mime: "image/png" });
		const preview = findChild(page, "assistantMediaPreview");
		verify(preview);
		let closedAfterHidden = false;
		preview.aboutToHide.connect(() => closedAfterHidden = service.last("setVisible")[0] === false);
		verify(preview.opened || preview.visible);
		page.visible = false;
		compare(service.last("setVisible"), [false]);
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		verify(closedAfterHidden);

		page.visible = true;
		page.showPreview({ id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b90", name: "a.png", mime: "image/png" });
		service.publish({ conversationId: "c2" });
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		compare(page.displayedConversation, "c2");

		page.showPreview({ id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b90", name: "a.png", mime: "image/png" });
		page.voiceMode = true;
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
	}

	// A Save as the user started keeps running when a preview opens or closes; once the transfer
	// no longer names it, previews cancel what runs again.
	function test_saveSurvivesPreview() {
		const page = makePage({ authorized: true, conversationReady: true, conversationId: "c1" });
		const transfer = service.transfer;
		const saved = { id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b90", name: "report.pdf", mime: "application/pdf" };
		const shown = { id: "9b2d7e10-6a4c-4d3b-8f21-5c0e9a7b6d43", name: "photo.png", mime: "image/png" };
		// What the save dialog does once the user chose where.
		page.downloadFile(saved, "file:///tmp/report.pdf");
		compare(transfer.last("downloadFile"), [saved, "file:///tmp/report.pdf", false]);
		compare(page.userDownload, saved.id);

		page.showPreview(shown);
		const preview = findChild(page, "assistantMediaPreview");
		compare(transfer.count("cancelPreview"), 0);
		compare(transfer.downloading, saved.id);
		compare(findChild(preview.contentItem, "assistantMediaError").text,
			"Another file is downloading. Cancel it before opening a different preview.");
		preview.close();
		compare(transfer.count("cancelPreview"), 0);

		transfer.finish("", "");
		compare(page.userDownload, "");
		page.showPreview(shown);
		compare(transfer.downloading, shown.id);
		preview.close();
		compare(transfer.count("cancelPreview"), 1);
	}

	// A save request remembers the record and asks where; a page that goes while the dialog is
	// open takes the dialog with it, so the window stays usable.
	function test_saveDialogGoesWithThePage() {
		const page = makePage({ authorized: true });
		const overlay = T.Overlay.overlay;
		const openPopups = () => {
			let count = 0;
			for (let i = 0; i < overlay.children.length; ++i)
				count += overlay.children[i].visible ? 1 : 0;
			return count;
		};
		compare(openPopups(), 0);
		page.saveFile({ id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b90", name: "report.pdf" });
		compare(findChild(page, "assistantSaveAttachment").source.name, "report.pdf");
		tryVerify(() => openPopups() === 1, TestProbe.waitLimit(5000));
		page.destroy();
		tryVerify(() => openPopups() === 0, TestProbe.waitLimit(5000));
		compare(service.last("setVisible"), [false]);
	}

	function test_actionReady() {
		const page = makePage({ authorized: true });
		service.actionReady({ id: "card-1", title: "Business hours", canApply: true });
		compare(page.selectedCard.id, "card-1");
	}

	// The user's text shows as typed; the Assistant's is the service's rendered reply.
	function test_userTextIsLiteral() {
		const page = makeConversation([
			{ id: "u1", role: "user", text: "<b>&amp; & </b>" },
			{ id: "a1", role: "assistant", text: "Done" }
		]);
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.itemAtIndex(1) !== null, TestProbe.waitLimit(5000));
		const own = findChild(transcript.itemAtIndex(0), "assistantRichText-u1");
		compare(own.getText(0, own.length), "<b>&amp; & </b>");
		const reply = findChild(transcript.itemAtIndex(1), "assistantRichText-a1");
		compare(reply.getText(0, reply.length), "Done");
	}

	// A row the list reuses for a message of the other side takes that side at its own width; switching
	// its anchors stretched a reused row's bubble across the whole transcript.
	function test_reusedRowTakesTheOtherSide() {
		const page = makeConversation([{ id: "m1", role: "assistant", text: "Hello" }]);
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.itemAtIndex(0) !== null, TestProbe.waitLimit(5000));
		const row = transcript.itemAtIndex(0);
		verify(row.width > 700);
		const sides = [{ role: "user", right: true }, { role: "assistant", right: false }, { role: "user", right: true }];
		for (const side of sides) {
			row.message = { id: "m1", role: side.role, text: "Hello" };
			const bubble = findChild(row, "supervisorTextBubble-m1");
			const left = bubble.mapToItem(row, 0, 0).x;
			compare(bubble.width, 660, side.role);
			compare(left, side.right ? row.width - 660 : 0, side.role);
		}
	}

	function test_blankTextAndMenu() {
		const page = makeConversation([
			{ id: "u1", role: "user", text: "  \n " },
			{ id: "a1", role: "assistant", text: "Hello" }
		]);
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.itemAtIndex(1) !== null, TestProbe.waitLimit(5000));
		const blank = transcript.itemAtIndex(0);
		verify(!findChild(blank, "supervisorTextBubble-u1").visible);
		verify(!findChild(blank, "supervisorCopy-u1").visible);
		verify(!findChild(blank, "supervisorSelect-u1").visible);
		const own = blank.actionMenu.actions;
		compare(own.map(entry => entry.enabled !== false), [false, false, true]);
		compare(own[2].visible, false);

		const reply = transcript.itemAtIndex(1);
		const entries = reply.actionMenu.actions;
		compare(entries.map(entry => entry.visible !== false), [true, true, true]);
		reply.actionMenu.chosen("report");
		compare(page.reportId, "a1");
		reply.actionMenu.chosen("copy");
		compare(Tovik7.last("copyText"), ["Hello"]);
		reply.actionMenu.chosen("select");
		const text = findChild(reply, "assistantRichText-a1");
		verify(text.activeFocus);
		compare(text.selectedText, "Hello");
	}

	// Texts of a plan come from the AI: never read as markup.
	function test_workflowPlan() {
		const page = makeConversation([{
			id: "a1", role: "assistant", text: "Here is a plan",
			workflow: {
				version: 1,
				steps: [{ id: "s1", label: "<img src=\"https://example.com/x.png\">", needsSetup: true, detail: "Detail <b>bold</b>" },
					{ id: "s2", label: "Plain step" }],
				blockers: ["<i>Blocked</i>"],
				canBuild: "true",
				canPrepareAgent: true
			}
		}, {
			id: "a2", role: "assistant", text: "Old plan", workflow: { version: 2, steps: [{ label: "Hidden" }] }
		}]);
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.itemAtIndex(1) !== null, TestProbe.waitLimit(5000));
		const block = findChild(transcript.itemAtIndex(0), "supervisorWorkflow-a1");
		verify(block.visible);
		const step = labelWithText(block, "<img src=\"https://example.com/x.png\"> · Setup required\nDetail <b>bold</b>");
		verify(step);
		compare(step.textFormat, Text.PlainText);
		compare(labelWithText(block, "Plain step").textFormat, Text.PlainText);
		compare(labelWithText(block, "<i>Blocked</i>").textFormat, Text.PlainText);
		verify(!labelWithText(block, "Open workflow draft").parent.visible);
		const agent = labelWithText(block, "Open agent setup").parent;
		verify(agent.visible);
		mouseClick(agent);
		compare(service.last("workflow"), ["a1", "agent"]);
		verify(!findChild(transcript.itemAtIndex(1), "supervisorWorkflow-a2").visible);
	}

	function test_reviewButtonAndDelivery() {
		const page = makeConversation([
			{ id: "a1", role: "assistant", text: "Proposed", actions: ["5f0b7c1e-2d3a-4c5b-8e9f-0a1b2c3d4e5f"] },
			{ id: "u1", role: "user", text: "Hello", deliveryState: "Not sent" }
		]);
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.itemAtIndex(1) !== null, TestProbe.waitLimit(5000));
		mouseClick(findChild(transcript.itemAtIndex(0), "supervisorAction-5f0b7c1e-2d3a-4c5b-8e9f-0a1b2c3d4e5f"));
		compare(service.last("action"), ["5f0b7c1e-2d3a-4c5b-8e9f-0a1b2c3d4e5f"]);
		const delivery = findChild(transcript.itemAtIndex(1), "assistantDelivery-u1");
		verify(delivery.visible);
		compare(delivery.color, Qt.color("#BA4059"));
	}

	function test_emptyState_data() {
		return [
			{ tag: "ready and empty", state: { authorized: true, conversationReady: true }, rows: 0, shown: true },
			{ tag: "busy", state: { authorized: true, conversationReady: true, busy: true }, rows: 0, shown: false },
			{ tag: "not ready", state: { authorized: true, conversationReady: false }, rows: 0, shown: false },
			{ tag: "signed out", state: { authorized: false, conversationReady: true }, rows: 0, shown: false },
			{ tag: "with a message", state: { authorized: true, conversationReady: true }, rows: 1, shown: false }
		];
	}
	function test_emptyState(data) {
		service.setMessages(assistantRows(data.rows));
		const page = makePage(data.state);
		compare(findChild(page, "supervisorEmpty").visible, data.shown);
	}

	// Seen replies are reported while the page and the list are shown; voice mode or a hidden
	// page stops the reports.
	// A picture's area in the transcript is nine sixteenths of its tile's inner width, between 180
	// and 300, in every row the list makes while it lays itself out and after the page narrows; it
	// used to keep the height of the wider layout (194 where the narrower tile asks 180).
	function test_pictureHeight() {
		const rows = assistantRows(12);
		for (let i = 0; i < rows.length; ++i)
			rows[i].attachments = [{ id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b9" + (i % 10), name: "p" + i + ".png", mime: "image/png" }];
		const page = makeConversation(rows);
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
		for (let width of [1200, 700]) {
			page.width = width;
			for (let i = 0; i < rows.length; ++i) {
				const row = transcript.itemAtIndex(i);
				if (!row)
					continue;
				const visual = findChild(row, "assistantMediaVisual");
				verify(visual.width > 0, "row " + i);
				tryCompare(visual, "height", Math.min(300, Math.max(180, visual.width * 0.5625)), TestProbe.waitLimit(1000), "row " + i + " at " + width);
			}
		}
	}

	function test_markDisplayed() {
		const page = makeConversation(assistantRows(3));
		tryVerify(() => service.count("markDisplayed") > 0, TestProbe.waitLimit(3000));
		compare(service.last("markDisplayed")[0].join(","), "m0,m1,m2");
		const timer = findChild(page, "supervisorReadTimer");
		verify(timer.running);
		page.voiceMode = true;
		verify(!timer.running);
		page.voiceMode = false;
		verify(timer.running);
		page.visible = false;
		verify(!timer.running);
	}

	// Only rows whose bottom edge lies in the viewport count (1 px of slack below it).
	function test_displayedRows() {
		const page = makeConversation(assistantRows(40));
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
		service.clear();
		tryVerify(() => service.count("markDisplayed") > 0, TestProbe.waitLimit(3000));
		const ids = service.last("markDisplayed")[0];
		verify(ids.indexOf("m39") >= 0);
		verify(ids.indexOf("m0") < 0);
		for (const id of ids) {
			const item = transcript.itemAtIndex(Number(id.substring(1)));
			const bottom = item.y + item.height;
			verify(bottom > transcript.contentY && bottom <= transcript.contentY + transcript.height + 1, id);
		}
	}

	// A movement that ends less than 100 px above the end keeps following; 100 px or more stops.
	function test_followRule_data() {
		return [
			{ tag: "99 px", distance: 99, follow: true },
			{ tag: "100 px", distance: 100, follow: false },
			{ tag: "far", distance: 600, follow: false }
		];
	}
	function test_followRule(data) {
		const page = makeConversation(assistantRows(40));
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
		transcript.movementStarted();
		verify(!page.followLatest);
		transcript.contentY = transcript.originY + transcript.contentHeight - transcript.height - data.distance;
		transcript.movementEnded();
		compare(page.followLatest, data.follow);
		compare(findChild(page, "assistantLatest").visible, !data.follow);
	}

	// Dragging up leaves the view where the user put it, also when new rows arrive; the button
	// brings the newest message back and new rows then keep the list at its end.
	function test_scrollAwayAndBack() {
		const page = makeConversation(assistantRows(40));
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
		mouseDrag(transcript, transcript.width / 2, 200, 0, 400, Qt.LeftButton, Qt.NoModifier, 20);
		tryVerify(() => !transcript.moving, TestProbe.waitLimit(5000));
		verify(!page.followLatest);
		const latest = findChild(page, "assistantLatest");
		verify(latest.visible);
		const where = transcript.contentY;
		service.setMessages(assistantRows(45));
		compare(transcript.count, 45);
		wait(0);
		compare(transcript.contentY, where);

		mouseClick(latest);
		verify(page.followLatest);
		verify(!latest.visible);
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
		service.setMessages(assistantRows(50));
		tryVerify(() => transcript.atYEnd && transcript.count === 50, TestProbe.waitLimit(5000));
	}

	function test_sentScrollsToEnd() {
		const page = makeConversation(assistantRows(40));
		const transcript = findChild(page, "supervisorTranscript");
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
		transcript.positionViewAtBeginning();
		verify(!transcript.atYEnd);
		service.sent();
		tryVerify(() => transcript.atYEnd, TestProbe.waitLimit(5000));
	}
}
