import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The single video of a message: a black tile with a play sign; nothing plays here. A left press
// asks to open the file in the desktop's player.
Rectangle {
	id: mainItem

	property var contentGui

	color: DefaultStyle.grey_1000

	EffectImage {
		anchors.centerIn: parent
		width: Utils.getSizeWithScreenRatio(24)
		height: width
		imageSource: AppIcons.playFill
		colorizationColor: DefaultStyle.main2_0
	}

	HandCursorMouseArea {
		anchors.fill: parent
		enabled: mainItem.visible
		onPressed: mouse => {
			mouse.accepted = true
			mainItem.contentGui.core.lOpenFile()
		}
	}
}
