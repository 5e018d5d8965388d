import QtQuick
import Kestrova

// The developer's test window: the two combo boxes, three buttons, the carousel's dots under its
// first slide, the two texts (one stretched), four fields with their captions, four digit boxes
// and the eighteen-tab bar scrolled to its last tab, past its 400 pixels of room.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		const bar = test.findChild(window.contentItem, "tabBar")
		bar.currentIndex = bar.count - 1
		const combo = test.findChild(window.contentItem, "comboWithImage")
		const picture = test.findChild(combo, "selectedItemImg")
		return () => bar.contentItem.contentX > 0 && (!picture || picture.isImageReady)
	}

	width: 10
	height: 10

	ItemsTest {
		id: window
		x: 300
	}
}
