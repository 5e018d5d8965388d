import QtQuick
import QtTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "DigitInput"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component {
		id: digit
		DigitInput {
			x: 20
			y: 20
		}
	}

	function test_onlyOneDigit_data() {
		return [
			{ tag: "letter", key: "a", text: "" },
			{ tag: "space", key: " ", text: "" },
			{ tag: "sign", key: "-", text: "" },
			{ tag: "digit", key: "7", text: "7" }
		]
	}

	function test_onlyOneDigit(data) {
		const d = createTemporaryObject(digit, testCase)
		d.forceActiveFocus()
		keyClick(data.key)
		compare(d.text, data.text)
	}

	function test_secondDigitOverwritesOnlyBeforeTheFirst() {
		const d = createTemporaryObject(digit, testCase)
		d.forceActiveFocus()
		keyClick("3")
		compare(d.cursorPosition, 1)
		keyClick("5")
		compare(d.text, "3")
		keyClick(Qt.Key_Left)
		keyClick("5")
		compare(d.text, "5")
	}

	function test_sizesAtTheLargestRatio() {
		if (Math.abs(DefaultStyle.dp - 0.98) > 1e-6)
			skip("measures of the 1920×1080 screen")
		const d = createTemporaryObject(digit, testCase)
		compare(d.inputSize, 98)
		fuzzyCompare(d.width, 88.2, 0.001)
		compare(d.height, 98)
		compare(d.font.pixelSize, 49)
		compare(d.font.weight, 294)
		const box = findChild(d, "box")
		fuzzyCompare(box.radius, 14.7, 0.001)
		fuzzyCompare(box.width, 88.2, 0.001)
		const line = findChild(d, "focusLine")
		fuzzyCompare(line.width, 65.66, 0.001)
		compare(line.height, 1)
		compare(box.height - (line.y + line.height), 12)
		fuzzyCompare(line.x + line.width / 2, box.width / 2, 1) // anchors snap to whole pixels
	}

	function test_focusAndError_data() {
		return [
			{ tag: "rest", focus: false, error: false, border: DefaultStyle.main2_500_main },
			{ tag: "focused", focus: true, error: false, border: DefaultStyle.main1_500_main },
			{ tag: "error", focus: false, error: true, border: DefaultStyle.danger_500_main },
			{ tag: "error while focused", focus: true, error: true, border: DefaultStyle.danger_500_main }
		]
	}

	function test_focusAndError(data) {
		const d = createTemporaryObject(digit, testCase, { isError: data.error })
		if (data.focus)
			mouseClick(d)
		const box = findChild(d, "box")
		verify(Qt.colorEqual(box.border.color, data.border), String(box.border.color))
		compare(box.border.width, Utils.getSizeWithScreenRatio(1))
		compare(findChild(d, "focusLine").visible, data.focus)
		verify(Qt.colorEqual(d.color, data.focus ? DefaultStyle.main1_500_main : DefaultStyle.main2_500_main))
	}

	function test_emptyBoxShowsOnlyItsOutline() {
		const d = createTemporaryObject(digit, testCase)
		compare(d.placeholderText, "0")
		compare(d.placeholderTextColor.a, 0)
		const image = grabImage(d)
		const inset = Math.ceil(d.inputSize * 0.15)
		for (let x = inset; x < d.width - inset; x += 2) {
			for (let y = inset; y < d.height - inset; y += 2)
				verify(Qt.colorEqual(image.pixel(x, y), DefaultStyle.grey_0), x + "," + y + ": " + image.pixel(x, y))
		}
	}
}
