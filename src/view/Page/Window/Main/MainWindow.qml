import QtQuick
import QtQuick.Controls

ApplicationWindow {
	id: mainWindow
	width: 960
	height: 640
	visible: true
	title: "Orvelle"

	Label {
		anchors.centerIn: parent
		text: "Orvelle"
		font.pixelSize: 28
	}
}
