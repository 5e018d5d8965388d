import QtQuick
import Kestrova

// Every request made to the recording supervisor and to its transfer, voice and voice-note
// recorder, in the order they came: "send", "transfer.pause", "recording.cancel".
QtObject {
	id: log

	property var names: []

	function clear() {
		names = [];
	}
	function add(name) {
		names = names.concat([name]);
	}

	property list<QtObject> sources: [
		Connections {
			target: Tovik7.supervisor
			function onRecorded(name, args) {
				log.add(name);
			}
		},
		Connections {
			target: Tovik7.supervisor.transfer
			function onRecorded(name, args) {
				log.add("transfer." + name);
			}
		},
		Connections {
			target: Tovik7.supervisor.voice
			function onRecorded(name, args) {
				log.add("voice." + name);
			}
		},
		Connections {
			target: Tovik7.supervisor.recording
			function onRecorded(name, args) {
				log.add("recording." + name);
			}
		}
	]
}
