import QtQuick
import QtQuick.Layouts

// The mark of a platform, tinted by the image provider; nothing for an unknown platform.
Image {
	property string platform: ""
	readonly property string markColor: platform === "facebook" ? "#1877F2" : platform === "instagram" ? "#C13584" : "#142B50"

	width: 20
	height: 20
	Layout.preferredWidth: width
	Layout.preferredHeight: height
	sourceSize.width: 32
	sourceSize.height: 32
	fillMode: Image.PreserveAspectFit
	source: ["facebook", "instagram", "tiktok"].indexOf(platform) >= 0
		? "image://internal/social-" + platform + ".svg?color=" + encodeURIComponent(markColor) : ""
}
