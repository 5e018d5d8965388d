import QtQuick
import Kestrova
import "../../fakes"

// The security mode page: the two mode cards, the first checked, and Continue.
Rectangle {
	width: 1500
	height: 960
	color: "white"

	// The main window whose size the sign-in frame reads.
	FakeMainWindow {
		id: mainWindow
		width: 1500
		height: 960
	}

	SecurityModePage {
		anchors.fill: parent
	}
}
