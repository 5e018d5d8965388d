import QtQuick
import QtQuick.Layouts
import Kestrova

// The line under the password field of a directory's form saying that the stored password does
// not go with the server address (or user) the form now holds. It stands just under the field's
// error line, closer than the next field; no room is taken while hidden.
Text {
	objectName: "passwordDroppedNotice"
	Layout.fillWidth: true
	Layout.topMargin: parent && parent.spacing !== undefined ? -parent.spacing : 0
	wrapMode: Text.WordWrap
	color: DefaultStyle.danger_500_main
	font.pixelSize: Typography.b3.pixelSize
	font.weight: Typography.b3.weight
}
