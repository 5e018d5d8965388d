import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The compact radio button: a ring in the user's colour, a dot inside while checked, a soft shadow
// behind the ring while hovered or focused. Users give the label as `contentItem`.
Control.RadioButton {
	id: mainItem

	// Kept for the pages that set them; not drawn here.
	property string title
	property string contentText
	property string imgUrl
	// Not read: whether a click checks the button is the base control's `checkable`.
	property bool checkOnClick: true
	property color color
	property real indicatorSize: Utils.getSizeWithScreenRatio(16)
	property bool shadowEnabled: activeFocus || hovered

	// Whatever the platform's default: the shadow follows the pointer.
	hoverEnabled: true

	indicator: Item {
		x: 0
		y: (mainItem.height - height) / 2
		implicitWidth: mainItem.indicatorSize
		implicitHeight: mainItem.indicatorSize

		Rectangle {
			id: ring
			objectName: "ring"
			width: mainItem.indicatorSize
			height: mainItem.indicatorSize
			radius: width / 2
			color: "transparent"
			border.color: mainItem.color
			border.width: Utils.getSizeWithScreenRatio(2)

			Rectangle {
				objectName: "dot"
				visible: mainItem.checked
				width: parent.width / 2
				height: parent.height / 2
				x: parent.width / 4
				y: parent.height / 4
				radius: width / 2
				color: mainItem.color
			}
		}
		ShadowEffect {
			objectName: "ringShadow"
			anchors.fill: ring
			source: ring
			z: -1
			enabled: mainItem.shadowEnabled
			visible: mainItem.shadowEnabled
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
		}
	}

	// Only the cursor: presses and clicks reach the base control.
	MouseArea {
		anchors.fill: parent
		hoverEnabled: true
		acceptedButtons: Qt.NoButton
		cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
	}
}
