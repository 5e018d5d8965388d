import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova

// The service's sign-in page: signs in through the "Tovik7" singleton. The full page (welcome
// panel, e-mail code) comes with the sign-in pages; this one asks for a user name and password.
Rectangle {
	id: mainItem

	objectName: "tovik7LoginPage"
	color: "#F4F6FB"

	ColumnLayout {
		anchors.centerIn: parent
		width: 360
		spacing: 12

		OrvelleBrand {
			Layout.alignment: Qt.AlignHCenter
			textColor: "#142B50"
		}
		TextField {
			id: username
			objectName: "tovik7Username"
			Layout.fillWidth: true
			placeholderText: "E-mail address"
			enabled: !Tovik7.busy
		}
		TextField {
			id: password
			objectName: "tovik7Password"
			Layout.fillWidth: true
			placeholderText: "Password"
			echoMode: TextInput.Password
			enabled: !Tovik7.busy
			onAccepted: signInButton.clicked()
		}
		Button {
			id: signInButton
			Layout.fillWidth: true
			text: "Sign in"
			enabled: !Tovik7.busy && username.text.length > 0 && password.text.length > 0
			onClicked: Tovik7.signIn(username.text, password.text, true)
		}
		Label {
			Layout.fillWidth: true
			visible: text.length > 0
			text: Tovik7.sessionNotice || Tovik7.error || ""
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			color: "#A12C42"
		}
	}
}
