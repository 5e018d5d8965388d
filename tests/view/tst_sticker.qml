import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

TestCase {
	id: testCase
	name: "Sticker"
	when: windowShown
	// The video item exists only while the tile is shown.
	visible: true
	width: 800
	height: 600

	Component {
		id: stickerComponent
		Sticker {}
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
		id: fakeAccount
		FakeAccount {}
	}
	SignalSpy {
		id: loaderItemSpy
		signalName: "itemChanged"
	}

	// The settings take the value back from the core thread.
	function hideAddresses(hide) {
		SettingsCpp.hideSipAddresses = hide
		tryCompare(SettingsCpp, "hideSipAddresses", hide, TestProbe.waitLimit(5000))
	}

	function cleanup() {
		hideAddresses(false)
		TestProbe.setCoreStarted(false)
		TestProbe.stopMessageCapture()
	}

	// A tile over fakes described by a row: "account", "device", "call", "conference" (on the
	// call), with the members given under "callCore" and "deviceCore".
	function makeSticker(row) {
		const properties = row.properties ? Object.assign({}, row.properties) : {}
		if (row.call || row.conference) {
			const call = createTemporaryObject(fakeCall, testCase)
			call.core.state = KestrovaEnums.CallState.StreamsRunning
			for (const key in row.callCore || {})
				call.core[key] = row.callCore[key]
			if (row.conference)
				call.core.conference = createTemporaryObject(fakeConference, testCase)
			properties.call = call
		}
		if (row.device) {
			const device = createTemporaryObject(fakeDevice, testCase)
			for (const key in row.deviceCore || {})
				device.core[key] = row.deviceCore[key]
			properties.participantDevice = device
		}
		if (row.account) {
			const account = createTemporaryObject(fakeAccount, testCase)
			for (const key in row.accountCore || {})
				account.core[key] = row.accountCore[key]
			properties.account = account
		}
		return createTemporaryObject(stickerComponent, testCase, properties)
	}

	function test_displayName_data() {
		return [
			{ tag: "account over device and call", account: true, device: true, call: true, name: "Margaret Hamilton",
				label: "Margaret Hamilton" },
			{ tag: "device over call", device: true, call: true, name: "Grace Hopper", label: "Grace Hopper" },
			{ tag: "call: its remote name", call: true, name: "Ada Lovelace", label: "Ada Lovelace" },
			{ tag: "nothing", name: "", label: "" },
			// The party of a call is what its core names it: the address reached keeps its host.
			{ tag: "hidden addresses leave the party whole", call: true, hide: true,
				callCore: { remoteName: "ada@example.org" }, name: "ada@example.org", label: "ada@example.org" },
			{ tag: "shown addresses keep it", call: true, callCore: { remoteName: "ada@example.org" },
				name: "ada@example.org", label: "ada@example.org" }
		]
	}

	function test_displayName(data) {
		hideAddresses(!!data.hide)
		const tile = makeSticker(data)
		compare(tile.displayName, data.name)
		compare(findChild(tile, "labelText").text, data.label)
		compare(findChild(tile, "avatar").displayNameVal, data.name)
	}

	// Without a name of its own, an account's tile shows the name of its identity address.
	function test_accountWithoutNameShowsItsAddress() {
		TestProbe.setCoreStarted(true)
		const tile = makeSticker({ account: true, accountCore: { displayName: "", identityAddress: "sip:linus@example.org" } })
		compare(tile.displayName, "")
		verify(tile.identityAddress !== null)
		tryCompare(findChild(tile, "labelText"), "text", String(tile.identityAddress.value), TestProbe.waitLimit(5000))
		verify(String(tile.identityAddress.value).length > 0)
	}

	// A preview tile of a call names the local side, from the call's local address.
	function test_previewShowsTheLocalName() {
		const tile = makeSticker({ call: true, properties: { previewEnabled: true } })
		compare(tile.localNameObj, null)
		compare(tile.displayName, "")
		TestProbe.setCoreStarted(true)
		tile.call.core.localAddress = "sip:hedy@example.org"
		verify(tile.localNameObj !== null)
		tryVerify(() => tile.displayName.length > 0, TestProbe.waitLimit(5000))
		compare(tile.displayName, tile.localName)
		verify(tile.displayName.toLowerCase().indexOf("hedy") >= 0, tile.displayName)
		// The avatar of a preview is not the remote party's.
		compare(findChild(tile, "avatar").call, null)
	}

	// The tile of a party from outside names it by the address reached; the line under it holds
	// the name the party gives itself when its core let one through, else the address line.
	function test_claimedNameUnderTheParty_data() {
		return [
			{ tag: "a name beside", callCore: { remoteName: "alice@evil.example", remoteClaimedName: "Alice Smith" },
				line: "“Alice Smith”" },
			{ tag: "none beside", callCore: { remoteName: "alice@evil.example", remoteAddress: "sip:alice@evil.example" },
				line: "sip:alice@evil.example" },
			{ tag: "a preview names no party", callCore: { remoteClaimedName: "Alice Smith" },
				properties: { previewEnabled: true }, line: "sip:ada@example.org" }
		]
	}
	function test_claimedNameUnderTheParty(data) {
		const tile = makeSticker({ call: true, callCore: data.callCore, properties: data.properties })
		const line = findChild(tile, "addressText")
		compare(line.text, data.line)
		compare(line.textFormat, Text.PlainText)
		if (!data.properties)
			compare(findChild(tile, "nameText").text, "alice@evil.example")
	}

	function test_nameColumn_data() {
		return [
			{ tag: "two-party call", call: true, visible: true, address: "sip:ada@example.org" },
			{ tag: "hidden addresses", call: true, hide: true, visible: true, address: "ada" },
			{ tag: "conference: never", conference: true, visible: false, address: "sip:ada@example.org" },
			{ tag: "displayAll false", call: true, properties: { displayAll: false }, visible: false, address: "sip:ada@example.org" },
			{ tag: "paused", call: true, callCore: { state: KestrovaEnums.CallState.PausedByRemote }, visible: false,
				address: "sip:ada@example.org" }
		]
	}

	function test_nameColumn(data) {
		hideAddresses(!!data.hide)
		const tile = makeSticker(data)
		compare(findChild(tile, "nameColumn").visible, data.visible)
		compare(findChild(tile, "addressText").text, data.address)
		// Outside text is never read as markup.
		compare(findChild(tile, "nameText").textFormat, Text.PlainText)
		compare(findChild(tile, "labelText").textFormat, Text.PlainText)
	}

	function test_paused_data() {
		return [
			{ tag: "device on hold", device: true, deviceCore: { isPaused: true }, paused: true },
			{ tag: "device present, call paused", device: true, call: true,
				callCore: { state: KestrovaEnums.CallState.Paused }, paused: false },
			{ tag: "preview, call paused", call: true, properties: { previewEnabled: true },
				callCore: { state: KestrovaEnums.CallState.Paused }, paused: true },
			{ tag: "preview, paused by remote", call: true, properties: { previewEnabled: true },
				callCore: { state: KestrovaEnums.CallState.PausedByRemote }, paused: false },
			{ tag: "remote, paused by remote", call: true, callCore: { state: KestrovaEnums.CallState.PausedByRemote },
				paused: true },
			{ tag: "remote, call paused", call: true, callCore: { state: KestrovaEnums.CallState.Paused }, paused: false }
		]
	}

	// The pause placeholder replaces the avatar, the joining view and the name column; the label,
	// border and badge stay.
	function test_paused(data) {
		const tile = makeSticker(data)
		compare(tile.remoteIsPaused, data.paused)
		compare(findChild(tile, "pausedView").visible, data.paused)
		compare(findChild(tile, "pausedText").text, "Paused")
		compare(findChild(tile, "centerItem").visible, !data.paused)
		verify(findChild(tile, "bottomLabel").visible)
	}

	function test_videoEnabled_data() {
		return [
			{ tag: "preview, camera on", call: true, properties: { previewEnabled: true }, callCore: { cameraEnabled: true },
				video: true },
			{ tag: "preview, remote video only", call: true, properties: { previewEnabled: true },
				callCore: { remoteVideoEnabled: true }, video: false },
			{ tag: "remote video", call: true, callCore: { remoteVideoEnabled: true }, video: true },
			{ tag: "remote tile, camera only", call: true, callCore: { cameraEnabled: true }, video: false },
			{ tag: "device video", device: true, deviceCore: { videoEnabled: true }, video: true },
			{ tag: "nothing", video: false }
		]
	}

	function test_videoEnabled(data) {
		compare(makeSticker(data).videoEnabled, data.video)
	}

	function test_mutedStatus_data() {
		return [
			{ tag: "device muted", device: true, deviceCore: { isMuted: true }, muted: true },
			{ tag: "device not muted, user muted in conference", device: true, account: true, conference: true,
				callCore: { microphoneMuted: true }, muted: false },
			{ tag: "account, conference, muted", account: true, conference: true, callCore: { microphoneMuted: true },
				muted: true },
			{ tag: "account, two-party call, muted", account: true, call: true, callCore: { microphoneMuted: true },
				muted: false },
			{ tag: "no account", conference: true, callCore: { microphoneMuted: true }, muted: false }
		]
	}

	function test_mutedStatus(data) {
		const tile = makeSticker(data)
		compare(tile.mutedStatus, data.muted)
		compare(findChild(tile, "muteIcon").visible, data.muted)
	}

	function test_placeholders_data() {
		return [
			{ tag: "joining", device: true, deviceCore: { state: KestrovaEnums.ParticipantDeviceState.Joining },
				joining: true, avatar: false, setUp: false },
			{ tag: "alerting", device: true, deviceCore: { state: KestrovaEnums.ParticipantDeviceState.Alerting },
				joining: true, avatar: false, setUp: false },
			{ tag: "present", device: true, joining: false, avatar: true, setUp: false },
			{ tag: "ringing, no account", call: true, callCore: { state: KestrovaEnums.CallState.OutgoingRinging },
				joining: false, avatar: true, setUp: true },
			{ tag: "ringing, preview with account", call: true, account: true, properties: { previewEnabled: true },
				callCore: { state: KestrovaEnums.CallState.OutgoingRinging }, joining: false, avatar: true, setUp: false }
		]
	}

	function test_placeholders(data) {
		const tile = makeSticker(data)
		compare(findChild(tile, "joiningView").visible, data.joining)
		compare(findChild(tile, "joiningText").text, "joining…")
		compare(findChild(tile, "avatar").visible, data.avatar)
		compare(findChild(tile, "setUpIndicator").visible, data.setUp)
	}

	function test_sizes_data() {
		return [
			{ tag: "200 wide, two-party", width: 200, height: 300, call: true, badge: 13, square: Utils.getSizeWithScreenRatio(120) },
			{ tag: "320 wide", width: 320, height: 300, call: true, badge: Utils.getSizeWithScreenRatio(20),
				square: Utils.getSizeWithScreenRatio(120) },
			{ tag: "conference, shorter side 372", width: 500, height: 372, conference: true, badge: Utils.getSizeWithScreenRatio(20),
				square: 142 }
		]
	}

	function test_sizes(data) {
		const tile = makeSticker(Object.assign({ properties: { width: data.width, height: data.height } }, data))
		compare(findChild(tile, "muteIcon").diameter, Math.min(data.badge, Utils.getSizeWithScreenRatio(20)))
		compare(findChild(tile, "centerItem").width, data.square)
	}

	function test_speakingBorder() {
		const tile = makeSticker({ device: true })
		const background = findChild(tile, "background")
		compare(background.border.color, Qt.color(DefaultStyle.main2_200))
		compare(background.border.width, Utils.getSizeWithScreenRatio(1))
		tile.participantDevice.core.isSpeaking = true
		compare(background.border.color, Qt.color(DefaultStyle.main1_500_main))
		compare(background.border.width, Utils.getSizeWithScreenRatio(3))
		tile.participantDevice.core.isSpeaking = false
		compare(background.border.width, Utils.getSizeWithScreenRatio(1))
	}

	// The camera loader: only a shown, unpaused tile that wants video holds a video item, and the
	// end of the call drops it at once.
	function test_cameraLoader() {
		const tile = makeSticker({ properties: { previewEnabled: true, videoEnabled: true, qmlName: "P" } })
		const loader = findChild(tile, "cameraLoader")
		verify(loader.active)
		tryVerify(() => tile.videoItem !== null, TestProbe.waitLimit(5000))
		compare(tile.videoItem.isPreview, true)
		compare(tile.videoItem.qmlName, "P")
		tile.visible = false
		verify(!loader.active)
		tile.visible = true
		verify(loader.active)
		tile.videoEnabled = false
		verify(!loader.active)
	}

	function test_callEndDropsTheVideo() {
		const tile = makeSticker({ device: true, deviceCore: { videoEnabled: true }, call: true })
		const loader = findChild(tile, "cameraLoader")
		verify(loader.active)
		tile.call.core.state = KestrovaEnums.CallState.End
		verify(!loader.active)
		tile.call.core.state = KestrovaEnums.CallState.Released
		verify(!loader.active)
	}

	// A request for a new renderer destroys the video item and builds exactly one new one, with one
	// log line.
	function test_requestNewRenderer() {
		const tile = makeSticker({ properties: { previewEnabled: true, videoEnabled: true, qmlName: "P" } })
		const loader = findChild(tile, "cameraLoader")
		tryVerify(() => tile.videoItem !== null, TestProbe.waitLimit(5000))
		const first = tile.videoItem
		loaderItemSpy.target = loader
		loaderItemSpy.clear()
		TestProbe.startMessageCapture()
		first.requestNewRenderer()
		tryVerify(() => tile.videoItem !== null && tile.videoItem !== first, TestProbe.waitLimit(5000))
		// Gone (null), then the new one; the one-shot timer has run its course.
		compare(loaderItemSpy.count, 2)
		const messages = TestProbe.capturedMessages()
		compare(messages.filter(line => line.indexOf("Request new renderer for") >= 0).length, 1)
		verify(messages.some(line => line.indexOf("Request new renderer for P") >= 0))
		compare(messages.filter(line => line.indexOf("(P) Camera active") >= 0).length, 2)
		verify(messages.some(line => line.indexOf("(P) Camera active false, visible=true, videoEnabled=true, reset=true") >= 0),
			   messages.join("\n"))
		verify(!loader.reset)
	}
}
