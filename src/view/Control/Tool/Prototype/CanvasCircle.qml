import QtQuick

// A filled disc, with a dashed outline that runs round it while animated.
Item {
	id: mainItem

	property real size: 150
	property color borderColor
	property color innerColor
	property bool animated: false
	property int offset: 0

	// On restarts the running outline; off stops it and paints the plain disc once.
	function requestPaint(animated) {
		mainItem.animated = animated
		if (animated) {
			animationTimer.restart()
		} else {
			animationTimer.stop()
			canvas.requestPaint()
		}
	}

	width: size
	height: size
	onBorderColorChanged: canvas.requestPaint()
	onOffsetChanged: canvas.requestPaint()

	Canvas {
		id: canvas
		objectName: "canvas"
		anchors.fill: parent
		antialiasing: true
		onPaint: {
			const context = getContext("2d")
			context.reset()
			context.clearRect(0, 0, width, height)
			context.beginPath()
			context.arc(width / 2, height / 2, mainItem.size / 2 - 1, 0, 2 * Math.PI)
			context.fillStyle = mainItem.innerColor
			context.fill()
			if (mainItem.animated) {
				context.lineWidth = 2
				context.setLineDash([3, 2])
				context.lineDashOffset = mainItem.offset
				context.strokeStyle = mainItem.borderColor
				context.stroke()
			}
		}
	}

	Timer {
		id: animationTimer
		objectName: "animationTimer"
		interval: 200
		repeat: true
		onTriggered: mainItem.offset = (mainItem.offset + 1) % 360
	}
}
