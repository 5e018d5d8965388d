import QtQuick

// The social inbox service (Tovik7.social) as the Social page reads it: a test sets `state` (or
// calls publish()) and emits the signals; every operation is recorded on `recorder` as
// "social.<name>" and changes nothing by itself, as a real reply would come later.
QtObject {
	id: social

	// The recorder the calls are written to (the fake Tovik7).
	property var recorder: null
	property var state: ({})

	// The bulk runner of conversation actions.
	property QtObject conversationBatch: QtObject {
		property var state: ({ busy: false, action: "", total: 0, completed: 0, succeeded: [], remaining: [], error: "" })
		signal changed
		signal finished(string action, var succeeded, var remaining)
	}

	signal changed
	signal previewReady(url url, string mime, string name)
	signal saveReady(url source, url suggestion)

	function record(name, args) {
		if (recorder)
			recorder.record("social." + name, args);
	}
	// A new state and its `changed`, as the service announces a rebuild.
	function publish(value) {
		state = value;
		changed();
	}

	function setVisible(visible) {
		record("setVisible", [visible]);
	}
	function refresh() {
		record("refresh", []);
	}
	function filters(search, platform, account) {
		record("filters", [search, platform, account]);
	}
	function moreThreads() {
		record("moreThreads", []);
	}
	function loadPreview(threadId) {
		record("loadPreview", [threadId]);
	}
	function openThread(id) {
		record("openThread", [id]);
	}
	function markVisibleRead(visibleIds) {
		record("markVisibleRead", [Array.prototype.slice.call(visibleIds || [])]);
	}
	function conversationAction(ids, action) {
		record("conversationAction", [Array.prototype.slice.call(ids || []), action]);
	}
	function draft(text) {
		record("draft", [text]);
	}

	function reset() {
		state = {};
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: [], remaining: [], error: "" };
	}
}
