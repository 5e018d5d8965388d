import QtQuick
import Kestrova
import "../../fakes"

// The calls window with its conversation panel opened while the call rings: no conversation yet,
// and the notice that tells when it opens.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		window.showPanel(window.panelComponents.chatPanel)
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: core.state = KestrovaEnums.CallState.OutgoingRinging
	}

	CallsWindow {
		id: window

		x: 300
		width: 1200
		height: 760
		visible: true
		call: call
	}
}
