import QtQuick
import Kestrova

// The single-sign-on wait: the logo, the waiting sentence, the "mm:ss" countdown and Cancel.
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
		coreGlobalState: 4
	}
}
