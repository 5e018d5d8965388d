import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The window's modal busy popup: a turning indicator over a line of text and, when asked for, a
// Cancel button that runs the caller's function. Neither Escape nor a press outside closes it.
Popup {
	id: mainItem

	property string text
	property bool cancelButtonVisible: false
	// Run with no argument when the user presses Cancel, before the popup closes.
	property var callback

	modal: true
	closePolicy: Control.Popup.NoAutoClose
	anchors.centerIn: parent
	padding: Utils.getSizeWithScreenRatio(20)
	underlineColor: DefaultStyle.main1_500_main
	radius: Utils.getSizeWithScreenRatio(15)

	contentItem: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(15)

		BusyIndicator {
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(33)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(33)
			indicatorWidth: Utils.getSizeWithScreenRatio(33)
			indicatorHeight: Utils.getSizeWithScreenRatio(33)
			indicatorColor: DefaultStyle.main1_500_main
		}
		Text {
			objectName: "messageText"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			text: mainItem.text
			font.pixelSize: Utils.getSizeWithScreenRatio(14)
			wrapMode: Text.Wrap
			elide: Text.ElideRight
		}
		MediumButton {
			objectName: "cancelButton"
			Layout.alignment: Qt.AlignHCenter
			visible: mainItem.cancelButtonVisible
			style: ButtonStyle.main
			//: "Cancel"
			text: qsTr("cancel")
			onClicked: {
				if (typeof mainItem.callback === "function")
					mainItem.callback()
				mainItem.close()
			}
		}
	}
}
