import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import ConstantsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The help menu: privacy policy, version with an update check, licences, translations, and the
// troubleshooting page opened in the right panel. The product's names come from the shell's
// context; the page keeps them as properties so that a user can show others.
AbstractMainPage {
	id: mainItem

	property string productName: applicationName
	property string vendorName: applicationVendor
	property string copyrightRange: copyrightRangeDate
	property string licenceUrl: applicationLicenceUrl
	property string aboutPictureUrl: SettingsCpp.themeAboutPictureUrl

	signal goBack

	// Clears the right panel, then hands the address to the desktop (nothing for an empty one).
	function openExternally(url) {
		rightPanelStackView.clear()
		if (url.length > 0)
			Qt.openUrlExternally(url)
	}

	showDefaultItem: false

	leftPanelContent: ColumnLayout {
		id: leftColumn

		readonly property real leftMargin: Utils.getSizeWithScreenRatio(45)
		readonly property real rightMargin: Utils.getSizeWithScreenRatio(29)

		Layout.fillWidth: true
		Layout.fillHeight: true
		spacing: Utils.getSizeWithScreenRatio(5)

		RowLayout {
			objectName: "titleRow"
			Layout.leftMargin: leftColumn.leftMargin
			Layout.rightMargin: leftColumn.rightMargin
			spacing: Utils.getSizeWithScreenRatio(8)

			RoundButton {
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				padding: 0
				style: ButtonStyle.noBackground
				onClicked: mainItem.goBack()
			}
			Text {
				//: "Help"
				text: qsTr("help_title")
				color: DefaultStyle.main2_700
				font: Typography.h2
			}
			Item {
				Layout.fillWidth: true
			}
		}
		Image {
			id: aboutPicture
			objectName: "aboutPicture"

			// A picture that failed once stays hidden while the page lives.
			property bool failed: false

			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
			Layout.topMargin: Utils.getSizeWithScreenRatio(41)
			Layout.leftMargin: leftColumn.leftMargin
			Layout.rightMargin: leftColumn.rightMargin
			visible: mainItem.aboutPictureUrl.length > 0 && status === Image.Ready && !failed
			source: mainItem.aboutPictureUrl
			fillMode: Image.PreserveAspectFit
			onStatusChanged: if (status === Image.Error)
								 failed = true
		}
		Text {
			objectName: "aboutHeading"
			Layout.topMargin: Utils.getSizeWithScreenRatio(aboutPicture.visible ? 41 : 24)
			Layout.leftMargin: leftColumn.leftMargin
			Layout.rightMargin: leftColumn.rightMargin
			//: "About %1"
			text: qsTr("help_about_title").arg(mainItem.productName)
			color: DefaultStyle.main2_600
			font: Typography.h4
		}
		ColumnLayout {
			Layout.topMargin: Utils.getSizeWithScreenRatio(24)
			Layout.leftMargin: leftColumn.leftMargin
			Layout.rightMargin: leftColumn.rightMargin
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(32)

			HelpIconLabelButton {
				objectName: "privacyEntry"
				Layout.fillWidth: true
				iconSource: AppIcons.detective
				//: "Privacy Policy"
				title: qsTr("help_about_privacy_policy_title")
				//: "What information does %1 collect and use"
				subTitle: qsTr("help_about_privacy_policy_subtitle").arg(mainItem.productName)
				onClicked: mainItem.openExternally(ConstantsCpp.PrivatePolicyUrl)
			}
			RowLayout {
				Layout.fillWidth: true

				HelpIconLabelButton {
					objectName: "versionEntry"
					iconSource: AppIcons.info
					//: "Version"
					title: qsTr("help_about_version_title")
					subTitle: AppCpp.shortApplicationVersion
				}
				Item {
					Layout.fillWidth: true
				}
				MediumButton {
					objectName: "checkForUpdateButton"
					style: ButtonStyle.tertiary
					//: "Check for update"
					text: qsTr("help_check_for_update_button_label")
					onClicked: AppCpp.checkForUpdate(true)
				}
			}
			HelpIconLabelButton {
				objectName: "licenceEntry"
				Layout.fillWidth: true
				iconSource: AppIcons.license
				//: "Licences"
				title: qsTr("help_about_gpl_licence_title")
				// "2024-2026 Vendor"; nothing when both are empty.
				subTitle: [mainItem.copyrightRange, mainItem.vendorName].filter(part => part.length > 0).join(" ")
				onClicked: mainItem.openExternally(mainItem.licenceUrl)
			}
			HelpIconLabelButton {
				objectName: "translationEntry"
				Layout.fillWidth: true
				iconSource: AppIcons.world
				//: "Contribute to the translation of %1"
				title: qsTr("help_about_contribute_translations_title").arg(mainItem.productName)
				titleLineCount: 2
				onClicked: mainItem.openExternally(ConstantsCpp.TranslationUrl)
			}
		}
		Text {
			Layout.topMargin: Utils.getSizeWithScreenRatio(32)
			Layout.leftMargin: leftColumn.leftMargin
			Layout.rightMargin: leftColumn.rightMargin
			text: qsTr("help_about_title").arg(mainItem.productName)
			color: DefaultStyle.main2_600
			font: Typography.h4
		}
		HelpIconLabelButton {
			id: troubleshooting
			objectName: "troubleshootingEntry"
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(24)
			Layout.leftMargin: leftColumn.leftMargin
			Layout.rightMargin: leftColumn.rightMargin
			iconSource: AppIcons.debug
			arrowImageVisible: true
			//: "Troubleshooting"
			title: qsTr("help_troubleshooting_title")
			onClicked: {
				rightPanelStackView.clear()
				rightPanelStackView.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/DebugSettingsLayout.qml", {
											 "titleText": troubleshooting.title,
											 "container": rightPanelStackView
										 })
			}
		}
		Item {
			Layout.fillHeight: true
		}
	}
}
