import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Welcome page of the plain SIP onboarding; nothing in the program shows it yet.
Item {
	id: mainItem

	signal startButtonPressed

	ColumnLayout {
		anchors.centerIn: parent
		Label {
			text: "Welcome to Orvelle"
			font.pixelSize: 24
		}
		Button {
			objectName: "welcomeStartButton"
			text: "Start"
			onClicked: mainItem.startButtonPressed()
		}
	}
}
