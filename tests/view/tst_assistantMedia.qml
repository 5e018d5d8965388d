import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "fakes"

// The Assistant's media tile over a recording transfer: which kind it shows, when it asks for a
// preview (on screen, one fetch at a time, no large images, a link to another host than the
// service's only at the user's Load), failure and Retry, its texts.
TestCase {
	id: testCase
	name: "AssistantMedia"
	when: windowShown
	visible: true
	width: 700
	height: 700

	readonly property string imageId: "0c6f2b1a-5d4e-4a3b-9c2d-1e0f9a8b7c6d"
	readonly property string otherId: "7a9e3c21-4b5d-4f60-8a1b-2c3d4e5f6a7b"
	readonly property string picture: "qrc:/data/image/orvelle-mark.png"
	readonly property string shared: "https://media.tovik7.example/s/0123456789abcdef0123456789abcdef"
	readonly property string canonical: "https://media.tovik7.example/editor/studio/public-media/0123456789abcdef0123456789abcdef"
	readonly property string outside: "https://collector.example.net/c.png?owner=alice%40acme.example&deal=42k"

	Component {
		id: transferComponent
		FakeSupervisorTransfer {}
	}
	Component {
		id: tileComponent
		OrvelleAssistantMedia {
			width: 500
		}
	}
	SignalSpy {
		id: previewSpy
		signalName: "preview"
	}

	function makeTile(file, transfer, autoPreview) {
		const tile = createTemporaryObject(tileComponent, testCase, {
			file: file, transfer: transfer || makeTransfer(), autoPreview: autoPreview === true
		});
		verify(tile);
		return tile;
	}
	function makeTransfer() {
		return createTemporaryObject(transferComponent, testCase);
	}
	function image(size) {
		return size === undefined ? { id: imageId, name: "photo.png", mime: "image/png" }
			: { id: imageId, name: "photo.png", mime: "image/png", size: size };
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
	// The deferred check has run.
	function settle() {
		wait(0);
		wait(0);
	}

	function test_kind_data() {
		return [
			{ tag: "resolved kind first", file: { url: "https://cdn.example.com/m", kind: "media" }, kinds: { "https://cdn.example.com/m": "video" }, kind: "video" },
			{ tag: "record kind", file: { url: "https://example.com/a.mp3", kind: "audio" }, kinds: {}, kind: "audio" },
			{ tag: "media link", file: { url: "https://cdn.example.com/m", kind: "media" }, kinds: {}, kind: "media" },
			{ tag: "image mime", file: { id: imageId, mime: "image/jpeg" }, kinds: {}, kind: "image" },
			{ tag: "video mime", file: { id: imageId, mime: "video/mp4" }, kinds: {}, kind: "video" },
			{ tag: "audio mime", file: { id: imageId, mime: "audio/wav" }, kinds: {}, kind: "audio" },
			{ tag: "pdf", file: { id: imageId, mime: "application/pdf" }, kinds: {}, kind: "file" },
			{ tag: "no mime", file: { id: imageId }, kinds: {}, kind: "file" }
		];
	}
	function test_kind(data) {
		const transfer = makeTransfer();
		transfer.mediaKinds = data.kinds;
		const tile = makeTile(data.file, transfer);
		compare(tile.kind, data.kind);
		compare(tile.isMedia, data.kind !== "file");
	}

	// A link to the service's media is fetched by itself and becomes what its fetched copy is: a
	// video gains the controls row.
	function test_mediaLinkTakesFetchedKind() {
		const transfer = makeTransfer();
		const tile = makeTile({ url: shared, mediaUrl: canonical, kind: "media", name: "Clip" }, transfer, true);
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		compare(transfer.last("previewFile")[1], false);
		verify(!findChild(tile, "assistantMediaLoadPrompt").visible);
		compare(findChild(tile, "assistantMediaPlaceholder").visible, false);
		transfer.finish("file:///tmp/clip.mp4", "video");
		compare(tile.kind, "video");
		verify(findChild(tile, "assistantInlineVideo").visible);
		verify(findChild(tile, "assistantInlinePlay").visible);
		verify(findChild(tile, "assistantInlinePlay").enabled);
	}

	// A picture, video or sound on a host that the reply's text names says where it is and waits,
	// whether on screen or not: nothing is asked of the transfer until the user's Load, which asks
	// as the user's request; the fetched copy then shows as any other.
	function test_outsideLinkWaitsForLoad_data() {
		return [
			{ tag: "image", kind: "image", source: "Image from collector.example.net", button: "Load image", visual: true },
			{ tag: "video", kind: "video", source: "Video from collector.example.net", button: "Load video", visual: true },
			{ tag: "audio", kind: "audio", source: "Audio from collector.example.net", button: "Load audio", visual: false }
		];
	}
	function test_outsideLinkWaitsForLoad(data) {
		const transfer = makeTransfer();
		const tile = makeTile({ url: outside, host: "collector.example.net", mediaUrl: "", name: "chart", kind: data.kind }, transfer, false);
		tile.autoPreview = true;
		settle();
		compare(transfer.count("previewFile"), 0);
		const prompt = findChild(tile, "assistantMediaLoadPrompt");
		verify(prompt.visible);
		compare(findChild(tile, "assistantMediaSource").text, data.source);
		verify(!findChild(tile, "assistantMediaVisual").visible);
		verify(!findChild(tile, "assistantInlinePlay").visible);
		verify(!findChild(tile, "assistantMediaPlaceholder").visible);
		verify(byLabel(tile, "Open website").visible);
		verify(!byLabel(tile, "Retry preview").visible);
		const load = findChild(tile, "assistantLoadMedia");
		compare(load.text, data.button);
		waitForRendering(tile, TestProbe.waitLimit(5000));
		mouseClick(load);
		compare(transfer.count("previewFile"), 1);
		compare(transfer.last("previewFile")[0].url, outside);
		compare(transfer.last("previewFile")[1], true);
		verify(!prompt.visible);
		compare(findChild(tile, "assistantMediaVisual").visible, data.visual);
		verify(tile.downloading);
		transfer.finish(data.kind === "image" ? picture : "file:///tmp/clip", data.kind);
		verify(!prompt.visible);
		if (data.kind === "image")
			tryVerify(() => findChild(tile, "assistantInlineImage").status === Image.Ready, TestProbe.waitLimit(5000));
		else
			verify(findChild(tile, "assistantInlinePlay").enabled);
	}

	// Load while another fetch runs waits for it; a failed load offers Retry, which asks again as
	// the user's request; another record asks for Load again.
	function test_loadWaitsAndRetries() {
		const transfer = makeTransfer();
		transfer.publish({ downloading: imageId });
		const tile = makeTile({ url: outside, host: "collector.example.net", mediaUrl: "", name: "chart", kind: "image" }, transfer, true);
		waitForRendering(tile, TestProbe.waitLimit(5000));
		mouseClick(findChild(tile, "assistantLoadMedia"));
		compare(transfer.count("previewFile"), 0);
		compare(findChild(tile, "assistantMediaPlaceholder").text, "Loading image…");
		transfer.publish({ downloading: "" });
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		compare(transfer.last("previewFile")[1], true);
		transfer.fail("This link could not be previewed. Open the website, or try again.");
		compare(findChild(tile, "assistantMediaPlaceholder").text, "Preview unavailable");
		const retry = byLabel(tile, "Retry preview");
		verify(retry.visible);
		waitForRendering(tile, TestProbe.waitLimit(5000));
		mouseClick(retry);
		compare(transfer.count("previewFile"), 2);
		compare(transfer.last("previewFile")[1], true);
		transfer.fail();

		tile.file = { url: "https://collector.example.net/other.png", host: "collector.example.net", mediaUrl: "", name: "other", kind: "image" };
		settle();
		compare(transfer.count("previewFile"), 2);
		verify(findChild(tile, "assistantMediaLoadPrompt").visible);
	}

	// One request, only on screen; a tile that comes on screen later asks then.
	function test_asksOnceOnScreen() {
		const transfer = makeTransfer();
		const tile = makeTile(image(), transfer, false);
		settle();
		compare(transfer.count("previewFile"), 0);
		compare(findChild(tile, "assistantMediaPlaceholder").text, "Loading image…");
		tile.autoPreview = true;
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		compare(transfer.last("previewFile")[0].id, imageId);
		compare(transfer.last("previewFile")[1], false);
		transfer.finish(picture, "image");
		tile.autoPreview = false;
		tile.autoPreview = true;
		settle();
		compare(transfer.count("previewFile"), 1);
		tryVerify(() => findChild(tile, "assistantInlineImage").status === Image.Ready, TestProbe.waitLimit(5000));
	}

	function test_largeImageNeverAsked_data() {
		return [
			{ tag: "25 MB", size: 25000000, asks: true },
			{ tag: "over 25 MB", size: 25000001, asks: false },
			{ tag: "no size", size: 0, asks: true }
		];
	}
	function test_largeImageNeverAsked(data) {
		const transfer = makeTransfer();
		const tile = makeTile(image(data.size), transfer, true);
		settle();
		compare(transfer.count("previewFile"), data.asks ? 1 : 0);
		if (!data.asks) {
			compare(findChild(tile, "assistantMediaPlaceholder").text, "Loading image…");
			verify(!byLabel(tile, "Retry preview").visible);
			verify(byLabel(tile, "Open file").visible);
			verify(byLabel(tile, "Save as").visible);
		}
	}

	// While another fetch runs nobody asks; when it ends only the first of two waiting tiles
	// starts its fetch, the other waits for the next change.
	function test_oneFetchAtATime() {
		const transfer = makeTransfer();
		transfer.publish({ downloading: "something-else" });
		const first = makeTile(image(), transfer, true);
		const second = makeTile({ id: otherId, name: "clip.mp4", mime: "video/mp4" }, transfer, true);
		settle();
		compare(transfer.count("previewFile"), 0);
		verify(findChild(first, "assistantMediaPlaceholder").visible);
		transfer.publish({ downloading: "" });
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		settle();
		compare(transfer.count("previewFile"), 1);
		const asked = transfer.last("previewFile")[0].id;
		transfer.finish("file:///tmp/x", "");
		tryVerify(() => transfer.count("previewFile") === 2, TestProbe.waitLimit(5000));
		verify(transfer.last("previewFile")[0].id !== asked);
		verify(first.previewRequested && second.previewRequested);
	}

	// A failed preview says so and offers Retry, which asks again at once when nothing runs and
	// waits for the running fetch otherwise.
	function test_failureAndRetry() {
		const transfer = makeTransfer();
		const tile = makeTile(image(), transfer, true);
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		verify(tile.downloading);
		verify(!findChild(tile, "assistantMediaPlaceholder").visible);
		transfer.fail();
		const placeholder = findChild(tile, "assistantMediaPlaceholder");
		compare(placeholder.text, "Preview unavailable");
		const retry = byLabel(tile, "Retry preview");
		verify(retry.visible);
		settle();
		compare(transfer.count("previewFile"), 1);
		waitForRendering(tile, TestProbe.waitLimit(5000));
		mouseClick(retry);
		compare(transfer.count("previewFile"), 2);
		transfer.fail();

		transfer.publish({ downloading: "another" });
		waitForRendering(tile, TestProbe.waitLimit(5000));
		mouseClick(byLabel(tile, "Retry preview"));
		compare(transfer.count("previewFile"), 2);
		compare(placeholder.text, "Loading image…");
		transfer.publish({ downloading: "" });
		tryVerify(() => transfer.count("previewFile") === 3, TestProbe.waitLimit(5000));
	}

	// A preview the transfer drops later leaves the tile unavailable, with Retry.
	function test_droppedPreview() {
		const transfer = makeTransfer();
		const tile = makeTile(image(), transfer, true);
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		transfer.finish(picture, "image");
		verify(!byLabel(tile, "Retry preview").visible);
		transfer.publish({ previews: {} });
		compare(findChild(tile, "assistantMediaPlaceholder").text, "Preview unavailable");
		verify(byLabel(tile, "Retry preview").visible);
	}

	function test_keyChangeResets() {
		const transfer = makeTransfer();
		const tile = makeTile(image(), transfer, true);
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		transfer.fail();
		verify(tile.previewRequested);
		tile.file = { id: otherId, name: "b.png", mime: "image/png" };
		tryVerify(() => transfer.count("previewFile") === 2, TestProbe.waitLimit(5000));
		compare(transfer.last("previewFile")[0].id, otherId);
	}

	function test_rows_data() {
		return [
			{ tag: "web link", file: { url: "https://example.com/page", name: "Example", kind: "file" },
				arrow: true, open: "Open website", save: false, visual: false, size: "" },
			{ tag: "pdf", file: { id: imageId, name: "report.pdf", mime: "application/pdf", size: 1234567 },
				arrow: true, open: "Open file", save: true, visual: false, size: "1.2 MB" },
			{ tag: "small file", file: { id: imageId, name: "a.txt", mime: "text/plain", size: 40000 },
				arrow: true, open: "Open file", save: true, visual: false, size: "40.0 KB" },
			// A file of a few kB reads its size, not "0.0 MB".
			{ tag: "a few kB", file: { id: imageId, name: "notes.csv", mime: "text/csv", size: 4200 },
				arrow: true, open: "Open file", save: true, visual: false, size: "4.2 KB" },
			{ tag: "bytes", file: { id: imageId, name: "tiny.txt", mime: "text/plain", size: 512 },
				arrow: true, open: "Open file", save: true, visual: false, size: "512 B" },
			// Another host's picture shows its Load prompt in place of the picture.
			{ tag: "image link", file: { url: "https://example.com/a.png", host: "example.com", name: "", kind: "image" },
				arrow: false, open: "Open website", save: true, visual: false, size: "" },
			{ tag: "shared media", file: { url: shared, mediaUrl: canonical, name: "Shared media", kind: "media" },
				arrow: false, open: "Open website", save: true, visual: true, size: "" },
			{ tag: "audio", file: { id: imageId, name: "note.wav", mime: "audio/wav", size: 0 },
				arrow: false, open: "Open file", save: true, visual: false, size: "" }
		];
	}
	function test_rows(data) {
		const tile = makeTile(data.file, makeTransfer(), false);
		compare(labelWithText(tile, "↗") !== null && labelWithText(tile, "↗").visible, data.arrow);
		verify(byLabel(tile, data.open).visible);
		compare(byLabel(tile, "Save as").visible, data.save);
		compare(findChild(tile, "assistantInlineImage").parent.visible, data.visual);
		const size = findChild(tile, "assistantMediaSize");
		compare(size.visible, data.size !== "");
		if (data.size !== "")
			compare(size.text, data.size);
		compare(findChild(tile, "assistantMediaTitle").text, data.file.name || "Attachment");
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

	// Open fetches an attachment through the transfer and a link through the page.
	function test_openAndSave() {
		const transfer = makeTransfer();
		const tile = makeTile({ id: imageId, name: "report.pdf", mime: "application/pdf" }, transfer, false);
		const started = [];
		tile.downloadStarted.connect(key => started.push(key));
		mouseClick(byLabel(tile, "Open file"));
		compare(transfer.count("downloadFile"), 1);
		compare(transfer.last("downloadFile").length, 1);
		compare(started, [imageId]);
		const saves = [];
		tile.save.connect(file => saves.push(file.id));
		mouseClick(byLabel(tile, "Save as"));
		compare(saves, [imageId]);

		const link = makeTile({ url: "https://example.com/page", name: "Example", kind: "file" }, transfer, false);
		const opened = [];
		link.openLink.connect(url => opened.push(url));
		mouseClick(byLabel(link, "Open website"));
		compare(opened, ["https://example.com/page"]);
		compare(transfer.count("downloadFile"), 1);
	}

	// A loaded image asks for the large preview when tapped; one still loading does not.
	function test_tapImage() {
		const transfer = makeTransfer();
		const tile = makeTile(image(), transfer, true);
		previewSpy.target = tile;
		previewSpy.clear();
		tryVerify(() => transfer.count("previewFile") === 1, TestProbe.waitLimit(5000));
		const inline = findChild(tile, "assistantInlineImage");
		mouseClick(inline);
		compare(previewSpy.count, 0);
		transfer.finish(picture, "image");
		tryVerify(() => inline.status === Image.Ready, TestProbe.waitLimit(5000));
		mouseClick(inline);
		compare(previewSpy.count, 1);
		compare(previewSpy.signalArguments[0][0].id, imageId);
	}

	function test_duration_data() {
		return [
			{ tag: "zero", ms: 0, text: "0:00" },
			{ tag: "65432", ms: 65432, text: "1:05" },
			{ tag: "hour", ms: 3600000, text: "60:00" },
			{ tag: "3725000", ms: 3725000, text: "62:05" }
		];
	}
	function test_duration(data) {
		compare(makeTile(image(), makeTransfer()).duration(data.ms), data.text);
	}

	// Before the player knows a duration the slider spans 0 to 1 and the time reads 0:00 / 0:00;
	// Play waits for the preview.
	function test_audioBeforePreview() {
		const tile = makeTile({ id: imageId, name: "note.wav", mime: "audio/wav" }, makeTransfer(), false);
		const seek = findChild(tile, "assistantInlineSeek");
		compare(seek.to, 1);
		compare(findChild(tile, "assistantInlineTime").text, "0:00 / 0:00");
		verify(!findChild(tile, "assistantInlinePlay").enabled);
		compare(findChild(tile, "assistantInlinePlay").glyph, "play");
	}
}
