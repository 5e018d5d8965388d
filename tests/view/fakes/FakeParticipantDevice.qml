import QtQuick
import Kestrova

// Stands in for a ParticipantDeviceGui: `core` holds the members of ParticipantDeviceCore the
// call tiles read.
QtObject {
	property QtObject core: QtObject {
		property string address: "sip:grace@example.org"
		property string displayName: "Grace Hopper"
		property bool isSpeaking: false
		property bool isMuted: false
		property bool isPaused: false
		property bool videoEnabled: false
		property bool isLocal: false
		property bool isMe: false
		property int securityLevel: KestrovaEnums.SecurityLevel.None
		property int state: KestrovaEnums.ParticipantDeviceState.Present
	}
}
