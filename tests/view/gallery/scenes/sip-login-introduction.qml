import QtQuick
import Kestrova
import "../../fakes"

// The third-party SIP login page on its introduction: the notice, the contact link, "Create a
// kestrova account" and "I understand".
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

	SIPLoginPage {
		anchors.fill: parent
		showBackButton: true
	}
}
