import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "CheckBox"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: checkBox
		CheckBox {
			x: 20
			y: 20
			width: 60
			height: 40
		}
	}

	function box(c) {
		return findChild(c, "box")
	}

	function test_looks_data() {
		return [
			{ tag: "rest", focus: -1, hover: false, color: DefaultStyle.main1_500_main, width: 2 },
			{ tag: "hovered", focus: -1, hover: true, color: DefaultStyle.main1_700, width: 3 },
			{ tag: "focus by code", focus: Qt.OtherFocusReason, hover: false, color: DefaultStyle.main1_700, width: 3 },
			{ tag: "tab", focus: Qt.TabFocusReason, hover: false, color: DefaultStyle.main2_900, width: 3 },
			{ tag: "tab beats hover", focus: Qt.TabFocusReason, hover: true, color: DefaultStyle.main2_900, width: 3 }
		]
	}

	function test_looks(data) {
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		const c = createTemporaryObject(checkBox, testCase)
		if (data.focus >= 0)
			c.forceActiveFocus(data.focus)
		if (data.hover) {
			mouseMove(c, 2, 2)
			tryVerify(() => c.hovered, TestProbe.waitLimit(5000))
		}
		for (const checked of [false, true]) {
			c.checked = checked
			verify(Qt.colorEqual(box(c).border.color, data.color), String(box(c).border.color))
			compare(box(c).border.width, Utils.getSizeWithScreenRatio(data.width))
			verify(Qt.colorEqual(box(c).color, checked ? DefaultStyle.main1_500_main : "transparent"))
			compare(findChild(c, "checkMark").visible, checked)
		}
	}

	function test_disabledNeverHovers() {
		const c = createTemporaryObject(checkBox, testCase, { enabled: false })
		mouseMove(c, 2, 2)
		verify(!c.hovered)
		compare(box(c).border.width, Utils.getSizeWithScreenRatio(2))
	}

	function test_toggling() {
		const c = createTemporaryObject(checkBox, testCase)
		// The cursor area lets the click through, at the edge as in the middle.
		mouseClick(c, 2, 2)
		verify(c.checked)
		mouseClick(c)
		verify(!c.checked)
		c.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		verify(c.checked)
	}

	function test_boxStaysSquareAndCentred() {
		const c = createTemporaryObject(checkBox, testCase, { width: 200, height: 90 })
		const side = Utils.getSizeWithScreenRatio(20)
		compare([c.indicator.width, c.indicator.height], [side, side])
		compare([c.indicator.x, c.indicator.y], [(200 - side) / 2, (90 - side) / 2])
	}
}
