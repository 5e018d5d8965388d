import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The horizontal value slider: a thin rounded groove whose filled part carries a gradient, a
// white round handle with a permanent shadow, a shadow on the groove while hovered or focused by
// code, and a border on the handle while the focus came from the keyboard.
Control.Slider {
	id: mainItem

	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool shadowEnabled: hovered || (activeFocus && !keyboardFocus)
	property color borderColor: "transparent"
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: 0
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	hoverEnabled: true

	background: Item {
		x: mainItem.leftPadding
		y: mainItem.topPadding + mainItem.availableHeight / 2 - height / 2
		implicitWidth: Utils.getSizeWithScreenRatio(200)
		implicitHeight: Utils.getSizeWithScreenRatio(4)
		width: mainItem.availableWidth
		height: implicitHeight

		Rectangle {
			id: groove
			objectName: "groove"
			anchors.fill: parent
			radius: Math.round(height / 2)
			color: DefaultStyle.grey_850

			Rectangle {
				objectName: "filled"
				width: mainItem.visualPosition * parent.width
				height: parent.height
				radius: Math.round(height / 2)
				// Spans the filled part only: its right end is always the strong colour.
				gradient: Gradient {
					orientation: Gradient.Horizontal
					GradientStop { position: 0.0; color: DefaultStyle.main1_300 }
					GradientStop { position: 1.0; color: DefaultStyle.main1_500_main }
				}
			}
		}
		ShadowEffect {
			objectName: "grooveShadow"
			anchors.fill: groove
			source: groove
			enabled: mainItem.shadowEnabled
			visible: mainItem.shadowEnabled
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0
		}
	}

	handle: Item {
		x: mainItem.leftPadding + mainItem.visualPosition * (mainItem.availableWidth - width)
		y: mainItem.topPadding + mainItem.availableHeight / 2 - height / 2
		implicitWidth: Utils.getSizeWithScreenRatio(16)
		implicitHeight: Utils.getSizeWithScreenRatio(16)

		Rectangle {
			id: knob
			objectName: "knob"
			anchors.fill: parent
			radius: Math.round(height / 2)
			color: DefaultStyle.grey_0
			border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		}
		ShadowEffect {
			anchors.fill: knob
			source: knob
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.5
		}
	}
}
