import QtQuick
import Kestrova
import "../../fakes"

// The welcome page as it opens: the logo beside the first slide, Skip at the top right, Next.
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

	WelcomePage {
		anchors.fill: parent
	}
}
