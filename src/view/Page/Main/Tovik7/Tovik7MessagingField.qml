import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic

// The messaging page's text fields: white, rounded, an accent border while focused.
TextField {
	id: field

	padding: 12
	color: "#142B50"
	placeholderTextColor: "#62738F"
	selectByMouse: true
	background: Rectangle {
		color: "white"
		radius: 9
		border.width: field.activeFocus ? 2 : 1
		border.color: field.activeFocus ? "#4053C8" : "#C8D3E6"
	}
}
