import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The size presets, the toggles, the labelled, icon, icon-label and help-row buttons.
Rectangle {
	width: 1000
	height: 540
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hoveredEntry, 10, 10)
		return () => hoveredEntry.hovered
	}

	Column {
		x: 24
		y: 20
		spacing: 22

		Row {
			spacing: 16
			BigButton { text: "Big button"; icon.source: AppIcons.phone }
			BigButton { text: "Big"; style: ButtonStyle.secondary }
			MediumButton { text: "Medium button"; icon.source: AppIcons.videoCamera }
			MediumButton { text: "Medium"; style: ButtonStyle.tertiary }
			SmallButton { text: "Small button"; icon.source: AppIcons.microphone }
			SmallButton { text: "A small button whose label is cut"; width: 150 }
		}
		Row {
			spacing: 16
			RoundButton { icon.source: AppIcons.phone; style: ButtonStyle.phoneGreen }
			RoundButton { width: 40; icon.source: AppIcons.info; style: ButtonStyle.grey }
			RoundButton { width: 56; style: ButtonStyle.phoneRed }
			Repeater {
				model: [false, true]
				CheckableButton {
					required property bool modelData
					width: 55
					height: 55
					iconUrl: AppIcons.microphone
					checked: modelData
				}
			}
			Repeater {
				model: [false, true]
				CheckableButton {
					required property bool modelData
					width: 55
					height: 55
					iconUrl: AppIcons.videoCamera
					checkedIconUrl: AppIcons.eyeShow
					checked: modelData
				}
			}
			LabelButton {
				label: "Call"
				button.icon.source: AppIcons.phone
			}
			LabelButton {
				label: "Message"
				button.icon.source: AppIcons.waveform
			}
		}
		Row {
			spacing: 16
			IconButton { width: 45; height: 45; icon.source: AppIcons.phone }
			IconButton { width: 45; height: 45; icon.source: AppIcons.phone; keyboardFocus: true }
			IconButton { width: 45; height: 45; icon.source: AppIcons.videoCamera; style: ButtonStyle.grey; radius: 40 }
			IconButton { width: 45; height: 45; icon.source: AppIcons.videoCamera; style: ButtonStyle.grey; radius: 40; enabled: false }
			SmallButton { icon.source: AppIcons.closeX; style: ButtonStyle.main; enabled: false; width: 60; height: 30 }
			BigButton { text: "Disabled"; enabled: false }
			BigButton { text: "Disabled"; style: ButtonStyle.checkable; enabled: false }
		}
		ColumnLayout {
			width: 360
			spacing: 4
			IconLabelButton { Layout.fillWidth: true; text: "Add an account"; icon.source: AppIcons.filePlus }
			IconLabelButton { id: hoveredEntry; Layout.fillWidth: true; text: "Hovered entry"; icon.source: AppIcons.bellRinger }
			IconLabelButton { Layout.fillWidth: true; text: "Right to left entry"; icon.source: AppIcons.speaker; inverseLayout: true }
			IconLabelButton {
				Layout.fillWidth: true
				text: "A label far too long for the width of its entry in this list"
				icon.source: AppIcons.layout
			}
		}
		HelpIconLabelButton {
			width: 420
			iconSource: AppIcons.info
			title: "Licence"
			subTitle: "GNU General Public License v3.0"
			arrowImageVisible: true
		}
	}
}
