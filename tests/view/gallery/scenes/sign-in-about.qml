import QtQuick
import Kestrova
import "../../fakes"

// The sign-in frame's about dialog: privacy, version, licence and copyright lines, Close.
Rectangle {
	function prepare(test) {
		test.mouseClick(test.findChild(layout, "aboutButton"))
		const dialog = test.findChild(layout, "aboutPopup")
		return () => dialog.opened
	}

	width: 1200
	height: 800
	color: "white"

	// The main window whose size the sign-in frame reads.
	FakeMainWindow {
		id: mainWindow
		width: 1200
		height: 800
	}

	LoginLayout {
		id: layout
		anchors.fill: parent
	}
}
