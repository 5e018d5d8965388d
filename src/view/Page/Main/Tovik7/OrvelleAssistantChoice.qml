import QtQuick
import QtQuick.Controls.Basic

// A combo box of the Assistant's pages: white, rounded, its text elided before the arrow.
ComboBox {
	id: box

	implicitHeight: 40
	leftPadding: 12
	rightPadding: 30
	contentItem: Label {
		text: box.displayText
		textFormat: Text.PlainText
		color: "#4053C8"
		font.pixelSize: 13
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
	}
	background: Rectangle {
		color: "white"
		radius: 9
		border.width: 1
		border.color: box.activeFocus ? "#4053C8" : "#C8D3E6"
	}
}
