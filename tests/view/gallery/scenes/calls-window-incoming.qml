import QtQuick
import Kestrova
import "../../fakes"

// The calls window on a call ringing in: accept and end on the left, the camera (off, disabled),
// the microphone and the conversation on the right; no pause, transfer or more options yet.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.IncomingReceived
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
