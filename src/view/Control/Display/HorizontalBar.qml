import QtQuick
import QtQuick.Layouts
import Kestrova

// A one-pixel separator line filling the layout's width; users set its colour.
Rectangle {
	Layout.fillWidth: true
	implicitHeight: 1
	color: DefaultStyle.main2_200
}
