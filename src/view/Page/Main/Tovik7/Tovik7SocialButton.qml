import QtQuick
import QtQuick.Controls.Basic

// The restyled button of the Social page: white with a grey border, or accent-filled when primary.
Button {
	id: mainItem

	property bool primary: false

	implicitHeight: 38
	leftPadding: 14
	rightPadding: 14
	hoverEnabled: true
	Accessible.name: text

	contentItem: Tovik7ServiceLabel {
		text: mainItem.text
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
		font.pixelSize: 12
		font.weight: Font.DemiBold
		color: mainItem.primary ? "white" : "#243C62"
	}
	background: Rectangle {
		radius: 8
		color: !mainItem.enabled ? (mainItem.primary ? "#8794BB" : "#F0F3F8")
			: mainItem.primary ? (mainItem.down ? "#2A3CA5" : "#4053C8")
			: mainItem.hovered ? "#E7EDF8" : "white"
		border.color: mainItem.primary ? "transparent" : mainItem.visualFocus ? "#4053C8" : "#D3DCEC"
	}
}
