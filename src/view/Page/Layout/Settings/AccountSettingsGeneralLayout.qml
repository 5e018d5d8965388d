import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import QtCore
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The general page of one SIP account: picture, address, display name, dialling code,
// registration and removal (each applied at once, so no Save), and the devices of the account.
AbstractSettingsLayout {
	id: mainItem

	property alias account: mainItem.model

	// The icon of a device: a phone for iOS and Android user agents (any letter case), else a desktop.
	function deviceIcon(userAgent) {
		const agent = String(userAgent || "").toLowerCase()
		return agent.indexOf("ios") >= 0 || agent.indexOf("android") >= 0 ? AppIcons.mobile : AppIcons.desktop
	}

	function setPicture(fileUrl) {
		const avatar = UtilsCpp.createAvatar(fileUrl)
		if (avatar.length > 0)
			account.core.pictureUri = avatar
	}

	function copyAddress() {
		if (UtilsCpp.copyToClipboard(account.core.identityAddress))
			//: "Copied"
			UtilsCpp.showInformationPopup(qsTr("copied"),
										  //: "Your SIP address has been copied in the clipboard"
										  qsTr("account_settings_sip_address_copied_message"), true)
		else
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("error"),
										  //: "Error copying your SIP address"
										  qsTr("account_settings_sip_address_copied_error_message"), false)
	}

	function removeAccount() {
		//: "Log out of the account?"
		UtilsCpp.getMainWindow().showConfirmationLambdaPopup("", qsTr("manage_account_dialog_remove_account_title"),
			//: "If you wish to permanently delete your account, go to: %1"
			qsTr("manage_account_dialog_remove_account_message").arg("https://account.tovik7.example"), function (confirmed) {
				if (confirmed)
					mainItem.account.core.removeAccount()
			})
	}

	width: parent ? parent.width : implicitWidth
	saveButtonVisible: false
	contentModel: [
		{
			//: "Details"
			title: qsTr("manage_account_details_title"),
			//: "Edit your account information."
			subTitle: qsTr("manage_account_details_subtitle"),
			contentComponent: accountParametersComponent
		},
		{
			//: "Your devices"
			title: qsTr("manage_account_devices_title"),
			//: "The list of devices connected to your account. You can remove devices you no longer use."
			subTitle: qsTr("manage_account_devices_subtitle"),
			contentComponent: accountDevicesComponent,
			visible: SettingsCpp.showAccountDevices
		}
	]

	FileDialog {
		id: pictureDialog
		currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
		fileMode: FileDialog.OpenFile
		onAccepted: mainItem.setPicture(selectedFile)
	}

	Component {
		id: accountParametersComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			Avatar {
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				account: mainItem.account
				displayPresence: false
			}
			IconLabelButton {
				objectName: "addPictureButton"
				Layout.alignment: Qt.AlignHCenter
				visible: mainItem.account && mainItem.account.core.pictureUri.length === 0
				style: ButtonStyle.noBackground
				icon.source: AppIcons.camera
				icon.width: Utils.getSizeWithScreenRatio(17)
				icon.height: Utils.getSizeWithScreenRatio(17)
				//: "Add an image"
				text: qsTr("manage_account_add_picture")
				onClicked: pictureDialog.open()
			}
			RowLayout {
				Layout.alignment: Qt.AlignHCenter
				visible: mainItem.account && mainItem.account.core.pictureUri.length > 0
				spacing: Utils.getSizeWithScreenRatio(5)
				IconLabelButton {
					objectName: "editPictureButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.pencil
					icon.width: Utils.getSizeWithScreenRatio(17)
					icon.height: Utils.getSizeWithScreenRatio(17)
					//: "Edit image"
					text: qsTr("manage_account_edit_picture")
					onClicked: pictureDialog.open()
				}
				IconLabelButton {
					objectName: "removePictureButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.trashCan
					icon.width: Utils.getSizeWithScreenRatio(17)
					icon.height: Utils.getSizeWithScreenRatio(17)
					//: "Delete image"
					text: qsTr("manage_account_remove_picture")
					onClicked: mainItem.account.core.pictureUri = ""
				}
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					//: "SIP address"
					text: qsTr("sip_address") + " :"
					font: Typography.p2l
					color: DefaultStyle.main2_600
				}
				Text {
					objectName: "sipAddress"
					Layout.fillWidth: true
					text: mainItem.account ? mainItem.account.core.identityAddress : ""
					font: Typography.p1
					color: DefaultStyle.main2_600
					elide: Text.ElideRight
				}
				IconLabelButton {
					objectName: "copyAddressButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.copy
					icon.width: Utils.getSizeWithScreenRatio(17)
					icon.height: Utils.getSizeWithScreenRatio(17)
					onClicked: mainItem.copyAddress()
				}
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					//: "Display name"
					text: qsTr("sip_address_display_name")
					font: Typography.p2l
					color: DefaultStyle.main2_600
				}
				Text {
					Layout.fillWidth: true
					//: "The name displayed to your contacts during exchanges."
					text: qsTr("sip_address_display_name_explaination")
					font: Typography.p1
					color: DefaultStyle.main2_600
					wrapMode: Text.WordWrap
				}
			}
			TextField {
				objectName: "displayNameField"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
				backgroundColor: DefaultStyle.grey_100
				initialText: mainItem.account ? mainItem.account.core.displayName : ""
				onEditingFinished: {
					if (text.length > 0)
						mainItem.account.core.displayName = text
				}
			}
			Text {
				id: prefixTitle
				//: "International code*"
				text: qsTr("manage_account_international_prefix")
				font: Typography.p2l
				color: DefaultStyle.main2_600
			}
			ComboSetting {
				objectName: "dialPlanCombo"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(15) - parent.spacing
				entries: mainItem.account ? mainItem.account.core.dialPlans : []
				textRole: "text"
				flagRole: "flag"
				propertyOwnerGui: mainItem.account
				propertyName: "dialPlan"
				accessibleLabel: prefixTitle.text
			}
			SwitchSetting {
				id: registrationSwitch
				objectName: "registrationSwitch"
				readonly property bool failed: !!mainItem.account
											   && mainItem.account.core.registrationState === KestrovaEnums.RegistrationState.Failed
				Layout.fillWidth: true
				titleText: mainItem.account ? mainItem.account.core.humaneReadableRegistrationState : ""
				subTitleText: mainItem.account ? mainItem.account.core.humaneReadableRegistrationStateExplained : ""
				propertyOwnerGui: mainItem.account
				propertyName: "registerEnabled"
				// Held off while the registration has failed; the account's value again after.
				checked: !failed && ownerValue()
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(5)
					Text {
						Layout.fillWidth: true
						//: "Delete my account"
						text: qsTr("manage_account_delete")
						font: Typography.p2l
						color: DefaultStyle.danger_500_main
						wrapMode: Text.WordWrap
					}
					Text {
						Layout.fillWidth: true
						//: "Your account will be removed from this Tovik7 client, but you will remain connected on your other clients"
						text: qsTr("manage_account_delete_message")
						font: Typography.p1
						color: DefaultStyle.main2_600
						wrapMode: Text.WordWrap
					}
				}
				BigButton {
					objectName: "removeAccountButton"
					Layout.rightMargin: Utils.getSizeWithScreenRatio(5)
					style: ButtonStyle.noBackgroundRed
					icon.source: AppIcons.trashCan
					//: "Delete my account"
					Accessible.name: qsTr("manage_account_delete")
					onClicked: mainItem.removeAccount()
				}
			}
		}
	}

	Component {
		id: accountDevicesComponent

		RoundedPane {
			id: devicesPane
			property bool loading: true

			objectName: "devicesPane"
			backgroundColor: DefaultStyle.grey_100
			topPadding: Utils.getSizeWithScreenRatio(21)
			bottomPadding: Utils.getSizeWithScreenRatio(21)
			leftPadding: Utils.getSizeWithScreenRatio(17)
			rightPadding: Utils.getSizeWithScreenRatio(17)
			implicitHeight: devicesColumn.implicitHeight + topPadding + bottomPadding

			AccountDeviceProxy {
				id: devices
				account: mainItem.account
				onDevicesSet: devicesPane.loading = false
				onRequestError: message => {
					devicesPane.loading = false
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("error"), message, false)
				}
			}

			// A column rather than a layout: its height follows the cards at once, so the section
			// grows with the list.
			contentItem: Column {
				id: devicesColumn
				spacing: Utils.getSizeWithScreenRatio(15)

				BusyIndicator {
					objectName: "devicesBusy"
					anchors.horizontalCenter: parent.horizontalCenter
					width: Utils.getSizeWithScreenRatio(60)
					height: Utils.getSizeWithScreenRatio(60)
					visible: devicesPane.loading
				}
				Text {
					objectName: "noDeviceText"
					anchors.horizontalCenter: parent.horizontalCenter
					visible: devices.count === 0
					//: "No device fetched"
					text: qsTr("no_device_message")
					font: Typography.h3m
				}
				Repeater {
					model: devices

					Rectangle {
						id: card
						required property var modelData
						readonly property string dateText: UtilsCpp.formatDate(modelData.core.lastUpdateTimestamp, false)

						objectName: "deviceCard"
						width: devicesColumn.width
						height: Utils.getSizeWithScreenRatio(133)
						color: DefaultStyle.grey_0
						radius: Utils.getSizeWithScreenRatio(10)

						ColumnLayout {
							anchors.fill: parent
							anchors.topMargin: Utils.getSizeWithScreenRatio(26)
							anchors.bottomMargin: Utils.getSizeWithScreenRatio(26)
							anchors.leftMargin: Utils.getSizeWithScreenRatio(33)
							anchors.rightMargin: Utils.getSizeWithScreenRatio(36)
							spacing: Utils.getSizeWithScreenRatio(20)

							RowLayout {
								Layout.fillWidth: true
								spacing: Utils.getSizeWithScreenRatio(5)
								EffectImage {
									objectName: "deviceIcon"
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
									imageSource: mainItem.deviceIcon(card.modelData.core.userAgent)
									colorizationColor: DefaultStyle.main2_600
								}
								Text {
									Layout.fillWidth: true
									text: card.modelData.core.deviceName
									font: Typography.p2
									color: DefaultStyle.main2_600
									elide: Text.ElideRight
								}
								MediumButton {
									objectName: "deleteDeviceButton"
									style: ButtonStyle.tertiary
									icon.source: AppIcons.trashCan
									icon.width: Utils.getSizeWithScreenRatio(16)
									icon.height: Utils.getSizeWithScreenRatio(16)
									//: "Delete"
									text: qsTr("manage_account_device_remove")
									onClicked: {
										//: "Delete %1?"
										UtilsCpp.getMainWindow().showConfirmationLambdaPopup("",
											qsTr("manage_account_device_remove_confirm_dialog").arg(card.modelData.core.deviceName), "",
											function (confirmed) {
												if (confirmed)
													devices.deleteDevice(card.modelData)
											})
									}
								}
							}
							RowLayout {
								Layout.fillWidth: true
								spacing: Utils.getSizeWithScreenRatio(5)
								Text {
									//: "Last login:"
									text: qsTr("manage_account_device_last_connection")
									font: Typography.p1
									color: DefaultStyle.main2_600
								}
								EffectImage {
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
									visible: card.dateText.length > 0
									imageSource: AppIcons.calendar
									colorizationColor: DefaultStyle.main2_600
								}
								Text {
									objectName: "deviceDate"
									//: "No information"
									text: card.dateText.length > 0 ? card.dateText : qsTr("device_last_updated_time_no_info")
									font: Typography.p1
									color: DefaultStyle.main2_600
								}
								EffectImage {
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
									visible: card.dateText.length > 0
									imageSource: AppIcons.clock
									colorizationColor: DefaultStyle.main2_600
								}
								Text {
									objectName: "deviceTime"
									visible: card.dateText.length > 0
									text: UtilsCpp.formatTime(card.modelData.core.lastUpdateTimestamp)
									font: Typography.p1
									color: DefaultStyle.main2_600
								}
								Item {
									Layout.fillWidth: true
								}
							}
						}
					}
				}
			}
		}
	}
}
