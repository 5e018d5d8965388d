import QtQuick
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The main window as the sign-in pages read it, by the id `mainWindow` the declaring file gives
// it: its size and the program's minimum size.
QtObject {
	property real width: 1512
	property real height: 1007
	readonly property real minimumWidth: Utils.getSizeWithScreenRatio(1020)
	readonly property real minimumHeight: Utils.getSizeWithScreenRatio(700)
}
