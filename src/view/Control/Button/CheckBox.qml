import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The check box: a small square whose border thickens on hover and focus (its own colour when the
// focus came from the keyboard), filled with a white check when checked. Everything else is the
// base control's.
Control.CheckBox {
	id: mainItem

	property bool keyboardFocus: FocusHelper.keyboardFocus

	hoverEnabled: enabled

	indicator: Item {
		implicitWidth: Utils.getSizeWithScreenRatio(20)
		implicitHeight: Utils.getSizeWithScreenRatio(20)
		x: (mainItem.width - width) / 2
		y: (mainItem.height - height) / 2

		Rectangle {
			objectName: "box"
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(3)
			border.color: mainItem.keyboardFocus ? DefaultStyle.main2_900
												 : mainItem.hovered || mainItem.activeFocus ? DefaultStyle.main1_700
																							: DefaultStyle.main1_500_main
			border.width: mainItem.hovered || mainItem.activeFocus || mainItem.keyboardFocus ? Utils.getSizeWithScreenRatio(3)
																							 : Utils.getSizeWithScreenRatio(2)
			color: mainItem.checked ? DefaultStyle.main1_500_main : "transparent"

			EffectImage {
				objectName: "checkMark"
				anchors.fill: parent
				visible: mainItem.checked
				imageSource: AppIcons.check
				colorizationColor: DefaultStyle.grey_0
			}
		}
	}

	// Only the cursor: presses and clicks reach the check box.
	MouseArea {
		anchors.fill: parent
		hoverEnabled: true
		acceptedButtons: Qt.NoButton
		cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
	}
}
