import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic

// Letting go of a saved message that can never be sent: asked once more, it cannot be undone.
Dialog {
	id: discardSavedDialog

	objectName: "tovik7DiscardSavedDialog"
	anchors.centerIn: parent
	width: 420
	modal: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	padding: 20
	title: qsTr("Discard saved message")

	background: Rectangle {
		color: "white"
		radius: 14
		border.color: "#CCD7E9"
	}
	header: Label {
		text: discardSavedDialog.title
		padding: 20
		bottomPadding: 4
		color: "#142B50"
		font.pixelSize: 18
		font.weight: Font.DemiBold
	}
	contentItem: Label {
		text: qsTr("The saved message cannot be sent again. Discard it so that this conversation can send new messages?")
		color: "#142B50"
		font.pixelSize: 14
		wrapMode: Text.WordWrap
	}
	footer: DialogButtonBox {
		padding: 20
		topPadding: 0
		background: null

		Tovik7ActionButton {
			objectName: "tovik7DiscardSavedCancel"
			primary: false
			text: qsTr("Cancel")
			DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
		}
		Tovik7ActionButton {
			objectName: "tovik7DiscardSavedConfirm"
			text: qsTr("Discard")
			DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
		}
	}
	onAccepted: {
		if (Tovik7.teamMessageNeedsRecovery === true)
			Tovik7.discardUnrecoverableTeamMessage();
	}
}
