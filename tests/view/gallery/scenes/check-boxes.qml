import QtQuick
import Kestrova

// Check boxes unchecked and checked: at rest, hovered, reached by Tab, focused by code, disabled;
// the row drawn again 2.5 times larger below.
Rectangle {
	width: 820
	height: 300
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hovered, hovered.width / 2, hovered.height / 2)
		tabbed.forceActiveFocus(Qt.TabFocusReason)
		return () => hovered.hovered && tabbed.keyboardFocus
	}

	component Labelled: Column {
		property alias text: caption.text
		default property alias content: holder.data
		spacing: 6
		width: 110
		Item {
			id: holder
			width: 110
			height: 30
		}
		Text {
			id: caption
			anchors.horizontalCenter: parent.horizontalCenter
		}
	}

	Row {
		x: 20
		y: 20
		spacing: 10
		Labelled { text: "rest"; CheckBox { anchors.centerIn: parent } }
		Labelled { text: "checked"; CheckBox { anchors.centerIn: parent; checked: true } }
		Labelled { text: "hovered"; CheckBox { id: hovered; anchors.centerIn: parent } }
		Labelled { text: "Tab focus"; CheckBox { id: tabbed; anchors.centerIn: parent; checked: true } }
		Labelled { text: "disabled"; CheckBox { anchors.centerIn: parent; enabled: false } }
		Labelled { text: "disabled, checked"; CheckBox { anchors.centerIn: parent; enabled: false; checked: true } }
	}

	Row {
		x: 20
		y: 110
		spacing: 30
		scale: 2.5
		transformOrigin: Item.TopLeft
		CheckBox {}
		CheckBox { checked: true }
		CheckBox { keyboardFocus: true }
		CheckBox { keyboardFocus: true; checked: true }
	}
}
