import QtQuick

// Stands in for a ConferenceGui: `core` holds the members of ConferenceCore the forms use; its
// requests are recorded on this object.
Recorder {
	id: conference

	property QtObject core: QtObject {
		property bool isLocalScreenSharing: false
		property bool isScreenSharingEnabled: false

		signal lToggleScreenSharing

		onLToggleScreenSharing: conference.record("lToggleScreenSharing", [])
	}
}
