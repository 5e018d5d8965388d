import QtQuick
import Kestrova
import "../../fakes"

// The calls window on an established call with a party the user keeps no contact for: the header
// names it by the address reached with the name it gave beside it in quotes, and so does its tile
// (the address, the name under it).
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
			core.remoteAddress = "sip:alice@evil.example"
			core.remoteName = "alice@evil.example"
			core.remoteClaimedName = "Alice Smith"
			core.duration = 83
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
