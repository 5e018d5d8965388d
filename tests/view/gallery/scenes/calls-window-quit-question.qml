import QtQuick
import Kestrova
import "../../fakes"

// The calls window asked whether to end the calls before the program quits: "End all current
// calls ?", "Orvelle is about to quit. This will end all current calls.", Confirm and Cancel.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		call.core.state = KestrovaEnums.CallState.Connected
		window.askToEndCalls(null)
		const start = Date.now()
		return () => Date.now() - start > 800 && window.terminateAllCallsDialog.opened
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.OutgoingRinging
			core.dir = KestrovaEnums.CallDir.Outgoing
			core.isStarted = true
			core.duration = 42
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
