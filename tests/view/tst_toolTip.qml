import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "ToolTip"
	when: windowShown
	// TestCase is hidden by default: its items must be visible to take the mouse and to be drawn.
	visible: true
	width: 600
	height: 400

	Item {
		id: target
		x: 200
		y: 200
		width: 80
		height: 20
	}
	Component {
		id: tip
		ToolTip {
			parent: target
			text: "Start a call"
		}
	}

	function test_look() {
		const toolTip = createTemporaryObject(tip, testCase)
		compare(toolTip.delay, 800)
		verify(toolTip.clip)
		// Only the background is translucent.
		compare(toolTip.background.opacity, 0.7)
		compare(toolTip.background.color, Qt.color(DefaultStyle.main2_200))
		compare(toolTip.background.radius, Utils.getSizeWithScreenRatio(15))
		compare(toolTip.contentItem.opacity, 1)
		compare(toolTip.contentItem.color, Qt.color(DefaultStyle.main2_600))
		compare(toolTip.contentItem.font.pixelSize, Utils.getSizeWithScreenRatio(10))
	}

	function test_opensAfterItsDelay() {
		const toolTip = createTemporaryObject(tip, testCase, { delay: 100 })
		toolTip.visible = true
		verify(!toolTip.opened)
		tryVerify(() => toolTip.opened, TestProbe.waitLimit(5000))
	}

	function test_hiddenBeforeTheDelayNeverOpens() {
		const cancelled = createTemporaryObject(tip, testCase, { delay: 50 })
		const witness = createTemporaryObject(tip, testCase, { delay: 150 })
		cancelled.visible = true
		witness.visible = true
		cancelled.visible = false
		// The witness opens later than the cancelled tip would have.
		tryVerify(() => witness.opened, TestProbe.waitLimit(5000))
		verify(!cancelled.opened)
		verify(!cancelled.visible)
	}

	function test_longTextWrapsInsideTheBackground() {
		const toolTip = createTemporaryObject(tip, testCase, {
			delay: 0,
			width: 160,
			text: "A long tip whose words wrap inside the rounded background instead of widening it"
		})
		toolTip.visible = true
		tryVerify(() => toolTip.opened, TestProbe.waitLimit(5000))
		compare(toolTip.background.width, 160)
		verify(toolTip.contentItem.lineCount > 1, toolTip.contentItem.lineCount)
		verify(toolTip.contentItem.width <= toolTip.background.width)
	}
}
