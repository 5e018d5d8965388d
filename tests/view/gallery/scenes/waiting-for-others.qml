import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The centre of the calls window in a meeting where nobody else has joined yet: the waiting
// text with the "Share link" button, and the user's own preview (filled video) in the
// bottom-right corner.
Rectangle {
	width: 1200
	height: 720
	color: DefaultStyle.grey_100

	function prepare(test) {
		return () => layout.preview.videoShown
	}

	Component.onCompleted: TestProbe.useFilledVideoRenderers("#4E9A76")
	Component.onDestruction: TestProbe.useFilledVideoRenderers("")

	FakeConference {
		id: meeting
		Component.onCompleted: core.participantDeviceCount = 1
	}
	FakeCall {
		id: meetingCall
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.StreamsRunning
			core.isConference = true
			core.cameraEnabled = true
			core.conference = meeting
		}
	}

	// The account the program finds for the call's local address.
	FakeAccount {
		id: myAccount
	}
	CallLayout {
		id: layout
		Component.onCompleted: preview.account = myAccount
		anchors.fill: parent
		anchors.leftMargin: 20
		anchors.topMargin: 10
		anchors.rightMargin: 10
		call: meetingCall
	}
}
