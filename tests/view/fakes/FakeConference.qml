import QtQuick

// Stands in for a ConferenceGui: `core` holds the members of ConferenceCore the forms use; its
// requests are recorded on this object.
Recorder {
	id: conference

	property QtObject core: QtObject {
		property bool isLocalScreenSharing: false
		property bool isScreenSharingEnabled: false
		property bool isChatEnabled: true
		property bool isRecording: false
		property int participantDeviceCount: 0
		// A FakeParticipantDevice, or null before the core names a speaker.
		property var activeSpeakerDevice: null
		property string uri: "sip:conference-42@conf.example.org"
		property string subject: "Weekly meeting"
		property var me: QtObject {
			property QtObject core: QtObject {
				property string sipAddress: "sip:me@example.org"
			}
		}

		signal lToggleScreenSharing

		onLToggleScreenSharing: conference.record("lToggleScreenSharing", [])
	}
}
