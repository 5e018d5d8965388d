import QtQuick
import QtQuick.Controls.Basic

// The text button of the Assistant page: plain, primary (accent fill), danger or flat (a quiet link
// that fills on hover). A disabled button always reads grey, whatever its kind.
Button {
	id: mainItem

	property bool primary: false
	property bool danger: false

	implicitHeight: flat ? 28 : 40
	implicitWidth: Math.max(36, label.implicitWidth + (flat ? 16 : 28))
	leftPadding: flat ? 8 : 14
	rightPadding: flat ? 8 : 14
	hoverEnabled: true
	Accessible.name: text

	contentItem: Label {
		id: label
		text: mainItem.text
		textFormat: Text.PlainText
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
		font.weight: Font.DemiBold
		font.pixelSize: mainItem.flat ? 12 : 14
		color: !mainItem.enabled ? "#A0AAC0" : mainItem.primary ? "white" : mainItem.danger ? "#BA4059" : "#4053C8"
	}
	background: Rectangle {
		radius: 10
		color: mainItem.flat ? (mainItem.hovered ? "#E5EBF8" : "transparent")
			: mainItem.primary ? (mainItem.enabled ? "#4053C8" : "#E2E6F3")
			: mainItem.danger ? "#FFF0F2" : mainItem.hovered ? "#EEF1FC" : "white"
		border.width: mainItem.activeFocus ? 2 : mainItem.flat ? 0 : 1
		border.color: mainItem.danger ? "#F0CDD4" : "#D8DEEF"
	}
}
