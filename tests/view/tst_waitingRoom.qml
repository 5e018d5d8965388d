import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp
import "fakes"

// The meeting's waiting room alone, and the calls window's end of a meeting call being placed.
TestCase {
	id: testCase
	name: "WaitingRoom"
	when: windowShown
	visible: true
	width: 1200
	height: 700

	Component {
		id: roomComponent
		WaitingRoom {
			conferenceInfo: FakeConference {}
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
	Component {
		id: windowComponent
		CallsWindow {
			width: 1400
			height: 800
			visible: true
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}

	property bool savedVideoEnabled

	function initTestCase() {
		savedVideoEnabled = SettingsCpp.videoEnabled
	}

	function cleanup() {
		SettingsCpp.videoEnabled = savedVideoEnabled
	}

	function makeRoom() {
		const room = createTemporaryObject(roomComponent, testCase)
		waitForRendering(room, TestProbe.waitLimit(5000))
		return room
	}

	function spy(room, name) {
		return createTemporaryObject(spyComponent, testCase, { target: room, signalName: name })
	}

	// The camera starts as the video setting allows; its toggle is hidden without video.
	function test_cameraStart_data() {
		return [{ tag: "video on", video: true }, { tag: "video off", video: false }]
	}

	function test_cameraStart(data) {
		SettingsCpp.videoEnabled = data.video
		const room = makeRoom()
		compare(room.localVideoEnabled, data.video)
		compare(findChild(room, "waitingRoomPreview").videoEnabled, data.video)
		compare(findChild(room, "waitingRoomCameraButton").visible, data.video)
	}

	function test_togglesAndJoin() {
		SettingsCpp.videoEnabled = true
		const room = makeRoom()
		const join = spy(room, "joinConfRequested")
		const camera = findChild(room, "waitingRoomCameraButton")
		const micro = findChild(room, "waitingRoomMicroButton")
		mouseClick(camera)
		verify(!room.localVideoEnabled)
		verify(camera.checked)
		mouseClick(micro)
		verify(!room.microEnabled)
		verify(findChild(room, "waitingRoomPreview").mutedStatus)
		mouseClick(micro)
		verify(room.microEnabled)
		mouseClick(micro)
		room.settingsButtonChecked = true
		mouseClick(findChild(room, "waitingRoomJoinButton"))
		compare(join.count, 1)
		compare(join.signalArguments[0][0], "sip:conference-42@conf.example.org")
		verify(!room.settingsButtonChecked)
		compare(room.stackIndex, 1)
		verify(!findChild(room, "waitingRoomSettingsButton").visible)
		verify(findChild(room, "waitingRoomSpeakerButton").visible)
		compare({ microEnabled: room.microEnabled, localVideoEnabled: room.localVideoEnabled },
				{ microEnabled: false, localVideoEnabled: false })
	}

	function test_cancelInEachView() {
		const room = makeRoom()
		const before = spy(room, "cancelJoiningRequested")
		const after = spy(room, "cancelAfterJoinRequested")
		mouseClick(findChild(room, "waitingRoomCancelButton"))
		compare(before.count, 1)
		compare(after.count, 0)
		compare(room.stackIndex, 0)
		mouseClick(findChild(room, "waitingRoomJoinButton"))
		waitForRendering(room, TestProbe.waitLimit(5000))
		mouseClick(findChild(room, "waitingRoomCancelAfterJoinButton"))
		compare(after.count, 1)
		compare(before.count, 1)
		compare(room.stackIndex, 1)
	}

	// Cancelling after "Join" ends the meeting's call, not another call the window shows.
	function test_cancelAfterJoinEndsOnlyTheMeetingCall() {
		const window = createTemporaryObject(windowComponent, testCase)
		const other = createTemporaryObject(fakeCall, testCase)
		other.core.state = KestrovaEnums.CallState.StreamsRunning
		window.call = other
		window.cancelAfterJoin("sip:conference-42@conf.example.org")
		compare(other.count("lTerminate"), 0)
		other.core.remoteAddress = "sip:conference-42@conf.example.org"
		window.cancelAfterJoin("sip:conference-42@conf.example.org")
		compare(other.count("lTerminate"), 1)
	}
}
