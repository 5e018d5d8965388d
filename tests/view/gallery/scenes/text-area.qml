import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Text areas as the composer and the meeting form place them: one empty with its placeholder,
// one holding wrapped text on its hovered background.
Rectangle {
	width: 560
	height: 240
	color: DefaultStyle.grey_0

	Column {
		x: 24
		y: 24
		spacing: 24

		TextArea {
			width: 500
			height: Utils.getSizeWithScreenRatio(40)
			placeholderText: "Say something…"
			placeholderTextColor: DefaultStyle.main2_400
			color: DefaultStyle.main2_700
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
			wrapMode: TextEdit.Wrap
			background: Rectangle {
				anchors.fill: parent
				radius: Utils.getSizeWithScreenRatio(20)
				color: DefaultStyle.grey_100
			}
		}
		TextArea {
			width: 500
			height: Utils.getSizeWithScreenRatio(120)
			leftPadding: Utils.getSizeWithScreenRatio(8)
			rightPadding: Utils.getSizeWithScreenRatio(8)
			placeholderText: "Add a description"
			color: DefaultStyle.main2_600
			font.pixelSize: Typography.p1.pixelSize
			wrapMode: TextEdit.Wrap
			text: "Weekly review of the release: open issues, the test plan for the new dial pad and the screen sharing settings, and who takes which part next week."
			background: Rectangle {
				anchors.fill: parent
				color: DefaultStyle.grey_100
			}
		}
	}
}
