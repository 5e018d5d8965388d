import QtQuick
import QtTest
import Kestrova
import "fakes"
import OrvelleTest

// The forward dialog, the media preview and the confirmations of the Social page over the
// recording `Tovik7.social`.
TestCase {
	id: testCase
	name: "Tovik7SocialDialogs"
	when: windowShown
	visible: true
	width: 1000
	height: 800

	readonly property var targets: [
		{ id: "a", title: "Ana", platform: "instagram" },
		{ id: "b", title: "Bo", platform: "facebook" },
		{ id: "c", title: "Cy", platform: "other" }
	]

	FakeSocialPage {
		id: stubPage
	}
	Component {
		id: forwardComponent
		Tovik7SocialForwardDialog {
			host: stubPage
		}
	}
	Component {
		id: previewComponent
		Tovik7SocialMediaPreview {
			host: stubPage
		}
	}
	Component {
		id: confirmComponent
		Tovik7SocialConfirmDialog {
			title: "Delete for you?"
			message: "These messages will be hidden from your Tovik7 inbox. They will remain visible to the other participant."
		}
	}

	function init() {
		Tovik7.reset();
		stubPage.selected = ["11", "12"];
		stubPage.selecting = true;
	}
	function cleanup() {
		Tovik7.reset();
	}
	// Some keys of the service's state changed, the others kept, announced as the service does.
	function update(values) {
		Tovik7.social.publish(Object.assign({}, Tovik7.social.state, values));
	}
	function openForward(properties) {
		Tovik7.social.publish({ thread: { id: "t1", platform: "instagram" } });
		const dialog = createTemporaryObject(forwardComponent, testCase, properties || {});
		dialog.open();
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		return dialog;
	}
	function loadTargets(list, extra) {
		update(Object.assign({ forwardTargets: list, forwardBusy: false }, extra || {}));
	}
	function forwardCalls() {
		return Tovik7.requests.filter(r => r.name === "social.loadForwardTargets").map(r => r.args);
	}

	function test_forwardOpensFresh() {
		const dialog = openForward();
		compare(dialog.title, "Forward to a conversation");
		compare(forwardCalls(), [[""]]);
		compare(dialog.choice.count, 0);
		// Loading: no empty text yet; loaded empty: the text and no draft to prepare.
		update({ forwardBusy: true });
		verify(!findChild(dialog.contentItem, "socialForwardEmpty").visible);
		loadTargets([]);
		verify(findChild(dialog.contentItem, "socialForwardEmpty").visible);
		compare(findChild(dialog.contentItem, "socialForwardEmpty").text, "No available conversations match.");
		verify(!findChild(dialog.contentItem, "socialForwardPrepare").enabled);

		dialog.search.text = "old";
		dialog.close();
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		dialog.open();
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		compare(dialog.search.text, "");
		compare(forwardCalls(), [[""], [""]]);
		wait(dialog.searchDelay + 100);
		compare(forwardCalls().length, 2);
	}

	function test_forwardSearchDebounce() {
		const dialog = openForward({ searchDelay: 200 });
		Tovik7.clear();
		dialog.search.forceActiveFocus();
		keyClick(Qt.Key_A);
		keyClick(Qt.Key_N);
		keyClick(Qt.Key_A);
		compare(forwardCalls(), []);
		tryVerify(() => forwardCalls().length > 0, TestProbe.waitLimit(2000));
		compare(forwardCalls(), [["ana"]]);
		wait(300);
		compare(forwardCalls(), [["ana"]]);
	}

	function test_forwardEntriesAndMore() {
		const dialog = openForward();
		loadTargets(targets, { forwardMore: true });
		compare(dialog.choice.count, 3);
		compare([0, 1, 2].map(i => dialog.choice.textAt(i)), ["Ana · Instagram", "Bo · Facebook", "Cy · Social"]);
		const more = findChild(dialog.contentItem, "socialForwardMore");
		verify(more.visible && more.enabled);
		dialog.search.text = "a";
		mouseClick(more);
		compare(Tovik7.last("social.loadForwardTargets"), ["a", true]);
		update({ forwardBusy: true });
		verify(!more.enabled);
		update({ forwardMore: false });
		verify(!more.visible);
	}

	function test_prepareDraftKeepsChoice() {
		const dialog = openForward();
		loadTargets(targets, { forwardMore: true });
		compare(dialog.choice.currentValue, "a");
		dialog.choice.currentIndex = 1;
		dialog.choice.activated(1);
		compare(dialog.choice.currentValue, "b");
		// More destinations arrive, one of them ahead of the chosen one: the choice stays on "b".
		loadTargets([{ id: "z", title: "Zed", platform: "tiktok" }].concat(targets).concat([{ id: "d", title: "Di", platform: "instagram" }]));
		compare(dialog.choice.currentValue, "b");
		compare(dialog.choice.currentText, "Bo · Facebook");
		const prepare = findChild(dialog.contentItem, "socialForwardPrepare");
		update({ actionBusy: true });
		verify(!prepare.enabled);
		update({ actionBusy: false });
		mouseClick(prepare);
		compare(Tovik7.last("social.forwardTo"), ["b", ["11", "12"]]);
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
		compare([stubPage.selecting, stubPage.selected], [true, ["11", "12"]]);
		// A list without the chosen one falls back to what it shows first.
		dialog.open();
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		loadTargets([targets[2]]);
		compare(dialog.choice.currentValue, "c");
	}

	function test_previewImage() {
		const picture = TestProbe.writePicture("preview.png", "#C13584", 300, 200);
		const preview = createTemporaryObject(previewComponent, testCase, { url: picture, mime: "image/png", fileName: "" });
		preview.open();
		tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
		compare(preview.title, "Attachment");
		const image = findChild(preview.contentItem, "socialPreviewImage");
		verify(image.visible);
		tryCompare(image, "status", Image.Ready, TestProbe.waitLimit(5000));
		verify(!findChild(preview.contentItem, "socialPreviewVideo").visible);
		verify(!findChild(preview.contentItem, "socialPreviewPlay").visible);
		verify(!findChild(preview.contentItem, "socialPreviewSeek").visible);
		mouseClick(findChild(preview.contentItem, "socialPreviewCopy"));
		mouseClick(findChild(preview.contentItem, "socialPreviewSave"));
		compare(Tovik7.requests.map(r => [r.name].concat(r.args)), [["social.copyImage", String(picture)], ["social.requestSave", String(picture), ""]]);
		mouseClick(findChild(preview.contentItem, "socialPreviewClose"));
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		compare(String(preview.url), "");
		compare(String(image.source), "");
		compare(preview.mime, "image/png");
	}

	function test_previewVideo() {
		const preview = createTemporaryObject(previewComponent, testCase, { url: "file:///tmp/none.mp4", mime: "video/mp4", fileName: "clip.mp4" });
		preview.open();
		tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
		compare(preview.title, "clip.mp4");
		compare(String(preview.player.source), "file:///tmp/none.mp4");
		compare(findChild(preview.contentItem, "socialPreviewPlay").text, "▶ Play");
		verify(findChild(preview.contentItem, "socialPreviewSeek").visible);
		verify(!findChild(preview.contentItem, "socialPreviewCopy").visible);
		verify(findChild(preview.contentItem, "socialPreviewSave").visible);
		// Escape closes it as well; the player lets the file go.
		keyClick(Qt.Key_Escape);
		tryVerify(() => !preview.visible, TestProbe.waitLimit(5000));
		compare(String(preview.url), "");
		compare(String(preview.player.source), "");
		compare(preview.player.playbackState, 0);
	}

	// Regression: the video stayed blank until Play; and a preview that went while its video was
	// on screen (the page going with the session) left the player drawing into freed memory.
	function test_previewVideoShowsItsFirstFrame() {
		const clip = Qt.resolvedUrl("../service/fixtures/media/poster-1080p.webm");
		const preview = createTemporaryObject(previewComponent, testCase, { url: clip, mime: "video/mp4", fileName: "clip.mp4" });
		preview.open();
		const video = findChild(preview.contentItem, "socialPreviewVideo");
		tryVerify(() => video.sourceRect.width > 0, TestProbe.waitLimit(10000), "a frame is shown");
		compare([video.sourceRect.width, video.sourceRect.height], [1920, 1080]);
		// Playback still waits for Play.
		compare(preview.player.position, 0);
		verify(preview.player.playbackState !== 1);
		compare(findChild(preview.contentItem, "socialPreviewPlay").text, "▶ Play");
		preview.destroy();
		wait(100);
		waitForRendering(testCase, TestProbe.waitLimit(5000));
	}

	function test_confirmation() {
		const dialog = createTemporaryObject(confirmComponent, testCase, { confirmEnabled: false });
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"confirmed\" }", testCase);
		spy.target = dialog;
		dialog.open();
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000));
		const confirm = findChild(dialog.contentItem, "socialConfirmDelete");
		verify(!confirm.enabled);
		mouseClick(confirm);
		compare(spy.count, 0);
		dialog.confirmEnabled = true;
		mouseClick(confirm);
		compare(spy.count, 1);
		mouseClick(findChild(dialog.contentItem, "socialConfirmCancel"));
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000));
	}
}
