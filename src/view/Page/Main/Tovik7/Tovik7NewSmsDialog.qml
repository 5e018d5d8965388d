import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7Messaging.js" as Messaging

// A number to text, typed on its own.
Dialog {
	id: newSmsDialog

	// A number with enough digits, for the page to open its conversation.
	signal numberChosen(string number)

	objectName: "tovik7NewSmsDialog"
	anchors.centerIn: parent
	width: 390
	modal: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	padding: 20
	title: qsTr("New text message")
	onAboutToShow: newSmsNumber.clear()
	onOpened: newSmsNumber.forceActiveFocus()

	background: Rectangle {
		color: "white"
		radius: 14
		border.color: "#CCD7E9"
	}
	header: Label {
		text: newSmsDialog.title
		padding: 20
		bottomPadding: 4
		color: "#142B50"
		font.pixelSize: 18
		font.weight: Font.DemiBold
	}

	footer: DialogButtonBox {
		padding: 20
		topPadding: 0
		background: null

		Tovik7ActionButton {
			objectName: "tovik7NewSmsCancel"
			primary: false
			text: qsTr("Cancel")
			DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
		}
	}
	contentItem: ColumnLayout {
		spacing: 16

		Label {
			Layout.fillWidth: true
			text: qsTr("Who would you like to text?")
			color: "#142B50"
			font.pixelSize: 16
			wrapMode: Text.Wrap
		}
		Tovik7MessagingField {
			id: newSmsNumber
			objectName: "tovik7NewSmsNumber"
			Layout.fillWidth: true
			font.pixelSize: 16
			placeholderText: qsTr("Phone number")
			Accessible.name: qsTr("New text recipient")
			// Enter does what the dialog's one action does, when it may.
			onAccepted: openSms.submit()
		}
		Tovik7ActionButton {
			id: openSms
			objectName: "tovik7OpenSms"
			readonly property int digits: Messaging.digitCount(newSmsNumber.text)
			function submit() {
				if (!enabled)
					return;
				newSmsDialog.numberChosen(newSmsNumber.text);
				newSmsDialog.close();
			}
			Layout.fillWidth: true
			enabled: digits >= 3 && digits <= 15
			text: qsTr("Open conversation")
			onClicked: submit()
		}
	}
}
