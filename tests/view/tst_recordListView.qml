import QtQuick
import QtTest
import Kestrova
import OrvelleTest

// The recordings list over WAVs written into a saved-calls folder of the test's own: arrow keys
// wrapping round the rows shown, the selection cleared by a rescan, the play button selecting
// its card before it asks to play, and the pause icon on the playing file's card.
TestCase {
	id: testCase

	name: "RecordListView"
	when: windowShown
	visible: true
	width: 600
	height: 600

	property string folder: ""

	Component {
		id: listComponent
		RecordListView {
			width: 500
			height: 500
		}
	}

	function init() {
		folder = TestProbe.useSavedCallsFolder()
	}

	// Newest first: carol (12 Dec), bob (11 Dec), alice (10 Dec).
	function writeThree() {
		TestProbe.writeWav(folder + "/2026-12-10_09-00-00_alice_1.wav", 300)
		TestProbe.writeWav(folder + "/2026-12-11_09-00-00_bob_1.wav", 300)
		TestProbe.writeWav(folder + "/2026-12-12_09-00-00_carol_1.wav", 300)
	}

	function loadedList(rows) {
		const list = createTemporaryObject(listComponent, testCase)
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		tryCompare(list, "count", rows, TestProbe.waitLimit(5000))
		return list
	}

	function card(list, index) {
		return findChild(list, "recordCard" + index)
	}

	function test_keysWrap_data() {
		return [
			{ tag: "Up without current row", from: -1, key: Qt.Key_Up, to: 2 },
			{ tag: "Down without current row", from: -1, key: Qt.Key_Down, to: 0 },
			{ tag: "Up on the first row", from: 0, key: Qt.Key_Up, to: 2 },
			{ tag: "Down on the last row", from: 2, key: Qt.Key_Down, to: 0 },
			{ tag: "Down in the middle", from: 1, key: Qt.Key_Down, to: 2 },
			{ tag: "Up in the middle", from: 1, key: Qt.Key_Up, to: 0 }
		]
	}

	function test_keysWrap(data) {
		writeThree()
		const list = loadedList(3)
		list.currentIndex = data.from
		list.forceActiveFocus()
		keyClick(data.key)
		compare(list.currentIndex, data.to)
		compare(list.selectedRecording.core, card(list, data.to).recordingCore)
		compare(card(list, data.to).isSelected, true)
		tryCompare(card(list, data.to), "activeFocus", true, TestProbe.waitLimit(5000))
	}

	function test_keysOnNoRows() {
		const list = loadedList(0)
		list.forceActiveFocus()
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, -1)
		compare(list.selectedRecording, null)
	}

	function test_monthHeadingsAndOrder() {
		writeThree()
		TestProbe.writeWav(folder + "/2025-12-20_09-00-00_dave_1.wav", 300)
		const list = loadedList(4)
		const names = []
		for (let i = 0; i < 4; ++i)
			names.push(findChild(card(list, i), "recordName").text)
		compare(names, ["carol", "bob", "alice", "dave"])
		compare(findChild(card(list, 0), "recordName").textFormat, Text.PlainText)
		const headings = []
		for (let i = 0; i < list.contentItem.children.length; ++i) {
			const child = list.contentItem.children[i]
			const heading = findChild(child, "monthHeading")
			if (heading && heading.visible)
				headings.push({ y: child.y, text: heading.text })
		}
		headings.sort((a, b) => a.y - b.y)
		compare(headings.map(h => h.text), ["December", "December 2025"])
	}

	function test_reloadClearsSelection() {
		writeThree()
		const list = loadedList(3)
		list.selectIndex(1)
		verify(list.selectedRecording !== null)
		list.reload()
		compare(list.selectedRecording, null)
		compare(list.currentIndex, -1)
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		compare(list.selectedRecording, null)
	}

	function test_playButtonSelectsThenAsks() {
		writeThree()
		const list = loadedList(3)
		const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'playRequested' }",
											 testCase)
		spy.target = list
		const selectedWhenAsked = []
		list.playRequested.connect(recording => selectedWhenAsked.push(list.selectedRecording))
		list.selectIndex(0)
		mouseClick(findChild(card(list, 2), "playButton"))
		compare(list.currentIndex, 2)
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].core, card(list, 2).recordingCore)
		compare(selectedWhenAsked[0].core, card(list, 2).recordingCore, "selected before the request")
		// A click elsewhere on a card only selects it.
		mouseClick(card(list, 1), 30, card(list, 1).height / 2)
		compare(list.currentIndex, 1)
		compare(spy.count, 1)

		// Exactly the playing file's card shows the pause icon, and only while it plays.
		list.playingFilePath = card(list, 1).recordingCore.filePath
		list.playing = true
		for (let i = 0; i < 3; ++i)
			compare(findChild(card(list, i), "playButton").imageSource, i === 1 ? AppIcons.pauseFill : AppIcons.playFill)
		list.playing = false
		compare(findChild(card(list, 1), "playButton").imageSource, AppIcons.playFill)
	}

	function test_searchFilters() {
		writeThree()
		const list = loadedList(3)
		list.searchBarText = "BOB"
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		compare(findChild(card(list, 0), "recordName").text, "bob")
		list.searchBarText = "*"
		tryCompare(list, "count", 3, TestProbe.waitLimit(5000))
	}
}
