import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T

// A question before a conversation action of the service: its text, "Cancel" and the confirming
// button, both off and the latter reading "Saving…" while the service runs an action. The page
// closes it when the service reports success; a failure leaves it open.
Dialog {
	id: dialog

	property string text: ""
	property string confirmText: ""
	property string confirmName: ""
	property int preferredWidth: 440
	property int contentSpacing: 16
	readonly property bool busy: Tovik7.messageActionBusy === true

	signal confirmed

	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(preferredWidth, parent.width - 32) : preferredWidth
	modal: true
	padding: 20

	T.Overlay.modal: Rectangle {
		color: "#50142B50"
	}
	background: Rectangle {
		color: "white"
		radius: 14
		border.color: "#CBD5E7"
	}
	header: Label {
		text: dialog.title
		textFormat: Text.PlainText
		padding: 20
		bottomPadding: 4
		color: "#142B50"
		font.pixelSize: 18
		font.weight: Font.DemiBold
		wrapMode: Text.WordWrap
	}

	contentItem: ColumnLayout {
		spacing: dialog.contentSpacing

		Label {
			Layout.fillWidth: true
			text: dialog.text
			color: "#526482"
			wrapMode: Text.WordWrap
		}
		RowLayout {
			Layout.alignment: Qt.AlignRight
			spacing: 10

			Tovik7ActionButton {
				objectName: dialog.objectName + "Cancel"
				primary: false
				text: qsTr("Cancel")
				enabled: !dialog.busy
				onClicked: dialog.close()
			}
			Tovik7ActionButton {
				objectName: dialog.confirmName !== "" ? dialog.confirmName : dialog.objectName + "Confirm"
				text: dialog.busy ? qsTr("Saving…") : dialog.confirmText
				enabled: !dialog.busy
				onClicked: dialog.confirmed()
			}
		}
	}
}
