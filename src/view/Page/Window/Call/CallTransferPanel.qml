import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The transfer panel of the calls window: hands the shown call to a contact, an address or another
// running call, after a confirmation on the window.
Control.Control {
	id: transferPanel

	// The calls window this panel belongs to.
	required property var window

	// Asks before the blind or attended transfer; `action` runs on confirmation only.
	function confirmTransfer(targetName, action) {
		//: "Confirm transfer"
		window.showConfirmationLambdaPopup(qsTr("call_transfer_confirm_dialog_tittle"),
										   //: "You are going to transfer %1 to %2."
										   Utils.formatText(qsTr("call_transfer_confirm_dialog_message"), [
											   window.callCore ? window.callCore.remoteName : "", targetName]),
										   "", confirmed => {
												   if (confirmed)
												   action()
											   })
	}

	objectName: "callTransferPanel"
	height: window.rightPanel.contentItemHeight
	padding: 0
	contentItem: NewCallForm {
		id: transferForm

		objectName: "transferForm"
		startGroupButtonVisible: false
		displayCurrentCalls: true
		searchBarColor: DefaultStyle.grey_0
		searchBarBorderColor: DefaultStyle.grey_200
		searchBarRightMaring: 0
		numPadPopup: transferPad
		Keys.onEscapePressed: event => {
			window.rightPanel.visible = false
			event.accepted = true
		}
		onContactClicked: contact => {
			if (!contact || !contact.core)
				return
			const shownCall = window.call
			transferPanel.confirmTransfer(contact.core.fullName,
										  () => window.transferCallToContact(shownCall, contact, transferForm))
		}
		onTransferCallToAnotherRequested: dest => {
			if (!dest || !dest.core)
				return
			const shownCall = window.call
			const destAddress = dest.core.remoteAddress
			transferPanel.confirmTransfer(dest.core.remoteName, () => {
				if (shownCall && shownCall.core)
					shownCall.core.lTransferCallToAnother(destAddress)
			})
		}
	}

	NumericPadPopup {
		id: transferPad

		objectName: "transferNumericPad"
		parent: window.numericPadContainer
		width: parent ? parent.width : 0
		roundedBottom: true
		lastRowVisible: false
		visible: false
		Component.onCompleted: window.numericPadContainer.height = height
		onHeightChanged: window.numericPadContainer.height = height
	}

	Connections {
		target: window
		function onConferenceChanged() {
			if (window.conference)
				window.rightPanel.visible = false
		}
	}
}
