import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "Slider"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component {
		id: slider
		Slider {
			x: 20
			y: 20
		}
	}
	QtObject {
		id: gain
		property real value: 0.2
	}
	SignalSpy {
		id: movedSpy
		signalName: "moved"
	}

	function make(properties) {
		const s = createTemporaryObject(slider, testCase, properties || {})
		movedSpy.target = s
		movedSpy.clear()
		return s
	}

	function test_endsOfTheRange() {
		const s = make({ from: 10, to: 20, value: 10, width: 300 })
		const filled = findChild(s, "filled")
		compare(filled.width, 0)
		compare(s.handle.x, s.leftPadding)
		s.value = 20
		compare(filled.width, findChild(s, "groove").width)
		compare(s.handle.x + s.handle.width, s.background.x + s.background.width)
		// Half way the handle's centre sits on the groove's middle.
		s.value = 15
		compare(s.handle.x + s.handle.width / 2, s.background.x + s.background.width / 2)
	}

	function test_focusLooks_data() {
		return [
			{ tag: "rest", reason: -1, hover: false, border: 0, shadow: false },
			{ tag: "tab", reason: Qt.TabFocusReason, hover: false, border: Utils.getSizeWithScreenRatio(3), shadow: false },
			{ tag: "tab and hovered", reason: Qt.TabFocusReason, hover: true, border: Utils.getSizeWithScreenRatio(3), shadow: true },
			{ tag: "code", reason: Qt.OtherFocusReason, hover: false, border: 0, shadow: true },
			{ tag: "hovered", reason: -1, hover: true, border: 0, shadow: true }
		]
	}

	function test_focusLooks(data) {
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		const s = make({ value: 0.5 })
		if (data.reason >= 0)
			s.forceActiveFocus(data.reason)
		if (data.hover) {
			mouseMove(s, s.width / 4, s.height / 2)
			tryVerify(() => s.hovered, TestProbe.waitLimit(5000))
		}
		const knob = findChild(s, "knob")
		compare(knob.border.width, data.border)
		if (data.border > 0)
			verify(Qt.colorEqual(knob.border.color, DefaultStyle.main2_900))
		compare(findChild(s, "grooveShadow").visible, data.shadow)
	}

	function test_onlyTheUserMovesIt() {
		const s = make({ value: 0.2 })
		// Bound to a setting: a new value moves the handle silently.
		s.value = Qt.binding(() => gain.value)
		gain.value = 0.5
		compare(s.value, 0.5)
		compare(movedSpy.count, 0)
		s.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Right)
		compare(movedSpy.count, 1)
		verify(s.value > 0.5)
	}
}
