import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Dialogs
import QtCore
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Creates or edits a contact in place: every field writes into the contact's mirror, which the
// lists share. Saving checks the mandatory fields after the fields' commits have landed; closing
// with unsaved changes asks, then restores the stored values.
MainRightPanel {
	id: mainItem

	// A FriendGui.
	property var contact: null
	property string title: qsTr("contact_editor_title")
	property string saveButtonText: qsTr("save")
	readonly property alias saveTimer: saveTimer
	readonly property alias newAddressField: newAddressField
	readonly property alias newPhoneField: newPhoneField
	readonly property alias addressErrorText: addressErrorText
	readonly property alias firstNameBlock: firstNameBlock
	readonly property alias flickable: flickable
	readonly property alias newAddressBlock: newAddressBlock
	readonly property alias newPhoneBlock: newPhoneBlock
	// The text handed to appendAddress, kept in its field until the mirror lists the address.
	property string pendingAddress: ""
	// The "new" block whose field last finished its editing: its next move (the row added above
	// it pushes it down) brings it into view, once. Only that block's own move counts: the
	// layout places the blocks below first, so the phone block also moves, and moves first,
	// when an address is added.
	property Item scrollTarget: null
	readonly property bool scrollRequested: scrollTarget !== null

	signal closeEdition(var redirectAddress)

	function save() {
		contactLayout.button.forceActiveFocus(Qt.OtherFocusReason);
		saveTimer.restart();
	}

	function checkAndSave() {
		const core = contact.core;
		if (core.givenName.length === 0 && core.organization.length === 0) {
			firstNameBlock.errorMessage = qsTr("contact_editor_mandatory_first_name_or_company_not_filled");
			firstNameBlock.scrollIntoView();
			return;
		}
		if (core.addresses.length === 0 && core.phoneNumbers.length === 0) {
			addressErrorText.setText(qsTr("contact_editor_mandatory_address_or_number_not_filled"));
			Utils.ensureVisibleY(addressErrorText, flickable);
			return;
		}
		core.save();
	}

	function requestClose() {
		if (!contact || contact.core.isSaved) {
			closeEdition("");
			return;
		}
		UtilsCpp.getMainWindow().showConfirmationLambdaPopup("", qsTr("contact_editor_dialog_cancel_change_message"), "", function (confirmed) {
			if (!confirmed)
				return;
			mainItem.contact.core.undo();
			mainItem.closeEdition("");
		});
	}

	function commitNewAddress() {
		scrollTarget = newAddressBlock;
		const text = newAddressField.text;
		if (text.length === 0)
			return;
		pendingAddress = text;
		contact.core.appendAddress(text);
	}

	function commitNewPhone() {
		scrollTarget = newPhoneBlock;
		if (newPhoneField.text.length !== 0)
			contact.core.appendPhoneNumber(newPhoneBlock.label, newPhoneField.text);
		newPhoneField.clear();
	}

	// Moves the view the least so that the item's top, else its bottom, is in it.
	function ensureVisible(item) {
		if (flickable.contentY >= item.y)
			flickable.contentY = item.y;
		else if (flickable.contentY + flickable.height <= item.y + item.height)
			flickable.contentY = item.y + item.height - flickable.height;
	}

	function blockMoved(block) {
		if (block !== scrollTarget)
			return;
		scrollTarget = null;
		ensureVisible(block);
	}

	// The text field of an address or phone row, null past either end of the rows.
	function rowField(rows, index) {
		const row = index >= 0 && index < rows.count ? rows.itemAt(index) : null;
		return row ? row.field : null;
	}

	// Up and Down between the fields: up as a backward tab, down as a tab.
	function moveFocus(item, up, event) {
		if (item)
			item.forceActiveFocus(up ? Qt.BacktabFocusReason : Qt.TabFocusReason);
		event.accepted = true;
	}

	Timer {
		id: saveTimer
		interval: 200
		onTriggered: mainItem.checkAndSave()
	}
	Connections {
		target: mainItem.contact ? mainItem.contact.core : null
		function onIsSavedChanged() {
			if (mainItem.contact.core.isSaved)
				mainItem.closeEdition(mainItem.contact.core.defaultFullAddress);
		}
		function onAddressChanged() {
			if (mainItem.pendingAddress.length !== 0 && newAddressField.text === mainItem.pendingAddress)
				newAddressField.clear();
			mainItem.pendingAddress = "";
		}
	}
	FileDialog {
		id: pictureDialog
		objectName: "pictureDialog"
		currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
		onAccepted: {
			const uri = UtilsCpp.createAvatar(selectedFile);
			if (uri.length !== 0)
				mainItem.contact.core.pictureUri = uri;
		}
	}

	component PictureButton: IconLabelButton {
		Layout.preferredWidth: implicitWidth
		style: ButtonStyle.noBackground
		textSize: Typography.h4.pixelSize
		textWeight: Typography.h4.weight
		textColor: DefaultStyle.main2_700
		hoveredTextColor: DefaultStyle.main2_800
		pressedTextColor: DefaultStyle.main2_900
	}

	headerContentItem: RowLayout {
		Text {
			objectName: "editionTitle"
			text: mainItem.title
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: Typography.h4.weight
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			objectName: "closeButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
			style: ButtonStyle.noBackground
			padding: 0
			horizontalPadding: 0
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			Accessible.name: qsTr("close_accessible_name").arg(mainItem.title)
			onClicked: mainItem.requestClose()
		}
	}

	content: ContactLayout {
		id: contactLayout
		contact: mainItem.contact
		button.objectName: "saveButton"
		button.text: mainItem.saveButtonText
		button.onClicked: mainItem.save()
		button.KeyNavigation.up: newPhoneField

		bannerContent: [
			PictureButton {
				id: addImageButton
				objectName: "addImageButton"
				visible: !mainItem.contact || mainItem.contact.core.pictureUri.length === 0
				icon.source: AppIcons.camera
				text: qsTr("contact_editor_add_image_label")
				KeyNavigation.down: firstNameField
				onClicked: pictureDialog.open()
			},
			RowLayout {
				Layout.alignment: Qt.AlignHCenter
				visible: !addImageButton.visible
				spacing: Utils.getSizeWithScreenRatio(32)
				PictureButton {
					id: editImageButton
					objectName: "editImageButton"
					icon.source: AppIcons.pencil
					text: qsTr("contact_details_edit")
					Accessible.name: qsTr("edit_contact_image_accessible_name")
					KeyNavigation.right: deleteImageButton
					onClicked: pictureDialog.open()
				}
				PictureButton {
					id: deleteImageButton
					objectName: "deleteImageButton"
					icon.source: AppIcons.trashCan
					text: qsTr("contact_details_delete")
					Accessible.name: qsTr("delete_contact_image_accessible_name")
					KeyNavigation.left: editImageButton
					onClicked: mainItem.contact.core.pictureUri = ""
				}
			},
			Item {
				Layout.fillWidth: true
			}
		]

		content: Flickable {
			id: flickable
			objectName: "editionFlickable"
			contentWidth: Math.min(width, Utils.getSizeWithScreenRatio(421))
			contentHeight: fields.implicitHeight
			clip: true
			boundsBehavior: Flickable.StopAtBounds
			Control.ScrollBar.vertical: ScrollBar {
				policy: flickable.contentHeight > flickable.height ? Control.ScrollBar.AlwaysOn : Control.ScrollBar.AlwaysOff
			}
			MouseArea {
				width: flickable.contentWidth
				height: Math.max(flickable.height, flickable.contentHeight)
				onPressed: mouse => {
					flickable.forceActiveFocus(Qt.MouseFocusReason);
					mouse.accepted = false;
				}
			}

			ColumnLayout {
				id: fields
				width: flickable.contentWidth
				spacing: Utils.getSizeWithScreenRatio(20)

				FormItemLayout {
					id: firstNameBlock
					objectName: "firstNameBlock"
					Layout.fillWidth: true
					label: qsTr("contact_editor_first_name")
					contentItem: TextField {
						id: firstNameField
						objectName: "firstNameField"
						height: Utils.getSizeWithScreenRatio(49)
						initialText: mainItem.contact ? mainItem.contact.core.givenName : ""
						backgroundColor: DefaultStyle.grey_0
						backgroundBorderColor: firstNameBlock.errorTextVisible ? DefaultStyle.danger_500_main : DefaultStyle.grey_200
						Accessible.name: firstNameBlock.label
						KeyNavigation.up: editImageButton.visible ? editImageButton : addImageButton
						KeyNavigation.down: lastNameField
						onTextEdited: mainItem.contact.core.givenName = text
					}
				}
				FormItemLayout {
					id: lastNameBlock
					Layout.fillWidth: true
					label: qsTr("contact_editor_last_name")
					contentItem: TextField {
						id: lastNameField
						objectName: "lastNameField"
						initialText: mainItem.contact ? mainItem.contact.core.familyName : ""
						backgroundColor: DefaultStyle.grey_0
						Accessible.name: lastNameBlock.label
						KeyNavigation.up: firstNameField
						KeyNavigation.down: companyField
						onTextEdited: mainItem.contact.core.familyName = text
					}
				}
				FormItemLayout {
					id: companyBlock
					Layout.fillWidth: true
					label: qsTr("contact_editor_company")
					contentItem: TextField {
						id: companyField
						objectName: "companyField"
						initialText: mainItem.contact ? mainItem.contact.core.organization : ""
						backgroundColor: DefaultStyle.grey_0
						Accessible.name: companyBlock.label
						KeyNavigation.up: lastNameField
						KeyNavigation.down: jobField
						onTextEdited: mainItem.contact.core.organization = text
					}
				}
				FormItemLayout {
					id: jobBlock
					Layout.fillWidth: true
					label: qsTr("contact_editor_job_title")
					contentItem: TextField {
						id: jobField
						objectName: "jobField"
						initialText: mainItem.contact ? mainItem.contact.core.job : ""
						backgroundColor: DefaultStyle.grey_0
						Accessible.name: jobBlock.label
						KeyNavigation.up: companyField
						Keys.onDownPressed: event => mainItem.moveFocus(mainItem.rowField(addressRows, 0) || newAddressField, false, event)
						onTextEdited: mainItem.contact.core.job = text
					}
				}
				Repeater {
					id: addressRows
					model: VariantList {
						model: mainItem.contact ? mainItem.contact.core.addresses : []
					}
					delegate: FormItemLayout {
						readonly property Item field: addressField

						Layout.fillWidth: true
						label: modelData.label
						Keys.onUpPressed: event => mainItem.moveFocus(mainItem.rowField(addressRows, index - 1) || jobField, true, event)
						Keys.onDownPressed: event => mainItem.moveFocus(mainItem.rowField(addressRows, index + 1) || newAddressField, false, event)
						contentItem: RowLayout {
							spacing: Utils.getSizeWithScreenRatio(10)
							TextField {
								id: addressField
								objectName: "addressField" + index
								Layout.fillWidth: true
								focus: true
								initialText: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(modelData.address) : modelData.address
								backgroundColor: DefaultStyle.grey_0
								Accessible.name: qsTr("sip_address_number_accessible_name").arg(index + 1)
								KeyNavigation.right: removeAddressButton
								onEditingFinished: if (text.length !== 0)
									mainItem.contact.core.setAddressAt(index, qsTr("sip_address"), text)
							}
							Button {
								id: removeAddressButton
								objectName: "removeAddressButton" + index
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
								Layout.alignment: Qt.AlignVCenter
								style: ButtonStyle.noBackground
								padding: 0
								horizontalPadding: 0
								icon.source: AppIcons.closeX
								icon.width: Utils.getSizeWithScreenRatio(24)
								icon.height: Utils.getSizeWithScreenRatio(24)
								Accessible.name: qsTr("remove_sip_address_accessible_name").arg(addressField.text)
								KeyNavigation.left: addressField
								onClicked: mainItem.contact.core.removeAddress(index)
							}
						}
					}
				}
				FormItemLayout {
					id: newAddressBlock
					objectName: "newAddressBlock"
					Layout.fillWidth: true
					label: qsTr("sip_address")
					onYChanged: mainItem.blockMoved(newAddressBlock)
					contentItem: TextField {
						id: newAddressField
						objectName: "newAddressField"
						backgroundColor: DefaultStyle.grey_0
						Accessible.name: qsTr("new_sip_address_accessible_name")
						Keys.onUpPressed: event => mainItem.moveFocus(mainItem.rowField(addressRows, addressRows.count - 1) || jobField, true, event)
						Keys.onDownPressed: event => mainItem.moveFocus(mainItem.rowField(phoneRows, 0) || newPhoneField, false, event)
						onEditingFinished: mainItem.commitNewAddress()
					}
				}
				Repeater {
					id: phoneRows
					model: VariantList {
						model: mainItem.contact ? mainItem.contact.core.phoneNumbers : []
					}
					delegate: FormItemLayout {
						readonly property Item field: phoneField

						Layout.fillWidth: true
						label: modelData.label
						Keys.onUpPressed: event => mainItem.moveFocus(mainItem.rowField(phoneRows, index - 1) || newAddressField, true, event)
						Keys.onDownPressed: event => mainItem.moveFocus(mainItem.rowField(phoneRows, index + 1) || newPhoneField, false, event)
						contentItem: RowLayout {
							spacing: Utils.getSizeWithScreenRatio(10)
							TextField {
								id: phoneField
								objectName: "phoneField" + index
								Layout.fillWidth: true
								focus: true
								initialText: modelData.address
								backgroundColor: DefaultStyle.grey_0
								Accessible.name: qsTr("phone_number_number_accessible_name").arg(index + 1)
								KeyNavigation.right: removePhoneButton
								onEditingFinished: if (text.length !== 0 && text !== modelData.address)
									mainItem.contact.core.setPhoneNumberAt(index, qsTr("phone"), text)
							}
							Button {
								id: removePhoneButton
								objectName: "removePhoneButton" + index
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
								Layout.alignment: Qt.AlignVCenter
								style: ButtonStyle.noBackground
								padding: 0
								horizontalPadding: 0
								icon.source: AppIcons.closeX
								icon.width: Utils.getSizeWithScreenRatio(24)
								icon.height: Utils.getSizeWithScreenRatio(24)
								Accessible.name: qsTr("remove_phone_number_accessible_name").arg(phoneField.text)
								KeyNavigation.left: phoneField
								onClicked: mainItem.contact.core.removePhoneNumber(index)
							}
						}
					}
				}
				FormItemLayout {
					id: newPhoneBlock
					objectName: "newPhoneBlock"
					Layout.fillWidth: true
					label: qsTr("phone")
					onYChanged: mainItem.blockMoved(newPhoneBlock)
					contentItem: TextField {
						id: newPhoneField
						objectName: "newPhoneField"
						backgroundColor: DefaultStyle.grey_0
						Accessible.name: qsTr("new_phone_number_accessible_name")
						Keys.onUpPressed: event => mainItem.moveFocus(mainItem.rowField(phoneRows, phoneRows.count - 1) || newAddressField, true, event)
						KeyNavigation.down: contactLayout.button
						onEditingFinished: mainItem.commitNewPhone()
					}
				}
				TemporaryText {
					id: addressErrorText
					objectName: "addressErrorText"
					Layout.fillWidth: true
					wrapMode: Text.WordWrap
					elide: Text.ElideRight
				}
				Item {
					Layout.fillHeight: true
				}
			}
		}
	}
}
