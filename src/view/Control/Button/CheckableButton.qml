import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// An on/off Button drawn as an icon (camera, microphone, speaker). With a checked icon the state
// shows by the icon alone and the background keeps its unchecked colour; without one the checked
// state has the pressed colour. A press is drawn with the hover colour.
Button {
	id: mainItem

	property string iconUrl
	property string checkedIconUrl

	style: ButtonStyle.checkable
	checkable: true
	color: styleValue("color", "normal") || DefaultStyle.grey_500
	pressedColor: checkedIconUrl.length > 0 ? color : styleValue("color", "pressed") || DefaultStyle.grey_500
	hoveredColor: checked ? Qt.darker(pressedColor, 1.05) : styleValue("color", "hovered") || DefaultStyle.grey_500
	backgroundColor: hovered ? hoveredColor : checked ? pressedColor : color
	icon.source: checkedIconUrl.length > 0 && checked ? checkedIconUrl : iconUrl
	icon.width: Math.round(width * 0.58)
	icon.height: Math.round(width * 0.58)
	contentImageColor: styleValue("image", "normal") || DefaultStyle.grey_0
	Accessible.role: Accessible.Button
}
