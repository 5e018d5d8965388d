import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The recordings page over generated WAVs: the player follows the selection, seeking maps the bar
// onto the duration, the end of a file empties the bar, deletion stops and closes before the file
// goes, and export lands at the decoded path or says that it failed.
TestCase {
	id: testCase

	name: "RecordPage"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	property string folder: ""

	// The main window as UtilsCpp reaches it: toasts recorded, confirmations answered at once.
	Window {
		id: fakeMainWindow

		property var toasts: []
		property var confirmations: []
		property bool confirm: true

		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([[title, description, isSuccess]])
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations = confirmations.concat([text])
			callback(confirm ? 1 : 0)
		}
	}

	Component {
		id: pageComponent
		RecordPage {
			width: 1200
			height: 800
		}
	}

	function init() {
		folder = TestProbe.useSavedCallsFolder()
		fakeMainWindow.toasts = []
		fakeMainWindow.confirmations = []
		fakeMainWindow.confirm = true
		TestProbe.setMainWindow(fakeMainWindow)
	}

	function cleanup() {
		TestProbe.setMainWindow(null)
	}

	function loadedPage(rows) {
		const page = createTemporaryObject(pageComponent, testCase)
		tryCompare(page.recordList, "loading", false, TestProbe.waitLimit(5000))
		tryCompare(page.recordList, "count", rows, TestProbe.waitLimit(5000))
		return page
	}

	function player(page) {
		return findChild(page.rightPanelStackView, "recordPlayer")
	}

	function test_emptyFolder() {
		const page = loadedPage(0)
		verify(!findChild(page, "recordSearchBar").visible)
		verify(findChild(page, "emptyState").visible)
		compare(findChild(page, "emptyText").text, "No record")
		verify(!page.recordList.visible)
	}

	function test_keysBetweenSearchAndList() {
		TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 500)
		TestProbe.writeWav(folder + "/2026-12-11_09-00-00_bob_1.wav", 500)
		const page = loadedPage(2)
		const search = findChild(page, "recordSearchBar")
		verify(search.visible)
		search.textField.forceActiveFocus()
		keyClick(Qt.Key_Down)
		verify(page.recordList.activeFocus, "Down leaves the search field for the list")
		keyClick(Qt.Key_Down)
		compare(page.recordList.currentIndex, 0)
		compare(page.selectedCore.displayName, "bob")
		keyClick(Qt.Key_Escape)
		verify(search.textField.activeFocus, "Escape goes back to the search field")
		compare(page.recordList.currentIndex, 0, "and selects nothing else")
		// A search without a match hides the list but keeps the field.
		search.textField.text = "nobody"
		// The search starts once the field's pause has passed, and the list shows its busy
		// indicator while it runs: wait for both to end. The view reads its count from the model
		// at once but announces it, which the page's bindings follow, only at its next layout:
		// wait for the list to be hidden, not only for the count.
		const pause = findChild(search, "delayTimer")
		tryVerify(() => !pause.running && !page.recordList.loading && page.recordList.count === 0
				  && !page.recordList.visible, TestProbe.waitLimit(5000))
		verify(search.visible)
		verify(findChild(page, "emptyState").visible)
		compare(findChild(page, "emptyText").text, "No result…")
	}

	function test_selectionStopsAndOpens() {
		const first = TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 2000)
		const second = TestProbe.writeWav(folder + "/2026-12-11_09-00-00_bob_1.wav", 3000)
		const page = loadedPage(2)
		compare(page.rightPanelStackView.depth, 0)
		page.recordList.selectIndex(1)
		compare(page.soundPlayer.source, first)
		tryCompare(page.soundPlayer.core, "duration", 2000, TestProbe.waitLimit(5000), "opened on selection")
		verify(player(page) !== null)
		compare(findChild(player(page), "playerName").text, "alice")
		page.togglePlayback()
		tryCompare(page, "isPlaying", true, TestProbe.waitLimit(5000))
		verify(page.positionTimer.running)
		const shownPlayer = player(page)
		page.recordList.selectIndex(0)
		compare(page.isPlaying, false, "stopped at once")
		verify(!page.positionTimer.running)
		compare(page.playerPosition, 0)
		compare(page.soundPlayer.source, second)
		tryCompare(page.soundPlayer.core, "duration", 3000, TestProbe.waitLimit(5000))
		compare(player(page), shownPlayer, "the same player follows the new selection")
		compare(findChild(player(page), "playerName").text, "bob")
		// Back: no selection, no source, the right side empty.
		mouseClick(findChild(player(page), "backButton"))
		compare(page.selectedRecording, null)
		compare(page.soundPlayer.source, "")
		compare(page.rightPanelStackView.depth, 0)
	}

	function test_seekMapsTheBar() {
		TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 2000)
		const page = loadedPage(1)
		page.recordList.selectIndex(0)
		tryCompare(page.soundPlayer.core, "duration", 2000, TestProbe.waitLimit(5000))
		const seekArea = findChild(player(page), "seekArea")
		tryVerify(() => seekArea.width > 0, TestProbe.waitLimit(5000))
		const x = Math.round(seekArea.width / 3)
		mouseClick(seekArea, x, seekArea.height / 2)
		const expected = Math.round(x * 2000 / seekArea.width)
		compare(page.playerPosition, expected)
		tryCompare(page.soundPlayer.core, "position", expected, TestProbe.waitLimit(5000))
		const fill = findChild(player(page), "progressFill")
		verify(Math.abs(fill.width - x) <= 1, "the fill reaches the click")
	}

	function test_seekWithoutDuration() {
		// The stored duration stands in for the player's; with neither known the bar is inert.
		TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 1000)
		const page = loadedPage(1)
		page.recordList.selectIndex(0)
		tryCompare(page.soundPlayer.core, "duration", 1000, TestProbe.waitLimit(5000))
		page.soundPlayer.source = ""
		compare(page.playerDuration, 1000, "the stored duration wins")
		// With neither duration known, a click does nothing.
		page.recordList.selectedRecording.core.duration = 0
		compare(page.playerDuration, 0)
		mouseClick(findChild(player(page), "seekArea"), 40, 5)
		compare(page.playerPosition, 0)
	}

	function test_endOfFileEmptiesTheBar() {
		// Long enough for the timer to read a position before the end on a loaded machine (a file
		// of 0.6 s could end first); the bar then jumps close to the end.
		TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 3000)
		const page = loadedPage(1)
		page.recordList.selectIndex(0)
		tryCompare(page.soundPlayer.core, "duration", 3000, TestProbe.waitLimit(5000))
		const ends = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'eofReached' }", testCase)
		ends.target = page.soundPlayer
		page.togglePlayback()
		tryCompare(page, "isPlaying", true, TestProbe.waitLimit(5000))
		tryVerify(() => page.playerPosition > 0, TestProbe.waitLimit(5000), "the timer follows the position")
		page.seekAt(9, 10)
		compare(page.playerPosition, 2700)
		tryCompare(ends, "count", 1, TestProbe.waitLimit(5000))
		compare(page.playerPosition, 0)
		verify(!page.positionTimer.running)
		compare(findChild(player(page), "progressFill").width, 0)
		compare(findChild(player(page), "timeText").text, "00:03", "the length again, not a position")
	}

	function test_deleteStopsClosesThenRemoves() {
		const path = TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 2000)
		const page = loadedPage(1)
		page.recordList.selectIndex(0)
		page.togglePlayback()
		tryCompare(page, "isPlaying", true, TestProbe.waitLimit(5000))
		// What held when the selection cleared: the player stopped, the file still there.
		let atReset = null
		page.recordList.selectedRecordingChanged.connect(() => {
			if (!page.recordList.selectedRecording && atReset === null)
				atReset = { playing: page.isPlaying, fileThere: TestProbe.fileExists(path) }
		})
		fakeMainWindow.confirm = false
		mouseClick(findChild(player(page), "deleteButton"))
		compare(fakeMainWindow.confirmations, ["Delete this recording?"])
		verify(TestProbe.fileExists(path), "refused: nothing changes")
		verify(page.selectedRecording !== null)
		fakeMainWindow.confirm = true
		mouseClick(findChild(player(page), "deleteButton"))
		compare(atReset, { playing: false, fileThere: true })
		verify(!TestProbe.fileExists(path))
		compare(page.rightPanelStackView.depth, 0)
		tryCompare(page.recordList, "count", 0, TestProbe.waitLimit(5000))
	}

	function test_export_data() {
		return [
			{ tag: "into a folder with a space", target: "My Music", folder: true, lands: "My Music/2026-12-10_09-00-00_alice_1.wav" },
			{ tag: "to a named file", target: "My Music/copy #1.wav", folder: false, lands: "My Music/copy #1.wav" },
			// The dialog asked before it handed it back.
			{ tag: "over a file", target: "My Music/.keep.wav", folder: false, lands: "My Music/.keep.wav" },
			{ tag: "under a missing folder", target: "missing/copy.wav", folder: false, lands: "" }
		]
	}

	function test_export(data) {
		const path = TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 500)
		const base = TestProbe.writeWav(folder + "-exports/My Music/.keep.wav", 10)
		const root = base.substring(0, base.lastIndexOf("/My Music/"))
		const page = loadedPage(1)
		page.recordList.selectIndex(0)
		page.exportRecording()
		compare(String(page.exportDialog.folder), Utils.getUriFromSystemPath(folder), "the dialog opens in the recording's folder")
		page.exportDialog.close()
		page.exportTo(Utils.getUriFromSystemPath(root + "/" + data.target))
		if (data.lands !== "") {
			verify(TestProbe.fileExists(root + "/" + data.lands), root + "/" + data.lands)
			compare(fakeMainWindow.toasts, [])
		} else {
			compare(fakeMainWindow.toasts, [["Error", "The recording could not be exported.", false]])
		}
	}
}
