// The calls window, as far as the application shell needs it: the call it is given ("call", a
// CallGui) or the meeting ("conferenceInfo"); toasts and popups come from the window base. The
// call pages come in its place.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova
import UtilsCpp

AbstractWindow {
	id: mainWindow

	property var call: null
	property var conferenceInfo: null
	readonly property var callCore: call ? call.core : null

	function stateText(state) {
		switch (state) {
		case 1:
			return "Incoming call";
		case 3:
		case 4:
			return "Calling…";
		case 5:
			return "Ringing…";
		case 7:
		case 8:
			return "In call";
		case 10:
			return "Paused";
		case 13:
			return "Call failed";
		case 14:
		case 19:
			return "Call ended";
		default:
			return "";
		}
	}

	minimumWidth: 400
	minimumHeight: 300
	title: "Orvelle — Call"
	color: DefaultStyle.main2_900

	ColumnLayout {
		anchors.centerIn: parent
		spacing: 12

		Label {
			objectName: "remoteAddress"
			Layout.alignment: Qt.AlignHCenter
			text: mainWindow.callCore ? mainWindow.callCore.remoteAddress : mainWindow.conferenceInfo ? "Meeting" : ""
			textFormat: Text.PlainText
			font.pixelSize: 22
			color: DefaultStyle.grey_0
		}
		Label {
			Layout.alignment: Qt.AlignHCenter
			text: mainWindow.callCore ? mainWindow.stateText(mainWindow.callCore.state) : ""
			color: DefaultStyle.main2_100
		}
	}
}
