import QtQuick
import Kestrova
import "../../fakes"

// The code check page after a refused code: four digits, every box in the error look, the message
// under them.
Rectangle {
	function prepare(test) {
		for (let i = 0; i < 4; ++i)
			test.findChild(page, "digit" + i).text = String(i + 3)
		page.errorMessage = "Error in validation code"
		return () => page.errorMessage.length > 0
	}

	width: 1500
	height: 960
	color: "white"

	FakeMainWindow {
		id: mainWindow
		width: 1500
		height: 960
	}

	RegisterCheckingPage {
		id: page
		anchors.fill: parent
		registerWithEmail: true
		address: "alice@example.org"
	}
}
