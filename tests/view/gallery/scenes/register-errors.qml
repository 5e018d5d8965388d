import QtQuick
import Kestrova
import "../../fakes"

// The registration page after Create with nothing typed on the phone tab: the user name, phone
// and password messages in red under their fields, the terms accepted.
Rectangle {
	function prepare(test) {
		test.findChild(page, "termsCheckBox").checked = true
		test.mouseClick(test.findChild(page, "createButton"))
		return () => test.findChild(page, "passwordItem").errorMessage.length > 0
	}

	width: 1500
	height: 960
	color: "white"

	FakeMainWindow {
		id: mainWindow
		width: 1500
		height: 960
	}

	RegisterPage {
		id: page
		anchors.fill: parent
	}
}
