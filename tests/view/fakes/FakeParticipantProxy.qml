import QtQuick

// Stands in for a ParticipantProxy given to a participant list as its model: the rows of
// `model`, and the administrator's requests recorded on `requests`.
FakeListProxy {
	property Recorder requests: Recorder {}

	function setParticipantAdminStatus(participantCore, status) {
		requests.record("setParticipantAdminStatus", [participantCore, status])
	}
	function removeParticipant(participantCore) {
		requests.record("removeParticipant", [participantCore])
	}
	function addAddresses(addresses) {
		requests.record("addAddresses", [addresses])
	}
}
