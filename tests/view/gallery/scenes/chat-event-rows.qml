import QtQuick
import QtQuick.Layouts
import Kestrova
import "../../fakes"

// The conversation's event rows (no conversation page shows them yet): a participant who joined
// between two hairlines, a security warning in red, and the outlined ephemeral-messages box.
Rectangle {
	width: 600
	height: 240
	color: DefaultStyle.grey_0

	FakeEventLog {
		id: joined
		Component.onCompleted: {
			core.eventDetails = "X has joined"
			core.timestamp = new Date(2026, 11, 14, 10, 42, 5)
		}
	}
	FakeEventLog {
		id: warning
		Component.onCompleted: {
			core.eventDetails = "Security level degraded by Mallory's phone"
			core.important = true
			core.timestamp = new Date(2026, 0, 3, 18, 30, 0)
		}
	}
	FakeEventLog {
		id: ephemeral
		Component.onCompleted: {
			core.eventDetails = "Ephemeral messages enabled\nExpiration : 1 day"
		}
	}

	ColumnLayout {
		x: 20
		y: 20
		width: 560
		spacing: 20
		Event { Layout.fillWidth: true; eventLogGui: joined }
		Event { Layout.fillWidth: true; eventLogGui: warning }
		Item {
			Layout.fillWidth: true
			Layout.preferredHeight: 70
			EphemeralEvent { eventLogGui: ephemeral }
		}
	}
}
