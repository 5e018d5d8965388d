import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "RadioButtons"
	when: windowShown
	visible: true
	width: 800
	height: 400

	Component {
		id: radio
		RadioButton {
			x: 20
			y: 20
			width: 150
			height: 30
			color: DefaultStyle.main1_500_main
			text: "Grid"
		}
	}
	Component {
		id: cards
		Row {
			property alias first: first
			property alias second: second
			SecurityRadioButton {
				id: first
				width: 340
				height: 160
				title: "Standard"
				contentText: "Calls and messages are encrypted."
				color: DefaultStyle.main1_500_main
				checked: true
			}
			SecurityRadioButton {
				id: second
				width: 340
				height: 160
				title: "Interoperable"
				color: DefaultStyle.main1_500_main
			}
		}
	}
	SignalSpy {
		id: clickedSpy
		signalName: "clicked"
	}
	QtObject {
		id: layout
		property bool grid: false
	}

	function test_notCheckableKeepsItsBinding() {
		const r = createTemporaryObject(radio, testCase, { checkable: false })
		r.checked = Qt.binding(() => layout.grid)
		clickedSpy.target = r
		clickedSpy.clear()
		mouseClick(r)
		compare(clickedSpy.count, 1)
		verify(!r.checked)
		layout.grid = true
		verify(r.checked)
		layout.grid = false
	}

	function test_shadowFollowsHoverAndFocus() {
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		const r = createTemporaryObject(radio, testCase)
		const shadow = findChild(r, "ringShadow")
		verify(!shadow.visible)
		mouseMove(r, 5, 5)
		tryVerify(() => shadow.visible, TestProbe.waitLimit(5000))
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		tryVerify(() => !shadow.visible, TestProbe.waitLimit(5000))
		r.forceActiveFocus()
		verify(shadow.visible)
	}

	function test_ringAndDot_data() {
		return [
			{ tag: "default", size: Utils.getSizeWithScreenRatio(16) },
			{ tag: "layout chooser", size: Utils.getSizeWithScreenRatio(20) }
		]
	}

	function test_ringAndDot(data) {
		const r = createTemporaryObject(radio, testCase, { indicatorSize: data.size, checked: true })
		const ring = findChild(r, "ring")
		const dot = findChild(r, "dot")
		compare([ring.width, ring.height], [data.size, data.size])
		compare(ring.border.width, Utils.getSizeWithScreenRatio(2))
		compare([dot.width, dot.x + dot.width / 2, dot.y + dot.height / 2], [data.size / 2, data.size / 2, data.size / 2])
		verify(dot.visible)
		r.checked = false
		verify(!dot.visible)
		compare(r.indicator.x, 0)
		compare(r.indicator.y + r.indicator.height / 2, r.height / 2)
	}

	function test_cardClick() {
		const row = createTemporaryObject(cards, testCase)
		clickedSpy.target = row.second
		clickedSpy.clear()
		mouseClick(row.second)
		verify(row.second.checked)
		verify(!row.first.checked)
		// The checked card stays so.
		mouseClick(row.second)
		verify(row.second.checked)
		compare(clickedSpy.count, 0)
		verify(Qt.colorEqual(findChild(row.second, "panel").border.color, DefaultStyle.main1_500_main))
		verify(Qt.colorEqual(findChild(row.first, "panel").border.color, "transparent"))
	}

	function test_cardSpace() {
		const row = createTemporaryObject(cards, testCase)
		clickedSpy.target = row.second
		clickedSpy.clear()
		row.second.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		verify(row.second.checked)
		verify(!row.first.checked)
		compare(clickedSpy.count, 1)
	}

	function test_cardTitleRow() {
		const row = createTemporaryObject(cards, testCase)
		const card = row.first
		compare(findChild(card, "ring").border.width, 1)
		verify(findChild(card, "title").visible)
		card.title = ""
		verify(!findChild(card, "title").visible)
		verify(findChild(card, "ring").visible)
		verify(findChild(card, "info").visible)
	}
}
