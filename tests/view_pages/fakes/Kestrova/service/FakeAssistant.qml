import QtQuick
import "../../../../view/fakes"

// The local agent runner as the AI Integration page reads it. The page's writes of the four
// writable properties and its calls are recorded; what the runner publishes a test sets with
// publish({…}), which records nothing.
Recorder {
	id: assistant

	property bool enabled: false
	property string choice: "auto"
	property string kind: ""
	property string status: "Off"
	property string detail: ""
	property string notice: ""
	property bool ready: false
	property bool answering: false
	property int runCount: 0
	property bool checking: false
	property bool checked: false
	property var programs: []
	property bool keepAwake: true
	property string model: "opus"

	property bool publishing: false

	signal changed

	onEnabledChanged: written("enabled", enabled)
	onChoiceChanged: written("choice", choice)
	onKeepAwakeChanged: written("keepAwake", keepAwake)
	onModelChanged: written("model", model)

	function written(name, value) {
		if (!publishing)
			record(name, [value]);
	}
	function publish(values) {
		publishing = true;
		for (const name in values)
			assistant[name] = values[name];
		publishing = false;
		changed();
	}

	function check() {
		record("check", []);
	}
	function choosePath(kind, file) {
		record("choosePath", [kind, String(file)]);
		return true;
	}
	function clearPath(kind) {
		record("clearPath", [kind]);
	}
	function openSignIn(kind) {
		record("openSignIn", [kind]);
		return true;
	}
	function openConnect(kind) {
		record("openConnect", [kind]);
		return true;
	}
	function copy(text) {
		record("copy", [text]);
	}
	function openProgram(kind) {
		record("openProgram", [kind]);
		return true;
	}
	function stopRun() {
		record("stopRun", []);
	}

	function reset() {
		publish({ enabled: false, choice: "auto", kind: "", status: "Off", detail: "", notice: "", ready: false,
			answering: false, runCount: 0, checking: false, checked: false, programs: [], keepAwake: true,
			model: "opus" });
		clear();
	}
}
