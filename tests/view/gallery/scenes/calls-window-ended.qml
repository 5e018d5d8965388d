import QtQuick
import Kestrova
import "../../fakes"

// The calls window once the other side hung up the only call: "Your caller has ended the call"
// over the call, and the whole bar disabled until the window closes.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		call.core.state = KestrovaEnums.CallState.Connected
		call.core.isStarted = true
		call.core.state = KestrovaEnums.CallState.End
		// The shell is not there to close it.
		window.autoCloseWindow.stop()
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.OutgoingRinging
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
