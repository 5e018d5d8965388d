import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Text tabs on a thin grey base line, the current one underlined in the theme colour. One tab
// per entry of `model`; callers follow `currentIndex`. Tabs keep their own width and the row
// scrolls inside the bar when they do not fit.
Control.TabBar {
	id: mainItem

	property var model
	property real pixelSize: Typography.h3.pixelSize
	property real textWeight: Typography.h3.weight
	property int capitalization: Font.Capitalize

	wheelEnabled: true

	background: Item {
		anchors.fill: parent

		Rectangle {
			objectName: "baseLine"
			anchors.bottom: parent.bottom
			width: parent.width
			height: Utils.getSizeWithScreenRatio(4)
			color: DefaultStyle.grey_200
		}
	}

	Repeater {
		model: mainItem.model

		Control.TabButton {
			id: tabButton

			required property string modelData
			required property int index
			readonly property bool isCurrent: mainItem.currentIndex === index
			readonly property bool keyboardFocus: FocusHelper.keyboardFocus

			width: implicitWidth
			hoverEnabled: true
			activeFocusOnTab: true
			Accessible.name: modelData

			background: Item {
				anchors.fill: parent

				Rectangle {
					id: underline

					objectName: "underline"
					anchors.bottom: parent.bottom
					width: parent.width
					height: Utils.getSizeWithScreenRatio(5)
					visible: tabButton.isCurrent || tabButton.hovered
					color: tabButton.isCurrent ? DefaultStyle.main1_500_main : DefaultStyle.main2_400
				}
				ShadowEffect {
					objectName: "underlineShadow"
					anchors.fill: underline
					source: underline
					visible: underline.visible && (tabButton.hovered || (tabButton.isCurrent && tabButton.activeFocus))
					shadowColor: DefaultStyle.grey_1000
					shadowBlur: 0.1
					shadowOpacity: 0.5
				}
				Rectangle {
					objectName: "focusRing"
					anchors.fill: parent
					visible: tabButton.keyboardFocus
					color: "transparent"
					border.color: "black"
					border.width: 3
				}
			}

			contentItem: Text {
				id: label

				objectName: "label"
				text: tabButton.modelData
				textFormat: Text.RichText
				maximumLineCount: 1
				elide: Text.ElideRight
				bottomPadding: Utils.getSizeWithScreenRatio(5)
				font.pixelSize: mainItem.pixelSize
				font.weight: mainItem.textWeight
				font.capitalization: mainItem.capitalization
				color: tabButton.isCurrent ? DefaultStyle.main2_600 : DefaultStyle.main2_400
			}

			ToolTip {
				objectName: "toolTip"
				delay: 1000
				text: label.text
				visible: tabButton.hovered && label.truncated
			}

			MouseArea {
				anchors.fill: parent
				acceptedButtons: Qt.NoButton
				cursorShape: tabButton.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
			}
		}
	}
}
