import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Confirms the deletion of one Assistant conversation; the page names it in `conversationId`
// just before opening.
OrvelleAssistantModal {
	id: mainItem

	property var service: null
	property string conversationId: ""

	objectName: "supervisorDeletion"
	width: parent ? Math.min(440, parent.width - 40) : 440
	title: qsTr("Delete this conversation?")
	onAccepted: service.deleteConversation(conversationId)

	contentItem: Label {
		text: qsTr("The conversation and its messages are removed from Assistant. This cannot be undone.")
		wrapMode: Text.WordWrap
		color: "#526482"
		font.pixelSize: 14
	}
	footer: RowLayout {
		spacing: 8
		Item {
			Layout.fillWidth: true
		}
		OrvelleAssistantButton {
			objectName: "supervisorDeletionCancel"
			Layout.bottomMargin: 20
			text: qsTr("Cancel")
			onClicked: mainItem.reject()
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorDeletionConfirm"
			Layout.rightMargin: 20
			Layout.bottomMargin: 20
			danger: true
			text: qsTr("Delete")
			onClicked: mainItem.accept()
		}
	}
}
