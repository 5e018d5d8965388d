import QtQuick
import QtTest
import Kestrova

TestCase {
	id: testCase
	name: "MovableMouseArea"
	when: windowShown
	visible: true
	width: 900
	height: 700

	// An 800×600 area with a 300×180 target in it; the area's clock is the scene's `now`.
	Component {
		id: sceneComponent
		Item {
			id: scene
			property alias area: area
			property alias target: target
			property alias mouseArea: mouseArea
			property double now: 1000000
			width: 900
			height: 700
			Item {
				id: area
				x: 50
				y: 50
				width: 800
				height: 600
				Rectangle {
					id: target
					x: 400
					y: 300
					width: 300
					height: 180
					color: "blue"
					MovableMouseArea {
						id: mouseArea
						anchors.fill: parent
						movableArea: area
						margin: 10
						drag.target: target
						clock: () => scene.now
					}
				}
			}
		}
	}
	SignalSpy {
		id: resetSpy
		signalName: "requestResetPosition"
	}

	function makeScene() {
		const scene = createTemporaryObject(sceneComponent, testCase)
		resetSpy.target = scene.mouseArea
		resetSpy.clear()
		return scene
	}

	// A wheel notch `delay` ms after the previous one (up: in, down: out).
	function notch(scene, delay, yDelta, xDelta) {
		scene.now += delay
		mouseWheel(scene.mouseArea, 20, 20, xDelta || 0, yDelta)
	}

	function test_acceleration_data() {
		return [
			{ tag: "4 ms apart, out: straight to the floor", delay: 4, delta: -120, scale: 0.5 },
			{ tag: "4 ms apart, in: doubles", delay: 4, delta: 120, scale: 1.01 * 2 },
			{ tag: "8 ms apart: half a step", delay: 8, delta: 120, scale: 1.01 * 1.5 },
			{ tag: "40 ms apart: 10 %", delay: 40, delta: 120, scale: 1.01 * 1.1 },
			{ tag: "40 ms apart, out: 10 %", delay: 40, delta: -120, scale: 1.01 * 0.9 },
			{ tag: "400 ms apart: 1 %", delay: 400, delta: 120, scale: 1.01 * 1.01 },
			{ tag: "same millisecond: a full step", delay: 0, delta: 120, scale: 1.01 * 2 },
			{ tag: "horizontal only: out", delay: 40, delta: 0, xDelta: 120, scale: 1.01 * 0.9 }
		]
	}

	// The first notch ever makes a 1 % step; the next one's step follows the delay.
	function test_acceleration(data) {
		const scene = makeScene()
		notch(scene, 0, 120)
		verify(scene.mouseArea.scaled)
		fuzzyCompare(scene.mouseArea.mScale, 1.01, 1e-9)
		fuzzyCompare(scene.target.width, 303, 1e-6)
		notch(scene, data.delay, data.delta, data.xDelta)
		fuzzyCompare(scene.mouseArea.mScale, data.scale, 1e-9)
		fuzzyCompare(scene.target.width, 300 * data.scale, 1e-6)
		fuzzyCompare(scene.target.height, 180 * data.scale, 1e-6)
	}

	// The size stops at the area's, each side on its own, while the factor keeps growing; zooming
	// out shrinks it only once the factor is back under the limit.
	function test_growthStopsAtTheArea() {
		const scene = makeScene()
		notch(scene, 0, 120)
		for (let i = 0; i < 3; ++i)
			notch(scene, 4, 120)
		const factor = scene.mouseArea.mScale
		verify(factor > 4, factor)
		compare(scene.target.width, 800)
		compare(scene.target.height, 600)
		notch(scene, 4, 120)
		verify(scene.mouseArea.mScale > factor)
		compare(scene.target.width, 800)
		// A 1 % step back still leaves the factor far above both limits.
		notch(scene, 400, -120)
		compare(scene.target.width, 800)
		compare(scene.target.height, 600)
	}

	// The first right click undoes the zoom, the second asks for the home place.
	function test_rightClick() {
		const scene = makeScene()
		mouseClick(scene.mouseArea, 20, 20, Qt.RightButton)
		compare(resetSpy.count, 1)
		compare(scene.target.width, 300)
		notch(scene, 0, 120)
		notch(scene, 40, 120)
		verify(scene.target.width > 300)
		mouseClick(scene.mouseArea, 20, 20, Qt.RightButton)
		compare(resetSpy.count, 1)
		verify(!scene.mouseArea.scaled)
		compare(scene.mouseArea.mScale, 1.0)
		compare(scene.target.width, 300)
		compare(scene.target.height, 180)
		mouseClick(scene.mouseArea, 20, 20, Qt.RightButton)
		compare(resetSpy.count, 2)
		// A left click asks for nothing.
		mouseClick(scene.mouseArea, 20, 20, Qt.LeftButton)
		compare(resetSpy.count, 2)
	}

	// Dragged from (pressX, pressY) of the window by steps to (toX, toY).
	function drag(scene, toX, toY) {
		const start = scene.mouseArea.mapToItem(testCase, 150, 90)
		mousePress(testCase, start.x, start.y)
		const steps = 10
		for (let i = 1; i <= steps; ++i)
			mouseMove(testCase, start.x + (toX - start.x) * i / steps, start.y + (toY - start.y) * i / steps)
		mouseRelease(testCase, toX, toY)
	}

	function test_dragStopsInsideTheArea_data() {
		return [
			{ tag: "far right and down", to: [2000, 2000], place: [800 - 300 - 10, 600 - 180 - 10] },
			{ tag: "far left and up", to: [-500, -500], place: [10, 10] }
		]
	}

	function test_dragStopsInsideTheArea(data) {
		const scene = makeScene()
		drag(scene, data.to[0], data.to[1])
		verify(!scene.mouseArea.dragging)
		fuzzyCompare(scene.target.x, data.place[0], 1.5)
		fuzzyCompare(scene.target.y, data.place[1], 1.5)
	}

	// Regression: every unconstrained step used to move the target `margin` up and to the left,
	// so each wheel notch after a drag walked it 10 px away.
	function test_wheelAfterDragLeavesThePlace() {
		const scene = makeScene()
		drag(scene, 350, 250)
		const place = [scene.target.x, scene.target.y]
		// Moved with the pointer (the standard drag starts once the pointer has gone some way).
		verify(place[0] < 400 && place[0] > 10 && place[1] < 300 && place[1] > 10, place)
		for (let i = 0; i < 10; ++i)
			notch(scene, 400, -120)
		verify(scene.target.width < 300)
		compare([scene.target.x, scene.target.y], place)
		scene.mouseArea.updatePosition(0, 0)
		compare([scene.target.x, scene.target.y], place)
		scene.mouseArea.updatePosition(5, -7)
		compare([scene.target.x, scene.target.y], [place[0] + 5, place[1] - 7])
	}
}
