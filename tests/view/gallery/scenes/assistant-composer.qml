import QtQuick
import Kestrova

// The Assistant composer with a staged voice note (its play button, size, length and state), a
// reply on its way, a caption in the text area, the byte counter and Send.
Rectangle {
	width: 900
	height: 330
	color: "#E0E5EF"

	// The staged note's player as the row reads it; nothing plays.
	QtObject {
		id: player
		property int playbackState: 0
		property int duration: 42000
	}

	Component.onCompleted: {
		const supervisor = Tovik7.supervisor;
		supervisor.reset();
		supervisor.authorized = true;
		supervisor.loaded = true;
		supervisor.consent = true;
		supervisor.conversationReady = true;
		supervisor.pending = true;
		supervisor.workPhase = "thinking";
		supervisor.replyLabel = "Connecting the dots…";
		const transfer = supervisor.transfer;
		transfer.enabled = true;
		transfer.audioRecording = true;
		transfer.selected = true;
		transfer.state = "selected";
		transfer.name = "Voice recording-5e0b9a7c.wav";
		transfer.bytes = 1200000;
		transfer.stagedAudio = "file:///tmp/voice-recording.wav";
		composer.composer.text = "Here is what the caller said about Thursday's delivery.";
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	Column {
		anchors.fill: parent
		anchors.topMargin: 20
		spacing: 0
		OrvelleAssistantReplyStatus {
			width: parent.width
			service: Tovik7.supervisor
		}
		OrvelleAssistantComposer {
			id: composer
			width: parent.width
			service: Tovik7.supervisor
			player: player
			sizeText: bytes => (bytes / 1000000).toFixed(1) + " MB"
			durationText: ms => Math.floor(ms / 60000) + ":" + String(Math.floor(ms / 1000) % 60).padStart(2, "0")
		}
	}
}
