import QtQuick
import QtQuick.Layouts
import Kestrova

// Switches off, on, reached by Tab (border, no shadow), hovered (shadow), disabled with a faded
// label; the shadow and the border again 2.5 times larger; setting rows with and without
// subtitle, one disabled.
Rectangle {
	width: 900
	height: 420
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hovered, 10, hovered.height / 2)
		tabbed.forceActiveFocus(Qt.TabFocusReason)
		return () => hovered.hovered && tabbed.keyboardFocus
	}

	QtObject {
		id: settings
		property bool echoCancellationEnabled: true
		property bool autoAnswerEnabled: false
	}

	Column {
		x: 20
		y: 20
		spacing: 14
		Switch { text: "Off" }
		Switch { text: "On"; checked: true }
		Switch { id: tabbed; text: "Tab focus, on"; checked: true }
		Switch { id: hovered; text: "Hovered" }
		Switch { text: "Disabled, on"; enabled: false; checked: true }
	}

	Row {
		x: 20
		y: 300
		spacing: 30
		scale: 2.5
		transformOrigin: Item.TopLeft
		Switch { shadowEnabled: true }
		Switch { checked: true; shadowEnabled: true }
		Switch { keyboardFocus: true }
	}

	Column {
		x: 300
		y: 20
		width: 460
		spacing: 24
		SwitchSetting {
			width: parent.width
			titleText: "Echo cancellation"
			subTitleText: "Removes the echo of your own voice heard by the person you call."
			propertyName: "echoCancellationEnabled"
			propertyOwner: settings
		}
		SwitchSetting {
			width: parent.width
			titleText: "Answer calls automatically"
			propertyName: "autoAnswerEnabled"
			propertyOwner: settings
		}
		SwitchSetting {
			width: parent.width
			titleText: "Hardware decoder (disabled row)"
			subTitleText: "The texts keep their colour."
			enabled: false
			checked: true
		}
	}
}
