import QtQuick
import Kestrova
import "../../fakes"

// The more-options menu of an established one-to-one call, open above the bar: layout hidden,
// full screen, dialer, record call, the speaker and the settings.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		call.core.state = KestrovaEnums.CallState.Connected
		const more = test.findChild(window.contentItem, "moreOptionsButton")
		more.open()
		const start = Date.now()
		return () => Date.now() - start > 800 && more.popup.opened
	}

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.OutgoingRinging
			core.recordable = true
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
