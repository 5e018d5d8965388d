import QtQuick
import Kestrova
import "../../fakes"

// The calls window on an established call with the call list in the side panel: the control
// group on the left, pause, transfer, new call and the checked call list in the middle, end on
// the right; the panel's title "Call list" with its close button.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		call.core.state = KestrovaEnums.CallState.Connected
		const button = test.findChild(window.contentItem, "callListButton")
		button.toggle()
		button.toggled()
		const start = Date.now()
		// Once the bar and the call layout are laid out again.
		return () => Date.now() - start > 800 && window.rightPanel.contentLoader.item !== null
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.OutgoingRinging
			core.cameraEnabled = true
		}
	}

	CallsWindow {
		id: window

		x: 300
		width: 1020
		height: 700
		visible: true
		call: call
	}
}
