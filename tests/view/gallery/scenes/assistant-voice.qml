import QtQuick
import Kestrova

// Live voice with the Assistant while it listens: the rings grown with the microphone's level,
// the central microphone button, the status, Mute, End voice and Chat.
Rectangle {
	width: 700
	height: 620
	color: "white"

	Component.onCompleted: {
		const supervisor = Tovik7.supervisor;
		supervisor.reset();
		supervisor.authorized = true;
		supervisor.consent = true;
		supervisor.voice.phase = "listening";
		supervisor.voice.level = 0.8;
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	OrvelleAssistantVoicePanel {
		anchors.fill: parent
		service: Tovik7.supervisor
	}
}
