import QtQuick

// Stands in for an EventLogGui: `core` holds the members of EventLogCore the event rows read.
QtObject {
	property QtObject core: QtObject {
		property bool handled: true
		property string eventDetails: "Ada has joined"
		property bool important: false
		property date timestamp: new Date()
	}
}
