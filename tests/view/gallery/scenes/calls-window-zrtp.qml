import QtQuick
import Kestrova
import "../../fakes"

// The calls window on a ZRTP call whose code is still to be compared: "Validation required" in
// the header's security row and the code-comparison dialog open over the call.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		call.core.state = KestrovaEnums.CallState.Connected
		const start = Date.now()
		return () => Date.now() - start > 800 && window.zrtpValidation.opened
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.OutgoingRinging
			core.dir = KestrovaEnums.CallDir.Outgoing
			core.encryption = KestrovaEnums.MediaEncryption.Zrtp
			core.isStarted = true
			core.duration = 42
			core.quality = 4
			core.localToken = "4F2A"
			core.remoteTokens = ["A1B2", "7C9D", "E3F4", "5G6H"]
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
