import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A rounded rectangle whose thin border has a gradient of its own: the band of the outer
// rectangle that the inner one leaves uncovered.
Item {
	id: mainItem

	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property alias borderGradient: border.gradient
	// When set, replaces `color`.
	property alias gradient: fill.gradient
	property alias color: fill.color
	// Of both rectangles: the inner corners are not reduced by the border.
	property real radius: 0

	Rectangle {
		id: border
		anchors.fill: parent
		radius: mainItem.radius
		gradient: Gradient {
			orientation: Gradient.Horizontal
			GradientStop { position: 0.0; color: DefaultStyle.grey_0 }
			GradientStop { position: 1.0; color: DefaultStyle.grey_100 }
		}

		Rectangle {
			id: fill
			anchors.fill: parent
			anchors.margins: mainItem.borderWidth
			radius: mainItem.radius
		}
	}
}
