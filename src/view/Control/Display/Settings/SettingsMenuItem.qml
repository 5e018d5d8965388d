import QtQuick
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One entry of the settings menu: a full-width row with a page title, a bar rounded at its left
// end for the hovered, selected or focused entry, and selection by click, Space or Return.
Item {
	id: mainItem

	property string titleText
	property bool isSelected: false
	property bool keyboardOtherFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus

	signal selected

	height: visible ? Utils.getSizeWithScreenRatio(50) : 0
	anchors.left: parent ? parent.left : undefined
	anchors.right: parent ? parent.right : undefined
	//: "%1 settings"
	Accessible.name: qsTr("setting_tab_accessible_name").replace("%1", titleText)
	Accessible.role: Accessible.ListItem

	// The key goes on to the enclosing items as well.
	Keys.onPressed: event => {
		if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
			mainItem.selected()
		event.accepted = false
	}

	MouseArea {
		id: mouseArea
		anchors.fill: parent
		hoverEnabled: true
		onClicked: mainItem.selected()

		// A rectangle rounds all four corners before Qt 6.7: the bar's rectangle reaches past the
		// right edge by its radius and the clip cuts that end square. Not a path: a path needs a
		// multisampled layer for smooth edges, and its first drawing compiled a set of shaders
		// of its own, which held up the first show of the settings tab.
		Item {
			id: background
			objectName: "background"
			property color color: mainItem.isSelected ? DefaultStyle.main2_200
													  : mouseArea.containsMouse ? DefaultStyle.main2_100 : "transparent"
			property real borderWidth: mainItem.keyboardOtherFocus ? Utils.getSizeWithScreenRatio(3) : 0
			readonly property real radius: height / 2

			anchors.fill: parent
			visible: mouseArea.containsMouse || mainItem.isSelected || mainItem.keyboardOtherFocus
			clip: true

			Rectangle {
				objectName: "bar"
				width: parent.width + background.radius
				height: parent.height
				radius: background.radius
				color: background.color
				border.color: DefaultStyle.main2_900
				border.width: background.borderWidth
			}
			// The border's right side, cut off with the rectangle's end.
			Rectangle {
				objectName: "barEnd"
				anchors.right: parent.right
				width: background.borderWidth
				height: parent.height
				visible: width > 0
				color: DefaultStyle.main2_900
			}
		}
	}

	Text {
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.leftMargin: 25
		anchors.rightMargin: 25
		anchors.verticalCenter: parent.verticalCenter
		text: mainItem.titleText
		font: Typography.h4
	}
}
