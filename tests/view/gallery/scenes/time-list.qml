import QtQuick
import Kestrova

// The time list of an end time whose lower bound is 10:15: it begins at 10:30.
Rectangle {
	width: 300
	height: 320
	color: DefaultStyle.grey_0

	function prepare(test) {
		endTime.popup.open()
		// Once the chevron has turned: caught half way it reads as a clipped corner.
		return () => endTime.popup.opened && endTime.listView.count === 48 && endTime.indicator.rotation === 180
	}

	TimeComboBox {
		id: endTime
		x: 20
		y: 20
		width: 94
		height: 30
		minTime: new Date(2030, 5, 12, 10, 15)
		selectedDateTime: new Date(2030, 5, 12, 11, 15)
	}
}
