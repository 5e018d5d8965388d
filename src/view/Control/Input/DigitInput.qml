import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One box of a verification code: a single digit, typed over the present one, with an accent
// line under it while focused and a red border on error. Moving between boxes is the page's work.
Control.TextField {
	id: mainItem

	property real inputSize: Utils.getSizeWithScreenRatio(100)
	property bool isError: false

	width: inputSize * 0.9
	height: inputSize
	padding: 0
	leftPadding: 0
	rightPadding: 0
	topPadding: 0
	bottomPadding: 0
	horizontalAlignment: TextInput.AlignHCenter
	verticalAlignment: TextInput.AlignVCenter
	overwriteMode: true
	validator: RegularExpressionValidator {
		regularExpression: /[0-9]/
	}
	// Keeps the room of one digit; never seen.
	placeholderText: "0"
	placeholderTextColor: "transparent"
	cursorDelegate: Item {}
	color: activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_500_main
	font.family: DefaultStyle.defaultFont
	font.pixelSize: Math.floor(inputSize / 2)
	// The light weight passed through the screen ratio like a size.
	font.weight: Utils.getSizeWithScreenRatio(300)

	background: Item {
		anchors.fill: parent

		Rectangle {
			id: box
			objectName: "box"
			width: mainItem.inputSize * 0.9
			height: mainItem.inputSize
			radius: mainItem.inputSize * 0.15
			color: DefaultStyle.grey_0
			border.width: Utils.getSizeWithScreenRatio(1)
			border.color: mainItem.isError ? DefaultStyle.danger_500_main
										   : mainItem.activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_500_main
		}
		Rectangle {
			objectName: "focusLine"
			visible: mainItem.activeFocus
			width: mainItem.inputSize * 0.67
			height: Utils.getSizeWithScreenRatio(1)
			color: DefaultStyle.main1_500_main
			anchors.horizontalCenter: box.horizontalCenter
			anchors.bottom: box.bottom
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(mainItem.inputSize / 8)
		}
	}
}
