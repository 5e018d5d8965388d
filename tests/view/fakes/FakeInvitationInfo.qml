import QtQuick
import Kestrova

// Stands in for a ConferenceInfoGui as the chat's invitation card reads it: `core` holds the members of
// ConferenceInfoCore it reads; the export request is recorded on this object. The zone answers
// `offset` seconds and shows moments as local time plus that offset.
Recorder {
	id: meeting

	property int offset: 3600
	property QtObject core: QtObject {
		property int state: KestrovaEnums.ConferenceInfoState.New
		property var dateTime: new Date(2026, 0, 15, 9, 0)
		property var endDateTime: new Date(2026, 0, 15, 10, 30)
		property string subject: "Weekly review"
		property string description: ""
		property int participantCount: 0
		property QtObject timeZoneModel: QtObject {
			readonly property int offsetFromUtc: meeting.offset
			function offsetFromUtcAt(moment) { return meeting.offset }
			function wallClockTime(moment, format) { return Qt.formatDateTime(moment, format) }
		}
		function exportConferenceToICS() { meeting.record("exportConferenceToICS", []) }
	}
}
