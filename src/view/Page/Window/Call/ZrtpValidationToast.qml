import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// "Device trusted", slid in below the top edge of the calls window for a few seconds after a
// right code; the window's timer slides it out again.
Control.Control {
	id: mainItem

	// The calls window this notice belongs to.
	required property var window

	function open() {
		if (window.isConference)
			return
		y = window.headerItem.height / 2
		window.autoCloseZrtpToast.restart()
	}

	objectName: "zrtpValidationToast"
	parent: window.contentItem
	anchors.horizontalCenter: parent.horizontalCenter
	y: -height * 2
	z: 1
	clip: true
	topPadding: Utils.getSizeWithScreenRatio(8)
	bottomPadding: Utils.getSizeWithScreenRatio(8)
	leftPadding: Utils.getSizeWithScreenRatio(50)
	rightPadding: Utils.getSizeWithScreenRatio(50)

	Behavior on y {
		NumberAnimation {
			duration: 1000
		}
	}

	background: Rectangle {
		color: DefaultStyle.grey_0
		border.color: DefaultStyle.info_500_main
		border.width: Utils.getSizeWithScreenRatio(1)
		radius: Utils.getSizeWithScreenRatio(50)
	}
	contentItem: RowLayout {
		EffectImage {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			Layout.fillWidth: true
			imageSource: AppIcons.trusted
			fillMode: Image.PreserveAspectFit
		}
		Text {
			Layout.fillWidth: true
			//: "Device trusted"
			text: qsTr("call_can_be_trusted_toast")
			color: DefaultStyle.info_500_main
			font.pixelSize: Utils.getSizeWithScreenRatio(14)
		}
	}
}

