import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The settings of one SIP account: its general page and its parameters. Leaving with parameters
// not saved asks whether to save them; the account's removal ends the page.
AbstractSettingsMenu {
	id: mainItem

	property var account

	signal accountRemoved

	layoutsPath: "qrc:/qt/qml/Kestrova/view/Page/Layout/Settings"
	//: "My account"
	titleText: qsTr("drawer_menu_manage_account")
	families: [
		//: "General"
		{ title: qsTr("settings_general_title"), layout: "AccountSettingsGeneralLayout", model: account },
		//: "Account settings"
		{ title: qsTr("settings_account_title"), layout: "AccountSettingsParametersLayout", model: account }
	]

	onGoBackRequested: {
		if (!account || account.core.isSaved)
			mainItem.goBack()
		else
			unsavedDialog.open()
	}

	// Its own dialog rather than the main window's: Escape must neither save nor discard, and the
	// window's confirmation answers a closing by Escape as a refusal.
	Dialog {
		id: unsavedDialog
		objectName: "unsavedChangesDialog"
		//: "Unsaved changes"
		title: qsTr("contact_editor_popup_abort_confirmation_title")
		//: "You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?"
		text: qsTr("contact_editor_popup_abort_confirmation_message")
		firstButtonAccept: false
		secondButtonAccept: true
		//: "Do not save"
		firstButtonText: qsTr("contact_editor_dialog_abort_confirmation_do_not_save")
		//: "Save"
		secondButtonText: qsTr("contact_editor_dialog_abort_confirmation_save")
		width: Utils.getSizeWithScreenRatio(637)
		onAccepted: {
			mainItem.account.core.save()
			close()
			mainItem.goBack()
		}
		onRejected: {
			mainItem.account.core.undo()
			close()
			mainItem.goBack()
		}
	}

	Connections {
		target: mainItem.account ? mainItem.account.core : null
		function onRemoved() {
			mainItem.accountRemoved()
		}
	}
}
