import QtQuick
import QtQuick.Controls.Basic

// The Live Chat page's text button: white with a grey border, or the accent fill when `primary`;
// grey while disabled.
Button {
	id: mainItem

	property bool primary: false
	readonly property color textColor: primary ? "white" : "#243C62"

	implicitHeight: 38
	leftPadding: 14
	rightPadding: 14
	hoverEnabled: true
	Accessible.name: text

	contentItem: Tovik7ServiceLabel {
		text: mainItem.text
		color: mainItem.textColor
		font.pixelSize: 12
		font.weight: Font.DemiBold
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
	}
	background: Rectangle {
		radius: 8
		color: !mainItem.enabled ? "#ADB6CB"
			: mainItem.primary ? (mainItem.down ? "#2A3CA5" : "#4053C8")
			: mainItem.hovered ? "#E7EDF8" : "white"
		border.color: mainItem.primary ? "transparent"
			: mainItem.enabled && mainItem.visualFocus ? "#4053C8" : "#CCD7E9"
	}
}
