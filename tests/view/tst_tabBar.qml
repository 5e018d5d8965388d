import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "TabBar"
	when: windowShown
	visible: true
	width: 800
	height: 300

	Component {
		id: barComponent
		TabBar {
			width: 700
			model: ["whole screen", "one window", "<b>bold</b> tab"]
		}
	}
	Component {
		id: emptyBar
		TabBar {
			width: 700
			model: []
		}
	}
	// Something to take the focus before the bar.
	Rectangle {
		id: before
		y: 200
		width: 50
		height: 20
		activeFocusOnTab: true
	}

	function tabs(bar) {
		const found = []
		for (let i = 0; i < bar.count; ++i)
			found.push(bar.itemAt(i))
		return found
	}

	function init() {
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
	}

	function test_emptyModel() {
		const bar = createTemporaryObject(emptyBar, testCase)
		waitForRendering(bar, TestProbe.waitLimit(5000))
		compare(bar.count, 0)
		compare(bar.currentIndex, -1)
		verify(findChild(bar, "baseLine").visible)
	}

	function test_tabsAndSelection() {
		const bar = createTemporaryObject(barComponent, testCase)
		waitForRendering(bar, TestProbe.waitLimit(5000))
		const all = tabs(bar)
		compare(all.length, 3)
		compare(bar.currentIndex, 0)
		// Each tab as wide as its own content; packed from the left.
		for (const tab of all)
			compare(tab.width, tab.implicitWidth)
		const labels = all.map(tab => findChild(tab, "label"))
		compare(labels[0].color, Qt.color(DefaultStyle.main2_600))
		compare(labels[1].color, Qt.color(DefaultStyle.main2_400))
		compare(labels[0].font.capitalization, Font.Capitalize)
		compare(labels[2].textFormat, Text.RichText)
		const underlines = all.map(tab => findChild(tab, "underline"))
		compare(underlines.map(u => u.visible), [true, false, false])
		compare(underlines[0].color, Qt.color(DefaultStyle.main1_500_main))

		// Hovering another tab shows its grey underline beside the current one's.
		mouseMove(all[1], all[1].width / 2, all[1].height / 2)
		tryCompare(all[1], "hovered", true, TestProbe.waitLimit(5000))
		compare(underlines.map(u => u.visible), [true, true, false])
		compare(underlines[1].color, Qt.color(DefaultStyle.main2_400))
		verify(findChild(all[1], "underlineShadow").visible)
		verify(!findChild(all[0], "underlineShadow").visible)

		mouseClick(all[1])
		compare(bar.currentIndex, 1)
		compare(labels[1].color, Qt.color(DefaultStyle.main2_600))
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		tryCompare(all[1], "hovered", false, TestProbe.waitLimit(5000))
		compare(underlines.map(u => u.visible), [false, true, false])
	}

	// The ring shows for focus that came by Tab or Backtab only.
	function test_focusRing_data() {
		return [
			{ tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, ring: true },
			{ tag: "Backtab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, ring: true },
			{ tag: "click", key: null, ring: false },
			{ tag: "code", key: "code", ring: false }
		]
	}

	function test_focusRing(data) {
		const bar = createTemporaryObject(barComponent, testCase)
		waitForRendering(bar, TestProbe.waitLimit(5000))
		const all = tabs(bar)
		let target
		if (data.key === Qt.Key_Tab) {
			before.forceActiveFocus()
			keyClick(Qt.Key_Tab)
			target = all.filter(tab => tab.activeFocus)[0]
		} else if (data.key === Qt.Key_Backtab) {
			all[2].forceActiveFocus()
			keyClick(Qt.Key_Tab, Qt.ShiftModifier)
			target = all[1]
		} else if (data.key === "code") {
			target = all[1]
			target.forceActiveFocus()
		} else {
			target = all[1]
			mouseClick(target)
			target.forceActiveFocus(Qt.MouseFocusReason)
		}
		verify(target && target.activeFocus, "a tab has the focus")
		compare(findChild(target, "focusRing").visible, data.ring)
	}

	function test_mixedCaseKeepsTheLabel() {
		const bar = createTemporaryObject(barComponent, testCase, { capitalization: Font.MixedCase })
		compare(findChild(bar.itemAt(0), "label").font.capitalization, Font.MixedCase)
	}
}
