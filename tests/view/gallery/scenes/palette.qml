import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Every colour of the palette, named, and the fonts of Typography.
Rectangle {
	width: 1500
	height: 780
	color: DefaultStyle.grey_0

	readonly property var groups: [
		["main1_100", "main1_200", "main1_300", "main1_500_main", "main1_600", "main1_700"],
		["main2_0", "main2_100", "main2_200", "main2_300", "main2_400", "main2_500_main", "main2_600",
			"main2_700", "main2_800", "main2_900"],
		["grey_0", "grey_100", "grey_200", "grey_300", "grey_400", "grey_500", "grey_600", "grey_850",
			"grey_900", "grey_1000"],
		["warning_500_main", "warning_600", "warning_700", "danger_500_main", "danger_700", "danger_900",
			"success_500_main", "success_700", "success_900", "info_500_main", "info_800_main"],
		["vue_meter_light_green", "vue_meter_dark_green", "account_status_green",
			"account_status_background_green", "account_status_yellow", "account_status_background_yellow",
			"account_status_red", "account_status_background_red", "account_status_grey",
			"account_status_background_grey"],
		["numericPadPressedButtonColor", "groupCallButtonColor", "placeholders"]
	]
	readonly property var fonts: ["h1", "h2", "h3", "h3m", "h4", "b1", "b2", "b3", "p1", "p1s", "p2", "p2l",
		"p3", "p4"]

	Column {
		x: 20
		y: 20
		spacing: 14

		Repeater {
			model: groups
			Row {
				spacing: 8
				required property var modelData
				Repeater {
					model: modelData
					Column {
						required property string modelData
						spacing: 4
						width: 120
						Rectangle {
							width: 120
							height: 56
							radius: 8
							color: DefaultStyle[modelData]
							border.color: DefaultStyle.grey_200
						}
						Text {
							width: 120
							text: modelData
							font.pixelSize: Utils.getSizeWithScreenRatio(11)
							wrapMode: Text.WrapAnywhere
						}
						Text {
							text: String(DefaultStyle[modelData])
							color: DefaultStyle.main2_500_main
							font.pixelSize: Utils.getSizeWithScreenRatio(11)
						}
					}
				}
			}
		}
		Flow {
			width: 1460
			spacing: 24
			Repeater {
				model: fonts
				Text {
					required property string modelData
					text: modelData + " " + Typography[modelData].pixelSize + " px"
					font: Typography[modelData]
				}
			}
		}
	}
}
