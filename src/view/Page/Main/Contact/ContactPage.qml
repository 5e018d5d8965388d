import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The Contacts tab: the contact list under a search field on the left; on the right the details
// of the selected contact, the edit form or the files shared with the contact.
AbstractMainPage {
	id: mainItem

	// A FriendGui of the list.
	property var selectedContact: null
	property string initialFriendToDisplay: ""
	readonly property var currentRightItem: rightPanelStackView.currentItem
	readonly property bool editing: !!currentRightItem && currentRightItem.objectName === "contactEdition"
	readonly property bool leftPanelEnabled: !editing
	readonly property alias contactList: contactList
	// Made on their first opening, then kept; null until then.
	readonly property Dialog verifyDevicePopup: verifyDeviceHolder.object
	readonly property Dialog trustInfoDialog: trustInfoHolder.object

	noItemButtonText: qsTr("contacts_add")
	emptyListText: qsTr("contacts_list_empty")
	newItemIconSource: AppIcons.plusCircle
	showDefaultItem: rightPanelStackView.depth === 0 && !contactList.haveContacts && searchBar.text.length === 0

	onNoItemButtonPressed: createContact("", "")

	function forceActiveFocus(reason) {
		createContactButton.forceActiveFocus(reason);
	}

	function goToContactDetails(focusEditButton) {
		const stack = rightPanelStackView;
		if (!selectedContact) {
			stack.clear(Control.StackView.Immediate);
			return;
		}
		const bottom = stack.depth > 0 ? stack.get(0, Control.StackView.ForceLoad) : null;
		if (bottom && bottom.objectName === "contactDetail") {
			stack.pop(bottom, Control.StackView.Immediate);
		} else if (stack.depth > 0) {
			stack.replace(bottom, contactDetailComponent, {}, Control.StackView.Immediate);
			stack.pop(stack.get(0), Control.StackView.Immediate);
		} else {
			stack.push(contactDetailComponent, {}, Control.StackView.Immediate);
		}
		if (focusEditButton)
			stack.get(0).focusEditButton();
	}

	function createContact(name, address) {
		const contact = friendComponent.createObject(mainItem);
		contact.core.givenName = UtilsCpp.getGivenNameFromFullName(name || "");
		contact.core.familyName = UtilsCpp.getFamilyNameFromFullName(name || "");
		contact.core.appendAddress(address || "");
		if (editing) {
			contact.destroy();
			return;
		}
		rightPanelStackView.push(contactEditionComponent, {
			"contact": contact,
			"title": qsTr("contact_new_title"),
			"saveButtonText": qsTr("create")
		}, Control.StackView.Immediate);
	}

	function editContact(friendGui) {
		rightPanelStackView.push(contactEditionComponent, {
			"contact": friendGui,
			"title": qsTr("contact_edit_title"),
			"saveButtonText": qsTr("save")
		}, Control.StackView.Immediate);
	}

	// The toast follows the list dropping the contact, not the request: the core may refuse.
	function deleteContact(contact) {
		if (!contact)
			return;
		const window = UtilsCpp.getMainWindow();
		if (!window)
			return;
		window.showConfirmationLambdaPopup(qsTr("contact_dialog_delete_title").arg(contact.core.fullName),
										   qsTr("contact_dialog_delete_message"), "", function (confirmed) {
											   if (!confirmed)
												   return;
											   const core = contact.core;
											   const name = core.fullName;
											   core.removed.connect(function () {
												   UtilsCpp.showInformationPopup(qsTr("contact_deleted_toast"),
																				 qsTr("contact_deleted_message").arg(name), true);
											   });
											   core.remove();
											   contactList.resetSelections();
										   });
	}

	function selectInitialFriend() {
		if (initialFriendToDisplay.length === 0)
			return;
		if (contactList.selectContact(initialFriendToDisplay) !== -1)
			initialFriendToDisplay = "";
		else
			console.warn("Contact to display not listed yet: an address of " + initialFriendToDisplay.length + " characters");
	}

	onInitialFriendToDisplayChanged: selectInitialFriend()
	onSelectedContactChanged: {
		if (!editing) {
			console.debug("selected contact changed, go to contact details");
			goToContactDetails();
		}
	}
	// Leaving the tab drops the form without saving; the mirror the lists share gets its stored
	// values back.
	onVisibleChanged: if (!visible) {
		const form = editing ? currentRightItem : null;
		if (form && form.contact && form.contact.core.isStored)
			form.contact.core.undo();
		rightPanelStackView.clear(Control.StackView.Immediate);
		contactList.resetSelections();
	}

	Component {
		id: friendComponent
		FriendGui {}
	}
	Connections {
		target: contactList
		function onHighlightedContactChanged() {
			mainItem.selectedContact = contactList.highlightedContact;
		}
		function onLoadingChanged() {
			if (!contactList.loading && mainItem.initialFriendToDisplay.length !== 0)
				Qt.callLater(mainItem.selectInitialFriend);
		}
		function onContactDeletionRequested(contact) {
			mainItem.deleteContact(contact);
		}
	}

	leftPanelContent: FocusScope {
		objectName: "contactsLeftPanel"
		Layout.fillWidth: true
		Layout.fillHeight: true

		RowLayout {
			id: titleRow
			anchors.top: parent.top
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(39)
			spacing: Utils.getSizeWithScreenRatio(16)

			Text {
				objectName: "contactsTitle"
				Layout.fillWidth: true
				text: qsTr("bottom_navigation_contacts_label")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h2.pixelSize
				font.weight: Typography.h2.weight
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
			}
			Button {
				id: createContactButton
				objectName: "createContactButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
				style: ButtonStyle.noBackground
				padding: 0
				horizontalPadding: 0
				focus: true
				visible: !mainItem.editing
				icon.source: AppIcons.plusCircle
				icon.width: Utils.getSizeWithScreenRatio(28)
				icon.height: Utils.getSizeWithScreenRatio(28)
				Accessible.name: qsTr("create_contact_accessible_name")
				KeyNavigation.down: searchBar
				onClicked: mainItem.createContact("", "")
			}
		}
		ColumnLayout {
			objectName: "contactsColumn"
			anchors.top: titleRow.bottom
			anchors.bottom: parent.bottom
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			spacing: Utils.getSizeWithScreenRatio(38)
			enabled: mainItem.leftPanelEnabled

			SearchBar {
				id: searchBar
				objectName: "contactSearchBar"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(18)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
				placeholderText: qsTr("search_bar_look_for_contact_text")
				visible: contactList.haveContacts || text.length !== 0
				KeyNavigation.up: createContactButton
				KeyNavigation.down: contactList
			}
			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(15)

				Text {
					objectName: "contactListEmptyText"
					Layout.alignment: Qt.AlignHCenter
					Layout.topMargin: Utils.getSizeWithScreenRatio(137)
					horizontalAlignment: Text.AlignHCenter
					visible: !contactList.loading && !contactList.haveContacts
					text: searchBar.text.length !== 0 ? qsTr("list_filter_no_result_found") : qsTr("contact_list_empty")
					color: DefaultStyle.main2_700
					font.pixelSize: Typography.h4.pixelSize
					font.weight: Typography.h4.weight
				}
				AllContactListView {
					id: contactList
					objectName: "contactList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
					searchBarText: searchBar.text
					hideSuggestions: true
					sourceFlags: KestrovaEnums.MagicSearchSource.Friends | KestrovaEnums.MagicSearchSource.FavoriteFriends
								 | KestrovaEnums.MagicSearchSource.LdapServers | KestrovaEnums.MagicSearchSource.RemoteCardDAV
				}
			}
		}
	}

	Component {
		id: contactDetailComponent
		ContactDetail {
			page: mainItem
			contact: mainItem.selectedContact
		}
	}
	Component {
		id: contactEditionComponent
		ContactEdition {
			objectName: "contactEdition"
			onCloseEdition: redirectAddress => {
				mainItem.goToContactDetails(true);
				if (redirectAddress)
					mainItem.initialFriendToDisplay = redirectAddress;
			}
		}
	}
	Component {
		id: sharedFilesComponent
		ContactSharedFiles {
			objectName: "contactSharedFiles"
			contact: mainItem.selectedContact
			onClose: mainItem.rightPanelStackView.pop(Control.StackView.Immediate)
		}
	}

	// Asks before a ZRTP call to one of the contact's devices.
	function openVerifyDevice(name, address) {
		const dialog = verifyDeviceHolder.make();
		dialog.deviceName = name;
		dialog.deviceAddress = address;
		dialog.open();
	}
	function openTrustInfo() {
		trustInfoHolder.make().open();
	}

	function showSharedFiles(filter) {
		rightPanelStackView.push(sharedFilesComponent, {
			"filter": filter
		}, Control.StackView.Immediate);
	}

	// Confirms a ZRTP call to one of the contact's devices; its box stops asking next time.
	OrvelleLazyObject {
		id: verifyDeviceHolder
		owner: mainItem

		Dialog {
			id: verifyDevicePopup
			objectName: "verifyDevicePopup"

			property string deviceName
			property string deviceAddress

			function callDevice() {
				SettingsCpp.setDisplayDeviceCheckConfirmation(!doNotShowAgain.checked);
				UtilsCpp.createCall(deviceAddress, {}, KestrovaEnums.MediaEncryption.Zrtp);
				close();
			}

			parent: mainItem
			width: Utils.getSizeWithScreenRatio(637)
			title: qsTr("contact_dialog_devices_trust_popup_title")
			text: qsTr("contact_dialog_devices_trust_popup_message").arg(deviceName)
			onAboutToHide: doNotShowAgain.checked = false
			buttons: [
				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(7)
					CheckBox {
						id: doNotShowAgain
						objectName: "doNotShowAgain"
					}
					Text {
						text: qsTr("popup_do_not_show_again")
						font.pixelSize: Utils.getSizeWithScreenRatio(14)
						MouseArea {
							anchors.fill: parent
							onClicked: doNotShowAgain.toggle()
						}
					}
				},
				Item {
					Layout.fillWidth: true
				},
				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(15)
					BigButton {
						objectName: "verifyCancelButton"
						text: qsTr("cancel")
						style: ButtonStyle.secondary
						onClicked: verifyDevicePopup.close()
					}
					BigButton {
						objectName: "verifyCallButton"
						text: qsTr("dialog_call")
						style: ButtonStyle.main
						onClicked: verifyDevicePopup.callDevice()
					}
				}
			]
		}
	}
	OrvelleLazyObject {
		id: trustInfoHolder
		owner: mainItem

		Dialog {
			id: trustInfoDialog
			objectName: "trustInfoDialog"

			parent: mainItem
			width: Utils.getSizeWithScreenRatio(637)
			title: qsTr("contact_dialog_devices_trust_help_title")
			text: qsTr("contact_dialog_devices_trust_help_message")
			content: RowLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(50)
				Avatar {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
					displayNameVal: "A C"
				}
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					imageSource: AppIcons.arrowRight
					colorizationColor: DefaultStyle.main2_600
				}
				Avatar {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
					displayNameVal: "A C"
					secured: true
				}
			}
			buttons: [
				BigButton {
					objectName: "trustOkButton"
					text: qsTr("dialog_ok")
					style: ButtonStyle.main
					leftPadding: Utils.getSizeWithScreenRatio(30)
					rightPadding: Utils.getSizeWithScreenRatio(30)
					onClicked: trustInfoDialog.close()
				}
			]
		}
	}
}
