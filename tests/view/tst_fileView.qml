import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The file tile: the view chosen for each kind of content, the press rule (cancel, download,
// open), the progress ring and size texts, the download hint, and the hand cursor on hover.
TestCase {
	id: testCase
	name: "FileView"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: contentComponent
		FakeChatMessageContent {}
	}
	Component {
		id: tileComponent
		FileView {
			width: 120
			height: 120
		}
	}

	function content(core) {
		const made = createTemporaryObject(contentComponent, testCase)
		for (const key in core)
			made.core[key] = core[key]
		return made
	}

	function tile(core, properties) {
		const props = properties || {}
		props.contentGui = content(core)
		return createTemporaryObject(tileComponent, testCase, props)
	}

	function loaded(view) {
		const item = findChild(view, "thumbnailProvider").item
		return item ? item.objectName : ""
	}

	function test_viewChosen_data() {
		return [
			{ tag: "animated image on disk", file: "anim.gif", kind: "gif", downloaded: true, square: true,
				view: "animatedImage" },
			{ tag: "picture with thumbnail", file: "photo.png", kind: "png", downloaded: true, square: true,
				view: "thumbnailImage" },
			{ tag: "video with thumbnail", file: "clip.mp4", kind: "bytes", downloaded: true, square: true,
				view: "thumbnailImage" },
			{ tag: "PDF not downloaded", file: "", kind: "", downloaded: false, square: true, view: "defaultSquareView" },
			{ tag: "PDF downloaded", file: "report.pdf", kind: "bytes", downloaded: true, square: true,
				view: "defaultSquareView" },
			{ tag: "row mode", file: "report.pdf", kind: "bytes", downloaded: true, square: false, view: "defaultView" },
			{ tag: "animation not downloaded", file: "late.gif", kind: "gif", downloaded: false, square: true,
				view: "thumbnailImage" }
		]
	}
	function test_viewChosen(data) {
		const path = data.file ? TestProbe.writeMediaFile("tiles/" + data.file, data.kind,
			data.file.endsWith(".pdf") ? "%PDF-1.4\n" : "media") : ""
		const view = tile({ filePath: path, wasDownloaded: data.downloaded, name: data.file || "report.pdf" },
			{ showAsSquare: data.square })
		compare(loaded(view), data.view)
	}

	function test_noContentLoadsNothing() {
		const view = createTemporaryObject(tileComponent, testCase)
		compare(loaded(view), "")
		compare(view.fileSize, 0)
		compare(view.imageSource, "")
	}

	function test_videoShowsBlackTileWithPlaySign() {
		const path = TestProbe.writeMediaFile("tiles/clip.mp4", "bytes", "not really a video")
		const view = tile({ filePath: path, wasDownloaded: true })
		const layer = findChild(view, "videoLayer")
		verify(layer.visible)
		compare(layer.color, Qt.color(DefaultStyle.grey_1000))
		verify(!findChild(view, "image").visible)
	}

	function test_kindIcon_data() {
		return [
			{ tag: "pdf", file: "a.pdf", icon: AppIcons.filePdf },
			{ tag: "text", file: "a.txt", icon: AppIcons.fileText },
			{ tag: "picture", file: "a.png", icon: AppIcons.fileImage },
			{ tag: "video", file: "a.mp4", icon: AppIcons.file },
			{ tag: "other", file: "a.bin", icon: AppIcons.file }
		]
	}
	function test_kindIcon(data) {
		// Not on disk: the card, whatever the kind.
		const view = tile({ filePath: "/nonexistent/" + data.file, name: data.file })
		compare(loaded(view), "defaultSquareView")
		compare(view.imageSource, data.icon)
		compare(String(findChild(view, "kindIcon").imageSource), data.icon)
	}

	function test_pressRule_data() {
		return [
			{ tag: "transferring cancels", transferring: true, downloaded: true, request: "lCancelDownloadFile" },
			{ tag: "not downloaded downloads", transferring: false, downloaded: false, request: "lDownloadFile" },
			{ tag: "downloaded opens", transferring: false, downloaded: true, request: "lOpenFile" }
		]
	}
	function test_pressRule(data) {
		const view = tile({ filePath: "/nonexistent/report.pdf", wasDownloaded: data.downloaded })
		if (data.transferring)
			view.contentGui.core.msgStateChanged(KestrovaEnums.ChatMessageState.StateFileTransferInProgress)
		compare(view.isTransferring, data.transferring)
		mousePress(view, 60, 60)
		mouseRelease(view, 60, 60)
		compare(view.contentGui.names(), [data.request])
		if (data.request === "lOpenFile")
			compare(view.contentGui.last("lOpenFile"), [false])
	}

	function test_rightPressIgnored() {
		const view = tile({ filePath: "/nonexistent/report.pdf" })
		mousePress(view, 60, 60, Qt.RightButton)
		mouseRelease(view, 60, 60, Qt.RightButton)
		compare(view.contentGui.names(), [])
	}

	function test_transferStateFollowsMessage() {
		const view = tile({ filePath: "/nonexistent/report.pdf" })
		verify(!view.isTransferring)
		view.contentGui.core.msgStateChanged(KestrovaEnums.ChatMessageState.StateInProgress)
		verify(view.isTransferring)
		view.contentGui.core.msgStateChanged(KestrovaEnums.ChatMessageState.StateFileTransferDone)
		verify(!view.isTransferring)
	}

	function test_progressRing_data() {
		return [
			{ tag: "a quarter", offset: 512, size: 2048, ring: true, text: "25%" },
			{ tag: "below one percent", offset: 10, size: 2048, ring: false },
			{ tag: "size unknown", offset: 10, size: 0, ring: false },
			// Above 2 GiB the share stays right.
			{ tag: "3 GiB", offset: 1.5 * 1024 * 1024 * 1024, size: 3 * 1024 * 1024 * 1024, ring: true, text: "50%" }
		]
	}
	function test_progressRing(data) {
		const view = tile({ filePath: "/nonexistent/report.pdf", fileSize: data.size, fileOffset: data.offset })
		view.contentGui.core.msgStateChanged(KestrovaEnums.ChatMessageState.StateFileTransferInProgress)
		const ring = findChild(view, "progressBar")
		compare(ring.visible, data.ring)
		compare(findChild(view, "fileName").visible, !data.ring)
		compare(findChild(view, "fileSizeText").visible, !data.ring)
		if (data.ring)
			compare(ring.text, data.text)
	}

	function test_sizeTexts_data() {
		return [
			{ tag: "zero", size: 0, card: "0B", row: "0" },
			{ tag: "below a kilobyte", size: 1023, card: "1023B", row: "1023" },
			{ tag: "a kilobyte", size: 1024, card: "1KB", row: "1024" },
			{ tag: "a kilobyte and a half", size: 1536, card: "1.5KB", row: "1536" },
			{ tag: "a megabyte", size: 1048576, card: "1MB", row: "1048576" },
			{ tag: "two decimals", size: 1234567, card: "1.18MB", row: "1234567" },
			{ tag: "3 GiB", size: 3 * 1024 * 1024 * 1024, card: "3GB", row: "3221225472" }
		]
	}
	function test_sizeTexts(data) {
		const card = tile({ filePath: "/nonexistent/report.pdf", fileSize: data.size })
		compare(findChild(card, "fileSizeText").text, data.card)
		verify(card.fileSize >= 0)
		const row = tile({ filePath: "/nonexistent/report.pdf", fileSize: data.size }, { showAsSquare: false })
		compare(findChild(row, "rowSize").text, data.row)
	}

	function test_downloadHintOnHover_data() {
		return [
			{ tag: "not downloaded", downloaded: false, square: true, hint: true },
			{ tag: "downloaded", downloaded: true, square: true, hint: false },
			{ tag: "row", downloaded: false, square: false, hint: false }
		]
	}
	function test_downloadHintOnHover(data) {
		const view = tile({ filePath: "/nonexistent/report.pdf", wasDownloaded: data.downloaded },
			{ showAsSquare: data.square })
		mouseMove(view, 60, 60)
		tryCompare(findChild(view, "thumbnailProvider"), "state", "hovered", TestProbe.waitLimit(5000))
		const hint = findChild(view, "downloadIcon")
		compare(!!hint && hint.visible, data.hint)
		mouseMove(testCase, 390, 290)
		tryCompare(findChild(view, "thumbnailProvider"), "state", "", TestProbe.waitLimit(5000))
		verify(!hint || !hint.visible)
	}

	// Someone else's Wait cursor stays below the hand and is on top again once the tiles let go,
	// also when a hovered tile goes away.
	function test_cursor() {
		TestProbe.pushOverrideCursor(Qt.WaitCursor)
		try {
			const first = tile({ filePath: "/nonexistent/a.pdf" }, { x: 0, y: 0 })
			const second = tile({ filePath: "/nonexistent/b.pdf" }, { x: 120, y: 0 })
			mouseMove(testCase, 60, 60)
			tryVerify(() => TestProbe.overrideCursorShape() === Qt.PointingHandCursor, TestProbe.waitLimit(5000))
			mouseMove(testCase, 180, 60)
			tryVerify(() => findChild(second, "thumbnailProvider").state === "hovered", TestProbe.waitLimit(5000))
			compare(TestProbe.overrideCursorShape(), Qt.PointingHandCursor)
			mouseMove(testCase, 390, 290)
			tryVerify(() => findChild(second, "thumbnailProvider").state === "", TestProbe.waitLimit(5000))
			compare(TestProbe.overrideCursorShape(), Qt.WaitCursor)
			mouseMove(testCase, 60, 60)
			tryVerify(() => TestProbe.overrideCursorShape() === Qt.PointingHandCursor, TestProbe.waitLimit(5000))
			first.destroy()
			tryVerify(() => TestProbe.overrideCursorShape() === Qt.WaitCursor, TestProbe.waitLimit(5000))
		} finally {
			while (TestProbe.overrideCursorShape() !== -1)
				TestProbe.popOverrideCursor()
		}
	}
}
