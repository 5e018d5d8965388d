import QtQuick
import QtMultimedia

// The microphone and the speaker of the voice recorder, and nothing else: a take goes to one file
// as AAC in MPEG-4 audio and plays back on the default output. Qt 6.4's recorder type takes no
// channel count, sample rate or bit rate from QML, so the encoder's own defaults hold (a two-minute
// take stays far below the 20 MB a message takes). Kept apart so that a machine without a
// microphone can stand in a recording fake.
Item {
	id: capture

	readonly property bool recording: recorder.recorderState === MediaRecorder.RecordingState
	readonly property real duration: recorder.duration
	// Where the recorder really wrote: it may differ from the location asked for.
	readonly property url actualLocation: recorder.actualLocation
	readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
	property url source: ""

	// The recorder is idle again after a take, a stop or a failure.
	signal stopped
	signal failed(string message)

	function record(location) {
		recorder.outputLocation = location;
		recorder.record();
	}
	function stop() {
		recorder.stop();
	}
	function play() {
		player.play();
	}
	function pause() {
		player.pause();
	}
	function stopPlayback() {
		player.stop();
	}

	CaptureSession {
		audioInput: AudioInput {}
		recorder: MediaRecorder {
			id: recorder
			objectName: "tovik7VoiceMediaRecorder"
			mediaFormat {
				fileFormat: MediaFormat.Mpeg4Audio
				audioCodec: MediaFormat.AudioCodec.AAC
			}
			onRecorderStateChanged: {
				if (recorderState === MediaRecorder.StoppedState)
					capture.stopped();
			}
			onErrorOccurred: (error, errorString) => capture.failed(errorString)
		}
	}
	MediaPlayer {
		id: player
		source: capture.source
		audioOutput: AudioOutput {}
	}
}
