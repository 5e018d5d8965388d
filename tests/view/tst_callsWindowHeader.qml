import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The calls window's header and security row over fake calls and meetings.
TestCase {
	id: testCase
	name: "CallsWindowHeader"
	when: windowShown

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
	Component {
		id: fakeConference
		FakeConference {}
	}

	function cleanup() {
		TestProbe.clearTelephony()
	}

	function makeWindow(callCore, conferenceCore) {
		const call = createTemporaryObject(fakeCall, testCase)
		for (const key in callCore || {})
			call.core[key] = callCore[key]
		if (conferenceCore) {
			const conference = createTemporaryObject(fakeConference, testCase)
			for (const key in conferenceCore)
				conference.core[key] = conferenceCore[key]
			call.core.isConference = true
			call.core.conference = conference
		}
		const window = createTemporaryObject(windowComponent, testCase)
		window.call = call
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		return window
	}

	function child(window, name) {
		return findChild(window.contentItem, name)
	}

	function test_status_data() {
		const S = KestrovaEnums.CallState
		const D = KestrovaEnums.CallDir
		return [
			{ tag: "outgoing ringing", core: { state: S.OutgoingRinging, dir: D.Outgoing },
				icon: AppIcons.arrowUpRight, tint: DefaultStyle.info_500_main, text: "Outgoing call", timed: false },
			{ tag: "incoming", core: { state: S.IncomingReceived, dir: D.Incoming },
				icon: AppIcons.arrowDownLeft, tint: DefaultStyle.success_500_main, text: "Incoming call", timed: false },
			{ tag: "connected", core: { state: S.Connected, dir: D.Incoming, duration: 75 },
				icon: AppIcons.arrowDownLeft, tint: DefaultStyle.success_500_main, text: "Ada Lovelace", timed: true },
			{ tag: "paused by the user", core: { state: S.Paused, paused: true },
				icon: AppIcons.pause, tint: DefaultStyle.danger_500_main, text: "Call paused", timed: false },
			{ tag: "paused by the remote", core: { state: S.PausedByRemote, paused: true },
				icon: AppIcons.pause, tint: DefaultStyle.danger_500_main, text: "Call paused by remote", timed: false },
			{ tag: "meeting paused", core: { state: S.Paused, paused: true }, conference: {},
				icon: AppIcons.pause, tint: DefaultStyle.danger_500_main, text: "Meeting paused", timed: false },
			{ tag: "meeting", core: { state: S.StreamsRunning }, conference: { subject: "<b>Board</b>" },
				icon: AppIcons.videoconference, tint: DefaultStyle.danger_500_main, text: "<b>Board</b>", timed: true },
			// Ended wins over paused and over the meeting.
			{ tag: "ended", core: { state: S.End, paused: true }, conference: {},
				icon: AppIcons.endCall, tint: DefaultStyle.danger_500_main, text: "Call ended", timed: false }
		]
	}

	function test_status(data) {
		const window = makeWindow(data.core, data.conference)
		const icon = child(window, "callStatusIcon")
		verify(icon)
		compare(String(icon.imageSource), data.icon)
		compare(Qt.color(icon.colorizationColor), Qt.color(data.tint))
		const text = child(window, "callStatusText")
		compare(text.text, data.text)
		compare(text.textFormat, Text.PlainText)
		compare(child(window, "headerSeparator").visible, data.timed)
		compare(child(window, "callDuration").visible, data.timed)
		if (data.timed && !data.conference)
			compare(child(window, "callDuration").text, "01:15")
	}

	// The icon follows the call from state to state in place.
	function test_statusIconFollowsTheCall() {
		const S = KestrovaEnums.CallState
		const window = makeWindow({ state: S.OutgoingRinging, dir: KestrovaEnums.CallDir.Outgoing })
		const icon = child(window, "callStatusIcon")
		compare(String(icon.imageSource), AppIcons.arrowUpRight)
		compare(Qt.color(icon.colorizationColor), Qt.color(DefaultStyle.info_500_main))
		window.call.core.state = S.Paused
		window.call.core.paused = true
		compare(String(icon.imageSource), AppIcons.pause)
		compare(Qt.color(icon.colorizationColor), Qt.color(DefaultStyle.danger_500_main))
		window.call.core.state = S.End
		compare(String(icon.imageSource), AppIcons.endCall)
		compare(child(window, "callStatusIcon"), icon)
	}

	// A party from outside is named by the address reached, with the name it gives itself beside
	// it only where its core let it through; a state, a meeting or the end name no party.
	function test_claimedNameBesideTheParty_data() {
		const S = KestrovaEnums.CallState
		const party = { remoteName: "alice@evil.example", remoteClaimedName: "Alice Smith" }
		return [
			{ tag: "connected, a name beside", core: Object.assign({ state: S.StreamsRunning }, party),
				text: "alice@evil.example", claimed: "“Alice Smith”" },
			{ tag: "connected, none beside", core: { state: S.StreamsRunning, remoteName: "alice@evil.example" },
				text: "alice@evil.example", claimed: "" },
			{ tag: "ringing", core: Object.assign({ state: S.OutgoingRinging }, party), text: "Outgoing call",
				claimed: "" },
			{ tag: "paused", core: Object.assign({ state: S.Paused, paused: true }, party), text: "Call paused",
				claimed: "" },
			{ tag: "ended", core: Object.assign({ state: S.End }, party), text: "Call ended", claimed: "" },
			{ tag: "meeting", core: Object.assign({ state: S.StreamsRunning }, party), conference: { subject: "Board" },
				text: "Board", claimed: "" }
		]
	}
	function test_claimedNameBesideTheParty(data) {
		const window = makeWindow(data.core, data.conference)
		compare(child(window, "callStatusText").text, data.text)
		const beside = child(window, "claimedNameText")
		compare(beside.text, data.claimed)
		compare(beside.visible, data.claimed.length > 0)
		compare(beside.textFormat, Text.PlainText)
	}

	// The name read at the connection stays when the call's own name changes later.
	function test_remoteNameCapturedAtConnection() {
		const S = KestrovaEnums.CallState
		const window = makeWindow({ state: S.OutgoingRinging, remoteName: "First" })
		const text = child(window, "callStatusText")
		compare(text.text, "Outgoing call")
		window.call.core.state = S.Connected
		compare(text.text, "First")
		window.call.core.remoteName = "Second"
		compare(text.text, "First")
		window.call.core.state = S.StreamsRunning
		compare(text.text, "Second")
	}

	// Guards the header falling back to "Outgoing call" or "Incoming call" while a connected call
	// passed through a brief state: the name read at the connection stays through it, and a call
	// shown after its connection shows its name in whatever state it is.
	function test_remoteNameKeptThroughBriefStates_data() {
		const S = KestrovaEnums.CallState
		return [
			{ tag: "camera toggle", dir: KestrovaEnums.CallDir.Outgoing, states: [S.Updating, S.StreamsRunning] },
			{ tag: "update by the other side", dir: KestrovaEnums.CallDir.Incoming, states: [S.UpdatedByRemote] },
			{ tag: "resume", dir: KestrovaEnums.CallDir.Outgoing, states: [S.Pausing, S.Resuming] },
			{ tag: "resume by the other side", dir: KestrovaEnums.CallDir.Incoming, states: [S.Resuming] },
			{ tag: "referred", dir: KestrovaEnums.CallDir.Outgoing, states: [S.Referred] }
		]
	}

	function test_remoteNameKeptThroughBriefStates(data) {
		const S = KestrovaEnums.CallState
		const window = makeWindow({ state: S.OutgoingRinging, dir: data.dir, remoteName: "Ada Lovelace" })
		const text = child(window, "callStatusText")
		compare(text.text, data.dir === KestrovaEnums.CallDir.Outgoing ? "Outgoing call" : "Incoming call")
		window.call.core.state = S.StreamsRunning
		compare(text.text, "Ada Lovelace")
		for (const state of data.states) {
			window.call.core.state = state
			compare(text.text, "Ada Lovelace", "state " + state)
		}
		// Another call, shown in the middle of such a state, shows its own name.
		const other = createTemporaryObject(fakeCall, testCase)
		other.core.dir = data.dir
		other.core.remoteName = "Grace Hopper"
		other.core.state = data.states[0]
		window.call = other
		compare(text.text, "Grace Hopper")
		// A call still ringing shows its direction.
		const ringing = createTemporaryObject(fakeCall, testCase)
		ringing.core.dir = data.dir
		ringing.core.state = S.IncomingReceived
		window.call = ringing
		compare(text.text, data.dir === KestrovaEnums.CallDir.Outgoing ? "Outgoing call" : "Incoming call")
	}

	function test_quality_data() {
		return [
			{ tag: "5", quality: 5, icon: AppIcons.cellSignalFull, tint: DefaultStyle.main1_700 },
			{ tag: "4", quality: 4, icon: AppIcons.cellSignalFull, tint: DefaultStyle.main1_700 },
			{ tag: "3", quality: 3, icon: AppIcons.cellSignalMedium, tint: DefaultStyle.main1_700 },
			{ tag: "2", quality: 2, icon: AppIcons.cellSignalLow, tint: DefaultStyle.main1_700 },
			{ tag: "1", quality: 1, icon: AppIcons.cellSignalNone, tint: DefaultStyle.danger_500_main }
		]
	}

	function test_quality(data) {
		const window = makeWindow({ state: KestrovaEnums.CallState.StreamsRunning, quality: data.quality })
		const button = child(window, "openStatisticPanelButton")
		compare(String(button.icon.source), data.icon)
		compare(Qt.color(button.contentImageColor), Qt.color(data.tint))
		mouseClick(button)
		verify(window.rightPanel.visible)
		compare(window.loadedPanelName(), "statsPanel")
		mouseClick(button)
		verify(!window.rightPanel.visible)
	}

	function test_banner_data() {
		return [
			{ tag: "nothing", core: {}, shown: false },
			{ tag: "sharing and recording", core: { recording: true }, conference: { isLocalScreenSharing: true, isRecording: true },
				text: "You are sharing your screen", stop: "lToggleScreenSharing", tint: DefaultStyle.main1_700 },
			{ tag: "user records the meeting", core: { recording: true }, conference: { isRecording: true },
				text: "You are recording the meeting", stop: "lStopRecording", tint: DefaultStyle.danger_500_main },
			{ tag: "user records the call", core: { recording: true },
				text: "You are recording the call", stop: "lStopRecording", tint: DefaultStyle.danger_500_main },
			{ tag: "someone records the meeting", core: {}, conference: { isRecording: true },
				text: "Someone is recording the meeting", tint: DefaultStyle.danger_500_main },
			{ tag: "remote records the call", core: { remoteRecording: true },
				text: "Ada Lovelace records the call", tint: DefaultStyle.danger_500_main }
		]
	}

	function test_banner(data) {
		data.core.state = KestrovaEnums.CallState.StreamsRunning
		const window = makeWindow(data.core, data.conference)
		const banner = child(window, "screenSharingOrRecordBanner")
		compare(banner.visible, data.shown !== false)
		if (!banner.visible)
			return
		compare(child(window, "bannerText").text, data.text)
		compare(Qt.color(child(window, "bannerText").color), Qt.color(data.tint))
		const stop = child(window, "bannerStopButton")
		compare(stop.visible, !!data.stop)
		if (!data.stop)
			return
		mousePress(stop)
		mouseRelease(stop)
		const target = data.stop === "lToggleScreenSharing" ? window.call.core.conference : window.call
		compare(target.count(data.stop), 1)
	}

	function test_security_data() {
		const E = KestrovaEnums.MediaEncryption
		const S = KestrovaEnums.CallState
		return [
			{ tag: "meeting end to end", core: { encryption: E.Srtp, conferenceSecurityLevel: 2 }, conference: {},
				icon: AppIcons.lockKey, text: "End to end encrypted meeting", tint: DefaultStyle.info_500_main },
			{ tag: "meeting point to point", core: { encryption: E.Srtp, conferenceSecurityLevel: 1 }, conference: {},
				icon: AppIcons.lockKey, text: "Point to point encrypted meeting", tint: DefaultStyle.info_500_main },
			{ tag: "srtp", core: { encryption: E.Srtp }, icon: AppIcons.lockSimple,
				text: "Point-to-point encrypted call", tint: DefaultStyle.info_500_main },
			{ tag: "zrtp unverified", core: { encryption: E.Zrtp }, icon: AppIcons.warningCircle,
				text: "Validation required", tint: DefaultStyle.warning_600 },
			{ tag: "zrtp mismatch", core: { encryption: E.Zrtp, tokenVerified: true, isMismatch: true },
				icon: AppIcons.warningCircle, text: "Validation required", tint: DefaultStyle.warning_600 },
			{ tag: "zrtp verified", core: { encryption: E.Zrtp, tokenVerified: true }, icon: AppIcons.lockKey,
				text: "End-to-end encrypted call", tint: DefaultStyle.info_500_main },
			{ tag: "dtls", core: { encryption: E.Dtls }, icon: AppIcons.lockSimpleOpen, busy: true,
				text: "Waiting for encryption", tint: DefaultStyle.main1_700 },
			{ tag: "no encryption", core: { encryption: E.None }, shown: false },
			{ tag: "not started", core: { encryption: E.Srtp, isStarted: false }, shown: false },
			{ tag: "ended", core: { encryption: E.Srtp, state: S.End }, shown: false },
			{ tag: "released", core: { encryption: E.Srtp, state: S.Released }, shown: false }
		]
	}

	function test_security(data) {
		const core = Object.assign({ state: KestrovaEnums.CallState.StreamsRunning, isStarted: true }, data.core)
		const window = makeWindow(core, data.conference)
		const row = child(window, "securityIndicator")
		compare(row.visible, data.shown !== false)
		if (!row.visible)
			return
		compare(String(child(window, "securityIcon").imageSource), data.icon)
		compare(Qt.color(child(window, "securityIcon").colorizationColor), Qt.color(data.tint))
		compare(child(window, "securityText").text, data.text)
		compare(Qt.color(child(window, "securityText").color), Qt.color(data.tint))
		compare(child(window, "securityBusyIndicator").visible, !!data.busy)
	}

	function test_securityTextTogglesEncryptionPanel() {
		const window = makeWindow({ state: KestrovaEnums.CallState.StreamsRunning, isStarted: true,
									encryption: KestrovaEnums.MediaEncryption.Srtp })
		const area = child(window, "securityTextArea")
		window.showPanel(window.panelComponents["callListPanel"])
		mouseClick(area)
		verify(window.rightPanel.visible)
		compare(window.loadedPanelName(), "encryptionPanel")
		mouseClick(area)
		verify(!window.rightPanel.visible)
		mouseClick(area)
		compare(window.loadedPanelName(), "encryptionPanel")
	}

	function test_noCall() {
		const window = createTemporaryObject(windowComponent, testCase)
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		compare(String(child(window, "callStatusIcon").imageSource), "")
		compare(child(window, "callStatusText").text, "")
		verify(!child(window, "headerSeparator").visible)
		verify(!child(window, "callDuration").visible)
		verify(!child(window, "screenSharingOrRecordBanner").visible)
		verify(!child(window, "securityIndicator").visible)
		const button = child(window, "openStatisticPanelButton")
		compare(String(button.icon.source), AppIcons.cellSignalNone)
		compare(Qt.color(button.contentImageColor), Qt.color(DefaultStyle.danger_500_main))
	}

	// The dialog at the connection: ZRTP calls that are unverified or mismatched, never meetings.
	function test_zrtpAtConnection_data() {
		const E = KestrovaEnums.MediaEncryption
		return [
			{ tag: "unverified", core: { encryption: E.Zrtp }, opens: true },
			{ tag: "verified", core: { encryption: E.Zrtp, tokenVerified: true }, opens: false },
			{ tag: "verified, cache mismatch", core: { encryption: E.Zrtp, tokenVerified: true, isMismatch: true }, opens: true },
			{ tag: "meeting", core: { encryption: E.Zrtp }, conference: {}, opens: false },
			{ tag: "srtp", core: { encryption: E.Srtp }, opens: false }
		]
	}

	function test_zrtpAtConnection(data) {
		const core = Object.assign({ state: KestrovaEnums.CallState.OutgoingRinging }, data.core)
		const window = makeWindow(core, data.conference)
		verify(!window.zrtpValidation.opened)
		window.call.core.state = KestrovaEnums.CallState.Connected
		compare(window.zrtpValidation.visible, data.opens)
		if (data.opens) {
			window.call.core.state = KestrovaEnums.CallState.End
			tryCompare(window.zrtpValidation, "visible", false, TestProbe.waitLimit(5000))
		}
	}

	// securityUpdated opens an unverified ZRTP dialog (meetings too), closes it once verified and
	// slides the notice in and out, and closes it when the encryption is no longer ZRTP.
	function test_zrtpSecurityUpdated() {
		const E = KestrovaEnums.MediaEncryption
		const window = makeWindow({ state: KestrovaEnums.CallState.StreamsRunning, encryption: E.Zrtp })
		const dialog = window.zrtpValidation
		const toast = window.zrtpValidationToast
		const hidden = -toast.height * 2
		compare(toast.y, hidden)
		window.call.core.securityUpdated()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		// A failed check: the alert, with hang-up as its only action.
		window.call.core.isMismatch = true
		window.onTokenVerifiedReaction()
		verify(dialog.securityError)
		verify(dialog.visible)
		// A new call in the window starts with the plain dialog.
		const next = createTemporaryObject(fakeCall, testCase)
		next.core.state = KestrovaEnums.CallState.StreamsRunning
		next.core.encryption = E.Zrtp
		window.call = next
		verify(!dialog.securityError)
		next.core.securityUpdated()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		next.core.tokenVerified = true
		next.core.isMismatch = false
		next.core.securityUpdated()
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		verify(window.autoCloseZrtpToast.running)
		tryCompare(toast, "y", window.headerItem.height / 2, TestProbe.waitLimit(2000))
		compare(window.autoCloseZrtpToast.interval, 4000)
		tryCompare(toast, "y", hidden, TestProbe.waitLimit(6000))
		// Leaving ZRTP closes an open dialog.
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		next.core.encryption = E.Srtp
		next.core.securityUpdated()
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
	}

	function test_zrtpNoticeNeverInMeeting() {
		const E = KestrovaEnums.MediaEncryption
		const window = makeWindow({ state: KestrovaEnums.CallState.StreamsRunning, encryption: E.Zrtp }, {})
		window.call.core.securityUpdated()
		tryCompare(window.zrtpValidation, "opened", true, TestProbe.waitLimit(5000))
		window.call.core.tokenVerified = true
		window.call.core.securityUpdated()
		tryCompare(window.zrtpValidation, "visible", false, TestProbe.waitLimit(5000))
		verify(!window.autoCloseZrtpToast.running)
		compare(window.zrtpValidationToast.y, -window.zrtpValidationToast.height * 2)
	}

	// The bodies the side panel loads, each on the window's call, and what they forward.
	function test_panelBodies() {
		const window = makeWindow({ state: KestrovaEnums.CallState.StreamsRunning, isStarted: true,
									encryption: KestrovaEnums.MediaEncryption.Zrtp, tokenVerified: true })
		for (const name of ["changeLayoutPanel", "settingsPanel", "encryptionPanel", "statsPanel"]) {
			window.showPanel(window.panelComponents[name])
			const item = window.rightPanel.contentLoader.item
			compare(item.objectName, name)
			compare(item.call, window.call, name)
		}
		window.showPanel(window.panelComponents.encryptionPanel)
		window.rightPanel.contentLoader.item.encryptionValidationRequested()
		tryCompare(window.zrtpValidation, "opened", true, TestProbe.waitLimit(5000))
		window.zrtpValidation.close()
		window.showPanel(window.panelComponents.changeLayoutPanel)
		window.rightPanel.contentLoader.item.changeLayoutRequested(1)
		compare(window.call.last("lSetConferenceVideoLayout"), [KestrovaEnums.ConferenceLayout.ActiveSpeaker])
	}

	// At the window's smallest width the banner moves right of the duration instead of over it.
	function test_bannerLeavesTheDurationVisible() {
		const window = makeWindow({ state: KestrovaEnums.CallState.StreamsRunning, isStarted: true,
									  duration: 3725, recording: true, remoteName: "Ada Lovelace Byron" })
		window.width = 1020
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const banner = child(window, "screenSharingOrRecordBanner")
		const duration = child(window, "callDuration")
		verify(banner.visible && duration.visible)
		const durationRight = duration.mapToItem(null, duration.width, 0).x
		const bannerLeft = banner.mapToItem(null, 0, 0).x
		verify(bannerLeft >= durationRight, "banner " + bannerLeft + " duration " + durationRight)
		verify(bannerLeft + banner.width <= child(window, "openStatisticPanelButton").mapToItem(null, 0, 0).x,
			   "the banner stays left of the statistics button")
		// With room to spare it stays centred.
		window.width = 1800
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		const header = child(window, "headerItem")
		fuzzyCompare(banner.x, (header.width - banner.width) / 2, 1)
	}

}
