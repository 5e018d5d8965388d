import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// A conference in the active-speaker view: the device that speaks on the large stage, the two
// other devices in the strip on the right (one with video), and the user's preview (filled
// video) in the bottom-right corner of the stage, where the call layout puts it.
Rectangle {
	width: 1400
	height: 760
	color: DefaultStyle.grey_100

	function prepare(test) {
		return () => preview.videoShown
	}

	Component.onCompleted: TestProbe.useFilledVideoRenderers("#4E9A76")
	Component.onDestruction: TestProbe.useFilledVideoRenderers("")

	component Device: FakeParticipantDevice {
		property string name
		property string address
		Component.onCompleted: {
			core.displayName = name
			core.address = address
		}
	}
	Device {
		id: me
		name: "Margaret Hamilton"
		address: "sip:me@example.org"
		Component.onCompleted: core.isMuted = true
	}
	Device {
		id: ada
		name: "Ada Lovelace"
		address: "sip:ada@example.org"
		Component.onCompleted: core.isSpeaking = true
	}
	Device {
		id: grace
		name: "Grace Hopper"
		address: "sip:grace@example.org"
	}
	FakeConference {
		id: meeting
		Component.onCompleted: {
			core.participantDeviceCount = 3
			core.activeSpeakerDevice = ada
		}
	}
	FakeCall {
		id: meetingCall
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.StreamsRunning
			core.isConference = true
			core.conference = meeting
		}
	}
	FakeAccount {
		id: myAccount
	}
	FakeListProxy {
		id: devices
		model: [me, ada, grace]
	}

	Item {
		id: area
		anchors.fill: parent
		anchors.leftMargin: 20
		anchors.topMargin: 10
		anchors.rightMargin: 10

		ActiveSpeakerLayout {
			anchors.fill: parent
			call: meetingCall
			participantDevices: devices
		}
		Sticker {
			id: preview
			account: myAccount
			qmlName: "P"
			previewEnabled: true
			videoEnabled: true
			displayAll: false
			displayPresence: false
			width: 300
			height: 180
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			anchors.rightMargin: 346
			anchors.bottomMargin: 10
		}
	}
}
