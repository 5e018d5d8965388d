import QtQuick
import Kestrova
import OrvelleTest

// The conversation composer on its voice face while a message is being recorded (no page shows
// the composer yet): cancel, the running recorder strip and the send button.
Rectangle {
	width: 760
	height: 140
	color: DefaultStyle.grey_0

	// The rooms go with the scene: later scenes search contacts and must not meet them.
	Component.onDestruction: TestProbe.clearChats()

	function prepare(test) {
		composer.chat = TestProbe.chatWith("sip:erin@example.org")
		test.mouseClick(test.findChild(composer, "microphoneButton"))
		const start = Date.now()
		return () => {
			const strip = test.findChild(composer, "recorderStrip")
			const bar = strip ? test.findChild(strip, "mediaProgressBar") : null
			return composer.recordingVoice && !test.findChild(composer, "faces").busy && !!bar && bar.recording
				&& Date.now() - start > 1200
		}
	}

	ChatDroppableTextArea {
		id: composer
		x: 30
		y: 30
		width: 700
	}
}
