import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import ConstantsCpp
import "fakes"

// The emoji picker on the shipped catalogue: a pick in a tone reaches the editor and the signal,
// typing searches, a tone change in search searches again, the category bar follows the list, and
// a pick reads as the catalogue writes it.
TestCase {
	id: testCase
	name: "EmojiPicker"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: pickerComponent
		EmojiPicker {
			width: 393
			height: 291
		}
	}
	Component {
		id: editorComponent
		TextEdit {
			text: "ab"
		}
	}
	SignalSpy {
		id: clickSpy
		signalName: "emojiClicked"
	}

	function make(withEditor) {
		const picker = createTemporaryObject(pickerComponent, testCase)
		if (withEditor)
		{
			picker.editor = createTemporaryObject(editorComponent, testCase, { visible: false })
			picker.editor.cursorPosition = 1
		}
		clickSpy.target = picker
		clickSpy.clear()
		return picker
	}

	function cells(picker) {
		const list = findChild(picker, "emojiList")
		const found = []
		const visit = item => {
			for (let i = 0; i < item.children.length; ++i) {
				const child = item.children[i]
				if (child.objectName === "emojiCell")
					found.push(child)
				else
					visit(child)
			}
		}
		visit(list.contentItem)
		return found
	}

	// The cell showing that picture, brought into view.
	function showCell(picker, suffix) {
		const list = findChild(picker, "emojiList")
		let cell
		tryVerify(() => (cell = cells(picker).find(c => c.path.endsWith(suffix))) !== undefined, TestProbe.waitLimit(5000))
		for (let i = 0; i < 3; ++i) {
			list.contentY += cell.mapToItem(list, 0, 0).y - 20
			waitForRendering(picker, TestProbe.waitLimit(5000))
		}
		return cell
	}

	function paths(model) {
		const result = []
		for (let i = 0; i < model.count; ++i)
			result.push(model.get(i).path)
		return result
	}

	function test_pickInATone() {
		const picker = make(true)
		mouseClick(findChild(picker, "tone2"))
		compare(picker.skinColor, 1)
		mouseClick(findChild(picker, "categoryIcon1"))
		const cell = showCell(picker, "/1f44b-1f3fc.svg")
		mouseClick(cell)
		const waving = "\u{1F44B}\u{1F3FC}"
		compare(picker.editor.text, "a" + waving + "b")
		compare(clickSpy.count, 1)
		compare(clickSpy.signalArguments[0][0], waving)
	}

	function test_pickedHeartIsTheReactionsHeart() {
		const picker = make(false)
		const cell = showCell(picker, "/2764.svg")
		mouseClick(cell)
		compare(clickSpy.count, 1)
		compare(clickSpy.signalArguments[0][0], ConstantsCpp.reactionsList[0])
	}

	function test_typingSearches() {
		const picker = make(false)
		picker.forceActiveFocus()
		keyClick("c")
		verify(picker.searchMode)
		const field = findChild(picker, "searchField")
		compare(field.text, "c")
		verify(field.activeFocus)
		compare(paths(picker.searchModel), picker.model.search("c", -1))
		keyClick("a")
		compare(field.text, "ca")
		compare(paths(picker.searchModel), picker.model.search("ca", -1))
		verify(picker.searchModel.count > 0)
		picker.clearSearchField()
		verify(!picker.searchMode)
		compare(field.text, "")
		compare(picker.searchModel.count, 0)
	}

	function test_toneInSearchSearchesAgain() {
		const picker = make(false)
		picker.forceActiveFocus()
		keyClick("w")
		keyClick("a")
		keyClick("v")
		const before = paths(picker.searchModel)
		mouseClick(findChild(picker, "tone3"))
		compare(picker.skinColor, 2)
		const after = paths(picker.searchModel)
		compare(after, picker.model.search("wav", 2))
		verify(after.some(path => path.indexOf("-1f3fd") !== -1))
		verify(JSON.stringify(before) !== JSON.stringify(after))
		// The same tone again changes nothing.
		picker.changeSkinColor(2)
		tryCompare(findChild(picker, "tone3"), "scale", 1, TestProbe.waitLimit(5000))
	}

	function test_categoryBarFollowsList() {
		const picker = make(false)
		const list = findChild(picker, "emojiList")
		verify(String(findChild(picker, "categoryIcon0").source).indexOf("emoji-smiley-blue") !== -1)
		list.positionViewAtIndex(8, ListView.Beginning)
		tryCompare(picker, "current", 8, TestProbe.waitLimit(5000))
		verify(String(findChild(picker, "categoryIcon8").source).indexOf("emoji-flag-blue") !== -1)
		verify(String(findChild(picker, "categoryIcon0").source).indexOf("-blue") === -1)
		mouseClick(findChild(picker, "categoryIcon0"))
		compare(picker.current, 0)
		tryVerify(() => list.indexAt(0, list.contentY + 15) === 0, TestProbe.waitLimit(5000))
		verify(String(findChild(picker, "categoryIcon0").source).indexOf("emoji-smiley-blue") !== -1)
	}
}
