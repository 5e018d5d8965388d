import QtQuick
import QtQuick.Layouts
import Kestrova

// The countries of the dial plans, one row each: flag and name. A click logs the row's values.
ListView {
	id: mainItem

	model: PhoneNumberProxy {}
	delegate: Item {
		required property var modelData

		width: ListView.view.width
		height: 20

		RowLayout {
			anchors.fill: parent

			Text {
				text: modelData.flag
				font.family: DefaultStyle.emojiFont
			}
			Text {
				Layout.fillWidth: true
				text: modelData.country
			}
		}
		MouseArea {
			anchors.fill: parent
			onClicked: console.debug("[ProtoPhoneNumber] Phone number Select: "
									 + [modelData.flag, modelData.nationalNumberLength, modelData.countryCallingCode,
										modelData.isoCountryCode, modelData.internationalCallPrefix, modelData.country].join(" / "))
		}
	}
}
