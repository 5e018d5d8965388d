import QtQuick
import Kestrova
import SettingsCpp

// The ringtone card of the call settings over the program's settings and shipped ringtones: two
// columns at 860 pixels (the list, then Preview and Choose audio at the right), and one column at
// 480 where the buttons stack under the list, aligned left.
Rectangle {
	width: 940
	height: 560
	color: DefaultStyle.grey_0

	function prepare(test) {
		return () => wide.playerReady && narrow.playerReady
	}

	RingtoneSetting {
		id: wide
		x: 40
		y: 30
		width: 860
		settings: SettingsCpp
	}
	RingtoneSetting {
		id: narrow
		x: 40
		y: 260
		width: 480
		settings: SettingsCpp
	}
}
