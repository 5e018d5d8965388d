import QtQuick
import Kestrova
import "../../fakes"

// The ephemeral-messages page of a conversation whose lifetime was set elsewhere to three days:
// the five choices and a sixth, greyed and checked, "Custom: 3 days".
Rectangle {
	width: 420
	height: 700
	color: DefaultStyle.grey_0

	FakeChat {
		id: chat
	}
	// The page reads the lifetime when it is made: it is made once the conversation has one.
	Component.onCompleted: {
		chat.core.ephemeralLifetime = 259200
		page.active = true
	}
	Loader {
		id: page
		x: 0
		y: 39
		width: 405
		height: 650
		active: false
		sourceComponent: EphemeralSettings {
			chatGui: chat
		}
	}
}
