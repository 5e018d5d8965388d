import QtQuick
import QtQuick.Controls.Basic

// The plain label of the Social page: navy 14 px text, markup shown as typed.
Label {
	color: "#142B50"
	font.pixelSize: 14
	textFormat: Text.PlainText
}
