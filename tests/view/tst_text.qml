import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "Text"
	when: windowShown
	// TestCase is hidden by default: its items must be visible to take the mouse and to be drawn.
	visible: true
	width: 400
	height: 300

	Component {
		id: freeText
		Text {}
	}
	Component {
		id: anchoredText
		Item {
			property alias label: label
			width: 120
			height: 200
			Text {
				id: label
				anchors.left: parent.left
				anchors.right: parent.right
			}
		}
	}
	Component {
		id: temporaryText
		TemporaryText {}
	}
	Component {
		id: boundTemporaryText
		TemporaryText {
			property string error: "first"
			text: error
		}
	}

	function timerOf(item) {
		const timer = findChild(item, "autoHideErrorMessage")
		verify(timer, "no timer")
		return timer
	}

	function test_defaults() {
		const text = createTemporaryObject(freeText, testCase)
		compare(text.font.family, "Noto Sans")
		compare(text.font.pixelSize, Utils.getSizeWithScreenRatio(10))
		compare(text.color, Qt.color(DefaultStyle.main2_600))
		compare(text.textFormat, Text.PlainText)
	}

	function test_freeTextStaysOnOneLine_data() {
		// The width once came from the font's advance, a little short of the laid-out line: the
		// last word of such texts wrapped.
		return [
			{ tag: "colour text", text: "#D6DEFA", size: 11 },
			{ tag: "words", text: "h1 35 px", size: 35 },
			{ tag: "sentence", text: "A much longer sentence that would not fit a narrow column", size: 14 }
		]
	}

	function test_freeTextStaysOnOneLine(data) {
		const text = createTemporaryObject(freeText, testCase, { text: data.text, "font.pixelSize": data.size })
		compare(text.lineCount, 1)
		verify(!text.truncated)
		compare(text.width, text.contentWidth)
	}

	function test_freeTextFollowsItsText() {
		const text = createTemporaryObject(freeText, testCase, { text: "Short" })
		const shortWidth = text.width
		verify(shortWidth > 0)
		text.text = "Short and longer"
		verify(text.width > shortWidth * 2)
		text.text = "Short"
		compare(text.width, shortWidth)
	}

	function test_anchoredTextWrapsAndElides() {
		const holder = createTemporaryObject(anchoredText, testCase)
		holder.label.text = "Several words that need more than one line here"
		compare(holder.label.width, 120)
		verify(holder.label.lineCount > 1, holder.label.lineCount)
		// With a limited height the last line that fits ends with an ellipsis.
		holder.label.height = holder.label.font.pixelSize * 1.5
		verify(holder.label.truncated)
	}

	function test_markupIsShownLiterally() {
		const plain = createTemporaryObject(freeText, testCase, { text: "bold" })
		const markup = createTemporaryObject(freeText, testCase, { text: "<b>bold</b>" })
		verify(markup.width > plain.width + 10, markup.width + " vs " + plain.width)
	}

	function test_letterStretchKeepsTheGeometry() {
		const text = createTemporaryObject(freeText, testCase, { text: "Title" })
		const height = text.height
		text.scaleLettersFactor = 1.1
		compare(text.height, height)
		// Drawn from the top-left corner: the bottom edge is drawn 10 % lower.
		fuzzyCompare(text.mapToItem(testCase, 0, height).y - text.mapToItem(testCase, 0, 0).y, height * 1.1, 0.01)
	}

	function test_temporaryTextStyle() {
		const text = createTemporaryObject(temporaryText, testCase)
		compare(text.color, Qt.color(DefaultStyle.danger_500_main))
		compare(text.font.pixelSize, Typography.b3.pixelSize)
		compare(text.font.weight, Font.DemiBold)
		compare(timerOf(text).interval, 5000)
		compare(timerOf(text).running, false)
	}

	function test_temporaryTextCount() {
		const text = createTemporaryObject(temporaryText, testCase)
		const timer = timerOf(text)
		text.setText("Wrong password")
		verify(timer.running)
		verify(text.isVisible)
		// The same text again is no change: the count started by the first setting goes on.
		timer.stop()
		text.setText("Wrong password")
		verify(!timer.running)
		// Another text starts a full count of its own.
		text.setText("Unknown account")
		verify(timer.running)
		compare(timer.interval, 5000)
		// Any change to a non-empty text does, also by assignment.
		timer.stop()
		text.text = "Server unreachable"
		verify(timer.running)
	}

	function test_temporaryTextEmptying_data() {
		return [
			{ tag: "setText with an empty text", empty: text => text.setText("") },
			{ tag: "setText without a text", empty: text => text.setText(undefined) },
			{ tag: "clear", empty: text => text.clear() }
		]
	}

	function test_temporaryTextEmptying(data) {
		const text = createTemporaryObject(temporaryText, testCase)
		text.setText("Wrong password")
		data.empty(text)
		compare(text.text, "")
		verify(!text.isVisible)
		verify(!timerOf(text).running)
	}

	function test_temporaryTextEmptiesItself() {
		const text = createTemporaryObject(temporaryText, testCase)
		timerOf(text).interval = 20
		text.setText("Wrong password")
		tryCompare(text, "text", "", TestProbe.waitLimit(5000))
		verify(!text.isVisible)
	}

	// The automatic emptying assigns the text: a binding placed on it is gone afterwards.
	function test_temporaryTextEmptyingEndsABinding() {
		const text = createTemporaryObject(boundTemporaryText, testCase)
		timerOf(text).interval = 20
		compare(text.text, "first")
		tryCompare(text, "text", "", TestProbe.waitLimit(5000))
		text.error = "second"
		compare(text.text, "")
	}
}
