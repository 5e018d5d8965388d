import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import QtMultimedia

// The "Voice" dialog: records a voice note of up to five minutes, plays it back and attaches it.
// The take belongs to the service's recorder and the attachment to its transfer; whichever way
// the dialog closes, a take that was not attached is discarded.
Dialog {
	id: mainItem

	property var service: null
	readonly property var recorder: service ? service.recording : null
	readonly property var transfer: service ? service.transfer : null
	// Attach was pressed: the recorder's return to "idle" (the take handed over) closes the dialog.
	property bool attaching: false
	readonly property string recorderState: recorder && recorder.state ? String(recorder.state) : "idle"
	readonly property bool transferBusy: !!transfer && transfer.busy === true
	readonly property bool playing: playback.playbackState === MediaPlayer.PlayingState
	readonly property alias playback: playback

	// Whole minutes and two-digit seconds of a time in milliseconds: 12000 reads 0:12.
	function duration(ms) {
		const seconds = Math.max(0, Math.floor(Number(ms || 0) / 1000));
		const rest = seconds % 60;
		return Math.floor(seconds / 60) + ":" + (rest < 10 ? "0" : "") + rest;
	}

	objectName: "assistantRecorder"
	parent: T.Overlay.overlay
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	width: parent ? Math.min(410, parent.width - 32) : 410
	modal: true
	focus: true
	padding: 22
	title: qsTr("Voice")
	// The standard header in the dialog's own colour, inside its rounded corners.
	palette.window: "#F4F6FC"
	onAboutToShow: attaching = false
	onAboutToHide: {
		playback.stop();
		// A copy of the take still being made is abandoned before the take goes.
		if (transfer && transfer.state === "preparing")
			transfer.pause();
		if (recorder)
			recorder.cancel();
	}

	Connections {
		target: mainItem.recorder
		ignoreUnknownSignals: true
		function onChanged() {
			if (mainItem.attaching && mainItem.recorderState === "idle" && mainItem.opened)
				mainItem.close();
		}
	}
	// Plays the finished take. It gets the take's file at the first Play, so nothing opens the
	// audio output before the user asks to listen, and loses it when the take goes.
	MediaPlayer {
		id: playback
		objectName: "assistantRecordPlayback"
		audioOutput: AudioOutput {}
	}
	onRecorderStateChanged: {
		if (recorderState !== "ready") {
			playback.stop();
			playback.source = "";
		}
	}

	background: Rectangle {
		radius: 16
		color: "#F4F6FC"
		border.color: "#D7E0EF"
	}
	contentItem: ColumnLayout {
		spacing: 16

		Label {
			Layout.fillWidth: true
			text: qsTr("Record up to 5 minutes. Preview before attaching.")
			wrapMode: Text.WordWrap
			color: "#62738F"
		}
		Item {
			// As high as the tallest bar can grow, so the dialog keeps its size while recording.
			Layout.fillWidth: true
			Layout.preferredHeight: 101
			Row {
				objectName: "assistantRecordMeter"
				anchors.centerIn: parent
				height: parent.height
				spacing: 5
				Repeater {
					model: 21
					delegate: Rectangle {
						required property int index
						anchors.verticalCenter: parent.verticalCenter
						width: 4
						radius: 2
						height: 10 + Number(mainItem.recorder ? mainItem.recorder.level || 0 : 0) * 65 * (0.4 + Math.abs(Math.sin(index)))
						color: mainItem.recorderState === "recording" ? "#4053C8" : "#C8D0EB"
						Behavior on height {
							NumberAnimation {
								duration: 90
							}
						}
					}
				}
			}
		}
		Label {
			objectName: "assistantRecordTime"
			Layout.fillWidth: true
			horizontalAlignment: Text.AlignHCenter
			text: mainItem.duration(mainItem.recorder ? mainItem.recorder.duration : 0) + " / 5:00"
			font.pixelSize: 26
			color: "#142B50"
		}
		Label {
			objectName: "assistantRecordError"
			Layout.fillWidth: true
			visible: text !== ""
			text: mainItem.recorder && mainItem.recorder.error ? String(mainItem.recorder.error)
				: mainItem.transfer && mainItem.transfer.error ? String(mainItem.transfer.error) : ""
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			color: "#A12C42"
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 8

			OrvelleAssistantButton {
				objectName: "assistantRecordStart"
				text: mainItem.recorderState === "recording" ? qsTr("Stop")
					: mainItem.recorderState === "requesting" ? qsTr("Allow microphone…")
					: mainItem.recorderState === "ready" ? qsTr("Record again")
					: qsTr("Record")
				enabled: mainItem.recorderState !== "requesting" && !mainItem.transferBusy
				onClicked: {
					playback.stop();
					if (mainItem.recorderState === "recording")
						mainItem.recorder.stop();
					else
						mainItem.service.startRecording();
				}
			}
			OrvelleIconButton {
				objectName: "assistantRecordPlay"
				enabled: mainItem.recorderState === "ready"
				glyph: mainItem.playing ? "pause" : "play"
				label: mainItem.playing ? qsTr("Pause preview") : qsTr("Play recording")
				onClicked: {
					if (mainItem.playing) {
						playback.pause();
						return;
					}
					if (String(playback.source) !== String(mainItem.recorder.file))
						playback.source = mainItem.recorder.file;
					playback.play();
				}
			}
			Item {
				Layout.fillWidth: true
			}
			OrvelleAssistantButton {
				objectName: "assistantRecordAttach"
				text: mainItem.transferBusy ? qsTr("Preparing…") : qsTr("Attach")
				enabled: mainItem.recorderState === "ready" && !mainItem.transferBusy
				onClicked: {
					playback.stop();
					mainItem.attaching = true;
					mainItem.service.attachRecording();
				}
			}
		}
		Label {
			Layout.fillWidth: true
			text: qsTr("High quality · 48 kHz WAV · Stays on this computer until Send")
			wrapMode: Text.WordWrap
			font.pixelSize: 11
			color: "#62738F"
		}
		OrvelleAssistantButton {
			objectName: "assistantRecordCancel"
			Layout.alignment: Qt.AlignRight
			text: qsTr("Cancel")
			onClicked: mainItem.close()
		}
	}
}
