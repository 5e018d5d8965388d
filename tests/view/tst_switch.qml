import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The switch and the settings row built on it.
TestCase {
	id: testCase
	name: "Switch"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: switchButton
		Switch {
			x: 20
			y: 20
			text: "Label"
		}
	}
	Component {
		id: settingRow
		SwitchSetting {
			x: 20
			y: 20
			width: 400
			titleText: "Echo cancellation"
		}
	}
	Component {
		id: owner
		QtObject {
			property bool enabled: false
			property int writes: 0
			onEnabledChanged: ++writes
		}
	}
	Component {
		id: handle
		QtObject {
			property var core
		}
	}
	SignalSpy {
		id: toggledSpy
		signalName: "toggled"
	}

	function knob(s) {
		return findChild(s, "knob")
	}

	function test_lookOfFocusAndHover_data() {
		return [
			{ tag: "rest", focus: -1, hover: false, enabled: true, border: 0, shadow: false },
			{ tag: "hovered", focus: -1, hover: true, enabled: true, border: 0, shadow: true },
			{ tag: "hovered disabled", focus: -1, hover: true, enabled: false, border: 0, shadow: false },
			{ tag: "focus by code", focus: Qt.OtherFocusReason, hover: false, enabled: true, border: 0, shadow: true },
			{ tag: "tab", focus: Qt.TabFocusReason, hover: false, enabled: true, border: 3, shadow: false },
			{ tag: "tab and hovered", focus: Qt.TabFocusReason, hover: true, enabled: true, border: 3, shadow: true }
		]
	}

	function test_lookOfFocusAndHover(data) {
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		const s = createTemporaryObject(switchButton, testCase, { enabled: data.enabled })
		if (data.focus >= 0)
			s.forceActiveFocus(data.focus)
		if (data.hover) {
			mouseMove(s, 5, s.height / 2)
			tryVerify(() => s.hovered, TestProbe.waitLimit(5000))
		}
		const track = findChild(s, "track")
		compare(track.border.width, Utils.getSizeWithScreenRatio(data.border))
		if (data.border > 0)
			verify(Qt.colorEqual(track.border.color, DefaultStyle.main2_900))
		compare(findChild(s, "trackShadow").visible, data.shadow)
		compare(findChild(s, "label").opacity, data.enabled ? 1.0 : 0.3)
	}

	function test_checkedByCodeSlidesSilently() {
		const s = createTemporaryObject(switchButton, testCase)
		toggledSpy.target = s
		toggledSpy.clear()
		const track = findChild(s, "track")
		verify(Qt.colorEqual(track.color, DefaultStyle.main2_400))
		const off = knob(s).x
		s.checked = true
		verify(Qt.colorEqual(track.color, DefaultStyle.success_500_main))
		// It slides over 100 ms rather than jumping.
		verify(knob(s).x < track.width - knob(s).width - off)
		tryCompare(knob(s), "x", track.width - knob(s).width - off, TestProbe.waitLimit(5000))
		compare(toggledSpy.count, 0)
		mouseClick(s)
		compare(toggledSpy.count, 1)
		verify(!s.checked)
	}

	function test_labelStartsRightOfTheIndicator() {
		const s = createTemporaryObject(switchButton, testCase)
		const label = findChild(s, "label")
		compare(label.leftPadding, s.indicator.width + s.spacing)
		compare(label.font.pixelSize, Typography.p1.pixelSize)
		compare(s.indicator.x, s.leftPadding)
	}

	// A row with neither owner: a click turns it on, writes nothing, and tells.
	function test_rowWithoutOwner() {
		const row = createTemporaryObject(settingRow, testCase)
		toggledSpy.target = row
		toggledSpy.clear()
		verify(!row.checked)
		mouseClick(findChild(row, "switch"))
		verify(row.checked)
		compare(toggledSpy.count, 1)
	}

	function test_rowFollowsItsOwner() {
		const o = createTemporaryObject(owner, testCase)
		const row = createTemporaryObject(settingRow, testCase, { propertyName: "enabled", propertyOwner: o })
		toggledSpy.target = row
		toggledSpy.clear()
		const s = findChild(row, "switch")
		mouseClick(s)
		verify(o.enabled)
		compare(o.writes, 1)
		compare(toggledSpy.count, 1)
		// Changed by the owner after the user's toggle: the switch follows.
		o.enabled = false
		verify(!row.checked)
		o.enabled = true
		verify(row.checked)
		// Set by code: nothing written, nothing told.
		row.checked = false
		compare(o.writes, 3)
		compare(toggledSpy.count, 1)
	}

	function test_rowHandleWinsOverOwner() {
		const first = createTemporaryObject(owner, testCase, { enabled: true })
		const second = createTemporaryObject(owner, testCase)
		const gui = createTemporaryObject(handle, testCase, { core: first })
		const row = createTemporaryObject(settingRow, testCase, { propertyName: "enabled", propertyOwner: second,
										  propertyOwnerGui: gui })
		verify(row.checked)
		first.writes = 0
		second.writes = 0
		mouseClick(findChild(row, "switch"))
		verify(!first.enabled)
		compare(first.writes, 1)
		compare(second.writes, 0)
	}

	function test_disabledRowIgnoresPointerAndKeys() {
		const o = createTemporaryObject(owner, testCase)
		const row = createTemporaryObject(settingRow, testCase, { propertyName: "enabled", propertyOwner: o,
										  subTitleText: "Removes the echo", enabled: false })
		const s = findChild(row, "switch")
		mouseClick(s)
		s.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		verify(!s.checked)
		compare(o.writes, 0)
		// The texts keep their colour.
		verify(Qt.colorEqual(findChild(row, "title").color, DefaultStyle.main2_600))
		compare(findChild(row, "title").opacity, 1)
	}

	function test_rowTexts() {
		const row = createTemporaryObject(settingRow, testCase)
		const s = findChild(row, "switch")
		verify(!findChild(row, "subTitle").visible)
		compare(s.Accessible.name, "Echo cancellation ")
		row.subTitleText = "Removes %1 echo"
		verify(findChild(row, "subTitle").visible)
		compare(s.Accessible.name, "Echo cancellation Removes %1 echo")
		compare(findChild(row, "title").font.pixelSize, Typography.p2l.pixelSize)
	}
}
