import QtQuick
import QtQuick.Layouts
import Kestrova
import ConstantsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The plain SIP sign-in: user name and password on the default SIP service. The connect button
// turns busy while LoginPageCpp logs in and comes back on its next error text or on any
// registration state but Progress.
ColumnLayout {
	id: mainItem

	spacing: Utils.getSizeWithScreenRatio(8)

	FormItemLayout {
		id: username
		objectName: "username"
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
		label: qsTr("username")
		mandatory: true
		enableErrorText: true
		contentItem: TextField {
			id: usernameEdit
			objectName: "usernameEdit"
			height: Utils.getSizeWithScreenRatio(49)
			isError: username.errorTextVisible || (errorText.isVisible && text.length > 0)
			Accessible.name: qsTr("mandatory_field_accessible_name").arg(qsTr("username"))
			onAccepted: passwordEdit.forceActiveFocus()
		}
	}

	Item {
		Layout.preferredWidth: password.width
		// The form's error line sits where the row's own one would.
		Layout.preferredHeight: password.implicitHeight + (errorText.isVisible ? errorText.implicitHeight : 0)

		FormItemLayout {
			id: password
			objectName: "password"
			width: Utils.getSizeWithScreenRatio(346)
			label: qsTr("password")
			mandatory: true
			enableErrorText: true
			contentItem: TextField {
				id: passwordEdit
				objectName: "passwordEdit"
				height: Utils.getSizeWithScreenRatio(49)
				hidden: true
				isError: password.errorTextVisible || (errorText.isVisible && text.length > 0)
				Accessible.name: qsTr("mandatory_field_accessible_name").arg(qsTr("password"))
				onAccepted: connectionButton.trigger()
			}
		}
		TemporaryText {
			id: errorText
			objectName: "loginErrorText"
			anchors.top: password.bottom
			anchors.left: password.left
			anchors.right: password.right
			visible: isVisible
			wrapMode: Text.WordWrap
		}
	}

	RowLayout {
		Layout.topMargin: Utils.getSizeWithScreenRatio(7)
		spacing: Utils.getSizeWithScreenRatio(29)

		BigButton {
			id: connectionButton
			objectName: "connectionButton"

			readonly property bool busy: connectionButtonContent.currentIndex === 1

			function setBusy(busy) {
				enabled = !busy
				connectionButtonContent.currentIndex = busy ? 1 : 0
			}

			function trigger() {
				// A second login while the first registers would end in "already connected",
				// whose error text brings the button back during the first registration.
				if (busy)
					return
				username.errorMessage = ""
				password.errorMessage = ""
				errorText.clear()
				if (usernameEdit.text.length === 0 || passwordEdit.text.length === 0) {
					if (usernameEdit.text.length === 0)
						username.errorMessage = qsTr("assistant_account_login_missing_username")
					if (passwordEdit.text.length === 0)
						password.errorMessage = qsTr("assistant_account_login_missing_password")
					return
				}
				LoginPageCpp.login(usernameEdit.text, passwordEdit.text)
				// After the login: it clears the error text first, which brings the button back.
				setBusy(true)
			}

			style: ButtonStyle.main
			Accessible.name: qsTr("assistant_account_login")
			onPressed: trigger()

			contentItem: StackLayout {
				id: connectionButtonContent
				objectName: "connectionButtonContent"
				currentIndex: 0
				Text {
					objectName: "connectionLabel"
					text: qsTr("assistant_account_login")
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					font.pixelSize: Typography.b1.pixelSize
					font.weight: Typography.b1.weight
					color: DefaultStyle.grey_0
				}
				BusyIndicator {
					objectName: "connectionBusy"
					Layout.alignment: Qt.AlignCenter
					implicitWidth: connectionButtonContent.height
					implicitHeight: connectionButtonContent.height
					indicatorColor: DefaultStyle.grey_0
					indicatorWidth: Utils.getSizeWithScreenRatio(25)
				}
			}
		}
		SmallButton {
			id: forgottenButton
			objectName: "forgottenButton"
			style: ButtonStyle.noBackground
			text: qsTr("assistant_forgotten_password")
			underline: true
			onClicked: {
				if (ConstantsCpp.PasswordRecoveryUrl.length > 0)
					Qt.openUrlExternally(ConstantsCpp.PasswordRecoveryUrl)
			}
		}
	}

	Connections {
		target: LoginPageCpp
		function onErrorMessageChanged() {
			connectionButton.setBusy(false)
			if (usernameEdit.text.length > 0 || passwordEdit.text.length > 0)
				errorText.setText(LoginPageCpp.errorMessage)
		}
		function onRegistrationStateChanged() {
			if (LoginPageCpp.registrationState !== KestrovaEnums.RegistrationState.Progress)
				connectionButton.setBusy(false)
		}
	}
}
