import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The frame of the Assistant page's dialogs: modal over the dimmed window, centred on its parent,
// a white rounded card under a navy title; Escape or a press outside closes it. The title is
// shown as plain text.
Dialog {
	id: mainItem

	// The object name of the title, for a dialog that names it.
	property string titleName: "assistantDialogTitle"

	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	modal: true
	focus: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	padding: 20

	T.Overlay.modal: Rectangle {
		color: "#66142B50"
	}
	background: Rectangle {
		objectName: "assistantDialogFrame"
		color: "white"
		radius: 16
		border.color: "#CCD7E9"
	}
	header: Label {
		objectName: mainItem.titleName
		text: mainItem.title
		textFormat: Text.PlainText
		padding: 20
		bottomPadding: 6
		font.pixelSize: 18
		font.weight: Font.DemiBold
		color: "#142B50"
		elide: Text.ElideRight
	}
}
