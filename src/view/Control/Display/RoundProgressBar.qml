import QtQuick
import QtQuick.Shapes
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A small circular progress: a pale ring, a coloured arc growing clockwise from the top, and the
// value written in the middle.
ProgressBar {
	id: mainItem

	// The raw value, not a share of `to`.
	property string text: value + "%"

	implicitWidth: 35
	implicitHeight: 35
	to: 100
	value: 0

	background: Item {}

	contentItem: Item {
		Shape {
			id: shape
			objectName: "shape"

			readonly property real strokeWidth: Utils.getSizeWithScreenRatio(3)
			// Keeps the stroke's outer edge on the shape's border; the smaller side rules.
			readonly property real progressionRadius: Math.round(Math.min(width / 2, height / 2) - strokeWidth / 2)
			readonly property real centerX: Math.round(width / 2)
			readonly property real centerY: Math.round(height / 2)

			anchors.fill: parent
			anchors.margins: Utils.getSizeWithScreenRatio(2)
			layer.enabled: true
			layer.samples: 8
			layer.smooth: true
			vendorExtensionsEnabled: false

			component Arc: ShapePath {
				property alias sweepAngle: arc.sweepAngle
				fillColor: "transparent"
				strokeWidth: shape.strokeWidth
				capStyle: ShapePath.RoundCap
				PathAngleArc {
					id: arc
					centerX: shape.centerX
					centerY: shape.centerY
					radiusX: shape.progressionRadius
					radiusY: shape.progressionRadius
					startAngle: -90
				}
			}

			Arc {
				id: pathDial
				objectName: "pathDial"
				strokeColor: DefaultStyle.main1_100
				sweepAngle: 360
			}
			Arc {
				id: pathProgress
				objectName: "pathProgress"
				strokeColor: DefaultStyle.main1_500_main
				sweepAngle: 360 / mainItem.to * mainItem.value
			}
		}
		// Shrinks to stay inside the ring: "100%" is wider than the ring's hole at 35 × 35.
		Text {
			objectName: "label"
			anchors.centerIn: parent
			width: Math.max(1, 2 * shape.progressionRadius - shape.strokeWidth)
			fontSizeMode: Text.HorizontalFit
			minimumPixelSize: Utils.getSizeWithScreenRatio(5)
			elide: Text.ElideNone
			wrapMode: Text.NoWrap
			text: mainItem.text
			color: DefaultStyle.main1_500_main
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			font.pixelSize: Typography.p4.pixelSize
			font.weight: Typography.p2.weight
		}
	}
}
