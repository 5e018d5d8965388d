import QtQuick
import QtTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "UnreadNotification"
	when: windowShown
	// TestCase is hidden by default: its items must be visible to take the mouse and to be drawn.
	visible: true
	width: 300
	height: 200

	Component {
		id: badgeComponent
		UnreadNotification {}
	}
	Component {
		id: tabChain
		Row {
			property alias before: before
			property alias badge: badge
			property alias after: after
			Rectangle { id: before; width: 20; height: 20; activeFocusOnTab: true }
			UnreadNotification { id: badge; unread: 3; focus: false }
			Rectangle { id: after; width: 20; height: 20; activeFocusOnTab: true }
		}
	}

	function disc(badge) {
		return badge.background.children[0]
	}

	function test_count_data() {
		return [
			{ tag: "none", unread: 0, visible: false },
			{ tag: "no account", unread: -1, visible: false },
			{ tag: "one", unread: 1, visible: true, shown: "1" },
			{ tag: "ninety-nine", unread: 99, visible: true, shown: "99" },
			{ tag: "hundred", unread: 100, visible: true, shown: "99+" },
			{ tag: "many", unread: 250, visible: true, shown: "99+" }
		]
	}

	function test_count(data) {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: data.unread })
		compare(badge.visible, data.visible)
		if (data.visible)
			compare(badge.contentItem.text, data.shown)
	}

	function test_accessibleName_data() {
		return [
			{ tag: "default type", unread: 5, name: "Unread notification badge : 5 unread" },
			{ tag: "real count past 99", unread: 250, name: "Unread notification badge : 250 unread" },
			{ tag: "given type", type: "Alice chat", unread: 2, name: "Alice chat notification badge : 2 unread" },
			{ tag: "type with a placeholder", type: "100%2", unread: 2, name: "100%2 notification badge : 2 unread" }
		]
	}

	function test_accessibleName(data) {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: data.unread })
		if (data.type !== undefined)
			badge.badgeType = data.type
		compare(badge.Accessible.name, data.name)
	}

	function test_look() {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: 3 })
		compare([badge.width, badge.height], [Utils.getSizeWithScreenRatio(14), Utils.getSizeWithScreenRatio(14)])
		compare(disc(badge).color, Qt.color(DefaultStyle.danger_500_main))
		compare(disc(badge).radius, badge.width / 2)
		compare(badge.contentItem.color, Qt.color(DefaultStyle.grey_0))
	}

	// Regression: "99+" spilled out of its disc. A badge is a disc while its count fits and
	// widens into a pill for "99+", whose text keeps its size.
	function test_widensToItsText_data() {
		return [
			{ tag: "one digit", unread: 7, disc: true },
			{ tag: "two digits", unread: 99, disc: true },
			{ tag: "99+", unread: 250, disc: false }
		]
	}
	function test_widensToItsText(data) {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: data.unread })
		const text = badge.contentItem
		compare(badge.height, Utils.getSizeWithScreenRatio(14))
		compare(badge.width === badge.height, data.disc)
		compare(disc(badge).radius, badge.height / 2)
		compare(text.font.pixelSize, Utils.getSizeWithScreenRatio(10))
		verify(text.contentWidth <= badge.width - Utils.getSizeWithScreenRatio(2), text.contentWidth + " in " + badge.width)
		if (!data.disc)
			verify(text.contentWidth >= badge.width - Utils.getSizeWithScreenRatio(8) - 1, "text shrunk: " + text.contentWidth)
	}

	function test_focusByTabOnly() {
		const chain = createTemporaryObject(tabChain, testCase)
		chain.before.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		verify(chain.badge.activeFocus)
		compare(disc(chain.badge).border.width, Utils.getSizeWithScreenRatio(2))
		keyClick(Qt.Key_Tab)
		verify(chain.after.activeFocus)
		compare(disc(chain.badge).border.width, 0)
		// A click leaves the focus where it was.
		mouseClick(chain.badge)
		verify(chain.after.activeFocus)
		verify(!chain.badge.activeFocus)
		// Skipped by Tab once its user takes it out of the chain.
		chain.badge.activeFocusOnTab = false
		chain.before.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		verify(chain.after.activeFocus)
	}
}
