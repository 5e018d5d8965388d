import QtQuick
import QtQuick.Controls.Basic as Control

// A black area whose stack swaps its item every second, between `component1` and `component2`.
Rectangle {
	id: mainItem

	property Component component1: Rectangle {
		width: 100
		height: 100
		color: "red"
	}
	property Component component2: Rectangle {
		width: 100
		height: 100
		color: "green"
	}
	property bool step: false

	color: "black"
	onStepChanged: stack.replace(step ? component1 : component2)

	Control.StackView {
		id: stack
		objectName: "stack"
		anchors.fill: parent
		initialItem: Rectangle {
			width: 100
			height: 100
			color: "orange"
		}
	}

	Timer {
		objectName: "stepTimer"
		interval: 1000
		running: true
		repeat: true
		onTriggered: mainItem.step = !mainItem.step
	}
}
