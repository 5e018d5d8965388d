import QtQuick
import QtQuick.Controls.Basic

// The Live Chat page's text: plain text always, so what visitors and websites send never becomes
// markup.
Label {
	color: "#142B50"
	font.pixelSize: 14
	textFormat: Text.PlainText
}
