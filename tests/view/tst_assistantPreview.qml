import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "fakes"

// The Assistant's media preview over a recording transfer: what showFile and closing cancel (only
// preview fetches, never the user's own save), the error line's order and the action row.
TestCase {
	id: testCase
	name: "AssistantPreview"
	when: windowShown
	visible: true
	width: 1000
	height: 800

	readonly property string imageId: "0c6f2b1a-5d4e-4a3b-9c2d-1e0f9a8b7c6d"
	readonly property string otherId: "7a9e3c21-4b5d-4f60-8a1b-2c3d4e5f6a7b"

	Component {
		id: transferComponent
		FakeSupervisorTransfer {}
	}
	Component {
		id: previewComponent
		OrvelleAssistantPreview {}
	}

	function makePreview() {
		const transfer = createTemporaryObject(transferComponent, testCase);
		const preview = createTemporaryObject(previewComponent, testCase, { transfer: transfer });
		verify(preview);
		return preview;
	}
	function image(id) {
		return { id: id || imageId, name: "photo.png", mime: "image/png" };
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

	// A running preview fetch is cancelled before the new preview is asked, so opening never
	// meets the transfer's "Another file is downloading" refusal.
	function test_showFileCancelsRunningPreview_data() {
		return [
			{ tag: "nothing running", running: "", calls: ["previewFile"] },
			{ tag: "another preview", running: otherId, calls: ["cancelPreview", "previewFile"] },
			{ tag: "the same file", running: imageId, calls: ["cancelPreview", "previewFile"] }
		];
	}
	function test_showFileCancelsRunningPreview(data) {
		const preview = makePreview();
		const transfer = preview.transfer;
		transfer.publish({ downloading: data.running });
		transfer.clear();
		preview.showFile(image());
		compare(transfer.names(), data.calls);
		verify(preview.opened || preview.visible);
		compare(transfer.downloading, imageId);
		compare(transfer.mediaError, "");
		compare(findChild(preview.contentItem, "assistantMediaError").visible, false);
	}

	// The user's Save as (or Open file) keeps running through showFile and close: the transfer's
	// own sentence says why the preview waits.
	function test_userSaveSurvives() {
		const preview = makePreview();
		const transfer = preview.transfer;
		transfer.downloadFile(image(otherId), "file:///tmp/saved.png");
		preview.userDownload = otherId;
		transfer.clear();
		preview.showFile(image());
		compare(transfer.count("cancelPreview"), 0);
		compare(transfer.downloading, otherId);
		compare(transfer.mediaError, "Another file is downloading. Cancel it before opening a different preview.");
		compare(findChild(preview.contentItem, "assistantMediaError").text, transfer.mediaError);
		preview.close();
		compare(transfer.count("cancelPreview"), 0);
		compare(transfer.downloading, otherId);

		// The same file being saved: nothing cancels it either, and once the save ends (it files
		// no preview) the open dialog asks for its preview.
		preview.userDownload = imageId;
		transfer.publish({ downloading: imageId, mediaError: "" });
		transfer.clear();
		preview.showFile(image());
		verify(preview.downloading);
		compare(transfer.count("cancelPreview"), 0);
		transfer.finish("", "");
		preview.userDownload = "";
		compare(transfer.count("previewFile"), 2);
		verify(preview.downloading);
		transfer.finish("qrc:/data/image/orvelle-mark.png", "image");
		compare(transfer.count("previewFile"), 2);
		preview.close();
		compare(transfer.count("cancelPreview"), 0);
	}

	function test_closeCancelsOnlyItsOwnPreview() {
		const preview = makePreview();
		const transfer = preview.transfer;
		preview.showFile(image());
		verify(preview.downloading);
		compare(byLabel(preview.contentItem, "Cancel preview").visible, true);
		transfer.clear();
		preview.close();
		compare(transfer.names(), ["cancelPreview"]);

		preview.showFile(image());
		transfer.finish("qrc:/data/image/orvelle-mark.png", "image");
		transfer.publish({ downloading: otherId });
		transfer.clear();
		preview.close();
		compare(transfer.count("cancelPreview"), 0);
	}

	// The transfer's sentence first, with Retry; then the image's, then the player's.
	function test_errorLine() {
		const preview = makePreview();
		const transfer = preview.transfer;
		preview.showFile({ id: imageId, name: "broken.png", mime: "image/png" });
		transfer.finish("file:///nonexistent/broken.png", "image");
		const line = findChild(preview.contentItem, "assistantMediaError");
		// The image is read on the engine's one reader thread, behind whatever earlier files of the
		// run still queued there: under a loaded sanitizer run that can take more than the default.
		tryCompare(line, "text", "This image could not be displayed. Try opening the file.", TestProbe.waitLimit(20000));
		verify(!byLabel(preview.contentItem, "Retry preview").visible);
		transfer.publish({ mediaError: "This file is too large for a preview. Use Save as instead." });
		compare(line.text, "This file is too large for a preview. Use Save as instead.");
		const retry = byLabel(preview.contentItem, "Retry preview");
		verify(retry.visible);
		transfer.clear();
		waitForRendering(preview.contentItem, TestProbe.waitLimit(5000));
		mouseClick(retry);
		compare(transfer.names(), ["previewFile"]);
	}

	// A record without id or url has no key: the transfer refuses it and Retry is offered.
	function test_recordWithoutKey() {
		const preview = makePreview();
		preview.showFile({ name: "nothing" });
		verify(!preview.downloading);
		compare(findChild(preview.contentItem, "assistantMediaError").text, "This attachment cannot be opened safely.");
		verify(byLabel(preview.contentItem, "Retry preview").visible);
	}

	function test_actions_data() {
		return [
			{ tag: "web link", file: { url: "https://example.com/page", name: "Page", kind: "file" }, open: "Open website", save: false, player: false },
			{ tag: "media link", file: { url: "https://cdn.example.com/m", kind: "media" }, open: "Open website", save: true, player: false },
			{ tag: "video", file: { id: imageId, name: "clip.mp4", mime: "video/mp4" }, open: "Open file", save: true, player: true },
			{ tag: "audio", file: { id: imageId, name: "a.wav", mime: "audio/wav" }, open: "Open file", save: true, player: true }
		];
	}
	function test_actions(data) {
		const preview = makePreview();
		preview.transfer.fetches = false;
		preview.showFile(data.file);
		const open = byLabel(preview.contentItem, data.open);
		const save = byLabel(preview.contentItem, "Save as");
		verify(open.visible);
		compare(save.visible, data.save);
		// The buttons that show with the record stand side by side, not over each other.
		if (data.save) {
			waitForRendering(preview.contentItem, TestProbe.waitLimit(5000));
			verify(save.mapToItem(open, 0, 0).x >= open.width);
		}
		compare(findChild(preview.contentItem, "assistantPlayMedia").parent.visible, data.player);
		compare(preview.title, data.file.name || "Media preview");
		if (data.player) {
			compare(findChild(preview.contentItem, "assistantSeekMedia").to, 1);
			compare(findChild(preview.contentItem, "assistantMediaTime").text, "0:00 / 0:00");
			verify(!findChild(preview.contentItem, "assistantPlayMedia").enabled);
		}
	}

	// While the file is fetched Open and Save wait and the close button cancels; Open then hands
	// the attachment to the transfer without a destination and reports the fetch as the user's.
	function test_openAndSave() {
		const preview = makePreview();
		const transfer = preview.transfer;
		preview.showFile({ id: imageId, name: "report.pdf", mime: "application/pdf" });
		verify(!byLabel(preview.contentItem, "Open file").enabled);
		verify(!byLabel(preview.contentItem, "Save as").enabled);
		transfer.finish("", "");
		const started = [];
		preview.downloadStarted.connect(key => started.push(key));
		const saved = [];
		preview.save.connect(file => saved.push(file.id));
		waitForRendering(preview.contentItem, TestProbe.waitLimit(5000));
		mouseClick(byLabel(preview.contentItem, "Open file"));
		compare(transfer.last("downloadFile"), [{ id: imageId, name: "report.pdf", mime: "application/pdf" }]);
		compare(started, [imageId]);
		transfer.finish("", "");
		waitForRendering(preview.contentItem, TestProbe.waitLimit(5000));
		mouseClick(byLabel(preview.contentItem, "Save as"));
		compare(saved, [imageId]);
		compare(findChild(preview.contentItem, "assistantMediaStatus").text, "");
	}

	function test_stageTexts() {
		const preview = makePreview();
		const transfer = preview.transfer;
		preview.showFile({ id: imageId, name: "a.wav", mime: "audio/wav" });
		const status = findChild(preview.contentItem, "assistantMediaStatus");
		verify(!status.visible);
		transfer.fail();
		compare(status.text, "Audio preview");
		verify(status.visible);
		preview.showFile({ id: otherId, name: "clip.mp4", mime: "video/mp4" });
		compare(status.text, "");
	}

	function test_duration_data() {
		return [
			{ tag: "zero", ms: 0, text: "0:00" },
			{ tag: "65000", ms: 65000, text: "1:05" },
			{ tag: "75 minutes", ms: 4500000, text: "75:00" }
		];
	}
	function test_duration(data) {
		compare(makePreview().duration(data.ms), data.text);
	}
}
