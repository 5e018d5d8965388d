import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The selected contact on the Contacts page: its header with the call and message actions, then
// its addresses, shared files, devices' trust and the other actions, each section collapsible.
ContactLayout {
	id: mainItem
	objectName: "contactDetail"

	// The ContactPage holding this view.
	property var page: null
	readonly property bool editable: !!contact && contact.core.isStored && !contact.core.readOnly
	property string contactAddress: contact ? contact.core.defaultAddress : ""
	property var computedContactNameObj: UtilsCpp.getDisplayName(contactAddress)
	property string computedContactName: computedContactNameObj ? computedContactNameObj.value || "" : ""
	property string contactName: contact ? contact.core.fullName : computedContactName

	// The window holding the page (id mainWindow), else the one UtilsCpp knows.
	function hostWindow() {
		return typeof mainWindow !== "undefined" && mainWindow ? mainWindow : UtilsCpp.getMainWindow();
	}

	function focusEditButton() {
		button.forceActiveFocus(Qt.TabFocusReason);
	}

	// The file holds the vCard of this moment; an empty card is a failure, not an empty file.
	function shareContact() {
		if (!contact)
			return;
		const core = contact.core;
		const vcard = core.getVCard();
		const path = vcard.length > 0 ? UtilsCpp.createVCardFile(core.givenName + core.familyName, vcard) : "";
		if (path.length === 0) {
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), qsTr("contact_details_share_error_mesage"), false);
			if (vcard.length === 0)
				return;
		} else {
			mainItem.hostWindow().showInformationPopup(qsTr("contact_details_share_success_title"), qsTr("contact_details_share_success_mesage").arg(path), true);
		}
		UtilsCpp.shareByEmail(qsTr("contact_details_share_email_title"), vcard, path);
	}

	// True when the call was placed here, without the dialog: the row then waits for its call.
	function verifyDevice(name, address) {
		if (SettingsCpp.getDisplayDeviceCheckConfirmation()) {
			page.openVerifyDevice(name, address);
			return false;
		}
		UtilsCpp.createCall(address, {}, KestrovaEnums.MediaEncryption.Zrtp);
		return true;
	}

	// A SIP address without its display name, brackets and URI parameters.
	function bareAddress(address) {
		const text = String(address || "");
		const open = text.indexOf("<");
		const uri = open >= 0 ? text.substring(open + 1, text.indexOf(">", open) >= 0 ? text.indexOf(">", open) : text.length) : text;
		const parameters = uri.indexOf(";");
		return (parameters >= 0 ? uri.substring(0, parameters) : uri).trim();
	}

	component ActionsButtons: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(58)
		LabelButton {
			objectName: "callAction"
			button.icon.source: AppIcons.phone
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			label: qsTr("contact_call_action")
			button.onClicked: mainItem.hostWindow().startCallWithContact(mainItem.contact, false, mainItem.page)
		}
		LabelButton {
			objectName: "messageAction"
			visible: !SettingsCpp.disableChatFeature
			button.icon.source: AppIcons.chatTeardropText
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			label: qsTr("contact_message_action")
			button.onClicked: mainItem.hostWindow().sendMessageToContact(mainItem.contact)
		}
		LabelButton {
			objectName: "videoAction"
			visible: SettingsCpp.videoEnabled
			button.icon.source: AppIcons.videoCamera
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			label: qsTr("contact_video_call_action")
			button.onClicked: mainItem.hostWindow().startCallWithContact(mainItem.contact, true, mainItem.page)
		}
	}

	component ContactDetailLayout: ColumnLayout {
		id: section
		property string label
		property string icon
		property Item content
		signal titleIconClicked

		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(15)

		RowLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(10)
			Text {
				text: section.label
				color: DefaultStyle.main1_500_main
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			RoundButton {
				objectName: "sectionIconButton"
				visible: section.icon.length > 0
				icon.source: section.icon
				style: ButtonStyle.noBackgroundOrange
				Accessible.name: qsTr("more_info_accessible_name").arg(section.label)
				onClicked: section.titleIconClicked()
			}
			Item {
				Layout.fillWidth: true
			}
			RoundButton {
				id: expandButton
				objectName: "expandButton"
				checkable: true
				checked: true
				style: ButtonStyle.noBackground
				icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
				Accessible.name: (checked ? qsTr("shrink_accessible_name") : qsTr("expand_accessible_name")).arg(section.label)
				KeyNavigation.down: section.content
			}
		}
		RoundedPane {
			Layout.fillWidth: true
			visible: expandButton.checked
			leftPadding: Utils.getSizeWithScreenRatio(20)
			rightPadding: Utils.getSizeWithScreenRatio(20)
			topPadding: Utils.getSizeWithScreenRatio(17)
			bottomPadding: Utils.getSizeWithScreenRatio(17)
			contentItem: section.content
		}
	}

	component Separator: Rectangle {
		Layout.fillWidth: true
		Layout.preferredHeight: 1
		color: DefaultStyle.main2_200
	}

	button.objectName: "editButton"
	button.text: qsTr("contact_details_edit")
	button.style: ButtonStyle.tertiary
	button.icon.source: AppIcons.pencil
	button.visible: editable
	button.onClicked: page.editContact(page.selectedContact)

	bannerContent: [
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 0
			Text {
				objectName: "bannerName"
				Layout.fillWidth: true
				textFormat: Text.RichText
				text: UtilsCpp.encodeEmojiToQmlRichFormat(Utils.escapeRichText(mainItem.contactName))
				maximumLineCount: 1
				elide: Text.ElideRight
				font.pixelSize: Typography.h2.pixelSize
				font.weight: Typography.h2.weight
				font.capitalization: Font.Capitalize
			}
			Text {
				objectName: "bannerPresence"
				visible: !!mainItem.contact
				text: mainItem.contact ? mainItem.contact.core.presenceStatus : ""
				color: mainItem.contact ? mainItem.contact.core.presenceColor : "transparent"
				horizontalAlignment: Text.AlignLeft
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
			}
		},
		ActionsButtons {
			objectName: "bannerActions"
			visible: !mainItem.useVerticalLayout
		}
	]
	secondLineContent: ActionsButtons {
		objectName: "secondLineActions"
	}

	content: Flickable {
		id: sectionsArea
		objectName: "sectionsArea"
		contentWidth: width
		contentHeight: sections.implicitHeight
		clip: true
		boundsBehavior: Flickable.StopAtBounds

		Connections {
			target: FocusNavigator
			function onFocusChanged(item, keyboardFocus) {
				if (keyboardFocus && Utils.isDescendant(item, sectionsArea))
					Utils.ensureVisibleY(item, sectionsArea);
			}
		}

		ColumnLayout {
			id: sections
			width: sectionsArea.width
			spacing: Utils.getSizeWithScreenRatio(32)

			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(15)
				ContactDetailLayout {
					objectName: "addressesSection"
					label: qsTr("contact_details_numbers_and_addresses_title")
					content: ListView {
						id: addressList
						objectName: "addressList"
						height: contentHeight
						implicitHeight: contentHeight
						clip: true
						spacing: Utils.getSizeWithScreenRatio(9)
						model: VariantList {
							model: mainItem.contact ? UtilsCpp.append(mainItem.contact.core.addresses, mainItem.contact.core.phoneNumbers) : []
						}
						delegate: Item {
							width: addressList.width
							height: Utils.getSizeWithScreenRatio(46)
							RowLayout {
								anchors.fill: parent
								ColumnLayout {
									Layout.fillWidth: true
									spacing: 0
									Text {
										Layout.fillWidth: true
										text: modelData.label
										elide: Text.ElideRight
										font.pixelSize: Typography.p2.pixelSize
										font.weight: Typography.p2.weight
									}
									Text {
										objectName: "addressText"
										Layout.fillWidth: true
										text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(modelData.address) : modelData.address
										elide: Text.ElideRight
										font.pixelSize: Typography.p1.pixelSize
										font.weight: Typography.p1.weight
									}
								}
								RoundButton {
									objectName: "callAddressButton"
									style: ButtonStyle.noBackground
									icon.source: AppIcons.phone
									Accessible.name: qsTr("call_adress_accessible_name").arg(modelData.address)
									onClicked: UtilsCpp.createCall(modelData.address)
								}
							}
							Rectangle {
								anchors.left: parent.left
								anchors.right: parent.right
								anchors.bottom: parent.bottom
								anchors.leftMargin: Utils.getSizeWithScreenRatio(3)
								anchors.rightMargin: Utils.getSizeWithScreenRatio(3)
								height: 1
								color: DefaultStyle.main2_200
								visible: index < addressList.count - 1
							}
						}
					}
				}
				RoundedPane {
					objectName: "companyCard"
					Layout.fillWidth: true
					visible: !!mainItem.contact && (mainItem.contact.core.organization.length > 0 || mainItem.contact.core.job.length > 0)
					leftPadding: Utils.getSizeWithScreenRatio(20)
					rightPadding: Utils.getSizeWithScreenRatio(20)
					topPadding: Utils.getSizeWithScreenRatio(17)
					bottomPadding: Utils.getSizeWithScreenRatio(17)
					contentItem: ColumnLayout {
						RowLayout {
							objectName: "companyRow"
							visible: !!mainItem.contact && mainItem.contact.core.organization.length > 0
							Text {
								text: qsTr("contact_details_company_name")
								font.pixelSize: Typography.p2.pixelSize
								font.weight: Typography.p2.weight
							}
							Text {
								text: mainItem.contact ? mainItem.contact.core.organization : ""
								font.pixelSize: Typography.p1.pixelSize
								font.weight: Typography.p1.weight
							}
						}
						RowLayout {
							objectName: "jobRow"
							visible: !!mainItem.contact && mainItem.contact.core.job.length > 0
							Text {
								text: qsTr("contact_details_job_title")
								font.pixelSize: Typography.p2.pixelSize
								font.weight: Typography.p2.weight
							}
							Text {
								text: mainItem.contact ? mainItem.contact.core.job : ""
								font.pixelSize: Typography.p1.pixelSize
								font.weight: Typography.p1.weight
							}
						}
					}
				}
			}
			ContactDetailLayout {
				objectName: "sharedSection"
				visible: !SettingsCpp.disableChatFeature
				label: qsTr("contact_details_medias_and_documents_title")
				content: ColumnLayout {
					spacing: Utils.getSizeWithScreenRatio(10)
					Repeater {
						model: [{
								"icon": AppIcons.shareNetwork,
								"text": qsTr("contact_details_medias_subtitle"),
								"filter": ChatMessageFileProxy.FilterContentType.Medias
							}, {
								"icon": AppIcons.pdf,
								"text": qsTr("contact_details_documents_subtitle"),
								"filter": ChatMessageFileProxy.FilterContentType.Documents
							}]
						delegate: ColumnLayout {
							Layout.fillWidth: true
							spacing: Utils.getSizeWithScreenRatio(10)
							Separator {
								visible: index > 0
							}
							Button {
								objectName: "sharedFilesButton" + index
								Layout.fillWidth: true
								style: ButtonStyle.noBackground
								Accessible.name: modelData.text
								onClicked: mainItem.page.showSharedFiles(modelData.filter)
								contentItem: RowLayout {
									EffectImage {
										Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
										Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
										imageSource: modelData.icon
										colorizationColor: DefaultStyle.main2_600
									}
									Text {
										text: modelData.text
										font.pixelSize: Typography.p1.pixelSize
										font.weight: Typography.p1.weight
									}
									Item {
										Layout.fillWidth: true
									}
									EffectImage {
										Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
										Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
										imageSource: AppIcons.rightArrow
										colorizationColor: DefaultStyle.main2_600
									}
								}
							}
						}
					}
				}
			}
			ContactDetailLayout {
				objectName: "trustSection"
				label: qsTr("contact_details_trust_title")
				icon: AppIcons.question
				onTitleIconClicked: mainItem.page.openTrustInfo()
				content: ColumnLayout {
					readonly property var devices: mainItem.contact ? mainItem.contact.core.devices : []
					spacing: Utils.getSizeWithScreenRatio(13)
					Text {
						text: qsTr("contact_dialog_devices_trust_title")
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
					}
					Text {
						objectName: "noDeviceText"
						visible: parent.devices.length === 0
						text: qsTr("contact_details_no_device_found")
					}
					ProgressBar {
						objectName: "trustBar"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
						visible: parent.devices.length > 0
						value: mainItem.contact && parent.devices.length > 0 ? mainItem.contact.core.verifiedDeviceCount / parent.devices.length : 0
					}
					ListView {
						id: deviceList
						objectName: "deviceList"
						Layout.fillWidth: true
						Layout.preferredHeight: Math.min(contentHeight, Utils.getSizeWithScreenRatio(200))
						clip: true
						spacing: Utils.getSizeWithScreenRatio(16)
						model: parent.devices
						delegate: RowLayout {
							id: deviceRow
							readonly property string deviceName: modelData.name ? modelData.name : qsTr("contact_device_without_name")
							// The verification call this row placed (a CallGui), once the call list
							// makes it the current call; null before.
							property var callObj: null
							property bool awaitingCall: false

							function takeCall(call) {
								if (!call || !call.core || mainItem.bareAddress(call.core.remoteAddress) !== mainItem.bareAddress(modelData.address))
									return;
								callObj = call;
								awaitingCall = false;
							}

							objectName: "deviceRow" + index
							width: deviceList.width
							height: Utils.getSizeWithScreenRatio(30)
							Connections {
								target: deviceRow.awaitingCall && AppCpp.calls ? AppCpp.calls : null
								function onCurrentCallChanged() {
									deviceRow.takeCall(AppCpp.calls.currentCall);
								}
							}
							Text {
								text: parent.deviceName
								font.pixelSize: Utils.getSizeWithScreenRatio(14)
							}
							Item {
								Layout.fillWidth: true
							}
							EffectImage {
								objectName: "trustedIcon"
								visible: modelData.securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(22)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(22)
								imageSource: AppIcons.trusted
							}
							SmallButton {
								objectName: "verifyButton"
								visible: modelData.securityLevel !== KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
								text: qsTr("contact_make_call_check_device_trust")
								style: ButtonStyle.tertiary
								icon.source: AppIcons.warningCircle
								Accessible.name: qsTr("verify_device_accessible_name").arg(parent.deviceName)
								onActiveFocusChanged: if (activeFocus)
									Utils.ensureVisibleY(this, deviceList)
								onClicked: {
									if (mainItem.verifyDevice(deviceRow.deviceName, modelData.address)) {
										deviceRow.callObj = null;
										deviceRow.awaitingCall = true;
										// The call may already be the current one.
										if (AppCpp.calls)
											deviceRow.takeCall(AppCpp.calls.currentCall);
									}
								}
							}
						}
					}
				}
			}
			ContactDetailLayout {
				objectName: "actionsSection"
				label: qsTr("contact_details_actions_title")
				content: ColumnLayout {
					spacing: Utils.getSizeWithScreenRatio(10)
					IconLabelButton {
						objectName: "editEntry"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
						visible: mainItem.editable
						icon.source: AppIcons.pencil
						text: qsTr("contact_details_edit")
						style: ButtonStyle.noBackground
						onClicked: mainItem.page.editContact(mainItem.page.selectedContact)
					}
					Separator {
						visible: mainItem.editable
					}
					IconLabelButton {
						objectName: "favoriteEntry"
						readonly property bool starred: !!mainItem.contact && mainItem.contact.core.starred
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
						visible: mainItem.editable
						icon.source: starred ? AppIcons.heartFill : AppIcons.heart
						text: starred ? qsTr("contact_details_remove_from_favourites") : qsTr("contact_details_add_to_favourites")
						style: ButtonStyle.noBackground
						onClicked: mainItem.contact.core.lSetStarred(!starred)
					}
					Separator {
						visible: mainItem.editable
					}
					IconLabelButton {
						objectName: "shareEntry"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
						icon.source: AppIcons.shareNetwork
						text: qsTr("contact_details_share")
						style: ButtonStyle.noBackground
						onClicked: mainItem.shareContact()
					}
					Separator {
						visible: mainItem.editable
					}
					IconLabelButton {
						objectName: "deleteEntry"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
						visible: mainItem.editable
						icon.source: AppIcons.trashCan
						text: qsTr("contact_details_delete")
						style: ButtonStyle.noBackgroundRed
						onClicked: mainItem.page.deleteContact(mainItem.page.selectedContact)
					}
				}
			}
			Item {
				Layout.fillHeight: true
			}
		}
	}
}
