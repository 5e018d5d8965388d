import QtQuick
import QtQuick.Controls.Basic

// Pill with a count of unread items, hidden (and taking no room) at zero. Assistive technology
// reads the exact count even when the pill shows "99+".
Rectangle {
	id: mainItem

	property int count: 0
	property string description: "unread"

	visible: count > 0
	implicitHeight: 20
	implicitWidth: Math.max(20, label.implicitWidth + 12)
	radius: 10
	color: "#4053C8"
	Accessible.role: Accessible.StaticText
	Accessible.name: String(count) + " " + description

	Label {
		id: label
		objectName: "unreadCount"
		anchors.centerIn: parent
		text: mainItem.count > 99 ? "99+" : String(mainItem.count)
		color: "white"
		font.pixelSize: 11
		font.bold: true
		Accessible.ignored: true
	}
}
