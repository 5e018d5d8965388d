import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The choice between the two account modes, reported by Continue; the page neither stores nor
// applies it.
LoginLayout {
	id: mainItem

	// 0: end-to-end encryption, 1: interoperable.
	signal modeSelected(int index)

	// Both slots start where the other sign-in pages put their content: against the window's
	// edge, the heading and the first card would touch it.
	titleContent: RowLayout {
		Layout.leftMargin: Utils.getSizeWithScreenRatio(127)

		EffectImage {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
			fillMode: Image.PreserveAspectFit
			imageSource: AppIcons.profile
			colorizationColor: DefaultStyle.main2_600
		}
		ColumnLayout {
			Text {
				//: "Choose your mode"
				text: qsTr("manage_account_choose_mode_title")
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
			}
			Text {
				//: "You can change the mode later."
				text: qsTr("manage_account_choose_mode_message")
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
			}
		}
	}

	centerContent: ColumnLayout {
		x: Utils.getSizeWithScreenRatio(127)
		spacing: Utils.getSizeWithScreenRatio(80)

		RowLayout {
			id: radioButtonsLayout
			objectName: "radioButtonsLayout"
			Layout.alignment: Qt.AlignHCenter
			spacing: Utils.getSizeWithScreenRatio(70)

			Repeater {
				model: [{
						//: "End to end encryption"
						"title": qsTr("manage_account_e2e_encrypted_mode_default_title"),
						//: "This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications."
						"text": qsTr("manage_account_e2e_encrypted_mode_default_summary"),
						"imgUrl": AppIcons.chiffrement,
						"color": DefaultStyle.info_500_main
					}, {
						//: "Interoperable"
						"title": qsTr("manage_account_e2e_encrypted_mode_interoperable_title"),
						//: "This mode allows you to benefit from all the features of Tovik7, while remaining interoperable with any other SIP service."
						"text": qsTr("manage_account_e2e_encrypted_mode_interoperable_summary"),
						"imgUrl": AppIcons.interoperable,
						"color": DefaultStyle.main1_500_main
					}]
				SecurityRadioButton {
					required property var modelData
					required property int index

					objectName: "securityMode" + index
					// Room for the longer summary, which would be cut at the card's own size.
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(170)
					title: modelData.title
					contentText: modelData.text
					imgUrl: modelData.imgUrl
					color: modelData.color
					checked: index === 0
					onCheckedChanged: {
						if (checked)
							continueButton.selectedIndex = index
					}
				}
			}
		}
		BigButton {
			id: continueButton
			objectName: "continueButton"

			property int selectedIndex: 0

			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
			style: ButtonStyle.main
			//: "Continue"
			text: qsTr("dialog_continue")
			onClicked: mainItem.modeSelected(selectedIndex)
		}
		Item {
			Layout.fillWidth: true
			Layout.fillHeight: true
		}
	}
}
