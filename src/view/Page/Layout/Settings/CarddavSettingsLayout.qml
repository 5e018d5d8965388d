import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The form of the CardDAV address book. Save checks the name and the address, then saves and
// synchronises it; the Save button is busy from the start of the synchronisation to its result.
// A notice under the password says when the stored one no longer goes with the address or user.
AbstractSettingsLayout {
	id: mainItem

	property alias carddavGui: mainItem.model
	property bool isNew: false
	property bool syncing: false

	function removeAddressBook() {
		const window = UtilsCpp.getMainWindow()
		//: "Delete CardDAV address book?"
		window.showConfirmationLambdaPopup("", qsTr("settings_contacts_delete_carddav_server_title"), "",
										   function (confirmed) {
											   if (!confirmed)
												   return
											   mainItem.carddavGui.core.remove()
											   mainItem.container.pop()
										   })
	}

	width: parent ? parent.width : implicitWidth
	// Left without Save: the source takes its saved values again.
	Component.onDestruction: {
		if (carddavGui && carddavGui.core)
			carddavGui.core.undo()
	}
	contentModel: [
		{
			//: "CardDAV address book"
			title: qsTr("settings_contacts_carddav_title"),
			//: "Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book."
			subTitle: qsTr("settings_contacts_carddav_subtitle"),
			contentComponent: carddavFieldsComponent
		}
	]
	topbarOptionalComponent: Component {
		BigButton {
			objectName: "deleteButton"
			visible: !mainItem.isNew
			style: ButtonStyle.noBackground
			icon.source: AppIcons.trashCan
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			//: "Delete CardDAV address book?"
			Accessible.name: qsTr("settings_contacts_delete_carddav_server_title")
			onClicked: mainItem.removeAddressBook()
		}
	}

	saveButton.enabled: !syncing
	// The label or, while synchronising, a busy indicator as high as the button's content.
	saveButton.contentItem: Item {
		implicitWidth: saveLabel.implicitWidth
		implicitHeight: saveLabel.implicitHeight
		Text {
			id: saveLabel
			anchors.centerIn: parent
			visible: !mainItem.syncing
			//: "Save"
			text: qsTr("save")
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			font: Typography.b2
			color: DefaultStyle.grey_0
		}
		BusyIndicator {
			objectName: "saveBusyIndicator"
			anchors.centerIn: parent
			width: parent.height
			height: parent.height
			visible: mainItem.syncing
			indicatorColor: DefaultStyle.grey_0
			indicatorWidth: Utils.getSizeWithScreenRatio(25)
		}
	}

	onSave: {
		if (carddavGui.core.isValid()) {
			carddavGui.core.save()
		} else {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  //: "Check that all information has been entered."
										  qsTr("settings_contacts_carddav_popup_invalid_error"), false)
		}
	}

	Connections {
		target: mainItem.carddavGui ? mainItem.carddavGui.core : null
		function onSyncStarted() {
			mainItem.syncing = true
		}
		function onSaved(success, message) {
			if (success)
				//: "Success"
				UtilsCpp.showInformationPopup(qsTr("information_popup_synchronization_success_title"),
											  //: "The CardDAV address book is synchronized."
											  qsTr("settings_contacts_carddav_synchronization_success_message"), true)
			else
				//: "Error"
				UtilsCpp.showInformationPopup(qsTr("settings_contacts_carddav_popup_synchronization_error_title"),
											  //: "Synchronization error : %1"
											  qsTr("settings_contacts_carddav_popup_synchronization_error_message").arg(message), false)
			mainItem.syncing = false
		}
	}

	component CarddavField: DecoratedTextField {
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.carddavGui
		toValidate: true
	}

	Component {
		id: carddavFieldsComponent

		// The fields stand in from the section's edges.
		Item {
			implicitHeight: fields.implicitHeight + Utils.getSizeWithScreenRatio(20)

			ColumnLayout {
				id: fields
				x: Utils.getSizeWithScreenRatio(64)
				y: Utils.getSizeWithScreenRatio(20)
				width: parent.width - x - Utils.getSizeWithScreenRatio(44)
				spacing: Utils.getSizeWithScreenRatio(20)

				CarddavField {
					objectName: "displayNameField"
					//: "Display name"
					title: qsTr("sip_address_display_name")
					propertyName: "displayName"
					canBeEmpty: false
				}
				CarddavField {
					objectName: "uriField"
					//: "Server URL"
					title: qsTr("settings_contacts_carddav_server_url_title")
					propertyName: "uri"
					canBeEmpty: false
				}
				CarddavField {
					objectName: "usernameField"
					//: "Username"
					title: qsTr("username")
					propertyName: "username"
				}
				CarddavField {
					objectName: "passwordField"
					//: "Password"
					title: qsTr("password")
					propertyName: "password"
					hidden: true
				}
				PasswordDroppedNotice {
					visible: !!mainItem.carddavGui && mainItem.carddavGui.core.passwordDropped
					//: "A password kept for this address book is not used for another server URL or user name:
					//: type it again, or the address book is saved without one."
					text: qsTr("settings_contacts_carddav_password_dropped")
				}
				CarddavField {
					objectName: "realmField"
					//: "Authentication realm"
					title: qsTr("settings_contacts_carddav_realm_title")
					propertyName: "realm"
				}
				SwitchSetting {
					objectName: "storeNewFriendsSwitch"
					Layout.fillWidth: true
					//: "Store newly created contacts here"
					titleText: qsTr("settings_contacts_carddav_use_as_default_title")
					propertyOwnerGui: mainItem.carddavGui
					propertyName: "storeNewFriendsInIt"
				}
			}
		}
	}
}
