import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A Button with the label font, paddings and icon size of its size class.
Button {
	textSize: Typography.b2.pixelSize
	textWeight: Typography.b2.weight
	leftPadding: Utils.getSizeWithScreenRatio(16)
	rightPadding: Utils.getSizeWithScreenRatio(16)
	topPadding: Utils.getSizeWithScreenRatio(10)
	bottomPadding: Utils.getSizeWithScreenRatio(10)
	icon.width: Utils.getSizeWithScreenRatio(16)
	icon.height: Utils.getSizeWithScreenRatio(16)
}
