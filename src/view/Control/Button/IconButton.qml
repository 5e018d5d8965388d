import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// An icon-only Button on a flat rounded background: hover and any focus show the hovered colour,
// only keyboard focus the border. No text, no shadow, no checked look.
Button {
	id: mainItem

	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	radius: Utils.getSizeWithScreenRatio(5)
	style: ButtonStyle.hoveredBackground

	background: Rectangle {
		objectName: "buttonBackground"
		radius: mainItem.radius
		color: mainItem.down ? mainItem.pressedColor
							 : mainItem.hovered || mainItem.hasNavigationFocus ? mainItem.hoveredColor : mainItem.color
		border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}
	contentItem: Item {
		EffectImage {
			anchors.centerIn: parent
			imageSource: mainItem.icon.source
			width: mainItem.icon.width
			height: mainItem.icon.height
			colorizationColor: mainItem.down ? mainItem.pressedImageColor
											 : mainItem.hovered ? mainItem.hoveredImageColor : mainItem.contentImageColor
		}
	}
}
