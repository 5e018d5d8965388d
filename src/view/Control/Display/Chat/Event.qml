import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A conversation event in the history: its text and date between two hairlines; warnings in the
// danger colour. Hidden, and 0 high, for events the interface does not show.
RowLayout {
	id: mainItem

	property var eventLogGui
	readonly property var core: eventLogGui ? eventLogGui.core : null

	visible: !!core && core.handled
	height: visible ? Utils.getSizeWithScreenRatio(40) : 0
	implicitHeight: height

	Rectangle {
		Layout.fillWidth: true
		Layout.preferredHeight: 1
		color: DefaultStyle.main2_200
	}
	ColumnLayout {
		Layout.leftMargin: Utils.getSizeWithScreenRatio(20)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
		Layout.alignment: Qt.AlignVCenter
		Text {
			objectName: "message"
			Layout.alignment: Qt.AlignHCenter
			// Plain text: the names in it come from peers.
			text: mainItem.core ? mainItem.core.eventDetails : ""
			font: Typography.p3
			color: mainItem.core && mainItem.core.important ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
			horizontalAlignment: Text.AlignHCenter
		}
		Text {
			objectName: "date"
			Layout.alignment: Qt.AlignHCenter
			text: mainItem.core ? UtilsCpp.toDateTimeString(mainItem.core.timestamp) : ""
			font: Typography.p3
			color: DefaultStyle.main2_500_main
			horizontalAlignment: Text.AlignHCenter
		}
	}
	Rectangle {
		Layout.fillWidth: true
		Layout.preferredHeight: 1
		color: DefaultStyle.main2_200
	}
}
