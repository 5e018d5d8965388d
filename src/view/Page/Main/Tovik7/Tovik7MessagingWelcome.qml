import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The messaging page's greeting while no conversation of the tab is open.
Rectangle {
	id: welcome

	property bool sms: false

	objectName: "tovik7Welcome"
	height: welcomeColumn.implicitHeight + 72
	color: "#F3F6FC"
	border.color: "#DCE4F2"
	radius: 22

	ColumnLayout {
		id: welcomeColumn
		x: 36
		y: 36
		width: parent.width - 72
		spacing: 18

		Image {
			objectName: "tovik7MessagingLogo"
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: 130
			Layout.preferredHeight: 75
			source: "image://internal/orvelle-app-icon.svg"
			sourceSize.width: 260
			sourceSize.height: 150
			fillMode: Image.PreserveAspectFit
		}
		Label {
			objectName: "tovik7WelcomeTitle"
			Layout.fillWidth: true
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.WordWrap
			text: welcome.sms ? qsTr("Business texting, connected.") : qsTr("A place for your team.")
			color: "#142B50"
			font.pixelSize: 25
			font.weight: Font.DemiBold
		}
		Label {
			objectName: "tovik7WelcomeSubtitle"
			Layout.fillWidth: true
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.WordWrap
			text: welcome.sms ? qsTr("Choose a conversation or start a new text message.")
				: qsTr("Choose a conversation or connect with a teammate.")
			color: "#526482"
			font.pixelSize: 15
		}
	}
}
