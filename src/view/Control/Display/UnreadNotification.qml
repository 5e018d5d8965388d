import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The red disc with the number of unread items ("99+" from 100 on); hidden at 0 and below.
Control.Control {
	id: mainItem

	property int unread: 0
	//: "Unread"
	property string badgeType: qsTr("unread")

	// A disc while the count fits in it (one or two digits); "99+" widens it into a pill, so the
	// count keeps its size.
	height: Utils.getSizeWithScreenRatio(14)
	width: countMetrics.advanceWidth <= height - Utils.getSizeWithScreenRatio(2) ? height
		: Math.ceil(countMetrics.advanceWidth) + Utils.getSizeWithScreenRatio(8)
	visible: unread > 0
	focus: true
	focusPolicy: Qt.TabFocus
	activeFocusOnTab: true
	// One pass over the placeholders: a badge type that contains "%2" stays as given.
	//: "%1 notification badge : %2 unread"
	Accessible.name: qsTr("unread_notification_accessible_name").replace(/%([12])/g,
		(placeholder, number) => number === "1" ? mainItem.badgeType : String(mainItem.unread))

	background: Item {
		anchors.fill: parent

		Rectangle {
			id: background
			anchors.fill: parent
			radius: height / 2
			color: DefaultStyle.danger_500_main
			border.color: DefaultStyle.main2_900
			border.width: mainItem.activeFocus ? Utils.getSizeWithScreenRatio(2) : 0
		}
		ShadowEffect {
			id: shadow
			anchors.fill: background
			source: background
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 1.0
			shadowOpacity: 0.15
			z: mainItem.z - 1
		}
	}
	contentItem: Text {
		id: count
		anchors.fill: parent
		text: mainItem.unread >= 100 ? "99+" : String(mainItem.unread)
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		color: DefaultStyle.grey_0
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		fontSizeMode: Text.Fit
		minimumPixelSize: Utils.getSizeWithScreenRatio(5)
	}
	TextMetrics {
		id: countMetrics
		font: count.font
		text: count.text
	}
}
