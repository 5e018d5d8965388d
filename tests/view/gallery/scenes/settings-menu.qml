import QtQuick
import Kestrova

// A settings menu: the selected entry, a Tab-focused one, a hovered one and plain entries.
Rectangle {
	width: 340
	height: 330
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hovered, hovered.width / 2, hovered.height / 2)
		focused.forceActiveFocus(Qt.TabFocusReason)
		return () => focused.keyboardOtherFocus
	}

	Column {
		x: 10
		y: 10
		width: 300
		SettingsMenuItem {
			titleText: "Calls"
			isSelected: true
		}
		SettingsMenuItem {
			id: focused
			titleText: "Conversations"
		}
		SettingsMenuItem {
			id: hovered
			titleText: "Contacts"
		}
		SettingsMenuItem {
			titleText: "Meetings"
		}
		SettingsMenuItem {
			titleText: "Hidden page"
			visible: false
		}
		SettingsMenuItem {
			titleText: "A title long enough to wrap over two lines"
		}
	}
}
