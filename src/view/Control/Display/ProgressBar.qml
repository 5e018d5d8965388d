import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The linear progress bar: a rounded track, a rounded filled bar and a percentage that sits in
// the bar when it fits there and in the middle of the track otherwise. Base of the round and the
// media progress bars, which replace what it draws but keep its properties.
Control.ProgressBar {
	id: mainItem

	property color backgroundColor: DefaultStyle.main2_100
	property color innerColor: DefaultStyle.info_500_main
	property color innerTextColor: centeredText ? DefaultStyle.info_500_main : DefaultStyle.grey_0
	property bool innerTextVisible: true
	// The value read as a fraction whatever the range, halves rounded up.
	property string innerText: Math.round(value * 100) + "%"
	// Over the whole width, padding included.
	property real barWidth: visualPosition * width
	// The label does not fit inside the bar (an equal width does not fit either).
	property bool centeredText: labelMetrics.width >= barWidth

	padding: Utils.getSizeWithScreenRatio(3)

	TextMetrics {
		id: labelMetrics
		text: mainItem.innerText
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		font.weight: Utils.getSizeWithScreenRatio(700)
	}

	background: Rectangle {
		color: mainItem.backgroundColor
		radius: Utils.getSizeWithScreenRatio(50)
	}

	contentItem: Item {
		Rectangle {
			id: bar
			objectName: "bar"
			// The bar's width counts the padding: drawn inside the content, it stops at its end.
			width: Math.min(mainItem.barWidth, parent.width)
			height: parent.height
			color: mainItem.innerColor
			radius: Utils.getSizeWithScreenRatio(50)
		}
		Text {
			objectName: "innerText"
			anchors.fill: mainItem.centeredText ? parent : bar
			visible: mainItem.innerTextVisible
			text: mainItem.innerText
			color: mainItem.innerTextColor
			maximumLineCount: 1
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			font.pixelSize: Utils.getSizeWithScreenRatio(10)
			font.weight: Utils.getSizeWithScreenRatio(700)
		}
	}
}
