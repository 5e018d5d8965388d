import QtQuick
import Kestrova

// The open date field: today's number in the accent colour, a chosen day three days on filled,
// the popup's one-pixel border while the calendar holds focus.
Rectangle {
	width: 420
	height: 360
	color: DefaultStyle.grey_0

	function prepare(test) {
		const now = new Date()
		dateField.calendar.selectedDate = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 3)
		dateField.popup.open()
		// Once the chevron has turned: caught half way it reads as a clipped corner.
		return () => dateField.popup.opened && dateField.calendar.activeFocus && dateField.indicator.rotation === 180
	}

	CalendarComboBox {
		id: dateField
		x: 20
		y: 20
		width: 240
		height: 30
	}
}
