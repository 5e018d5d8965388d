import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The on/off toggle: a pill track with a sliding round knob, a shadow while hovered (enabled) or
// focused by code, a border while the focus came from the keyboard.
Control.Switch {
	id: mainItem

	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool shadowEnabled: (enabled && hovered) || (activeFocus && !keyboardFocus)
	property color borderColor: "transparent"
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: 0
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	hoverEnabled: true
	font.pixelSize: Typography.p1.pixelSize
	font.weight: Typography.p1.weight

	indicator: Item {
		x: mainItem.leftPadding
		y: mainItem.height / 2 - height / 2
		implicitHeight: Utils.getSizeWithScreenRatio(20)
		implicitWidth: Math.round(implicitHeight * 1.6)

		Rectangle {
			id: track
			objectName: "track"
			anchors.fill: parent
			radius: Math.round(height / 2)
			color: mainItem.checked ? DefaultStyle.success_500_main : DefaultStyle.main2_400
			border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth

			Rectangle {
				objectName: "knob"
				readonly property int diameter: Math.round(track.height * 0.6)
				readonly property int margin: Math.round((track.height - diameter) / 2)
				width: diameter
				height: diameter
				radius: Math.round(diameter / 2)
				anchors.verticalCenter: parent.verticalCenter
				x: mainItem.checked ? track.width - diameter - margin : margin
				color: DefaultStyle.grey_0
				Behavior on x {
					NumberAnimation {
						duration: 100
					}
				}
			}
		}
		// Comes and goes by visibility and opacity; the shadow itself stays on.
		ShadowEffect {
			objectName: "trackShadow"
			anchors.fill: track
			source: track
			enabled: mainItem.shadowEnabled
			visible: mainItem.shadowEnabled
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0
		}
	}

	contentItem: Text {
		objectName: "label"
		text: mainItem.text
		font: mainItem.font
		verticalAlignment: Text.AlignVCenter
		leftPadding: mainItem.indicator.width + mainItem.spacing
		opacity: mainItem.enabled ? 1.0 : 0.3
	}
}
