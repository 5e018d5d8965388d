import QtQuick
import Kestrova
import "../../fakes"

// The calls window on a call the user records: the red banner "You are recording the call"
// with its "Stop recording" button over the header, the name, duration and a medium signal.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		call.core.state = KestrovaEnums.CallState.StreamsRunning
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.OutgoingRinging
			core.dir = KestrovaEnums.CallDir.Incoming
			core.encryption = KestrovaEnums.MediaEncryption.Srtp
			core.isStarted = true
			core.duration = 3725
			core.quality = 3
			core.recording = true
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
