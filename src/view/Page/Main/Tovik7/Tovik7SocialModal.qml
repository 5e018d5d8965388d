import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The dialogs of the Social page: centred on the window's overlay, modal, the rest of the window
// dimmed, a navy title over the content.
Dialog {
	id: mainItem

	parent: T.Overlay.overlay
	anchors.centerIn: parent
	modal: true
	focus: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	padding: 22
	width: parent ? Math.min(480, parent.width - 32) : 480

	T.Overlay.modal: Rectangle {
		color: "#66142B50"
	}
	background: Rectangle {
		color: "white"
		radius: 16
		border.color: "#D1DBEC"
	}
	header: Tovik7ServiceLabel {
		text: mainItem.title
		padding: 22
		bottomPadding: 6
		font.pixelSize: 20
		font.weight: Font.DemiBold
		elide: Text.ElideRight
	}
}
