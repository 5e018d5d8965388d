import QtQuick
import QtTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "BusyIndicator"
	when: windowShown
	visible: true
	width: 300
	height: 300

	Component {
		id: holder
		Item {
			property alias indicator: indicator
			BusyIndicator {
				id: indicator
			}
		}
	}

	Component {
		id: declared
		BusyIndicator {
			indicatorWidth: 15
		}
	}

	function image(indicator) {
		return findChild(indicator, "busyImage")
	}

	function inner(indicator) {
		return findChild(indicator, "busyIndicator")
	}

	function test_defaultSizeAndColour() {
		const b = createTemporaryObject(holder, testCase).indicator
		compare([b.width, b.height], [59, 59])
		compare([inner(b).width, inner(b).height], [59, 59])
		compare(String(image(b).imageSource), AppIcons.busyIndicator)
		verify(Qt.colorEqual(image(b).colorizationColor, DefaultStyle.main1_500_main))
	}

	function test_sizing() {
		const b = createTemporaryObject(holder, testCase).indicator
		b.indicatorWidth = 30
		compare([inner(b).width, inner(b).height], [30, 30])
		compare([b.width, b.height], [30, 30])
		b.indicatorHeight = 20
		b.indicatorWidth = 40
		compare([inner(b).width, inner(b).height], [40, 20])
		// Regression: a width declared by the user was overridden by the inner control's default.
		const small = createTemporaryObject(declared, testCase)
		compare([inner(small).width, inner(small).height, small.width], [15, 15, 15])
		// The root's width alone: the picture takes it, its height stays the inner control's.
		const wide = createTemporaryObject(holder, testCase).indicator
		wide.width = Utils.getSizeWithScreenRatio(20)
		compare([image(wide).imageWidth, image(wide).imageHeight], [20, 59])
	}

	// The animator turns the picture without writing its rotation, which it sets when stopped.
	function test_hiddenAncestorStopsAndRestartsFromUpright() {
		const h = createTemporaryObject(holder, testCase)
		const b = h.indicator
		const turning = image(b)
		verify(inner(b).running)
		wait(600)
		h.visible = false
		verify(!inner(b).running)
		const firstTurn = turning.rotation
		verify(firstTurn > 0)
		// Shown again, it starts over: a shorter run ends on a smaller angle.
		h.visible = true
		verify(inner(b).running)
		h.visible = false
		verify(turning.rotation < firstTurn, turning.rotation + " after " + firstTurn)
	}

	function test_newColourKeepsTurning() {
		const b = createTemporaryObject(holder, testCase).indicator
		const turning = image(b)
		const animator = findChild(turning, "rotation")
		verify(animator)
		stoppedSpy.target = animator
		stoppedSpy.clear()
		b.indicatorColor = DefaultStyle.danger_500_main
		verify(Qt.colorEqual(turning.colorizationColor, DefaultStyle.danger_500_main))
		compare(stoppedSpy.count, 0)
		verify(animator.running)
	}

	SignalSpy {
		id: stoppedSpy
		signalName: "stopped"
	}
}
