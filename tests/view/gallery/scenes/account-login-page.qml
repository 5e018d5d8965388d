import QtQuick
import Kestrova
import "../../fakes"

// The account login page: back arrow, heading and Register in the title row; the form with its
// two buttons as wide as it; the illustration on the right.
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

	LoginPage {
		anchors.fill: parent
		showBackButton: true
	}
}
