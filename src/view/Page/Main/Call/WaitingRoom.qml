import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The room before a meeting is joined: holds the meeting to join and the user's microphone and
// camera choices, and asks the calls window to join, to leave or to show the device settings.
// Its preview and device controls come later; for now it names the meeting.
Item {
	id: mainItem

	property var conferenceInfo: null
	property bool microEnabled: true
	property bool localVideoEnabled: false
	property bool settingsButtonChecked: false

	signal joinConfRequested(string uri)
	signal cancelJoiningRequested
	signal cancelAfterJoinRequested

	implicitWidth: Utils.getSizeWithScreenRatio(400)
	implicitHeight: column.implicitHeight

	ColumnLayout {
		id: column

		anchors.centerIn: parent
		spacing: Utils.getSizeWithScreenRatio(10)

		Text {
			objectName: "waitingRoomSubject"
			Layout.alignment: Qt.AlignHCenter
			text: mainItem.conferenceInfo && mainItem.conferenceInfo.core ? mainItem.conferenceInfo.core.subject : ""
			textFormat: Text.PlainText
			color: DefaultStyle.main2_700
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
		}
	}
}
