import QtQuick
import Kestrova
import "../../fakes"

// The third-party SIP login page on its form, after "I understand": five fields on the left with
// the connect button, the advanced parameters on the right.
Rectangle {
	function prepare(test) {
		test.mouseClick(test.findChild(page, "understandButton"))
		return () => {
			const stack = test.findChild(page, "rootStackView")
			return !stack.busy && stack.currentItem.objectName === "formStep"
		}
	}

	width: 1500
	height: 960
	color: "white"

	FakeMainWindow {
		id: mainWindow
		width: 1500
		height: 960
	}

	SIPLoginPage {
		id: page
		anchors.fill: parent
		showBackButton: true
	}
}
