import QtQuick
import Kestrova

// The Assistant composer before Assistant is connected: the text area greyed, and why it takes no
// typing, above it and in its placeholder.
Rectangle {
	width: 900
	height: 260
	color: "#E0E5EF"

	Component.onCompleted: {
		const supervisor = Tovik7.supervisor;
		supervisor.reset();
		supervisor.authorized = false;
		supervisor.loaded = false;
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	OrvelleAssistantComposer {
		anchors.top: parent.top
		anchors.topMargin: 20
		width: parent.width
		service: Tovik7.supervisor
	}
}
