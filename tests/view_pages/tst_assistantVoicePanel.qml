import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The live voice panel over the recording supervisor: what the central button, the status and
// the two action buttons say and allow in each phase, and what a click asks for.
TestCase {
	id: testCase
	name: "AssistantVoicePanel"
	when: windowShown
	visible: true
	width: 700
	height: 640

	readonly property var supervisor: Tovik7.supervisor
	readonly property var voice: Tovik7.supervisor.voice

	Component {
		id: panelComponent
		OrvelleAssistantVoicePanel {
			width: 700
			height: 640
			service: Tovik7.supervisor
		}
	}
	SignalSpy {
		id: sharingSpy
		signalName: "sharingRequested"
	}
	SignalSpy {
		id: chatSpy
		signalName: "chatRequested"
	}

	SupervisorLog {
		id: calls
	}

	function init() {
		Tovik7.reset()
		calls.clear()
		supervisor.authorized = true
		supervisor.consent = true
	}
	function cleanup() {
		Tovik7.reset()
	}
	function makePanel() {
		const panel = createTemporaryObject(panelComponent, testCase)
		sharingSpy.target = panel
		sharingSpy.clear()
		chatSpy.target = panel
		chatSpy.clear()
		return panel
	}

	function test_phases_data() {
		return [
			{ tag: "idle", phase: "idle", button: "Start voice", enabled: true, status: "Tap to connect", mute: false, end: false, call: "startVoice" },
			{ tag: "voiceStarting", phase: "idle", starting: true, button: "Connecting…", enabled: false, status: "Connecting…", mute: false, end: true, call: "" },
			{ tag: "connecting", phase: "connecting", button: "Listening", enabled: true, status: "connecting", mute: true, end: true, call: "" },
			{ tag: "listening", phase: "listening", button: "Listening", enabled: true, status: "listening", mute: true, end: true, call: "" },
			{ tag: "speaking", phase: "speaking", button: "Interrupt", enabled: true, status: "speaking", mute: true, end: true, call: "voice.interrupt" },
			{ tag: "muted", phase: "speaking", muted: true, button: "Interrupt", enabled: true, status: "Microphone muted", mute: true, end: true, muteText: "Unmute", icon: "microphone-slash.svg", call: "voice.interrupt" }
		]
	}
	function test_phases(data) {
		voice.phase = data.phase
		voice.muted = !!data.muted
		supervisor.voiceStarting = !!data.starting
		const panel = makePanel()
		const button = findChild(panel, "supervisorVoiceButton")
		compare(button.text, data.button)
		compare(button.Accessible.name, data.button)
		compare(button.enabled, data.enabled)
		compare(findChild(panel, "supervisorVoiceStatus").text, data.status)
		const mute = findChild(panel, "supervisorMute")
		compare(mute.enabled, data.mute)
		compare(mute.text, data.muteText || "Mute")
		compare(findChild(panel, "supervisorEndVoice").enabled, data.end)
		verify(String(findChild(panel, "supervisorVoiceIcon").source).indexOf("/" + (data.icon || "microphone.svg") + "?color=%234053C8") > 0)
		calls.clear()
		if (button.enabled)
			mouseClick(button)
		compare(calls.names, data.call ? [data.call] : [], "listening and connecting do nothing")
	}

	function test_startWithoutConsentAsksForSharing() {
		supervisor.consent = false
		const panel = makePanel()
		mouseClick(findChild(panel, "supervisorVoiceButton"))
		compare(sharingSpy.count, 1)
		compare(supervisor.count("startVoice"), 0)
	}

	function test_ringsFollowTheLevelOnlyWhileListening() {
		voice.phase = "listening"
		voice.level = 1
		const panel = makePanel()
		const outer = findChild(panel, "supervisorVoiceRing2")
		compare(outer.width, 222)
		tryCompare(outer, "scale", 1.1, TestProbe.waitLimit(5000))
		voice.phase = "speaking"
		tryCompare(outer, "scale", 1, TestProbe.waitLimit(5000))
	}

	function test_actionButtons() {
		voice.phase = "listening"
		const panel = makePanel()
		mouseClick(findChild(panel, "supervisorMute"))
		compare(supervisor.voice.count("mute"), 1)
		mouseClick(findChild(panel, "supervisorEndVoice"))
		compare(supervisor.count("stopVoice"), 1)
		voice.error = "No microphone audio detected. Check your microphone."
		const error = findChild(panel, "supervisorVoiceError")
		verify(error.visible)
		compare(error.text, voice.error)
		calls.clear()
		mouseClick(findChild(panel, "supervisorVoiceChat"))
		compare(calls.names, ["stopVoice"])
		compare(chatSpy.count, 1)
	}
}
