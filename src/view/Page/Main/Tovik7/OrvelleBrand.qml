import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The product's mark and name side by side (sidebar, sign-in welcome panel). Fixed pixel sizes.
RowLayout {
	id: mainItem

	property color textColor: "white"
	property int pixelSize: 27
	property int markSize: 44

	spacing: 6

	Image {
		objectName: "orvelleMark"
		Layout.preferredWidth: mainItem.markSize
		Layout.preferredHeight: mainItem.markSize
		source: "image://internal/orvelle-mark.png"
		sourceSize.width: mainItem.markSize
		sourceSize.height: mainItem.markSize
		fillMode: Image.PreserveAspectFit
		Accessible.ignored: true
	}
	Label {
		objectName: "orvelleName"
		text: "Orvelle"
		color: mainItem.textColor
		font.pixelSize: mainItem.pixelSize
		font.weight: Font.DemiBold
		Accessible.name: "Orvelle"
	}
}
