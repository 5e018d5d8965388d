import QtQuick
import QtQuick.Controls.Basic

// The plain label of the service pages (Social, Live Chat): navy 14 px text, always plain, so
// what visitors, contacts and websites send never becomes markup.
Label {
	color: "#142B50"
	font.pixelSize: 14
	textFormat: Text.PlainText
}
