import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "SettingsMenuItem"
	when: windowShown
	// TestCase is hidden by default: its items must be visible to take the mouse and to be drawn.
	visible: true
	width: 400
	height: 300

	Component {
		id: menu
		Column {
			property alias entry: entry
			property alias other: other
			property int keysReachingParent: 0
			width: 300
			Keys.onPressed: keysReachingParent++
			SettingsMenuItem {
				id: entry
				titleText: "Calls"
				activeFocusOnTab: true
			}
			SettingsMenuItem {
				id: other
				titleText: "Contacts"
				activeFocusOnTab: true
			}
		}
	}

	SignalSpy {
		id: selectedSpy
		signalName: "selected"
	}

	function bar(entry) {
		const shape = findChild(entry, "background")
		verify(shape, "no bar")
		return shape
	}

	function createMenu() {
		const column = createTemporaryObject(menu, testCase)
		selectedSpy.clear()
		selectedSpy.target = column.entry
		return column
	}

	function test_selection_data() {
		return [
			{ tag: "click", act: entry => mouseClick(entry), selected: 1, reachesParent: false },
			{ tag: "Space", key: Qt.Key_Space, selected: 1, reachesParent: true },
			{ tag: "Return", key: Qt.Key_Return, selected: 1, reachesParent: true },
			{ tag: "keypad Enter", key: Qt.Key_Enter, selected: 1, reachesParent: true },
			{ tag: "other key", key: Qt.Key_A, selected: 0, reachesParent: true },
			{ tag: "right click", act: entry => mouseClick(entry, 10, 10, Qt.RightButton), selected: 0,
				reachesParent: false }
		]
	}

	function test_selection(data) {
		const column = createMenu()
		column.entry.forceActiveFocus(Qt.TabFocusReason)
		if (data.key !== undefined)
			keyClick(data.key)
		else
			data.act(column.entry)
		compare(selectedSpy.count, data.selected)
		compare(column.keysReachingParent, data.reachesParent ? 1 : 0)
		// The entry leaves its selection to its user.
		verify(!column.entry.isSelected)
	}

	function test_focusRing_data() {
		return [
			{ tag: "Tab", reason: Qt.TabFocusReason, ring: true },
			{ tag: "Backtab", reason: Qt.BacktabFocusReason, ring: true },
			{ tag: "other", reason: Qt.OtherFocusReason, ring: true },
			{ tag: "mouse", reason: Qt.MouseFocusReason, ring: false },
			{ tag: "window activation", reason: Qt.ActiveWindowFocusReason, ring: false }
		]
	}

	function test_focusRing(data) {
		const column = createMenu()
		column.entry.forceActiveFocus(data.reason)
		const shape = bar(column.entry)
		compare(shape.visible, data.ring)
		compare(shape.borderWidth, data.ring ? Utils.getSizeWithScreenRatio(3) : 0)
		// Around a transparent bar: neither hovered nor selected.
		compare(shape.color, Qt.color("transparent"))
		column.other.forceActiveFocus(Qt.TabFocusReason)
		compare(shape.borderWidth, 0)
		verify(!shape.visible)
	}

	function test_highlight() {
		const column = createMenu()
		const shape = bar(column.entry)
		mouseMove(column.entry, 20, 20)
		tryCompare(shape, "visible", true, TestProbe.waitLimit(5000))
		compare(shape.color, Qt.color(DefaultStyle.main2_100))
		column.entry.isSelected = true
		compare(shape.color, Qt.color(DefaultStyle.main2_200))
		mouseMove(column.other, 20, 20)
		compare(shape.color, Qt.color(DefaultStyle.main2_200))
		verify(shape.visible)
		column.entry.isSelected = false
		verify(!shape.visible)
	}

	// The bar is rounded at its left end only, with its border on every side, the square right end
	// included. On the selected, keyboard-focused entry: fill, border and the corners' shapes.
	function test_barShape() {
		const column = createMenu()
		column.entry.isSelected = true
		column.entry.forceActiveFocus(Qt.TabFocusReason)
		waitForRendering(column.entry, TestProbe.waitLimit(5000))
		const image = grabImage(column.entry)
		const w = column.entry.width, h = column.entry.height
		const border = Qt.color(DefaultStyle.main2_900)
		function near(x, y, expected) {
			const c = image.pixel(x, y)
			return Math.abs(c.r - expected.r) < 0.05 && Math.abs(c.g - expected.g) < 0.05
				&& Math.abs(c.b - expected.b) < 0.05 && c.a > 0.95
		}
		verify(near(w / 2, h / 2, Qt.color(DefaultStyle.main2_200)), "fill")
		verify(near(w / 2, 1, border), "top border")
		verify(near(w / 2, h - 2, border), "bottom border")
		verify(near(w - 2, h / 2, border), "right border")
		verify(near(w - 2, 1, border), "square top-right corner")
		verify(near(w - 2, h - 2, border), "square bottom-right corner")
		verify(near(1, h / 2, border), "left end")
		const fill = Qt.color(DefaultStyle.main2_200)
		verify(!near(1, 1, border) && !near(1, 1, fill), "rounded top-left corner")
		verify(!near(1, h - 2, border) && !near(1, h - 2, fill), "rounded bottom-left corner")
	}

	// The bar draws straight into the window: an offscreen layer (a multisampled one smoothed the
	// former path) made the first show of the settings tab wait for a set of shaders of its own.
	function test_barDrawsWithoutLayer() {
		const column = createMenu()
		column.entry.isSelected = true
		column.entry.forceActiveFocus(Qt.TabFocusReason)
		const pending = [column.entry]
		while (pending.length > 0) {
			const item = pending.pop()
			verify(!item.layer.enabled, "a layer under " + item.objectName)
			for (let i = 0; i < item.children.length; ++i)
				pending.push(item.children[i])
		}
	}

	function test_layout() {
		const column = createMenu()
		compare(column.entry.height, Utils.getSizeWithScreenRatio(50))
		compare(column.entry.width, column.width)
		compare(column.entry.Accessible.name, "Calls settings")
		column.entry.visible = false
		compare(column.entry.height, 0)
		// No gap where the hidden entry was.
		tryCompare(column.other, "y", 0, TestProbe.waitLimit(5000))
	}
}
