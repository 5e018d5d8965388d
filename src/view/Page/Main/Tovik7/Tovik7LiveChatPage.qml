import QtQuick
import QtQuick.Controls.Basic

// The Live Chat tab; its content comes with its own page.
Item {
	Label {
		anchors.centerIn: parent
		text: "Live Chat"
		color: "#66738B"
		font.pixelSize: 16
	}
}
