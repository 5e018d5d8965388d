import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Asks again for the password of a SIP account whose credentials the core refused. Connection
// hands a non-empty password to `callback.cb(password)`; Cancel and Escape hand back nothing.
// The callback object dies with the dialog.
Dialog {
	id: mainItem

	property string identity
	// Kept, not shown.
	property string domain
	readonly property string password: passwordField.text
	// An object with cb(value): from the shell, a CallbackHelper.
	property var callback

	objectName: "passwordDialog"
	// Each side: the base dialog sets the four side paddings, which win over a plain padding.
	leftPadding: Utils.getSizeWithScreenRatio(20)
	rightPadding: Utils.getSizeWithScreenRatio(20)
	topPadding: Utils.getSizeWithScreenRatio(20)
	bottomPadding: Utils.getSizeWithScreenRatio(20)
	width: Utils.getSizeWithScreenRatio(637)

	onAccepted: {
		if (callback)
			callback.cb(password)
		close()
	}
	onRejected: close()
	Component.onDestruction: {
		if (callback)
			callback.destroy()
	}

	content: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(20)

		Text {
			Layout.fillWidth: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(250)
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.Wrap
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
			//: "Authentication required"
			text: qsTr("account_settings_dialog_invalid_password_title")
		}
		Text {
			objectName: "passwordMessage"
			Layout.fillWidth: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(250)
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.Wrap
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
			//: "Login failed for account %1. You can enter your password again or check your account settings."
			text: qsTr("account_settings_dialog_invalid_password_message").replace("%1", mainItem.identity)
		}
		FormItemLayout {
			id: passwordItem

			objectName: "passwordItem"
			Layout.fillWidth: true
			//: "Password"
			label: qsTr("password")
			mandatory: true
			enableErrorText: true
			contentItem: TextField {
				id: passwordField

				objectName: "passwordField"
				hidden: true
				isError: passwordItem.errorTextVisible
				//: "%1 mandatory"
				Accessible.name: qsTr("mandatory_field_accessible_name").replace("%1", qsTr("password"))
				KeyNavigation.down: cancelButton
			}
		}
	}

	buttons: [
		MediumButton {
			id: cancelButton

			objectName: "cancelButton"
			Layout.topMargin: Utils.getSizeWithScreenRatio(10)
			style: ButtonStyle.secondary
			//: "Cancel"
			text: qsTr("cancel")
			KeyNavigation.up: passwordField
			KeyNavigation.right: connectionButton
			onClicked: mainItem.rejected()
		},
		MediumButton {
			id: connectionButton

			objectName: "connectionButton"
			Layout.topMargin: Utils.getSizeWithScreenRatio(10)
			style: ButtonStyle.main
			//: "Connection"
			text: qsTr("assistant_account_login")
			KeyNavigation.up: passwordField
			KeyNavigation.right: cancelButton
			onClicked: {
				passwordItem.clearErrorText()
				if (passwordField.text.length === 0) {
					//: "Please enter a password"
					passwordItem.errorMessage = qsTr("assistant_account_login_missing_password")
					return
				}
				mainItem.accepted()
			}
		}
	]
}
