import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The Conversations page: automatic download of received files and their folder, and whether
// message notifications show the text. Drafts of the settings until Save.
AbstractSettingsLayout {
	id: mainItem

	// A folder chosen in the dialog ("file://" address) becomes the local download folder.
	function applyChosenFolder(url) {
		SettingsCpp.downloadFolder = Utils.getSystemPathFromUri(url.toString())
	}

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			//: "Attached files"
			title: qsTr("settings_chat_attached_files_title"),
			subTitle: "",
			contentComponent: attachedFilesComponent
		},
		{
			//: "Notifications"
			title: qsTr("settings_chat_notifications_title"),
			subTitle: "",
			contentComponent: notificationsComponent
		}
	]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	FolderDialog {
		id: folderDialog
		currentFolder: Utils.getUriFromSystemPath(SettingsCpp.downloadFolder)
		options: FolderDialog.DontResolveSymlinks
		onAccepted: mainItem.applyChosenFolder(selectedFolder)
	}

	Component {
		id: attachedFilesComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			SwitchSetting {
				objectName: "autoDownloadSwitch"
				Layout.fillWidth: true
				//: "Automatic download"
				titleText: qsTr("settings_chat_attached_files_auto_download_title")
				//: "Automatically download transferred or received files in conversations"
				subTitleText: qsTr("settings_chat_attached_files_auto_download_subtitle")
				propertyName: "autoDownloadReceivedFiles"
				propertyOwner: SettingsCpp
			}
			DecoratedTextField {
				id: folderField
				objectName: "downloadFolderField"
				Layout.fillWidth: true
				//: "Files download folder"
				title: qsTr("settings_chat_download_folder_title")
				propertyName: "downloadFolder"
				propertyOwner: SettingsCpp
				toValidate: true
				customButtonIcon: AppIcons.arrowSquareOut
				//: "Browse folders"
				customButtonAccessibleName: qsTr("settings_chat_download_folder_browse_button")
				customCallback: function () {
					folderDialog.open()
				}

				// The field shows what the settings hold ("/" appended, a browsed folder, an undo).
				Connections {
					target: SettingsCpp
					function onDownloadFolderChanged() {
						if (folderField.text !== SettingsCpp.downloadFolder)
							folderField.text = SettingsCpp.downloadFolder
					}
				}
			}
		}
	}

	Component {
		id: notificationsComponent

		SwitchSetting {
			objectName: "displayNotificationContentSwitch"
			//: "Display content"
			titleText: qsTr("settings_chat_display_notification_content_title")
			//: "Display the content of the received message"
			subTitleText: qsTr("settings_chat_display_notification_content_subtitle")
			propertyName: "displayNotificationContent"
			propertyOwner: SettingsCpp
		}
	}
}
