import QtQuick
import Kestrova
import "../../fakes"

// The calls window with its dialer open on a connected call: the display reads the tones sent
// since the dialer opened ("12#") above the keypad, which has no call or erase row.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		window.showPanel(window.panelComponents.dialerPanel)
		const pad = test.findChild(window.rightPanel, "dialerPad")
		for (const key of ["1", "2", "#"])
			test.findChild(pad, "key_" + key).clicked()
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.StreamsRunning
			core.isStarted = true
			core.duration = 65
			core.quality = 4
		}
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
