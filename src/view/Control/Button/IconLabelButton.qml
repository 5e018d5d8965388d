import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// A flat row Button: an icon, then a one-line plain label aligned to the start (right to left
// with inverseLayout). The entry of the popup menus; a shadow while hovered or focused.
Button {
	id: mainItem

	property bool inverseLayout: false

	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	textSize: Typography.p1.pixelSize
	textWeight: Typography.p1.weight
	radius: Utils.getSizeWithScreenRatio(5)
	spacing: Utils.getSizeWithScreenRatio(5)
	shadowEnabled: activeFocus || hovered
	style: ButtonStyle.hoveredBackground

	contentItem: RowLayout {
		spacing: mainItem.spacing
		layoutDirection: mainItem.inverseLayout ? Qt.RightToLeft : Qt.LeftToRight

		EffectImage {
			objectName: "icon"
			Layout.preferredWidth: mainItem.icon.width
			Layout.preferredHeight: mainItem.icon.height
			Layout.alignment: Qt.AlignVCenter
			imageSource: mainItem.icon.source
			colorizationColor: mainItem.down ? mainItem.pressedImageColor
											 : mainItem.hovered ? mainItem.hoveredImageColor : mainItem.contentImageColor
		}
		Text {
			objectName: "label"
			Layout.fillWidth: true
			Layout.alignment: Qt.AlignVCenter
			text: mainItem.text
			horizontalAlignment: Text.AlignLeft
			verticalAlignment: Text.AlignVCenter
			wrapMode: Text.WrapAnywhere
			maximumLineCount: 1
			color: mainItem.down ? mainItem.pressedTextColor : mainItem.hovered ? mainItem.hoveredTextColor : mainItem.textColor
			font.family: DefaultStyle.defaultFont
			font.pixelSize: mainItem.textSize
			font.weight: mainItem.boldOnHover ? Font.Bold : mainItem.textWeight
			font.capitalization: mainItem.capitalization
			font.underline: mainItem.underline
		}
		Item {
			Layout.fillWidth: true
		}
	}
}
