import QtQuick
import Kestrova

// The main window before the telephony core runs: the splash logo centred on white.
Item {
	readonly property Item shotItem: window.contentItem

	width: 10
	height: 10

	MainWindow {
		id: window
		x: 300
		width: 1100
		height: 760
		visible: true
		coreStarted: false
		coreGlobalState: 0
	}
}
