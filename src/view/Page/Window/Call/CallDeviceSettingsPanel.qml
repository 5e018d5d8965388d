import QtQuick
import Kestrova

// The settings panel of the calls window: the audio and video devices of the call (or, from the
// waiting room, of the meeting about to be joined).
MultimediaSettings {
	// The calls window this panel belongs to.
	required property var window

	objectName: "settingsPanel"
	height: childrenRect.height
	call: window.call
	Keys.onEscapePressed: event => {
		window.rightPanel.visible = false
		event.accepted = true
	}
}
