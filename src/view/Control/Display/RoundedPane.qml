import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The card of the pages: a padded control on a white rounded background. Users give the content.
Control.Control {
	id: mainItem

	property color backgroundColor: DefaultStyle.grey_0

	padding: Utils.getSizeWithScreenRatio(10)

	background: Rectangle {
		radius: Utils.getSizeWithScreenRatio(15)
		color: mainItem.backgroundColor
	}
}
