import QtQuick
import Kestrova
import "../../fakes"

// The welcome page on its last slide: the third picture, no Skip, Start.
Rectangle {
	function prepare(test) {
		const next = test.findChild(page, "nextButton")
		test.mouseClick(next)
		test.mouseClick(next)
		// Once the last slide has finished coming in.
		return () => test.findChild(page, "slideTitle2").parent.opacity === 1
	}

	width: 1500
	height: 960
	color: "white"

	// The main window whose size the sign-in frame reads.
	FakeMainWindow {
		id: mainWindow
		width: 1500
		height: 960
	}

	WelcomePage {
		id: page
		anchors.fill: parent
	}
}
