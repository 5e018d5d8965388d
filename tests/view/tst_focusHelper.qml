import QtQuick
import QtTest
import CustomControls 1.0

TestCase {
	name: "FocusHelper"
	when: windowShown

	Item {
		id: first
		width: 10; height: 10
		activeFocusOnTab: true
		property bool keyboard: FocusHelper.keyboardFocus
		property bool other: FocusHelper.otherFocus
	}
	Item {
		id: second
		width: 10; height: 10
		activeFocusOnTab: true
		property bool keyboard: FocusHelper.keyboardFocus
		property bool other: FocusHelper.otherFocus
	}
	QtObject {
		id: notAnItem
		property bool keyboard: FocusHelper.keyboardFocus
		property bool other: FocusHelper.otherFocus
	}

	function test_reasons_data() {
		return [
			{ tag: "tab", reason: Qt.TabFocusReason, keyboard: true, other: false },
			{ tag: "backtab", reason: Qt.BacktabFocusReason, keyboard: true, other: false },
			{ tag: "code", reason: Qt.OtherFocusReason, keyboard: false, other: true },
			{ tag: "mouse", reason: Qt.MouseFocusReason, keyboard: false, other: false }
		]
	}

	function test_reasons(data) {
		second.forceActiveFocus(Qt.OtherFocusReason)
		first.forceActiveFocus(data.reason)
		verify(first.activeFocus)
		compare(first.keyboard, data.keyboard)
		compare(first.other, data.other)
		// Focus out clears both.
		compare(second.keyboard, false)
		compare(second.other, false)
	}

	function test_notAnItemStaysFalse() {
		first.forceActiveFocus(Qt.TabFocusReason)
		compare(notAnItem.keyboard, false)
		compare(notAnItem.other, false)
	}
}
