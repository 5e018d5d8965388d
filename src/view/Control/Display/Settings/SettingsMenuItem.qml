import QtQuick
import QtQuick.Shapes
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

		// A rectangle cannot round single corners before Qt 6.7: the bar is a path.
		Shape {
			id: background
			objectName: "background"
			property color color: mainItem.isSelected ? DefaultStyle.main2_200
													  : mouseArea.containsMouse ? DefaultStyle.main2_100 : "transparent"
			property real borderWidth: mainItem.keyboardOtherFocus ? Utils.getSizeWithScreenRatio(3) : 0
			// The stroke runs on the path's centre line: inset by half of it, the border lies
			// inside the bar as a rectangle's border would.
			readonly property real inset: borderWidth / 2
			readonly property real radius: Math.max(0, height / 2 - inset)

			anchors.fill: parent
			visible: mouseArea.containsMouse || mainItem.isSelected || mainItem.keyboardOtherFocus
			layer.enabled: true
			layer.samples: 4

			ShapePath {
				fillColor: background.color
				strokeColor: background.borderWidth > 0 ? DefaultStyle.main2_900 : "transparent"
				strokeWidth: background.borderWidth
				joinStyle: ShapePath.MiterJoin
				startX: background.width - background.inset
				startY: background.inset

				PathLine {
					x: background.inset + background.radius
					y: background.inset
				}
				PathArc {
					x: background.inset + background.radius
					y: background.height - background.inset
					radiusX: background.radius
					radiusY: background.radius
					direction: PathArc.Counterclockwise
				}
				PathLine {
					x: background.width - background.inset
					y: background.height - background.inset
				}
				PathLine {
					x: background.width - background.inset
					y: background.inset
				}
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
