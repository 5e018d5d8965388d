import QtQuick
import QtQuick.Controls.Basic

// The Social tab; its content comes with its own page.
Item {
	Label {
		anchors.centerIn: parent
		text: "Social"
		color: "#66738B"
		font.pixelSize: 16
	}
}
