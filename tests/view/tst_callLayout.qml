import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

TestCase {
	id: testCase
	name: "CallLayout"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	// The window base's toast, recorded: [title, description, isSuccess] each.
	Component {
		id: windowComponent
		Window {
			property alias layout: layout
			property var toasts: []
			function showInformationPopup(title, description, isSuccess) {
				toasts = toasts.concat([[title, description, isSuccess]])
			}
			width: 1100
			height: 700
			visible: true
			CallLayout {
				id: layout
				anchors.fill: parent
			}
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
		TestProbe.stopMessageCapture()
	}

	// A call in `state` (a conference of `devices` in `layout` when devices are given) and the
	// layout over it, once its first run is done.
	function makeLayout(options) {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.state = options.state === undefined ? KestrovaEnums.CallState.StreamsRunning : options.state
		for (const key in options.callCore || {})
			call.core[key] = options.callCore[key]
		if (options.devices !== undefined) {
			call.core.isConference = true
			call.core.conferenceVideoLayout = options.layout === undefined ? KestrovaEnums.ConferenceLayout.Grid
																			 : options.layout
			const conference = createTemporaryObject(fakeConference, testCase)
			conference.core.participantDeviceCount = options.devices
			conference.core.isScreenSharingEnabled = !!options.sharing
			call.core.conference = conference
		}
		const window = createTemporaryObject(windowComponent, testCase)
		window.layout.callTerminatedByUser = !!options.byUser
		window.layout.call = call
		turn()
		return { call: call, window: window, layout: window.layout }
	}

	// Lets the deferred runs of the current turn go.
	function turn() {
		wait(0)
	}

	// Whether a QML reference names an object that no longer exists.
	function isGone(object) {
		try {
			return object === null || object.objectName === undefined
		} catch (error) {
			return true
		}
	}

	function view(layout) {
		const item = findChild(layout, "callLayout").item
		return item ? item.objectName : ""
	}

	function test_view_data() {
		const grid = KestrovaEnums.ConferenceLayout.Grid
		const speaker = KestrovaEnums.ConferenceLayout.ActiveSpeaker
		const audio = KestrovaEnums.ConferenceLayout.AudioOnly
		return [
			{ tag: "two-party call", view: "activeSpeakerView", preview: true },
			{ tag: "two-party call in grid", layout: grid, callCore: { conferenceVideoLayout: grid }, view: "activeSpeakerView",
				preview: true },
			{ tag: "two-party call paused", state: KestrovaEnums.CallState.Paused, view: "activeSpeakerView", preview: true },
			{ tag: "two-party call ringing", state: KestrovaEnums.CallState.OutgoingRinging, view: "activeSpeakerView",
				preview: false },
			{ tag: "conference paused", devices: 3, state: KestrovaEnums.CallState.Paused, view: "pauseSticker", preview: false },
			{ tag: "conference paused by remote", devices: 3, state: KestrovaEnums.CallState.PausedByRemote, view: "gridView",
				preview: false },
			{ tag: "sharing", devices: 2, layout: grid, sharing: true, view: "activeSpeakerView", preview: false },
			{ tag: "active speaker, 2 devices", devices: 2, layout: speaker, view: "activeSpeakerView", preview: true },
			{ tag: "active speaker, 3 devices", devices: 3, layout: speaker, view: "activeSpeakerView", preview: false },
			{ tag: "active speaker, 1 device", devices: 1, layout: speaker, view: "waitingForOthers", preview: true },
			{ tag: "grid, 1 device", devices: 1, layout: grid, view: "waitingForOthers", preview: true },
			{ tag: "grid, 2 devices", devices: 2, layout: grid, view: "gridView", preview: false },
			{ tag: "grid, 3 devices", devices: 3, layout: grid, view: "gridView", preview: false },
			{ tag: "audio only, 2 devices", devices: 2, layout: audio, view: "gridView", preview: false }
		]
	}

	function test_view(data) {
		const setUp = makeLayout(data)
		compare(view(setUp.layout), data.view)
		compare(setUp.layout.preview.visible, data.preview)
	}

	// Without a call: the active-speaker view, an undefined state, no conference.
	function test_noCall() {
		const window = createTemporaryObject(windowComponent, testCase)
		turn()
		const layout = window.layout
		compare(layout.callState, undefined)
		compare(layout.participantDeviceCount, -1)
		compare(layout.conferenceLayout, KestrovaEnums.ConferenceLayout.ActiveSpeaker)
		compare(layout.localAddress, "")
		compare(view(layout), "activeSpeakerView")
	}

	// Each trigger unloads the old view before the new one is made, after the triggering change.
	function test_rebuiltAfterOneTurn() {
		const setUp = makeLayout({ devices: 3, layout: KestrovaEnums.ConferenceLayout.Grid })
		const loader = findChild(setUp.layout, "callLayout")
		let old = loader.item
		compare(old.objectName, "gridView")
		setUp.call.core.conference.core.participantDeviceCount = 1
		// Nothing before the turn ends.
		compare(loader.item, old)
		turn()
		compare(view(setUp.layout), "waitingForOthers")
		// The old view has let go (no parent, hidden) and is then destroyed.
		verify(isGone(old) || (!old.visible && old.parent === null))
		tryVerify(() => isGone(old), TestProbe.waitLimit(5000))
		// The same view again is still a new one.
		old = loader.item
		setUp.call.core.state = KestrovaEnums.CallState.Error
		turn()
		compare(view(setUp.layout), "waitingForOthers")
		verify(loader.item !== old)
	}

	// At End and Released the view stays under the closing text, and the preview goes.
	function test_endKeepsTheView() {
		const setUp = makeLayout({})
		const loader = findChild(setUp.layout, "callLayout")
		const before = loader.item
		verify(setUp.layout.preview.visible)
		setUp.call.core.state = KestrovaEnums.CallState.End
		turn()
		compare(loader.item, before)
		verify(!setUp.layout.preview.visible)
		setUp.call.core.state = KestrovaEnums.CallState.Released
		turn()
		compare(loader.item, before)
	}

	// Local sharing saves the layout in force; the first run after it puts it back, and the call's
	// next change is followed again.
	function test_layoutRestoredAfterLocalSharing() {
		const setUp = makeLayout({ devices: 3, layout: KestrovaEnums.ConferenceLayout.Grid })
		const conference = setUp.call.core.conference.core
		compare(view(setUp.layout), "gridView")
		conference.isLocalScreenSharing = true
		conference.isScreenSharingEnabled = true
		setUp.call.core.conferenceVideoLayout = KestrovaEnums.ConferenceLayout.ActiveSpeaker
		turn()
		compare(setUp.layout.lastConfLayoutBeforeSharing, KestrovaEnums.ConferenceLayout.Grid)
		compare(setUp.layout.conferenceLayout, KestrovaEnums.ConferenceLayout.ActiveSpeaker)
		compare(view(setUp.layout), "activeSpeakerView")
		conference.isLocalScreenSharing = false
		conference.isScreenSharingEnabled = false
		turn()
		compare(setUp.layout.lastConfLayoutBeforeSharing, -1)
		compare(setUp.layout.conferenceLayout, KestrovaEnums.ConferenceLayout.Grid)
		turn()
		compare(view(setUp.layout), "gridView")
		setUp.call.core.conferenceVideoLayout = KestrovaEnums.ConferenceLayout.AudioOnly
		compare(setUp.layout.conferenceLayout, KestrovaEnums.ConferenceLayout.AudioOnly)
	}

	function test_closingText_data() {
		return [
			{ tag: "conference, even hung up by the user", devices: 3, byUser: true, state: KestrovaEnums.CallState.End,
				text: "You have left the meeting" },
			{ tag: "hung up by the user", byUser: true, callCore: { isStarted: true }, state: KestrovaEnums.CallState.End,
				text: "You have ended the call" },
			{ tag: "ended by the caller", callCore: { isStarted: true }, state: KestrovaEnums.CallState.Released,
				text: "Your caller has ended the call" },
			{ tag: "failed", callCore: { lastErrorMessage: "User busy" }, state: KestrovaEnums.CallState.Error,
				text: "User busy" },
			{ tag: "never started, no reason", state: KestrovaEnums.CallState.End, text: "" },
			{ tag: "running", state: KestrovaEnums.CallState.StreamsRunning, text: null }
		]
	}

	function test_closingText(data) {
		const setUp = makeLayout(data)
		const text = findChild(setUp.layout, "callTerminatedText")
		compare(text.visible, data.text !== null)
		if (data.text !== null)
			compare(text.text, data.text)
		compare(text.textFormat, Text.PlainText)
	}

	function test_preview() {
		const setUp = makeLayout({})
		const preview = setUp.layout.preview
		compare(preview.qmlName, "P")
		verify(preview.previewEnabled)
		compare(preview.call, setUp.call)
		verify(!preview.displayAll)
		verify(!preview.displayPresence)
		compare(preview.account, null)
		compare([preview.width, preview.height], [Utils.getSizeWithScreenRatio(300), Utils.getSizeWithScreenRatio(180)])
		compare(preview.x, setUp.layout.width - Utils.getSizeWithScreenRatio(20) - preview.width)
		compare(preview.y, setUp.layout.height - Utils.getSizeWithScreenRatio(10) - preview.height)
		compare(setUp.layout.previewMouseArea.margin, Utils.getSizeWithScreenRatio(10))
		compare(setUp.layout.previewMouseArea.movableArea, setUp.layout)
	}

	// Dragged away, then a right click (no zoom) brings it back to the corner, 10 from the right.
	function test_previewResetAfterDrag() {
		const setUp = makeLayout({})
		const preview = setUp.layout.preview
		const area = setUp.layout.previewMouseArea
		const margin = Utils.getSizeWithScreenRatio(10)
		mousePress(area, 150, 90)
		for (let i = 1; i <= 10; ++i)
			mouseMove(area, 150 - 30 * i, 90 - 20 * i)
		mouseRelease(area, 150 - 300, 90 - 200)
		verify(preview.x < setUp.layout.width - preview.width - 100, preview.x)
		mouseClick(area, 20, 20, Qt.RightButton)
		compare(preview.x, setUp.layout.width - margin - preview.width)
		compare(preview.y, setUp.layout.height - margin - preview.height)
	}

	// The preview goes back to its corner whenever it is hidden.
	function test_previewResetWhenHidden() {
		const setUp = makeLayout({})
		const preview = setUp.layout.preview
		preview.anchors.right = undefined
		preview.anchors.bottom = undefined
		preview.x = 40
		preview.y = 30
		setUp.call.core.state = KestrovaEnums.CallState.OutgoingRinging
		verify(!preview.visible)
		setUp.call.core.state = KestrovaEnums.CallState.StreamsRunning
		compare(preview.x, setUp.layout.width - Utils.getSizeWithScreenRatio(10) - preview.width)
	}

	function test_logLines() {
		TestProbe.startMessageCapture()
		const setUp = makeLayout({ devices: 3, layout: KestrovaEnums.ConferenceLayout.Grid })
		setUp.call.core.conferenceVideoLayout = KestrovaEnums.ConferenceLayout.AudioOnly
		setUp.call.core.cameraEnabled = true
		const messages = TestProbe.capturedMessages()
		verify(messages.some(line => line.indexOf("CallLayout change : 2") >= 0), messages.join("\n"))
		verify(messages.some(line => line.indexOf("Preview : true / ") >= 0), messages.join("\n"))
	}

	// The waiting view copies the meeting's link and says so; a copy that fails says that instead.
	function test_shareLink_data() {
		return [
			{ tag: "copied", uri: "sip:conference-42@conf.example.org", success: true,
				toast: ["Copied", "The meeting link has been copied to the clipboard", true] },
			{ tag: "nothing to copy", uri: "", success: false,
				toast: ["Error", "The meeting link could not be copied to the clipboard", false] }
		]
	}

	function test_shareLink(data) {
		TestProbe.setClipboardText("before")
		const setUp = makeLayout({ devices: 1 })
		setUp.call.core.conference.core.uri = data.uri
		compare(view(setUp.layout), "waitingForOthers")
		compare(findChild(setUp.layout, "waitingText").text, "Waiting for other participants…")
		const button = findChild(setUp.layout, "shareLinkButton")
		compare(button.text, "Share link")
		compare(button.icon.source, AppIcons.shareNetwork)
		mouseClick(button)
		compare(setUp.window.toasts, [data.toast])
		mouseClick(button)
		compare(setUp.window.toasts.length, 2)
	}

	function test_shareLinkWithoutConferenceDoesNothing() {
		const setUp = makeLayout({})
		setUp.layout.shareLink()
		compare(setUp.window.toasts, [])
	}
}
