import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The troubleshooting page pushed onto a stack view: its title, and a back button while the stack
// holds more pages than this one. (A frame only: the versions, the log switches and the deletion of
// the logs come with the settings pages.)
Item {
	id: mainItem

	property string titleText
	// The StackView holding this page.
	property var container

	width: container ? container.width : implicitWidth
	height: container ? container.height : implicitHeight

	RowLayout {
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.top: parent.top
		anchors.margins: Utils.getSizeWithScreenRatio(24)
		spacing: Utils.getSizeWithScreenRatio(8)

		RoundButton {
			objectName: "backButton"
			visible: !!mainItem.container && mainItem.container.depth > 1
			icon.source: AppIcons.leftArrow
			style: ButtonStyle.noBackground
			onClicked: mainItem.container.pop()
		}
		Text {
			objectName: "title"
			Layout.fillWidth: true
			text: mainItem.titleText
			color: DefaultStyle.main2_700
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
		}
	}
}
