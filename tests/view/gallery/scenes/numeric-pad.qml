import QtQuick
import Kestrova

// The dial pad with its five rows (the green pill call key and the erase key below "0" and "#"),
// the "5" key flashed as a keypad press leaves it, and the four-row pad of the transfer panel.
Rectangle {
	width: 700
	height: 520
	color: DefaultStyle.grey_100

	function prepare(test) {
		full.keyAt(4).shadowEnabled = true
		return () => true
	}

	NumericPad {
		id: full
		x: 40
		y: 30
	}
	NumericPad {
		x: 400
		y: 30
		lastRowVisible: false
	}
}
