import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import QtCore
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The SIP accounts as cards: a click on a card makes its account the default one, its avatar
// changes its picture and its edit button asks for the account form; an add button follows while
// the account limit allows another one.
ColumnLayout {
	id: mainItem

	readonly property real childrenWidth: Utils.getSizeWithScreenRatio(517)
	required property var getPreviousItem
	required property var getNextItem
	readonly property alias accountProxy: accountProxy
	readonly property bool canAddAccount: SettingsCpp.maxAccount === 0 || SettingsCpp.maxAccount > accountProxy.count

	signal addAccountRequest
	signal editAccount(AccountGui account)

	// Copies the picked file among the avatars; a copy that fails keeps the picture as it was.
	function setAvatar(account, fileUrl) {
		const path = UtilsCpp.createAvatar(fileUrl)
		if (path && path.length > 0)
			account.core.pictureUri = path
	}

	function moveFocus(item, reason) {
		if (item)
			item.forceActiveFocus(reason)
	}

	anchors.fill: parent
	anchors.topMargin: Utils.getSizeWithScreenRatio(23)
	anchors.bottomMargin: Utils.getSizeWithScreenRatio(23)
	anchors.leftMargin: Utils.getSizeWithScreenRatio(24)
	anchors.rightMargin: Utils.getSizeWithScreenRatio(24)
	spacing: Utils.getSizeWithScreenRatio(16)

	AccountProxy {
		id: accountProxy
	}

	FileDialog {
		id: avatarDialog

		property var account

		currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
		fileMode: FileDialog.OpenFile
		onAccepted: mainItem.setAvatar(account, selectedFile)
	}

	ColumnLayout {
		Repeater {
			model: accountProxy

			Contact {
				id: card

				required property var modelData
				required property int index

				objectName: "accountCard" + index
				Layout.preferredWidth: mainItem.childrenWidth
				account: modelData
				style: ButtonStyle.whiteSelected
				isSelected: !!accountProxy.defaultAccount && modelData.core === accountProxy.defaultAccount.core
				hoverEnabled: true
				spacing: Utils.getSizeWithScreenRatio(16)
				onAvatarClicked: {
					avatarDialog.account = modelData
					avatarDialog.open()
				}
				onBackgroundClicked: modelData.core.lSetDefaultAccount()
				onEdit: mainItem.editAccount(modelData)
				Keys.onUpPressed: event => {
					mainItem.moveFocus(mainItem.getPreviousItem(index), Qt.BacktabFocusReason)
					event.accepted = true
				}
				Keys.onDownPressed: event => {
					mainItem.moveFocus(mainItem.getNextItem(index), Qt.TabFocusReason)
					event.accepted = true
				}
			}
		}
	}
	HorizontalBar {
		objectName: "addAccountSeparator"
		visible: mainItem.canAddAccount
		color: DefaultStyle.main2_300
	}
	IconLabelButton {
		id: addAccountButton
		objectName: "addAccountButton"
		Layout.fillWidth: true
		visible: mainItem.canAddAccount
		icon.source: AppIcons.plusCircle
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		//: "Add an account"
		text: qsTr("add_an_account")
		onClicked: mainItem.addAccountRequest()
		Keys.onUpPressed: event => {
			mainItem.moveFocus(mainItem.getPreviousItem(AppCpp.accounts.getCount()), Qt.BacktabFocusReason)
			event.accepted = true
		}
		Keys.onDownPressed: event => {
			mainItem.moveFocus(mainItem.getNextItem(AppCpp.accounts.getCount()), Qt.TabFocusReason)
			event.accepted = true
		}
	}
}
