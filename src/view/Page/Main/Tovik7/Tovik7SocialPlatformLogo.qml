import QtQuick

// A platform's mark on a tile of the platform's colour.
Rectangle {
	id: logo

	property string platform: ""

	implicitWidth: 40
	implicitHeight: 40
	radius: 12
	color: platform === "facebook" ? "#E7F0FF" : platform === "instagram" ? "#FBEAF4" : "#EDF0F6"
	Tovik7SocialPlatformGlyph {
		anchors.centerIn: parent
		width: 22
		height: 22
		sourceSize.width: 28
		sourceSize.height: 28
		platform: logo.platform
	}
}
