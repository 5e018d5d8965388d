import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The date field: the box shows the day chosen in the month calendar of its popup. Only a choice
// (or a day written into `calendar.selectedDate`) or a second click on the box closes the popup;
// Escape and presses outside leave it open.
ComboBox {
	id: mainItem

	readonly property var selectedDate: calendar.selectedDate
	property alias calendar: calendar
	property alias contentText: contentText

	leftPadding: Utils.getSizeWithScreenRatio(15)
	onSelectedDateChanged: popup.close()

	contentItem: Text {
		id: contentText
		objectName: "contentText"
		verticalAlignment: Text.AlignVCenter
		text: calendar.selectedDate ? UtilsCpp.formatDate(calendar.selectedDate, false, true, "ddd d, MMMM") : ""
		font.pixelSize: Utils.getSizeWithScreenRatio(14)
		font.weight: Font.Bold
	}

	popup: Control.Popup {
		objectName: "calendarPopup"
		x: 0
		y: mainItem.height
		width: Utils.getSizeWithScreenRatio(321)
		height: Utils.getSizeWithScreenRatio(270)
		topPadding: Utils.getSizeWithScreenRatio(25)
		bottomPadding: Utils.getSizeWithScreenRatio(24)
		leftPadding: Utils.getSizeWithScreenRatio(21)
		rightPadding: Utils.getSizeWithScreenRatio(19)
		closePolicy: Control.Popup.NoAutoClose

		onOpened: calendar.forceActiveFocus()

		background: Item {
			anchors.fill: parent
			Rectangle {
				id: calendarBackground
				objectName: "calendarBackground"
				anchors.fill: parent
				color: DefaultStyle.grey_0
				radius: Utils.getSizeWithScreenRatio(16)
				border.color: DefaultStyle.main1_500_main
				// One pixel at every screen ratio.
				border.width: calendar.activeFocus ? 1 : 0
			}
			ShadowEffect {
				anchors.fill: calendarBackground
				source: calendarBackground
				shadowBlur: 0.1
				shadowOpacity: 0.1
			}
		}

		contentItem: Calendar {
			id: calendar
			objectName: "calendar"
		}
	}
}
