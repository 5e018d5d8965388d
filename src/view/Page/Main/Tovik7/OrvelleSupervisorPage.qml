import QtQuick
import QtQuick.Controls.Basic

// The Assistant tab; its content comes with its own page.
Item {
	Label {
		anchors.centerIn: parent
		text: "Assistant"
		color: "#66738B"
		font.pixelSize: 16
	}
}
