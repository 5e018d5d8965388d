import QtQuick
import Kestrova

// The layout panel of the calls window: the meeting layout in force, and the choice of another.
ChangeLayoutForm {
	// The calls window this panel belongs to.
	required property var window

	objectName: "changeLayoutPanel"
	call: window.call
	onChangeLayoutRequested: index => window.changeLayout(index)
	Keys.onEscapePressed: event => {
		window.rightPanel.visible = false
		event.accepted = true
	}

	Connections {
		target: window
		function onConferenceChanged() {
			if (window.conference)
				window.rightPanel.visible = false
		}
	}
}
