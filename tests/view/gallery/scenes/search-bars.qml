import QtQuick
import Kestrova

// Search bars: empty with its placeholder and dial-pad button, with text and its clear button,
// focused from the keyboard, without magnifier, and disabled with text (no clear button); under
// them an open dial-pad popup fed by the first bar.
Rectangle {
	width: 900
	height: 760
	color: DefaultStyle.grey_0

	function prepare(test) {
		keyboard.forceActiveFocus(Qt.TabFocusReason)
		return () => keyboard.hasActiveFocus
	}

	Column {
		x: 30
		y: 30
		spacing: 20
		SearchBar {
			placeholderText: "Search contacts"
			numericPadPopup: popup
		}
		SearchBar {
			placeholderText: "Search contacts"
			Component.onCompleted: textField.text = "Alice Liddell"
		}
		SearchBar {
			id: keyboard
			placeholderText: "Focused with Tab"
		}
		SearchBar {
			magnifierVisible: false
			placeholderText: "No magnifier"
		}
		SearchBar {
			enabled: false
			Component.onCompleted: textField.text = "0612"
		}
	}
	Item {
		x: 450
		y: 30
		width: 420
		height: 700
		NumericPadPopup {
			id: popup
			visible: true
			width: 400
		}
	}
}
