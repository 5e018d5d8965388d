import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The round toggle of the calls window's control bar: the call-control colours, pressed in the
// main colour, hovered darker while on.
CheckableButton {
	style: ButtonStyle.callControl
	pressedColor: DefaultStyle.main1_500_main
	hoveredColor: checked ? DefaultStyle.main1_600 : DefaultStyle.main1_200
	width: Utils.getSizeWithScreenRatio(55)
	height: Utils.getSizeWithScreenRatio(55)
	Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
	Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
	icon.width: Utils.getSizeWithScreenRatio(32)
	icon.height: Utils.getSizeWithScreenRatio(32)
	Accessible.name: Control.ToolTip.text
}

