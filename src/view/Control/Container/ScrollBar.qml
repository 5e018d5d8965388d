import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The program's scroll bar: the toolkit's, drawn as a thin light-grey handle with round ends.
Control.ScrollBar {
	id: mainItem

	property color color: DefaultStyle.grey_850

	padding: 0
	contentItem: Rectangle {
		implicitWidth: Utils.getSizeWithScreenRatio(6)
		implicitHeight: Utils.getSizeWithScreenRatio(6)
		radius: Utils.getSizeWithScreenRatio(32)
		color: mainItem.color
	}
}
