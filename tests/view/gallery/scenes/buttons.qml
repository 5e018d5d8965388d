import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Every colour set of ButtonStyle at rest, checked, disabled and with the keyboard-focus border.
Rectangle {
	width: 1600
	height: 540
	color: DefaultStyle.grey_100

	readonly property var sets: ["main", "mainLightBorder", "secondary", "player", "tertiary", "grey",
		"phoneRed", "phoneRedLightBorder", "phoneGreen", "phoneGreenLightBorder", "checkable", "callControl",
		"noBackgroundLight", "noBackground", "noBackgroundLightBorder", "noBackgroundRed",
		"noBackgroundOrange", "popupButton", "hoveredBackground", "hoveredBackgroundRed", "numericPad", "toast",
		"securityToast", "securityToastError", "whiteSelected", "hoveredBackgroundBis"]
	readonly property var stateNames: ["rest", "checked", "disabled", "Tab focus"]

	Row {
		x: 16
		y: 12
		spacing: 40
		Repeater {
			model: [sets.slice(0, 13), sets.slice(13)]
			Column {
				required property var modelData
				spacing: 8
				Row {
					spacing: 8
					Item {
						width: 170
						height: 20
					}
					Repeater {
						model: stateNames
						Text {
							required property string modelData
							width: 140
							text: modelData
							font: Typography.p2
							horizontalAlignment: Text.AlignHCenter
						}
					}
				}
				Repeater {
					model: modelData
					Row {
						id: setRow
						required property string modelData
						spacing: 8
						Text {
							width: 170
							anchors.verticalCenter: parent.verticalCenter
							text: setRow.modelData
							font: Typography.p1s
						}
						Repeater {
							model: stateNames
							SmallButton {
								required property int index
								width: 140
								style: ButtonStyle[setRow.modelData]
								text: "Label"
								icon.source: AppIcons.check
								checkable: index === 1
								checked: index === 1
								enabled: index !== 2
								keyboardFocus: index === 3
							}
						}
					}
				}
			}
		}
	}
}
