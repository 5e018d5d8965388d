import QtQuick
import QtQuick.Layouts
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// An open menu of a PopupButton: entries with icons, a separator and a destructive entry.
Rectangle {
	width: 520
	height: 360
	color: DefaultStyle.grey_100

	function prepare(test) {
		menu.open()
		test.tryVerify(() => menu.popup.opened, TestProbe.waitLimit(5000))
		test.mouseMove(markAsRead, 20, 10)
		return () => markAsRead.hovered
	}

	Rectangle {
		x: 20
		y: 20
		width: 300
		height: 50
		radius: 10
		color: DefaultStyle.grey_0
		Text {
			anchors.left: parent.left
			anchors.leftMargin: 16
			anchors.verticalCenter: parent.verticalCenter
			text: "Alice"
			font: Typography.p1
		}
		PopupButton {
			id: menu
			anchors.right: parent.right
			anchors.rightMargin: 10
			anchors.verticalCenter: parent.verticalCenter
			popUpTitle: "conversation"
			popup.contentItem: ColumnLayout {
				spacing: 0
				IconLabelButton { Layout.fillWidth: true; text: "Mute"; icon.source: AppIcons.bellRinger }
				IconLabelButton { id: markAsRead; Layout.fillWidth: true; text: "Mark as read"; icon.source: AppIcons.check }
				Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: DefaultStyle.main2_400 }
				IconLabelButton {
					Layout.fillWidth: true
					text: "Delete"
					icon.source: AppIcons.closeX
					style: ButtonStyle.hoveredBackgroundRed
				}
			}
		}
	}
}
