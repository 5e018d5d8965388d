import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Frame of a page in the right-hand side of a tab page: a white header band casting a soft
// shadow over a coloured body.
ColumnLayout {
	id: mainItem

	property color panelColor: DefaultStyle.grey_100
	property alias headerContentItem: header.contentItem
	property alias content: body.contentItem
	property alias header: header
	property int contentTopPadding: 0

	spacing: 0

	Control.Control {
		id: header
		objectName: "rightPanelHeader"

		Layout.fillWidth: true
		// Above the body, so that its shadow falls on it.
		z: body.z + 1
		topPadding: Utils.getSizeWithScreenRatio(30)
		bottomPadding: Utils.getSizeWithScreenRatio(24)
		leftPadding: Utils.getSizeWithScreenRatio(32)
		rightPadding: Utils.getSizeWithScreenRatio(32)
		// An absent content item still leaves the paddings.
		Layout.preferredHeight: (contentItem ? contentItem.implicitHeight : 0) + topPadding + bottomPadding

		background: Item {
			Rectangle {
				id: headerBackground
				objectName: "rightPanelHeaderBackground"
				anchors.fill: parent
				color: DefaultStyle.grey_0
			}
			ShadowEffect {
				anchors.fill: headerBackground
				source: headerBackground
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 1
				shadowOpacity: 0.05
				shadowVerticalOffset: Utils.getSizeWithScreenRatio(10)
			}
		}
	}
	Control.Control {
		id: body
		objectName: "rightPanelBody"

		Layout.fillWidth: true
		Layout.fillHeight: true
		topPadding: mainItem.contentTopPadding
		bottomPadding: 0
		leftPadding: 0
		rightPadding: 0
		// Takes the focus from a field when an empty part of the body is clicked.
		focusPolicy: Qt.ClickFocus

		background: Rectangle {
			objectName: "rightPanelBodyBackground"
			color: mainItem.panelColor

			MouseArea {
				anchors.fill: parent
				onPressed: mouse => {
					body.forceActiveFocus(Qt.MouseFocusReason);
					mouse.accepted = false;
				}
			}
		}
	}
}
