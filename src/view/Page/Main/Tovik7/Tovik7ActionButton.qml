import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic

// The messaging page's buttons: a filled primary action or a white secondary one.
Button {
	id: actionButton

	property bool primary: true

	implicitHeight: 44
	leftPadding: 18
	rightPadding: 18
	hoverEnabled: true

	contentItem: Label {
		text: actionButton.text
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
		font.pixelSize: 14
		font.weight: Font.DemiBold
		color: actionButton.primary ? "white" : actionButton.enabled ? "#142B50" : "#8793A8"
	}
	background: Rectangle {
		radius: 9
		color: !actionButton.primary ? (actionButton.hovered ? "#E9EEF8" : "white")
			: !actionButton.enabled ? "#7E8AB5" : actionButton.down ? "#283B9D" : "#4053C8"
		border.width: actionButton.activeFocus ? 2 : 1
		border.color: actionButton.activeFocus ? "#4053C8" : actionButton.primary ? "transparent" : "#C8D3E6"
	}
}
