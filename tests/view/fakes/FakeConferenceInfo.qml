import QtQuick

// Stands in for a ConferenceInfoGui: `core` holds the members of ConferenceInfoCore the meeting
// views use; its requests are recorded on this object. A test drives `schedulerState` (and emits
// `conferenceSchedulerStateChanged` through setting it) and `saveFailed`.
Recorder {
	id: meeting

	property QtObject core: QtObject {
		property string subject: "Board meeting"
		property string description: ""
		property string uri: "sip:board@conf.example.org"
		property var dateTime: new Date(2026, 0, 5, 14, 0)
		property var endDateTime: new Date(2026, 0, 5, 15, 30)
		readonly property int duration: Math.floor((endDateTime - dateTime) / 60000)
		property var timeZoneModel: null
		property string organizerAddress: "sip:me@example.org"
		property string organizerName: "Me"
		property var participants: [{ address: "sip:alice@example.org", role: 0 }]
		readonly property int participantCount: participants.length
		property bool haveModel: true
		property bool inviteEnabled: true
		property int state: 0
		property int schedulerState: 0

		signal conferenceSchedulerStateChanged
		signal saveFailed
		signal lCancelCreation
		signal lCancelConferenceInfo
		signal lDeleteConferenceInfo

		function save() {
			meeting.record("save", [])
		}
		function undo() {
			meeting.record("undo", [])
		}
		function resetParticipants(addresses) {
			meeting.record("resetParticipants", [addresses])
			participants = addresses.map(address => ({ address: address, role: 0 }))
		}
		function removeParticipant(index) {
			meeting.record("removeParticipant", [index])
			participants = participants.filter((entry, at) => at !== index)
		}
		function getParticipantAddressAt(index) {
			return participants[index].address
		}
		function exportConferenceToICS() {
			meeting.record("exportConferenceToICS", [])
		}

		onSchedulerStateChanged: conferenceSchedulerStateChanged()
		onLCancelCreation: meeting.record("lCancelCreation", [])
		onLCancelConferenceInfo: meeting.record("lCancelConferenceInfo", [])
		onLDeleteConferenceInfo: meeting.record("lDeleteConferenceInfo", [])
	}
}
