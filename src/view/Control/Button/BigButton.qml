import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A Button with the label font, paddings and icon size of its size class.
Button {
	textSize: Typography.b1.pixelSize
	textWeight: Typography.b1.weight
	leftPadding: Utils.getSizeWithScreenRatio(20)
	rightPadding: Utils.getSizeWithScreenRatio(20)
	topPadding: Utils.getSizeWithScreenRatio(11)
	bottomPadding: Utils.getSizeWithScreenRatio(11)
	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
}
