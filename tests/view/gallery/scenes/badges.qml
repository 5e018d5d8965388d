import QtQuick
import Kestrova

// Unread badges of 1, 99 and more than 99 with their soft shadow, and one Tab-focused; below,
// the same drawn 2.5 times larger to show the shadow and the border.
Rectangle {
	width: 900
	height: 240
	color: DefaultStyle.grey_0

	function prepare(test) {
		row.focusedBadge.forceActiveFocus(Qt.TabFocusReason)
		return () => row.focusedBadge.activeFocus
	}

	component BadgeRow: Row {
		property alias focusedBadge: focusedBadge
		spacing: 40
		Repeater {
			model: [1, 99, 250]
			Column {
				required property int modelData
				spacing: 10
				UnreadNotification {
					anchors.horizontalCenter: parent.horizontalCenter
					unread: modelData
					focus: false
				}
				Text {
					anchors.horizontalCenter: parent.horizontalCenter
					text: modelData
				}
			}
		}
		Column {
			spacing: 10
			UnreadNotification {
				id: focusedBadge
				anchors.horizontalCenter: parent.horizontalCenter
				unread: 7
				focus: false
			}
			Text {
				anchors.horizontalCenter: parent.horizontalCenter
				text: "Tab focus"
			}
		}
	}

	BadgeRow {
		id: row
		x: 100
		y: 30
	}
	BadgeRow {
		x: 100
		y: 120
		scale: 2.5
		transformOrigin: Item.TopLeft
	}
}
