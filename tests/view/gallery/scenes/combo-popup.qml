import QtQuick
import Kestrova

// An open combo box: its border in the focus colour, the chevron turned, the current row
// highlighted with its check, another row hovered; the list scrolls under a capped height.
Rectangle {
	width: 420
	height: 360
	color: DefaultStyle.grey_0

	function prepare(test) {
		opened.popup.open()
		const chevron = test.findChild(opened, "indicator")
		return () => {
			const row = opened.listView.itemAtIndex(3)
			if (!opened.popup.opened || !row || chevron.rotation !== 180)
				return false
			test.mouseMove(row, row.width / 2, row.height / 2)
			return true
		}
	}

	ComboBox {
		id: opened
		x: 20
		y: 20
		width: 320
		height: 44
		oneLine: true
		showSelectedCheck: true
		maximumPopupHeight: 250
		currentIndex: 1
		model: ["Ringtone one", "Ringtone two", "Ringtone three", "Ringtone four", "Ringtone five", "Ringtone six",
			"Ringtone seven"]
	}
}
