import QtQuick

// The social inbox service (Tovik7.social) as the Social page reads it: a test sets `state` (or
// calls publish()) and emits the signals; every operation is recorded on `recorder` as
// "social.<name>" and changes nothing by itself, as a real reply would come later.
QtObject {
	id: social

	// The recorder the calls are written to (the fake Tovik7).
	property var recorder: null
	property var state: ({})
	// Ids (text) of the messages whose reaction request is saved and unsettled.
	property var pendingReactions: []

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

	// The open conversation: its history, menus, bubbles, composer and dialogs.
	function moreMessages() {
		record("moreMessages", []);
	}
	function refreshProvider() {
		record("refreshProvider", []);
	}
	function setMuted(muted) {
		record("setMuted", [muted]);
	}
	function replyTo(id) {
		record("replyTo", [id]);
	}
	function attachment(messageId, index, action) {
		record("attachment", action === undefined ? [messageId, index] : [messageId, index, action]);
	}
	function thumbnail(messageId, index) {
		record("thumbnail", [messageId, index]);
	}
	// The service's rule over the fixture's records: a Facebook or Instagram conversation and a
	// message that allows adding a reaction.
	function canReact(message) {
		const thread = state && state.thread ? state.thread : {};
		const capability = message && message.reactionCapabilities ? message.reactionCapabilities : {};
		return (thread.platform === "facebook" || thread.platform === "instagram") && !!message && message.unavailable !== true
			&& capability.supported === true && capability.textFallback !== true && capability.scope === "provider"
			&& capability.recipientVisible === true && capability.canAdd === true;
	}
	function reactionPending(id) {
		return pendingReactions.indexOf(String(id)) >= 0;
	}
	function react(id, emoji) {
		record("react", [id, emoji]);
	}
	function retryReaction(id) {
		record("retryReaction", [id]);
	}
	function checkDelivery() {
		record("checkDelivery", []);
	}
	function clearQuote() {
		record("clearQuote", []);
	}
	function removeFile() {
		record("removeFile", []);
	}
	function send() {
		record("send", []);
	}
	function chooseFile(url) {
		record("chooseFile", [String(url)]);
	}
	function saveFile(source, destination, replace) {
		record("saveFile", [String(source), String(destination), replace === true]);
	}
	function hideMessages(ids) {
		record("hideMessages", [Array.prototype.slice.call(ids || [])]);
	}
	function loadForwardTargets(search, more) {
		record("loadForwardTargets", more === undefined ? [search] : [search, more]);
	}
	function forwardTo(destination, ids) {
		record("forwardTo", [destination, Array.prototype.slice.call(ids || [])]);
	}
	function copyImage(url) {
		record("copyImage", [String(url)]);
	}
	function requestSave(url, name) {
		record("requestSave", [String(url), name]);
	}

	function reset() {
		state = {};
		pendingReactions = [];
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: [], remaining: [], error: "" };
	}
}
