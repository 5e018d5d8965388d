import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The base of the program's own popups: a white card with rounded corners, a coloured edge
// showing along its bottom, a faint shadow, and whether the pointer is over it. A replaced
// background drops all four, hover tracking included.
Control.Popup {
	id: mainItem

	property color underlineColor: DefaultStyle.main1_500_main
	property real radius: Utils.getSizeWithScreenRatio(16)
	// Follows the pointer over the default background only.
	readonly property bool hovered: background === defaultBackground && hoverArea.containsMouse
	// Focus tracking sees visual items only: on the popup object it stays false.
	readonly property bool keyboardFocus: FocusHelper.keyboardFocus

	padding: 0

	background: Item {
		id: defaultBackground

		// Two pixels taller than the card: only its bottom shows, as an underline.
		Rectangle {
			objectName: "underline"
			width: parent.width
			height: parent.height + Utils.getSizeWithScreenRatio(2)
			color: mainItem.underlineColor
			radius: mainItem.radius
		}
		Rectangle {
			id: card

			objectName: "card"
			anchors.fill: parent
			radius: mainItem.radius
			color: DefaultStyle.grey_0
			border.color: DefaultStyle.grey_0
			border.width: 1
		}
		ShadowEffect {
			anchors.fill: card
			source: card
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.1
		}
		MouseArea {
			id: hoverArea

			anchors.fill: parent
			hoverEnabled: true
			acceptedButtons: Qt.NoButton
		}
	}
}
