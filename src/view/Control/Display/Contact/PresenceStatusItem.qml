import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One presence state of the chooser, in the state's own icon, text colour and hover background.
// A click asks the account to publish the state as the user's choice, then reports the click.
IconLabelButton {
	id: mainItem

	// An AccountGui.
	property var accountGui
	// A KestrovaEnums.Presence value.
	property int presence: KestrovaEnums.Presence.Undefined

	signal click

	Layout.fillWidth: true
	implicitHeight: Utils.getSizeWithScreenRatio(22)
	radius: Utils.getSizeWithScreenRatio(5)
	padding: 0
	shadowEnabled: false
	icon.source: UtilsCpp.getPresenceIcon(presence)
	icon.width: Utils.getSizeWithScreenRatio(11)
	icon.height: Utils.getSizeWithScreenRatio(11)
	text: UtilsCpp.getPresenceStatus(presence)
	textSize: Typography.p1.pixelSize
	textWeight: Typography.p1.weight
	textColor: UtilsCpp.getPresenceColor(presence)
	hoveredTextColor: textColor
	pressedTextColor: textColor
	contentImageColor: undefined
	hoveredImageColor: undefined
	pressedImageColor: undefined
	color: "#00000000"
	hoveredColor: UtilsCpp.getPresenceBackgroundColor(presence)
	pressedColor: hoveredColor

	onClicked: {
		if (accountGui)
			accountGui.core.presence = presence
		click()
	}
}
