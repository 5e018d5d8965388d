import QtQuick
import OrvelleTest
import Kestrova

// The SIP login form: left, pressed with both fields empty (both red messages); right, while a
// login waits for a registrar that does not answer (the busy button).
Rectangle {
	width: 860
	height: 380
	color: DefaultStyle.grey_0

	function prepare(test) {
		TestProbe.setSipRegistrar("silent")
		test.mouseClick(test.findChild(empty, "connectionButton"))
		test.findChild(waiting, "usernameEdit").text = "gallery"
		test.findChild(waiting, "passwordEdit").text = "secret"
		test.mouseClick(test.findChild(waiting, "connectionButton"))
		const content = test.findChild(waiting, "connectionButtonContent")
		return () => content.currentIndex === 1
	}

	Component.onDestruction: TestProbe.clearTelephony()

	LoginForm {
		id: empty
		x: 20
		y: 20
	}
	LoginForm {
		id: waiting
		x: 440
		y: 20
	}
}
