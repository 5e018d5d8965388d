import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "Tovik7ChatTools.js" as Chat

// One voice message of at most two minutes: record, listen, and hand the file over with the key
// the embedder gave at the opening. At most one take exists; every take that is not handed over is
// deleted, whichever way the dialog closes.
Popup {
	id: dialog

	property string targetKey: ""
	property url recordingFile: ""
	property bool kept: false
	property bool discard: false
	property string notice: ""
	// The microphone and speaker; made at the first opening unless a test gave its own.
	property QtObject capture: null
	readonly property bool recording: !!capture && capture.recording === true
	readonly property bool hasTake: String(recordingFile) !== ""
	readonly property real duration: capture && (recording || hasTake) ? Number(capture.duration) || 0 : 0
	// A take whose recording still ran when the dialog closed: deleted once the recorder stops.
	property url discardOnStop: ""

	signal fileReady(url file, string target)

	function recordOrStop() {
		capture.stopPlayback();
		if (recording) {
			capture.stop();
			return;
		}
		// The new file first: when none can be made the take the user has stays.
		const next = Tovik7.voiceRecordingFile();
		if (String(next) === "") {
			notice = "The recording could not be prepared.";
			return;
		}
		if (hasTake)
			Tovik7.discardVoiceRecording(recordingFile);
		recordingFile = next;
		notice = "";
		capture.record(recordingFile);
	}
	function togglePreview() {
		if (capture.playing)
			capture.pause();
		else
			capture.play();
	}
	function attach() {
		capture.stopPlayback();
		kept = true;
		fileReady(recordingFile, targetKey);
		close();
	}
	// The file the recorder wrote, or the one it was given when it says nothing.
	function writtenFile() {
		const actual = capture ? String(capture.actualLocation || "") : "";
		return actual !== "" ? actual : String(recordingFile);
	}

	objectName: "tovik7VoiceRecorder"
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(420, parent.width - 32) : 420
	padding: 22
	modal: true
	focus: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

	onAboutToShow: {
		if (!capture)
			capture = captureComponent.createObject(dialog);
		kept = false;
		discard = false;
		recordingFile = "";
		notice = "";
	}
	onAboutToHide: {
		if (capture)
			capture.stopPlayback();
		discard = !kept;
		if (recording) {
			if (discard)
				discardOnStop = recordingFile;
			capture.stop();
		} else if (discard && hasTake) {
			Tovik7.discardVoiceRecording(recordingFile);
		}
		recordingFile = "";
	}

	Connections {
		target: dialog.capture
		ignoreUnknownSignals: true
		function onStopped() {
			if (String(dialog.discardOnStop) === "")
				return;
			const actual = String(dialog.capture.actualLocation || "");
			Tovik7.discardVoiceRecording(actual !== "" ? actual : dialog.discardOnStop);
			dialog.discardOnStop = "";
		}
		function onFailed(message) {
			// The failed take's file goes too: it can never be attached.
			if (dialog.hasTake)
				Tovik7.discardVoiceRecording(dialog.writtenFile());
			else if (String(dialog.discardOnStop) !== "")
				Tovik7.discardVoiceRecording(dialog.discardOnStop);
			dialog.discardOnStop = "";
			dialog.recordingFile = "";
			if (dialog.visible)
				dialog.notice = "Recording could not be completed. Check your microphone access and try again.";
		}
		function onDurationChanged() {
			if (dialog.recording && Number(dialog.capture.duration) >= 120000)
				dialog.capture.stop();
		}
	}

	Component {
		id: captureComponent
		Tovik7VoiceCapture {}
	}

	T.Overlay.modal: Rectangle {
		color: "#50142B50"
	}
	background: Rectangle {
		color: "white"
		radius: 16
		border.color: "#CBD5E7"
	}

	contentItem: ColumnLayout {
		spacing: 18

		Label {
			Layout.fillWidth: true
			text: "Voice message"
			color: "#142B50"
			font.pixelSize: 20
			font.weight: Font.DemiBold
		}
		Label {
			objectName: "tovik7VoiceStatus"
			Layout.fillWidth: true
			text: dialog.recording ? "Recording…" : dialog.hasTake ? "Review your voice message"
				: "Record up to two minutes, then preview before attaching."
			color: "#142B50"
			font.pixelSize: 16
			wrapMode: Text.Wrap
		}
		Label {
			objectName: "tovik7VoiceTimer"
			Layout.fillWidth: true
			text: Chat.duration(dialog.duration)
			horizontalAlignment: Text.AlignHCenter
			color: dialog.recording ? "#B43B50" : "#4053C8"
			font.pixelSize: 30
		}
		Label {
			objectName: "tovik7VoiceNotice"
			Layout.fillWidth: true
			visible: dialog.notice !== ""
			text: dialog.notice
			textFormat: Text.PlainText
			color: "#A12C42"
			wrapMode: Text.Wrap
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 10

			Button {
				objectName: "tovik7VoiceRecord"
				text: dialog.recording ? "Stop" : "Record"
				enabled: !!dialog.capture
				onClicked: dialog.recordOrStop()
			}
			Button {
				objectName: "tovik7VoicePreview"
				text: dialog.capture && dialog.capture.playing ? "Pause" : "▶ Preview"
				enabled: !dialog.recording && dialog.hasTake && dialog.duration > 0
				onClicked: dialog.togglePreview()
			}
			Item {
				Layout.fillWidth: true
			}
			Button {
				objectName: "tovik7VoiceAttach"
				text: "Attach"
				highlighted: true
				enabled: !dialog.recording && dialog.hasTake && dialog.duration > 0 && dialog.notice === ""
				onClicked: dialog.attach()
			}
		}
		Button {
			objectName: "tovik7VoiceCancel"
			Layout.alignment: Qt.AlignRight
			text: "Cancel"
			onClicked: dialog.close()
		}
	}
}
