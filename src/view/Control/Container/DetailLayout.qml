import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// A titled card that folds away: a title with an optional action icon and an expand button over
// a white pane holding `content`. New cards are expanded.
ColumnLayout {
	id: mainItem

	property string label: ""
	// Any icon address; only an undefined one hides the title's icon button ("" shows it empty).
	property var icon
	property alias content: contentControl.contentItem
	property alias expandButton: expandButton
	property alias contentControl: contentControl

	signal titleIconClicked

	spacing: Utils.getSizeWithScreenRatio(15)

	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(10)

		Text {
			objectName: "title"
			text: mainItem.label
			color: DefaultStyle.main1_500_main
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
		}
		RoundButton {
			id: titleIconButton
			objectName: "titleIconButton"
			visible: mainItem.icon !== undefined
			icon.source: mainItem.icon !== undefined ? mainItem.icon : ""
			style: ButtonStyle.noBackgroundOrange
			onClicked: mainItem.titleIconClicked()
		}
		Item {
			Layout.fillWidth: true
		}
		RoundButton {
			id: expandButton
			objectName: "expandButton"
			style: ButtonStyle.noBackground
			checkable: true
			checked: true
			icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
			Keys.onDownPressed: event => {
				contentControl.forceActiveFocus(Qt.TabFocusReason)
				event.accepted = true
			}
		}
	}
	RoundedPane {
		id: contentControl
		objectName: "contentControl"
		Layout.fillWidth: true
		visible: expandButton.checked
		leftPadding: Utils.getSizeWithScreenRatio(20)
		rightPadding: Utils.getSizeWithScreenRatio(20)
		topPadding: Utils.getSizeWithScreenRatio(17)
		bottomPadding: Utils.getSizeWithScreenRatio(17)
	}
}
