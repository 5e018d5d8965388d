import QtQuick
import Kestrova

// The voice-note dialog while recording: the 21-bar meter at a loud moment, the time against the
// five-minute limit, Stop, and the footnote.
Rectangle {
	id: scene

	width: 700
	height: 640
	color: "#F1F4FB"

	function prepare(test) {
		recorder.open();
		// The bars grow to the level in a short animation.
		return () => recorder.opened && test.findChild(recorder.contentItem, "assistantRecordMeter").children[11].height > 70;
	}

	Component.onCompleted: {
		const supervisor = Tovik7.supervisor;
		supervisor.reset();
		supervisor.authorized = true;
		supervisor.conversationReady = true;
		supervisor.recording.state = "recording";
		supervisor.recording.level = 0.7;
		supervisor.recording.duration = 83400;
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	OrvelleAssistantRecorder {
		id: recorder
		// Centred on the scene rather than on the gallery's window.
		parent: scene
		service: Tovik7.supervisor
	}
}
