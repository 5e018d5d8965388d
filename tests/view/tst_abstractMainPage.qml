import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "AbstractMainPage"
	when: windowShown
	visible: true
	width: 1400
	height: 800

	Component {
		id: pageComponent
		AbstractMainPage {
			width: 1300
			height: 700
			emptyListText: "No call yet"
			noItemButtonText: "Start a call"
			leftPanelContent: Rectangle {
				objectName: "list"
				implicitHeight: 100
				implicitWidth: 100
			}
		}
	}
	Component {
		id: detail
		Rectangle {
			color: "red"
		}
	}
	SignalSpy {
		id: pressedSpy
		signalName: "noItemButtonPressed"
	}

	function test_placeholderHidesTheStackAndKeepsItsItems() {
		const page = createTemporaryObject(pageComponent, testCase)
		waitForRendering(page, TestProbe.waitLimit(5000))
		const placeholder = findChild(page, "defaultItem")
		const stack = page.rightPanelStackView
		stack.push(detail)
		compare(stack.depth, 1)
		verify(placeholder.visible)
		verify(!stack.visible)
		const item = stack.currentItem
		page.showDefaultItem = false
		verify(stack.visible)
		verify(!placeholder.visible)
		compare(stack.currentItem, item)
		page.showDefaultItem = true
		verify(!stack.visible)
		compare(stack.depth, 1)
		page.showDefaultItem = false
		compare(stack.currentItem, item)
		compare(findChild(page, "emptyListText").text, "No call yet")
	}

	function test_buttonEmitsOnPress() {
		const page = createTemporaryObject(pageComponent, testCase)
		waitForRendering(page, TestProbe.waitLimit(5000))
		pressedSpy.target = page
		pressedSpy.clear()
		const button = findChild(page, "noItemButton")
		compare(button.text, "Start a call")
		mousePress(button)
		compare(pressedSpy.count, 1)
		mouseRelease(button)
		compare(pressedSpy.count, 1)
	}

	function test_leftPanelStaysWithinBounds_data() {
		return [
			{ tag: "narrow", dx: -600, width: Utils.getSizeWithScreenRatio(200) },
			{ tag: "wide", dx: 600, width: Utils.getSizeWithScreenRatio(500) }
		]
	}
	function test_leftPanelStaysWithinBounds(data) {
		const page = createTemporaryObject(pageComponent, testCase)
		waitForRendering(page, TestProbe.waitLimit(5000))
		const left = findChild(page, "leftPanel")
		const right = findChild(page, "rightPanel")
		const split = findChild(page, "mainPageSplitView")
		compare(left.width, Utils.getSizeWithScreenRatio(404))
		const handle = findChild(page, "mainPageSplitHandle")
		verify(handle)
		const x = left.width + handle.width / 2
		const y = split.height / 2
		mousePress(split, x, y)
		mouseMove(split, x + data.dx / 2, y)
		mouseMove(split, x + data.dx, y)
		mouseRelease(split, x + data.dx, y)
		tryCompare(left, "width", data.width, TestProbe.waitLimit(5000))
		compare(right.x + right.width, split.width)
		// The handle's colour while hovered.
		mouseMove(handle, handle.width / 2, handle.height / 2)
		tryCompare(handle, "color", Qt.color(DefaultStyle.main2_200), TestProbe.waitLimit(5000))
	}

	function test_leftPanelContent() {
		const page = createTemporaryObject(pageComponent, testCase)
		const list = findChild(page, "list")
		verify(list)
		compare(list.parent, findChild(page, "leftPanel"))
	}
}
