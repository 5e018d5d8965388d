import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The screen-sharing panel of the calls window: a screen or a window to share in the meeting.
Control.Control {
	// The calls window this panel belongs to.
	required property var window

	objectName: "screencastPanel"
	Keys.onEscapePressed: event => {
		window.rightPanel.visible = false
		event.accepted = true
	}
	contentItem: ScreencastSettings {
		objectName: "screencastSettings"
		anchors.topMargin: Utils.getSizeWithScreenRatio(16)
		call: window.call
		// Sharing that starts from this panel closes it; one opened while sharing stays.
		onIsLocalScreenSharingChanged: {
			if (isLocalScreenSharing)
				window.rightPanel.visible = false
		}
	}

	Connections {
		target: window
		function onConferenceChanged() {
			if (window.conference)
				window.rightPanel.visible = false
		}
	}
}
