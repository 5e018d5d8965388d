import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// An ephemeral-messages event in the history: an outlined box with a countdown clock and the text,
// as large as its content and centred in its row. Hidden for events the interface does not show.
Rectangle {
	id: mainItem

	property var eventLogGui
	readonly property var core: eventLogGui ? eventLogGui.core : null

	anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
	anchors.verticalCenter: parent ? parent.verticalCenter : undefined
	visible: !!core && core.handled
	width: row.width + Utils.getSizeWithScreenRatio(15)
	height: row.height + Utils.getSizeWithScreenRatio(15)
	radius: Utils.getSizeWithScreenRatio(10)
	border.width: Utils.getSizeWithScreenRatio(2)
	border.color: DefaultStyle.main2_200
	color: "transparent"

	RowLayout {
		id: row
		anchors.centerIn: parent
		EffectImage {
			objectName: "icon"
			Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(20) : 0
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
			Layout.alignment: Qt.AlignHCenter
			imageSource: AppIcons.clockCountDown
			colorizationColor: DefaultStyle.main2_400
		}
		Text {
			objectName: "message"
			text: mainItem.core ? mainItem.core.eventDetails : ""
			font: Typography.p3
			color: DefaultStyle.main2_400
		}
	}
}
