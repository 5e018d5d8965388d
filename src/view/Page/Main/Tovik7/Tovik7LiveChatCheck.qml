import QtQuick
import QtQuick.Layouts
import Kestrova as K

// The Live Chat page's check box: the program's own box with its text beside it. A click on the
// box or the text toggles it and says `clicked`, as the keyboard does on the box.
Item {
	id: mainItem

	property alias checked: box.checked
	property string text: ""
	property int pixelSize: 12

	signal clicked

	implicitWidth: row.implicitWidth
	implicitHeight: Math.max(row.implicitHeight, 28)
	activeFocusOnTab: false
	Accessible.ignored: true

	RowLayout {
		id: row
		anchors.verticalCenter: parent.verticalCenter
		width: parent.width
		spacing: 8

		K.CheckBox {
			id: box
			objectName: "livechatCheckBox"
			padding: 0
			spacing: 0
			Accessible.name: mainItem.text
			onClicked: mainItem.clicked()
		}
		K.Tovik7ServiceLabel {
			Layout.fillWidth: true
			text: mainItem.text
			font.pixelSize: mainItem.pixelSize
			elide: Text.ElideRight
		}
	}
	// The text is part of the control: a press anywhere on it is one on the box.
	MouseArea {
		anchors.fill: parent
		cursorShape: Qt.PointingHandCursor
		enabled: mainItem.enabled
		onClicked: {
			box.toggle();
			box.forceActiveFocus(Qt.MouseFocusReason);
			mainItem.clicked();
		}
	}
}
