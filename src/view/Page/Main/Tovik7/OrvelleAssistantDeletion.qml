import QtQuick
import QtQuick.Controls.Basic

// Confirms the deletion of one Assistant conversation; the page names it in `conversationId`
// just before opening.
Dialog {
	id: mainItem

	property var service: null
	property string conversationId: ""

	objectName: "supervisorDeletion"
	modal: true
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	title: qsTr("Delete this conversation?")
	standardButtons: Dialog.Cancel | Dialog.Yes
	onAccepted: service.deleteConversation(conversationId)
}
