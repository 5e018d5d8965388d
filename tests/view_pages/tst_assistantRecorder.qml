import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The voice-note dialog over the recording supervisor's recorder and transfer: the buttons by
// the recorder's state, closing after a completed attach only, and the order in which a close
// abandons a copy being prepared and discards the take. Nothing plays or records.
TestCase {
	id: testCase
	name: "AssistantRecorder"
	when: windowShown
	visible: true
	width: 800
	height: 700

	readonly property var supervisor: Tovik7.supervisor
	readonly property var recording: Tovik7.supervisor.recording
	readonly property var transfer: Tovik7.supervisor.transfer

	Component {
		id: dialogComponent
		OrvelleAssistantRecorder {
			service: Tovik7.supervisor
		}
	}

	SupervisorLog {
		id: calls
	}

	function init() {
		Tovik7.reset()
		calls.clear()
		supervisor.authorized = true
		supervisor.conversationReady = true
	}
	function cleanup() {
		Tovik7.reset()
	}
	function openDialog() {
		const dialog = createTemporaryObject(dialogComponent, testCase)
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		calls.clear()
		return dialog
	}
	function child(dialog, name) {
		return findChild(dialog.contentItem, name)
	}
	function setRecorder(values) {
		for (const key in values)
			recording[key] = values[key]
		recording.changed()
	}

	function test_states_data() {
		return [
			{ tag: "idle", state: "idle", record: "Record", recordEnabled: true, play: false, attach: "Attach", attachEnabled: false, bars: "#c8d0eb", time: "0:00 / 5:00" },
			{ tag: "requesting", state: "requesting", record: "Allow microphone…", recordEnabled: false, play: false, attach: "Attach", attachEnabled: false, bars: "#c8d0eb", time: "0:00 / 5:00" },
			{ tag: "recording", state: "recording", duration: 12000, record: "Stop", recordEnabled: true, play: false, attach: "Attach", attachEnabled: false, bars: "#4053c8", time: "0:12 / 5:00" },
			{ tag: "ready", state: "ready", duration: 300000, record: "Record again", recordEnabled: true, play: true, attach: "Attach", attachEnabled: true, bars: "#c8d0eb", time: "5:00 / 5:00" },
			{ tag: "ready, transfer busy", state: "ready", transferBusy: true, duration: 65000, record: "Record again", recordEnabled: false, play: true, attach: "Preparing…", attachEnabled: false, bars: "#c8d0eb", time: "1:05 / 5:00" },
			{ tag: "idle, transfer busy", state: "idle", transferBusy: true, record: "Record", recordEnabled: false, play: false, attach: "Preparing…", attachEnabled: false, bars: "#c8d0eb", time: "0:00 / 5:00" }
		]
	}
	function test_states(data) {
		const dialog = openDialog()
		transfer.busy = !!data.transferBusy
		setRecorder({ state: data.state, duration: data.duration || 0, file: data.state === "ready" ? "file:///tmp/take.wav" : "" })
		const record = child(dialog, "assistantRecordStart")
		compare(record.text, data.record)
		compare(record.enabled, data.recordEnabled)
		compare(child(dialog, "assistantRecordPlay").enabled, data.play)
		const attach = child(dialog, "assistantRecordAttach")
		compare(attach.text, data.attach)
		compare(attach.enabled, data.attachEnabled)
		compare(child(dialog, "assistantRecordTime").text, data.time)
		const meter = child(dialog, "assistantRecordMeter")
		compare(meter.children.length, 22, "21 bars and their repeater")
		compare(String(meter.children[0].color), data.bars)
		if (record.enabled) {
			mouseClick(record)
			compare(calls.names, [data.state === "recording" ? "recording.stop" : "startRecording"])
		}
		dialog.close()
	}

	function test_meterFollowsTheLevel() {
		const dialog = openDialog()
		const bars = child(dialog, "assistantRecordMeter").children
		compare(bars[0].height, 10)
		setRecorder({ state: "recording", level: 1 })
		tryCompare(bars[11], "height", 10 + 65 * (0.4 + Math.abs(Math.sin(11))), TestProbe.waitLimit(5000))
		tryCompare(bars[0], "height", 36, TestProbe.waitLimit(5000))
		dialog.close()
	}

	function test_attachThenIdleCloses() {
		const dialog = openDialog()
		setRecorder({ state: "ready", file: "file:///tmp/take.wav", duration: 4000 })
		mouseClick(child(dialog, "assistantRecordAttach"))
		compare(supervisor.last("attachRecording"), [])
		verify(dialog.attaching)
		transfer.busy = true
		transfer.state = "preparing"
		verify(dialog.opened, "still copying")
		// The copy is staged: the service discards the recorder's own take.
		transfer.busy = false
		transfer.state = "selected"
		setRecorder({ state: "idle", file: "", duration: 0 })
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		compare(supervisor.transfer.count("pause"), 0, "nothing to abandon once staged")
		// The next opening starts without the old attach.
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		verify(!dialog.attaching)
		dialog.close()
	}

	function test_failedAttachStaysOpen() {
		const dialog = openDialog()
		setRecorder({ state: "ready", file: "file:///tmp/take.wav" })
		mouseClick(child(dialog, "assistantRecordAttach"))
		transfer.state = "error"
		transfer.error = "Choose an image, video, document, MP3 or WAV supported by this server."
		transfer.changed()
		recording.changed()
		verify(dialog.opened)
		verify(dialog.attaching)
		const error = child(dialog, "assistantRecordError")
		verify(error.visible)
		compare(error.text, transfer.error)
		// The recorder's own sentence comes first.
		setRecorder({ error: "The recording was too short or interrupted. Please record again." })
		compare(error.text, "The recording was too short or interrupted. Please record again.")
		dialog.close()
	}

	function test_closing_data() {
		return [
			{ tag: "while preparing", transferState: "preparing", calls: ["transfer.pause", "recording.cancel"] },
			{ tag: "while recording", transferState: "idle", state: "recording", calls: ["recording.cancel"] },
			{ tag: "with a staged file", transferState: "selected", calls: ["recording.cancel"] }
		]
	}
	function test_closing(data) {
		const dialog = openDialog()
		setRecorder({ state: data.state || "ready", file: "file:///tmp/take.wav" })
		transfer.state = data.transferState
		calls.clear()
		mouseClick(findChild(dialog.contentItem, "assistantRecordCancel"))
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		compare(calls.names, data.calls)
	}

	function test_escapeClosesLikeCancel() {
		const dialog = openDialog()
		setRecorder({ state: "recording" })
		keyClick(Qt.Key_Escape)
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		compare(calls.names, ["recording.cancel"])
	}

	function test_texts() {
		const dialog = openDialog()
		compare(dialog.title, "Voice")
		compare(dialog.duration(12000), "0:12")
		compare(dialog.duration(4500000), "75:00")
		let footnote = ""
		const items = dialog.contentItem.children
		for (let i = 0; i < items.length; ++i)
			if (items[i].text && items[i].text.indexOf("48 kHz") >= 0)
				footnote = items[i].text
		compare(footnote, "High quality · 48 kHz WAV · Stays on this computer until Send")
		dialog.close()
	}
}
