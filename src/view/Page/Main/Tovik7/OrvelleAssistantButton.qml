import QtQuick
import QtQuick.Controls.Basic

// The plain text button of the service pages' dialogs: accent label on white, a tinted fill while
// hovered or pressed, a thicker border with keyboard focus. Only the look differs from a Button.
Button {
	id: mainItem

	implicitHeight: 34
	implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
	leftPadding: 12
	rightPadding: 12
	hoverEnabled: true

	contentItem: Text {
		objectName: "assistantButtonLabel"
		text: mainItem.text
		textFormat: Text.PlainText
		font.pixelSize: 13
		font.weight: Font.DemiBold
		color: mainItem.enabled ? "#4053C8" : "#9AA6BE"
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
	}
	background: Rectangle {
		radius: 9
		color: !mainItem.enabled ? "white" : mainItem.down ? "#E5EBF8" : mainItem.hovered ? "#EEF1FC" : "white"
		border.width: mainItem.activeFocus ? 2 : 1
		border.color: "#D1DAEE"
	}
}
