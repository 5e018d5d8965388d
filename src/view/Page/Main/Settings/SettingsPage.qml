import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The Settings tab: its menu and pages come with the settings pages. It does not mark the
// settings saved when it is created: only a save that succeeded does.
Item {
	id: mainItem

	signal goBack

	ColumnLayout {
		anchors.centerIn: parent
		Label {
			text: "Settings"
			color: "#66738B"
			font.pixelSize: 16
		}
		Button {
			objectName: "settingsBackButton"
			text: "Back"
			onClicked: mainItem.goBack()
		}
	}
}
