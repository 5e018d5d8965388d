import QtQuick
import Kestrova

// The emoji picker as the message bubble's popup holds it (no conversation page shows it yet), on
// Smileys with the tone row; without the optional emoji pictures the provider's fallback shows.
Rectangle {
	width: 433
	height: 331
	color: DefaultStyle.grey_100

	Rectangle {
		x: 20
		y: 20
		width: 393
		height: 291
		radius: 10
		color: DefaultStyle.grey_0
		EmojiPicker {
			anchors.fill: parent
		}
	}
}
