import QtQuick
import QtQuick.Layouts
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

TestCase {
	id: testCase
	name: "PopupButton"
	when: windowShown
	visible: true
	width: 600
	height: 400

	// A menu of four entries at positions 0 to 3; a separator between the second and the third.
	Component {
		id: menuButton
		PopupButton {
			id: menu
			x: 100
			y: 100
			property alias first: first
			property alias second: second
			property alias third: third
			popup.contentItem: ColumnLayout {
				IconLabelButton { id: first; text: "Mute"; onClicked: menu.close() }
				IconLabelButton { id: second; text: "Mark as read" }
				Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1 }
				IconLabelButton { id: third; text: "Delete"; style: ButtonStyle.hoveredBackgroundRed }
			}
		}
	}
	Component {
		id: scopedMenuButton
		PopupButton {
			x: 100
			y: 100
			property alias only: only
			popup.contentItem: FocusScope {
				implicitWidth: column.implicitWidth
				implicitHeight: column.implicitHeight
				ColumnLayout {
					id: column
					Rectangle { Layout.preferredHeight: 1; Layout.preferredWidth: 100 }
					IconLabelButton { id: only; text: "Only entry" }
				}
			}
		}
	}
	Component {
		id: sizedPopupButton
		PopupButton {
			width: 30
			height: 30
			popup.width: 200
			popup.height: 100
			popup.padding: 10
			popup.contentItem: Item {}
		}
	}
	// A page that writes the popup's coordinates when it opens.
	Component {
		id: pagePositionedButton
		PopupButton {
			id: placed
			width: 30
			height: 30
			popup.width: 200
			popup.height: 100
			popup.padding: 10
			popup.contentItem: Item {}
			Connections {
				target: placed.popup
				function onOpened() {
					placed.popup.x = 77
					placed.popup.y = 5
				}
			}
		}
	}

	function openMenu(component) {
		const menu = createTemporaryObject(component || menuButton, testCase)
		menu.forceActiveFocus(Qt.TabFocusReason)
		menu.open()
		tryVerify(() => menu.popup.opened, TestProbe.waitLimit(5000))
		return menu
	}

	function test_pressToggles() {
		const menu = createTemporaryObject(menuButton, testCase)
		mousePress(menu)
		verify(menu.popup.visible)
		verify(menu.checked)
		mouseRelease(menu)
		verify(menu.popup.visible)
		// A press on the open button closes it, and the release does not open it again.
		mousePress(menu)
		verify(!menu.popup.visible)
		mouseRelease(menu)
		verify(!menu.popup.visible)
		verify(!menu.checked)
	}

	function test_pressOutsideCloses() {
		const menu = openMenu()
		mousePress(testCase, 20, 380)
		verify(!menu.popup.visible)
		mouseRelease(testCase, 20, 380)
	}

	function test_clickOnAnEntryClosesOnlyIfItAsks() {
		const menu = openMenu()
		mouseClick(menu.second)
		verify(menu.popup.visible)
		mouseClick(menu.first)
		tryVerify(() => !menu.popup.visible, TestProbe.waitLimit(5000))
	}

	function test_keys_data() {
		return [
			{ tag: "Down to the first", key: Qt.Key_Down, focused: "first" },
			{ tag: "Tab to the first", key: Qt.Key_Tab, focused: "first" },
			{ tag: "Up to the last", key: Qt.Key_Up, focused: "third" },
			{ tag: "Down past a hidden first", key: Qt.Key_Down, hide: "first", focused: "second" },
			{ tag: "Up past a hidden last", key: Qt.Key_Up, hide: "third", focused: "second" },
			{ tag: "Up with a hidden first", key: Qt.Key_Up, hide: "first", focused: "third" }
		]
	}

	function test_keys(data) {
		const menu = openMenu()
		if (data.hide)
			menu[data.hide].visible = false
		keyClick(data.key)
		verify(menu[data.focused].activeFocus, data.focused)
		verify(menu.popup.visible)
		// Reached by the keyboard, the entry shows its keyboard border.
		verify(menu[data.focused].keyboardFocus)
	}

	function test_closingKeys_data() {
		return [
			{ tag: "Escape", key: Qt.Key_Escape },
			{ tag: "Left", key: Qt.Key_Left },
			{ tag: "Space", key: Qt.Key_Space }
		]
	}

	function test_closingKeys(data) {
		const menu = openMenu()
		keyClick(data.key)
		verify(!menu.popup.visible)
		verify(menu.activeFocus)
		verify(menu.keyboardFocus)
	}

	function test_spaceOpens() {
		const menu = createTemporaryObject(menuButton, testCase)
		menu.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		verify(menu.popup.visible)
	}

	function test_onlySeparatorsVisible() {
		const menu = openMenu()
		for (const entry of [menu.first, menu.second, menu.third])
			entry.visible = false
		compare(menu.getNextItem(-1), null)
		compare(menu.getPreviousItem(0), null)
		keyClick(Qt.Key_Down)
		verify(menu.activeFocus)
		keyClick(Qt.Key_Up)
		verify(menu.activeFocus)
	}

	function test_searchesWrap() {
		const menu = openMenu()
		compare(menu.getNextItem(3), menu.first)
		compare(menu.getPreviousItem(0), menu.third)
		compare(menu.getNextItem(0), menu.second)
		// Past the separator at position 2.
		compare(menu.getNextItem(1), menu.third)
		compare(menu.getPreviousItem(3), menu.second)
	}

	function test_closedMenuHasNoEntries() {
		const menu = createTemporaryObject(menuButton, testCase)
		compare(menu.getNextItem(-1), null)
		verify(menu.hasFocusableChild(menu.popup.contentItem))
		verify(menu.isFocusable(menu.first))
	}

	function test_focusScopeContent() {
		const menu = openMenu(scopedMenuButton)
		compare(menu.getNextItem(-1), menu.only)
		compare(menu.getPreviousItem(0), menu.only)
		compare(menu.getNextItem(1), menu.only)
	}

	// Popup 200 × 100 with a padding of 10, button 30 × 30, window 600 × 400.
	function test_position_data() {
		return [
			{ tag: "room below", x: 100, y: 100, popupX: 0, popupY: 30 },
			{ tag: "rises near the bottom, beside the button", x: 100, y: 340, popupX: 30, popupY: -50 },
			{ tag: "past the right edge, left of the button", x: 560, y: 340, popupX: -210, popupY: -50 },
			{ tag: "reaching the right edge, left of the button", x: 450, y: 100, popupX: -210, popupY: 30 },
			{ tag: "room on the right", x: 350, y: 100, popupX: 0, popupY: 30 },
			{ tag: "taller than the window, at its top", x: 100, y: 100, height: 500, popupX: 30, popupY: -100 },
			{ tag: "above the button, shifted by the padding", x: 100, y: 200, popupYRequest: -100, popupX: 30,
				popupY: -100 }
		]
	}

	function test_position(data) {
		compare([testCase.Window.window.width, testCase.Window.window.height], [600, 400])
		const menu = createTemporaryObject(sizedPopupButton, testCase, { x: data.x, y: data.y })
		compare([menu.width, menu.height], [30, 30])
		if (data.height)
			menu.popup.height = data.height
		if (data.popupYRequest !== undefined)
			menu.popupY = data.popupYRequest
		menu.open()
		tryVerify(() => menu.popup.x === data.popupX && menu.popup.y === data.popupY,
				  TestProbe.waitLimit(1000), "at " + menu.popup.x + ", " + menu.popup.y)
	}

	function test_pageCoordinatesAreReplaced() {
		const menu = createTemporaryObject(pagePositionedButton, testCase, { x: 100, y: 100 })
		menu.open()
		tryVerify(() => menu.popup.x === 0 && menu.popup.y === 30, TestProbe.waitLimit(5000))
		// A later change of size runs the rules again.
		menu.popup.height = 500
		tryVerify(() => menu.popup.y === -100, TestProbe.waitLimit(5000))
	}

	function test_accessibleName() {
		const menu = createTemporaryObject(menuButton, testCase)
		compare(menu.Accessible.name, "Open  popup")
		menu.popUpTitle = "conversation"
		compare(menu.Accessible.name, "Open conversation popup")
		menu.open()
		compare(menu.Accessible.name, "Close conversation popup")
		compare(menu.Accessible.role, Accessible.ButtonMenu)
	}

	function test_look() {
		const menu = createTemporaryObject(menuButton, testCase)
		compare([menu.implicitWidth, menu.implicitHeight], [29, 29])
		compare(menu.popupY, Math.trunc(menu.height))
		compare(String(menu.icon.source), AppIcons.verticalDots)
		verify(Qt.colorEqual(menu.backgroundColor, "#00000000"))
		menu.open()
		verify(Qt.colorEqual(menu.backgroundColor, DefaultStyle.main2_300))
		verify(!menu.popup.modal)
	}
}
