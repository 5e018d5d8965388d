import QtQuick

// Stands in for a ParticipantGui: `core` holds the members of ParticipantCore the participant
// lists read.
QtObject {
	property QtObject core: QtObject {
		property string sipAddress: "sip:ada@example.org"
		property string displayName: "ada lovelace"
		property string username: "ada"
		property bool isAdmin: false
		property bool isMe: false
	}
}
