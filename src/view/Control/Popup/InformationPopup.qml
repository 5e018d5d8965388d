// One toast: a title and a description, in the success look (success colour) or the error look
// (danger colour). The description may carry a link, opened outside the program.
import QtQuick
import QtQuick.Controls.Basic
import Kestrova

Rectangle {
	id: root

	property string title
	property string description
	property bool isSuccess: true
	signal closeRequested

	width: 360
	height: content.implicitHeight + 24
	radius: 8
	color: DefaultStyle.grey_0
	border.color: root.isSuccess ? DefaultStyle.success_500_main : DefaultStyle.danger_500_main
	border.width: 1

	Rectangle {
		width: 6
		height: parent.height
		radius: 3
		color: root.isSuccess ? DefaultStyle.success_500_main : DefaultStyle.danger_500_main
	}
	Column {
		id: content
		x: 18
		y: 12
		width: parent.width - 48
		spacing: 4

		Text {
			width: parent.width
			text: root.title
			font.bold: true
			font.pixelSize: 14
			color: root.isSuccess ? DefaultStyle.success_500_main : DefaultStyle.danger_500_main
			textFormat: Text.PlainText
			wrapMode: Text.Wrap
		}
		Text {
			width: parent.width
			text: root.description
			font.pixelSize: 13
			color: DefaultStyle.main2_900
			textFormat: Text.StyledText
			wrapMode: Text.Wrap
			onLinkActivated: link => Qt.openUrlExternally(link)
		}
	}
	ToolButton {
		anchors.right: parent.right
		anchors.top: parent.top
		text: "×"
		onClicked: root.closeRequested()
	}
}
