// The bare counterpart of the main window: the Qt modules the program's QML imports, one window
// of the same size and one rectangle in the sign-in page's colour.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import QtQuick.Window

Window {
	width: Math.min(1512, Screen.desktopAvailableWidth)
	height: Math.min(982, Screen.desktopAvailableHeight)
	visible: true

	Rectangle {
		anchors.fill: parent
		color: "#F4F6FB"
	}
}
