import QtQuick
import Kestrova

// Where the user picks whom to write to, or starts a group instead: the contact search and list
// of the creation form. It only reports the choice; the chats page opens or creates the
// conversation.
CreationFormLayout {
	//: "New group"
	startGroupButtonText: qsTr("chat_start_group_chat_title")
}
