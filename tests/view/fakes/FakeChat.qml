import QtQuick

// Stands in for a ChatGui where a panel only reads the conversation: `core` carries the members
// of ChatCore the details panel reads and records its requests and the writes of `muted` and
// `ephemeralLifetime` (set the initial values at creation, then clear()).
QtObject {
	property Recorder core: Recorder {
		property string title: "Weekly sync"
		property string peerAddress: "sip:ada@example.org"
		property string chatRoomAddress: "sip:conference-factory@example.org;gr=room1"
		property string avatarUri: title
		property bool isSecured: false
		property bool isGroupChat: false
		property bool isBasic: false
		property bool isReadOnly: false
		property bool meAdmin: false
		property bool muted: false
		property bool ephemeralEnabled: ephemeralLifetime !== 0
		property int ephemeralLifetime: 0
		property var participants: []
		property var participantsAddresses: []
		property string sendingText: ""

		// participantsChanged() is the change signal of `participants`: emit it to report a new list.
		signal participantAddressesChanged(bool success)

		onMutedChanged: record("muted", [muted])
		onEphemeralLifetimeChanged: record("ephemeralLifetime", [ephemeralLifetime])

		function lSetSubject(subject) {
			record("lSetSubject", arguments)
		}
		function lLeave() {
			record("lLeave", arguments)
		}
		function lDeleteHistory() {
			record("lDeleteHistory", arguments)
		}
		function lRemoveParticipant(address) {
			record("lRemoveParticipant", arguments)
		}
		function lToggleParticipantAdminStatus(address) {
			record("lToggleParticipantAdminStatus", arguments)
		}
		function lSetParticipantsAddresses(addresses) {
			record("lSetParticipantsAddresses", arguments)
		}
		function lMarkAsRead() {
			record("lMarkAsRead", arguments)
		}
	}
}
