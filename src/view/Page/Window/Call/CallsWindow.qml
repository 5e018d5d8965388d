// The calls window, as far as the application shell needs it: the call it is given ("call", a
// CallGui) or the meeting ("conferenceInfo"), and the toasts of its pages. The call pages come in
// its place.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova
import UtilsCpp

ApplicationWindow {
	id: callsWindow

	property var call: null
	property var conferenceInfo: null
	readonly property var callCore: call ? call.core : null

	function showInformationPopup(title, description, isSuccess) {
		toasts.show(title, description, isSuccess);
	}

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

	width: 720
	height: 480
	minimumWidth: 400
	minimumHeight: 300
	title: "Orvelle — Call"
	color: DefaultStyle.main2_900

	onActiveChanged: if (active)
		UtilsCpp.setLastActiveWindow(callsWindow)
	onVisibleChanged: AppCpp.handleAppActivity()
	Component.onDestruction: if (UtilsCpp.getLastActiveWindow() === callsWindow)
		UtilsCpp.setLastActiveWindow(null)

	ColumnLayout {
		anchors.centerIn: parent
		spacing: 12

		Label {
			objectName: "remoteAddress"
			Layout.alignment: Qt.AlignHCenter
			text: callsWindow.callCore ? callsWindow.callCore.remoteAddress : callsWindow.conferenceInfo ? "Meeting" : ""
			textFormat: Text.PlainText
			font.pixelSize: 22
			color: DefaultStyle.grey_0
		}
		Label {
			Layout.alignment: Qt.AlignHCenter
			text: callsWindow.callCore ? callsWindow.stateText(callsWindow.callCore.state) : ""
			color: DefaultStyle.main2_100
		}
	}

	InformationPopupStack {
		id: toasts

		anchors.right: parent.right
		anchors.bottom: parent.bottom
		anchors.margins: 16
		z: 10
	}
}
