import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

TestCase {
	id: testCase
	name: "ActiveSpeakerLayout"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	Component {
		id: layoutComponent
		ActiveSpeakerLayout {
			width: 1100
			height: 700
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	Component {
		id: fakeConference
		FakeConference {}
	}
	Component {
		id: fakeDevice
		FakeParticipantDevice {}
	}
	Component {
		id: deviceList
		FakeListProxy {}
	}

	function cleanup() {
		TestProbe.stopMessageCapture()
	}

	// A call (a conference when devices are given) and the layout over it; the devices stand in
	// the strip's list in this order, and `speaker` (an index) is on the stage.
	function makeLayout(options) {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.state = KestrovaEnums.CallState.StreamsRunning
		const devices = []
		for (let i = 0; i < (options.devices || 0); ++i) {
			const device = createTemporaryObject(fakeDevice, testCase)
			device.core.address = "sip:device" + i + "@example.org"
			device.core.displayName = "Device " + i
			devices.push(device)
		}
		if (options.conference) {
			call.core.isConference = true
			call.core.conference = createTemporaryObject(fakeConference, testCase)
			call.core.conference.core.participantDeviceCount = devices.length
			call.core.conference.core.isScreenSharingEnabled = !!options.sharing
			if (options.speaker !== undefined)
				call.core.conference.core.activeSpeakerDevice = devices[options.speaker]
		}
		const list = createTemporaryObject(deviceList, testCase, { model: devices })
		const layout = createTemporaryObject(layoutComponent, testCase, { call: call, participantDevices: list })
		return { call: call, devices: devices, layout: layout }
	}

	function stage(layout) {
		return findChild(layout, "activeSpeakerSticker")
	}

	function stripItems(layout, count) {
		tryVerify(() => findChild(layout, "sideSticker" + (count - 1)) !== null, TestProbe.waitLimit(5000))
		const items = []
		for (let i = 0; i < count; ++i)
			items.push(findChild(layout, "sideSticker" + i))
		return items
	}

	function test_twoPartyCall() {
		const setUp = makeLayout({})
		const tile = stage(setUp.layout)
		compare(tile.call, setUp.call)
		compare(tile.participantDevice, null)
		compare(tile.qmlName, "AS")
		verify(tile.displayAll)
		verify(!tile.securityBreach)
		setUp.call.core.isMismatch = true
		verify(tile.securityBreach)
		verify(!tile.videoEnabled)
		setUp.call.core.remoteVideoEnabled = true
		verify(tile.videoEnabled)
		verify(!setUp.layout.sideStickersVisible)
		verify(!findChild(setUp.layout, "sideStickers").visible)
	}

	// A failed security check marks only a two-party call's stage.
	function test_securityBreachOnlyTwoParty() {
		const setUp = makeLayout({ conference: true, devices: 2, speaker: 1 })
		setUp.call.core.isMismatch = true
		verify(!stage(setUp.layout).securityBreach)
		verify(!stage(setUp.layout).displayAll)
	}

	function test_strip_data() {
		return [
			{ tag: "two devices", devices: 2, speaker: 1, shown: false, items: [true, false] },
			{ tag: "three devices: the speaker leaves the strip", devices: 3, speaker: 1, shown: true,
				items: [true, false, true] },
			{ tag: "two devices, a share: both", devices: 2, speaker: 1, sharing: true, shown: true, items: [true, true] },
			{ tag: "three devices, a share: all", devices: 3, speaker: 0, sharing: true, shown: true,
				items: [true, true, true] },
			{ tag: "no speaker yet", devices: 3, shown: true, items: [true, true, true] }
		]
	}

	function test_strip(data) {
		const setUp = makeLayout({ conference: true, devices: data.devices, speaker: data.speaker, sharing: data.sharing })
		compare(setUp.layout.sideStickersVisible, data.shown)
		compare(setUp.layout.activeSpeakerAddress, data.speaker === undefined ? "" : setUp.devices[data.speaker].core.address)
		const items = stripItems(setUp.layout, data.devices)
		compare(items.map(item => item.shown), data.items)
		compare(items.map(item => item.height), data.items.map(shown => shown ? Utils.getSizeWithScreenRatio(195) : 0))
		const tiles = items.map(item => findChild(item, "stripTile"))
		compare(tiles.map(tile => tile.qmlName), setUp.devices.map((device, i) => "S_" + i))
		compare(tiles.map(tile => tile.participantDevice), setUp.devices)
		verify(tiles.every(tile => !tile.displayAll))
	}

	// Guards the devices' addresses and names written to the log as the strip's tiles are made.
	function test_stripLogsNoAddress() {
		TestProbe.startMessageCapture()
		const setUp = makeLayout({ conference: true, devices: 3, speaker: 1 })
		stripItems(setUp.layout, 3)
		const lines = TestProbe.capturedMessages()
		TestProbe.stopMessageCapture()
		verify(lines.some(line => line.indexOf("S_2") >= 0), lines.join("\n"))
		for (const line of lines)
			verify(line.indexOf("sip:device") < 0 && !/Device \d/.test(line), line)
	}

	// The stage follows the speaker: the new one leaves the strip, the previous one comes back.
	function test_stageFollowsTheSpeaker() {
		const setUp = makeLayout({ conference: true, devices: 3, speaker: 1 })
		const tile = stage(setUp.layout)
		compare(tile.participantDevice, setUp.devices[1])
		setUp.call.core.conference.core.activeSpeakerDevice = setUp.devices[2]
		compare(tile.participantDevice, setUp.devices[2])
		compare(stripItems(setUp.layout, 3).map(item => item.shown), [true, true, false])
		// The stage's video is its device's.
		setUp.call.core.remoteVideoEnabled = true
		verify(!tile.videoEnabled)
		setUp.devices[2].core.videoEnabled = true
		verify(tile.videoEnabled)
	}

	function test_endHidesTheStrip() {
		const setUp = makeLayout({ conference: true, devices: 3, speaker: 1 })
		setUp.call.core.state = KestrovaEnums.CallState.End
		compare(stripItems(setUp.layout, 3).map(item => item.shown), [false, false, false])
	}

	// The first row stands for the local camera.
	function test_firstRowShowsTheLocalCamera() {
		const setUp = makeLayout({ conference: true, devices: 3, speaker: 2 })
		const tiles = stripItems(setUp.layout, 3).map(item => findChild(item, "stripTile"))
		compare(tiles.map(tile => tile.videoEnabled), [false, false, false])
		setUp.call.core.cameraEnabled = true
		compare(tiles.map(tile => tile.videoEnabled), [true, false, false])
		setUp.devices[1].core.videoEnabled = true
		compare(tiles.map(tile => tile.videoEnabled), [true, true, false])
	}
}
