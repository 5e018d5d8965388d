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
		// The label grows with the ring (its size at the default 35 × 35, larger in a larger ring)
		// and shrinks as far as its box must to lie inside the ring's hole, corners included.
		TextMetrics {
			id: labelMetrics
			font.family: label.font.family
			font.weight: label.font.weight
			font.pixelSize: 100
			text: mainItem.text
		}
		Text {
			id: label
			objectName: "label"

			readonly property real hole: Math.max(1, 2 * shape.progressionRadius - shape.strokeWidth)
			// The ring's side at the default size gives the style's size.
			readonly property real defaultSide: mainItem.implicitWidth - mainItem.leftPadding - mainItem.rightPadding - 2 * shape.anchors.margins
			readonly property real ringSize: Typography.p4.pixelSize * Math.min(shape.width, shape.height) / defaultSide
			// The text's own box (without the font's leading) with its diagonal a little inside the hole.
			readonly property real fitSize: 100 * 0.95 * hole / Math.max(1, Math.hypot(labelMetrics.tightBoundingRect.width, labelMetrics.tightBoundingRect.height))

			anchors.centerIn: parent
			width: hole
			elide: Text.ElideNone
			wrapMode: Text.NoWrap
			text: mainItem.text
			color: DefaultStyle.main1_500_main
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			font.pixelSize: Math.max(1, Math.floor(Math.min(ringSize, fitSize)))
			font.weight: Typography.p2.weight
		}
	}
}
