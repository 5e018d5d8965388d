import QtQuick
import QtCore
import QtQuick.Templates as T
import QtTest
import Kestrova
import OrvelleTest

// "Save as" on the Live Chat, Social and Assistant pages through the file dialog Qt draws itself
// where the desktop has none (this machine's): the proposal is a free name, and a file the user
// already has is replaced only once the user answers Replace. That dialog handed the existing file
// back at once and the page saved over it.
TestCase {
	id: testCase
	name: "Tovik7SaveAs"
	when: windowShown
	visible: true
	width: 1300
	height: 900

	readonly property string downloads: decodeURIComponent(String(StandardPaths.writableLocation(StandardPaths.DownloadLocation)).replace("file://", ""))
	readonly property var record: ({ id: "4f7c8a52-3c1e-4b8f-9a51-0d7f2c6e1b90", name: "photo.png", mime: "image/png" })

	Component {
		id: liveChatPage
		Tovik7LiveChatPage {
			width: 1200
			height: 860
		}
	}
	Component {
		id: socialPage
		Tovik7SocialPage {
			width: 1200
			height: 860
		}
	}
	Component {
		id: assistantPage
		OrvelleSupervisorPage {
			width: 1200
			height: 860
		}
	}

	function init() {
		Tovik7.reset();
		// The file the user already has in the download folder.
		TestProbe.writeMediaFile(downloads + "/photo.png", "text", "kept");
	}
	function cleanup() {
		Tovik7.reset();
		// The folder is the whole run's.
		TestProbe.removeFile(downloads + "/photo.png");
	}
	// The local path of a file URL the page handed on.
	function path(url) {
		return decodeURIComponent(String(url).replace("file://", ""));
	}

	// Each page's road to its save dialog, what it proposes there, and what reached the service.
	function pages() {
		return [{
				tag: "Live Chat, the preview's Save as",
				component: liveChatPage,
				piece: "livechatSave",
				prepare: () => Tovik7.liveChat.state = { accountScope: "acct-1", ready: true, active: true,
					thread: { id: "aaaaaaaa-0000-4000-8000-000000000001", name: "Marie" }, messages: [] },
				offer: page => {
					Tovik7.liveChat.previewReady("file:///tmp/cache/a.png", "image/png", "photo.png");
					const preview = findChild(page, "livechatPreview");
					tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
					mouseClick(findChild(preview.contentItem, "livechatPreviewSave"));
				},
				saves: () => Tovik7.requests.filter(entry => entry.name === "liveChat.saveFile").map(entry => [path(entry.args[1]), entry.args[2]])
			}, {
				tag: "Social, the service's proposal",
				component: socialPage,
				piece: "socialSaveAttachment",
				prepare: () => Tovik7.social.publish({ accountScope: "s1", signedIn: true, thread: { id: "t1", platform: "instagram" },
					historyReady: true, messages: [] }),
				// The service proposes the free name (its own tests); the page shows it as given.
				offer: () => Tovik7.social.saveReady("file:///tmp/cache/a.png", "file://" + downloads + "/photo (1).png"),
				saves: () => Tovik7.requests.filter(entry => entry.name === "social.saveFile").map(entry => [path(entry.args[1]), entry.args[2]])
			}, {
				tag: "Assistant, the preview's Save as",
				component: assistantPage,
				piece: "assistantSaveAttachment",
				prepare: () => Tovik7.supervisor.publish({ authorized: true, conversationReady: true, conversationId: "c1" }),
				offer: page => {
					page.showPreview(record);
					const preview = findChild(page, "assistantMediaPreview");
					tryVerify(() => preview.opened, TestProbe.waitLimit(5000));
					Tovik7.supervisor.transfer.finish("", "");
					mouseClick(byLabel(preview.contentItem, "Save as"));
				},
				saves: () => Tovik7.supervisor.transfer.requests.filter(entry => entry.name === "downloadFile").map(entry => [path(entry.args[1]), entry.args[2]])
			}];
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
	// The button of Qt's dialog that reads `text`.
	function button(item, text) {
		if (!item)
			return null;
		if (item.text === text && item.clicked !== undefined)
			return item;
		for (let i = 0; item.children && i < item.children.length; ++i) {
			const found = button(item.children[i], text);
			if (found)
				return found;
		}
		return null;
	}
	// Whether an item or one inside it shows `text`.
	function shows(item, text) {
		if (!item)
			return false;
		if (item.text === text)
			return true;
		for (let i = 0; item.children && i < item.children.length; ++i) {
			if (shows(item.children[i], text))
				return true;
		}
		return false;
	}
	// The row of Qt's dialog that lists `name`.
	function row(list, name) {
		for (let i = 0; i < list.count; ++i) {
			const item = list.itemAtIndex(i);
			if (item && shows(item, name))
				return item;
		}
		return null;
	}
	function shownFileDialog(piece) {
		tryVerify(() => piece.files && piece.files.visible, TestProbe.waitLimit(5000), "the file dialog did not open");
		const files = piece.files;
		const overlay = T.Overlay.overlay;
		const list = findChild(overlay, "fileDialogListView");
		const field = findChild(overlay, "fileNameTextField");
		verify(list && field);
		return { files: files, list: list, field: field };
	}
	// The user picks the existing file in the list and presses Save.
	function pickAndSave(piece, name) {
		const shown = shownFileDialog(piece);
		tryVerify(() => row(shown.list, name) !== null, TestProbe.waitLimit(5000), "the folder does not list " + name);
		mouseClick(row(shown.list, name));
		tryCompare(shown.field, "text", name, TestProbe.waitLimit(5000));
		mouseClick(button(T.Overlay.overlay, "Save"));
	}
	function question(page, piece) {
		const dialog = findChild(piece, piece.objectName + "Replace");
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000), "no question was asked");
		return dialog;
	}

	function test_existingFileReplacedOnlyOnReplace_data() {
		return pages();
	}
	function test_existingFileReplacedOnlyOnReplace(data) {
		data.prepare();
		const page = createTemporaryObject(data.component, testCase);
		waitForRendering(page, TestProbe.waitLimit(5000));
		const piece = findChild(page, data.piece);
		data.offer(page);

		// The proposal is the free name beside it, kept in the field.
		let shown = shownFileDialog(piece);
		compare(shown.field.text, "photo (1).png");
		// Picked by the user: a question, and nothing saved yet.
		pickAndSave(piece, "photo.png");
		let asked = question(page, piece);
		compare(findChild(asked.contentItem, piece.objectName + "ReplaceText").text,
			"A file named “photo.png” already exists in this folder. Replacing it overwrites its contents.");
		compare(data.saves(), []);
		// Cancel keeps the file and goes back to the file dialog, on the free name again.
		mouseClick(findChild(asked.contentItem, piece.objectName + "Keep"));
		tryVerify(() => !asked.visible, TestProbe.waitLimit(5000));
		shown = shownFileDialog(piece);
		compare(shown.field.text, "photo (1).png");
		compare(data.saves(), []);
		// Its name typed in the field (which the dialog hands back as a bare path): the same
		// question, and Escape keeps the file too.
		shown.field.forceActiveFocus();
		shown.field.selectAll();
		for (const character of "photo.png")
			keyClick(character);
		mouseClick(button(T.Overlay.overlay, "Save"));
		asked = question(page, piece);
		keyClick(Qt.Key_Escape);
		tryVerify(() => !asked.visible, TestProbe.waitLimit(5000));
		shownFileDialog(piece);
		compare(data.saves(), []);
		// Replace saves over it, and the save is told that the user agreed.
		pickAndSave(piece, "photo.png");
		asked = question(page, piece);
		mouseClick(findChild(asked.contentItem, piece.objectName + "ReplaceConfirm"));
		tryVerify(() => !asked.visible, TestProbe.waitLimit(5000));
		compare(data.saves(), [[downloads + "/photo.png", true]]);
		verify(!piece.active);
	}

	// The free name proposed is saved at once: nothing is there to replace.
	function test_freeNameSavedWithoutQuestion_data() {
		return pages();
	}
	function test_freeNameSavedWithoutQuestion(data) {
		data.prepare();
		const page = createTemporaryObject(data.component, testCase);
		waitForRendering(page, TestProbe.waitLimit(5000));
		const piece = findChild(page, data.piece);
		data.offer(page);
		const shown = shownFileDialog(piece);
		compare(shown.field.text, "photo (1).png");
		mouseClick(button(T.Overlay.overlay, "Save"));
		tryVerify(() => data.saves().length === 1, TestProbe.waitLimit(5000));
		compare(data.saves(), [[downloads + "/photo (1).png", false]]);
		verify(!findChild(piece, piece.objectName + "Replace").visible);
		verify(!piece.active);
	}

	// A page that goes while its save dialog or question is shown takes them with it: a file
	// dialog left open keeps the window modal.
	function test_dialogsGoWithThePage_data() {
		return pages();
	}
	function test_dialogsGoWithThePage(data) {
		const overlay = T.Overlay.overlay;
		const shownPopups = () => Array.prototype.filter.call(overlay.children, child => child.visible).length;
		for (const stage of ["file dialog", "question"]) {
			data.prepare();
			const page = data.component.createObject(testCase);
			waitForRendering(page, TestProbe.waitLimit(5000));
			const piece = findChild(page, data.piece);
			data.offer(page);
			shownFileDialog(piece);
			if (stage === "question") {
				pickAndSave(piece, "photo.png");
				question(page, piece);
			}
			page.destroy();
			tryVerify(() => shownPopups() === 0, TestProbe.waitLimit(5000), stage);
		}
	}
}
