import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Tab bars: the current tab underlined in the theme colour and a hovered one in grey with its
// shadow; below, a bar of small reaction tabs and an empty bar (the base line alone).
Rectangle {
	id: scene

	function prepare(test) {
		const hovered = screens.itemAt(1)
		test.mouseMove(hovered, hovered.width / 2, hovered.height / 2)
		return () => hovered.hovered
	}

	width: 700
	height: 260
	color: DefaultStyle.grey_0

	Column {
		x: 30
		y: 30
		spacing: 40

		TabBar {
			id: screens

			width: 640
			spacing: Utils.getSizeWithScreenRatio(40)
			pixelSize: Utils.getSizeWithScreenRatio(16)
			model: ["whole screen", "one window", "other window"]
		}
		TabBar {
			width: 640
			spacing: Utils.getSizeWithScreenRatio(10)
			pixelSize: Typography.h4.pixelSize
			textWeight: Typography.h4.weight
			capitalization: Font.MixedCase
			currentIndex: 2
			model: ["All 4", "👍 2", "❤️ 1", "Read 3", "Delivered"]
		}
		// A column skips items without height: give the empty bar one to stand in its place.
		TabBar {
			width: 640
			height: 30
			model: []
		}
	}
}
