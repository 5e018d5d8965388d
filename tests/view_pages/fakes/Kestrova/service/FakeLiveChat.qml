import QtQuick

// The live chat service as the Live Chat page reads it: a state map a test sets (`state`, or
// `publish()` and `update()`, which also announce the change as the service does), and every
// request recorded on the service singleton's recorder as "liveChat.<name>".
QtObject {
	id: liveChat

	// The recorder the requests go to (the fake service singleton).
	property var recorder: null
	property var state: ({})
	// What visitorDetails() answers; by default one row per text value of the context.
	property var detailRows: null

	// The service's bulk runner, as the selection bar follows it.
	property QtObject conversationBatch: QtObject {
		property var state: ({ busy: false, action: "", total: 0, completed: 0, succeeded: [], remaining: [], error: "" })
		signal changed
		signal finished(string action, var succeeded, var remaining)
	}

	signal changed
	signal previewReady(url source, string mime, string name)
	signal saveReady(url source, url suggestion)

	function record(name, args) {
		if (recorder)
			recorder.record("liveChat." + name, args);
	}
	// Sets the whole state and announces it, as a rebuild of the service.
	function publish(next) {
		state = next;
		changed();
	}
	// Sets the given keys over the current state and announces it.
	function update(keys) {
		const next = Object.assign({}, state);
		for (const key in keys)
			next[key] = keys[key];
		state = next;
		changed();
	}

	function setVisible(visible) {
		record("setVisible", [visible]);
	}
	function refresh() {
		record("refresh", []);
	}
	function filters(search, site, status, mine, unread) {
		record("filters", [search, site, status, mine, unread]);
	}
	function moreThreads() {
		record("moreThreads", []);
	}
	function openThread(uuid) {
		record("openThread", [uuid]);
	}
	function closeThread() {
		record("closeThread", []);
	}
	function moreMessages() {
		record("moreMessages", []);
	}
	function markDisplayed(messageId) {
		record("markDisplayed", [messageId]);
	}
	function setAway(away) {
		record("setAway", [away]);
	}
	function setMuted(muted) {
		record("setMuted", [muted]);
	}
	function setStatus(status) {
		record("setStatus", [status]);
	}
	function assign(actor) {
		record("assign", [actor]);
	}
	function visitorDetails(context, timestamp) {
		record("visitorDetails", [context, timestamp]);
		if (detailRows !== null)
			return detailRows;
		const rows = [];
		for (const key in context || {}) {
			if (typeof context[key] === "string" && context[key] !== "")
				rows.push({ label: key, value: context[key] });
		}
		return rows;
	}
	function preferences(site, push, email) {
		record("preferences", [site, push, email]);
	}
	function attachment(messageId, index, action) {
		record("attachment", [messageId, index, action]);
	}
	function copyImage(source) {
		record("copyImage", [String(source)]);
	}
	function saveFile(source, destination, replace) {
		record("saveFile", [String(source), String(destination), replace === true]);
	}
	function draft(text) {
		record("draft", [text]);
	}
	function chooseFile(url) {
		record("chooseFile", [String(url)]);
	}
	function removeFile() {
		record("removeFile", []);
	}
	function send() {
		record("send", []);
	}
	function retrySend() {
		record("retrySend", []);
	}
	function conversationAction(ids, action) {
		record("conversationAction", [Array.prototype.slice.call(ids || []), action]);
	}

	function reset() {
		state = {};
		detailRows = null;
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: [], remaining: [], error: "" };
	}
}
