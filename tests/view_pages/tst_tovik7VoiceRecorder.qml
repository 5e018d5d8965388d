import QtQuick
import QtTest
import OrvelleTest
import QtMultimedia
import Kestrova

// The voice recorder over a recording microphone: one take at a time, the new take's file made
// before the old one goes, every take not handed over deleted once, whichever way the dialog
// closes, and the two-minute stop.
TestCase {
	id: testCase
	name: "Tovik7VoiceRecorder"
	when: windowShown
	visible: true
	width: 900
	height: 700

	readonly property string first: "file:///data/voice-drafts/Voice-1.m4a"
	readonly property string second: "file:///data/voice-drafts/Voice-2.m4a"

	Component {
		id: realCaptureComponent
		Tovik7VoiceCapture {}
	}
	Component {
		id: recorderComponent
		Tovik7VoiceRecorder {}
	}
	// The microphone and speaker: the recorder's state as a test sets it. A real recorder says it
	// stopped a moment after stop(); stopsAtOnce false keeps that moment until finishStop().
	Component {
		id: captureComponent
		QtObject {
			property bool recording: false
			property real duration: 0
			property url actualLocation: ""
			property bool playing: false
			property url source: ""
			property bool stopsAtOnce: true
			property var calls: []

			signal stopped
			signal failed(string message)

			function record(location) {
				calls = calls.concat(["record"])
				actualLocation = location
				duration = 0
				recording = true
			}
			function stop() {
				calls = calls.concat(["stop"])
				if (!recording)
					return
				recording = false
				if (stopsAtOnce)
					stopped()
			}
			function finishStop() {
				stopped()
			}
			function play() {
				playing = true
			}
			function pause() {
				playing = false
			}
			function stopPlayback() {
				calls = calls.concat(["stopPlayback"])
				playing = false
			}
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.voiceFiles = [first, second]
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make() {
		const capture = createTemporaryObject(captureComponent, testCase)
		const dialog = createTemporaryObject(recorderComponent, testCase, { capture: capture, targetKey: "chat:1" })
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		return dialog
	}
	function button(dialog, name) {
		return findChild(dialog.contentItem, name)
	}
	function text(dialog, name) {
		return button(dialog, name).text
	}
	// Records a take of the given length and stops it.
	function take(dialog, milliseconds) {
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		verify(dialog.recording)
		dialog.capture.duration = milliseconds
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		verify(!dialog.recording)
	}
	function discarded() {
		return Tovik7.requests.filter(request => request.name === "discardVoiceRecording").map(request => request.args[0])
	}

	// Record again: the second file is made first, then the first take goes, after the preview stopped.
	function test_recordAgain() {
		const dialog = make()
		compare(text(dialog, "tovik7VoiceStatus"), "Record up to two minutes, then preview before attaching.")
		take(dialog, 4000)
		compare([text(dialog, "tovik7VoiceStatus"), text(dialog, "tovik7VoiceTimer")], ["Review your voice message", "0:04"])
		mouseClick(button(dialog, "tovik7VoicePreview"))
		compare(text(dialog, "tovik7VoicePreview"), "Pause")
		dialog.capture.calls = []
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		compare(dialog.capture.calls, ["stopPlayback", "record"])
		compare(Tovik7.names(), ["voiceRecordingFile", "voiceRecordingFile", "discardVoiceRecording"])
		compare(discarded(), [first])
		compare([String(dialog.recordingFile), text(dialog, "tovik7VoiceStatus")], [second, "Recording…"])
	}

	// No new file: the take the user has stays, with the notice, and nothing is deleted.
	function test_preparationFails_data() {
		return [
			{ tag: "with a take", files: [first], hasTake: true, status: "Review your voice message" },
			{ tag: "without a take", files: [], hasTake: false, status: "Record up to two minutes, then preview before attaching." }
		]
	}
	function test_preparationFails(data) {
		Tovik7.voiceFiles = data.files
		const dialog = make()
		if (data.hasTake)
			take(dialog, 3000)
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		verify(!dialog.recording)
		compare(text(dialog, "tovik7VoiceNotice"), "The recording could not be prepared.")
		verify(button(dialog, "tovik7VoiceNotice").visible)
		compare(String(dialog.recordingFile), data.hasTake ? first : "")
		compare(text(dialog, "tovik7VoiceStatus"), data.status)
		compare(discarded(), [])
		compare(button(dialog, "tovik7VoicePreview").enabled, data.hasTake)
		verify(!button(dialog, "tovik7VoiceAttach").enabled)
	}

	// Every way out but Attach deletes the take exactly once; a take still recording once the
	// recorder has stopped.
	function test_closeDiscards_data() {
		return [
			{ tag: "Cancel", how: "cancel" },
			{ tag: "Escape", how: "escape" },
			{ tag: "press outside", how: "outside" },
			{ tag: "close while recording", how: "cancel", recording: true },
			{ tag: "Escape while recording", how: "escape", recording: true }
		]
	}
	function test_closeDiscards(data) {
		const dialog = make()
		if (data.recording) {
			dialog.capture.stopsAtOnce = false
			mouseClick(button(dialog, "tovik7VoiceRecord"))
			dialog.capture.duration = 2000
		} else {
			take(dialog, 2000)
		}
		if (data.how === "cancel")
			mouseClick(button(dialog, "tovik7VoiceCancel"))
		else if (data.how === "escape")
			keyClick(Qt.Key_Escape)
		else
			mouseClick(testCase, 5, 5)
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		verify(dialog.discard)
		if (data.recording) {
			compare(discarded(), [], "not before the recorder stopped")
			verify(!dialog.recording)
			dialog.capture.finishStop()
		}
		compare(discarded(), [first])
		dialog.capture.finishStop()
		compare(discarded(), [first], "once")
	}

	// Attach hands the take over with the opening's key and deletes nothing, then or later.
	function test_attach() {
		const dialog = make()
		let ready = null
		dialog.fileReady.connect((file, target) => ready = [String(file), target])
		take(dialog, 65000)
		dialog.targetKey = "chat:1"
		mouseClick(button(dialog, "tovik7VoiceAttach"))
		compare(ready, [first, "chat:1"])
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		verify(dialog.kept)
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare([dialog.kept, String(dialog.recordingFile)], [false, ""])
		dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		compare(discarded(), [])
	}

	// Two minutes stop the recording and leave a take to review; a take of no length cannot be
	// previewed nor attached.
	function test_length_data() {
		return [
			{ tag: "two minutes", duration: 120000, stopByUser: false, timer: "2:00", usable: true },
			{ tag: "stopped at once", duration: 0, stopByUser: true, timer: "0:00", usable: false }
		]
	}
	function test_length(data) {
		const dialog = make()
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		dialog.capture.duration = 119999
		verify(dialog.recording)
		dialog.capture.duration = data.duration
		if (data.stopByUser)
			mouseClick(button(dialog, "tovik7VoiceRecord"))
		verify(!dialog.recording)
		compare(text(dialog, "tovik7VoiceStatus"), "Review your voice message")
		compare(text(dialog, "tovik7VoiceTimer"), data.timer)
		compare(button(dialog, "tovik7VoicePreview").enabled, data.usable)
		compare(button(dialog, "tovik7VoiceAttach").enabled, data.usable)
		compare(discarded(), [])
	}

	// A failed recording: the notice, the file the recorder wrote deleted, no take; Record tries again.
	function test_error() {
		const dialog = make()
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		dialog.capture.duration = 1500
		dialog.capture.actualLocation = first + ".part"
		dialog.capture.recording = false
		dialog.capture.failed("No microphone")
		compare(text(dialog, "tovik7VoiceNotice"), "Recording could not be completed. Check your microphone access and try again.")
		compare(discarded(), [first + ".part"])
		compare(String(dialog.recordingFile), "")
		verify(!button(dialog, "tovik7VoicePreview").enabled)
		verify(!button(dialog, "tovik7VoiceAttach").enabled)
		mouseClick(button(dialog, "tovik7VoiceRecord"))
		verify(dialog.recording)
		compare(dialog.notice, "")
		compare(String(dialog.recordingFile), second)
	}

	// The real microphone side asks for AAC in MPEG-4 audio (a misspelt format name would leave
	// the recorder's default silently) and is idle until asked.
	function test_realCapture() {
		const capture = createTemporaryObject(realCaptureComponent, testCase)
		const recorder = findChild(capture, "tovik7VoiceMediaRecorder")
		verify(recorder)
		compare(recorder.mediaFormat.fileFormat, MediaFormat.Mpeg4Audio)
		compare(recorder.mediaFormat.audioCodec, MediaFormat.AudioCodec.AAC)
		compare([capture.recording, capture.playing], [false, false])
	}
}
