import QtQuick
import QtQuick.Window

// A mouse area over an item (drag.target) that lets the user drag it around inside a larger area,
// zoom it with the wheel (the item is resized, not scaled, so its content stays sharp) and undo
// the zoom, or ask for the item's home place, with a right click.
MouseArea {
	id: mainItem

	property var movableArea: mainItem.Window.window ? mainItem.Window.window.contentItem : null
	property real margin: 0
	readonly property bool dragging: drag.active

	property int xClicked: 0
	property int yClicked: 0
	property int heightOrigin
	property int widthOrigin
	property double startTime: 0
	property double mScale: 1.0
	property bool scaled: false
	// Milliseconds since the epoch; the zoom's acceleration follows the time between wheel events.
	property var clock: () => Date.now()

	signal requestResetPosition

	// Moves the target by (dx, dy), kept at least `margin` inside the movable area.
	function updatePosition(dx, dy) {
		const target = drag.target
		if (!target || !movableArea || !target.parent)
			return
		const topLeft = movableArea.mapToItem(target.parent, 0, 0)
		const bottomRight = movableArea.mapToItem(target.parent, movableArea.width, movableArea.height)
		target.x = Math.max(topLeft.x + margin, Math.min(bottomRight.x - target.width - margin, target.x + dx))
		target.y = Math.max(topLeft.y + margin, Math.min(bottomRight.y - target.height - margin, target.y + dy))
	}

	function updateScale() {
		const target = drag.target
		if (!target || !movableArea)
			return
		target.height = Math.max(0, Math.min(movableArea.height, heightOrigin * mScale))
		target.width = Math.max(0, Math.min(movableArea.width, widthOrigin * mScale))
		updatePosition(0, 0)
	}

	// One wheel step: in for a positive vertical angle, out otherwise; the closer the steps, the
	// larger (1 % apart by 400 ms or more, doubling or halving at 4 ms or less).
	function zoom(angleDeltaY) {
		if (!scaled) {
			scaled = true
			heightOrigin = drag.target ? drag.target.height : 0
			widthOrigin = drag.target ? drag.target.width : 0
		}
		const now = clock()
		let acceleration = 0.01
		if (startTime !== 0) {
			const delay = now - startTime
			acceleration = delay > 0 ? Math.max(0.01, Math.min(1, 4 / delay)) : 1
		}
		const direction = angleDeltaY > 0 ? 1 : -1
		mScale = Math.max(0.5, mScale * (1 + acceleration * direction))
		startTime = now
	}

	acceptedButtons: Qt.LeftButton | Qt.RightButton
	cursorShape: dragging ? Qt.DragMoveCursor : Qt.ArrowCursor
	preventStealing: true
	propagateComposedEvents: true
	hoverEnabled: true

	onMScaleChanged: updateScale()
	onDraggingChanged: {
		if (dragging) {
			xClicked = mouseX
			yClicked = mouseY
		}
	}
	onPositionChanged: mouse => {
		if (dragging)
			updatePosition(mouse.x - xClicked, mouse.y - yClicked)
		mouse.accepted = false
	}
	onWheel: wheel => zoom(wheel.angleDelta.y)
	onClicked: mouse => {
		if (mouse.button === Qt.RightButton) {
			if (scaled) {
				scaled = false
				mScale = 1.0
			} else {
				requestResetPosition()
			}
		}
		mouse.accepted = false
	}
}
