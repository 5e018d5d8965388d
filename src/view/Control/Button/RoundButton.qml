import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A round Button, sized by its width: as high as wide, its radius past half its side.
Button {
	textSize: Typography.p1s.pixelSize
	textWeight: Typography.p1s.weight
	padding: Utils.getSizeWithScreenRatio(16)
	// The Basic button adds 2 to its sides' padding.
	horizontalPadding: padding
	height: width
	radius: 2 * width
}
