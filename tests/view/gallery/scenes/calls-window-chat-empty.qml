import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The calls window with its conversation panel open on a connected call whose conversation has
// no message yet: the header row in the panel's title row, the hint where the first message goes,
// and the composer.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		window.chatObj = { value: TestProbe.chatWith("sip:gallery-empty-chat@example.org") }
		window.showPanel(window.panelComponents.chatPanel)
		const start = Date.now()
		return () => !!window.chat && Date.now() - start > 800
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
