import QtQuick
import "../../../../view/fakes"

// The social inbox as the open conversation reads it: the state map a test sets (`show()` sets it
// and announces it), the requests of the message list, the composer and the dialogs recorded.
Recorder {
	id: social

	property var state: ({})
	// Ids (text) of the messages whose reaction request is saved and unsettled.
	property var pendingReactions: []

	signal changed
	signal previewReady(url url, string mime, string name)
	signal saveReady(url source, url suggestion)

	// A new state, announced as the service does after every rebuild.
	function show(value) {
		state = value;
		changed();
	}
	// Some keys of the state changed, the rest kept.
	function update(values) {
		show(Object.assign({}, state, values));
	}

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
	// The service's rule over the fixture's records: a connected Facebook or Instagram
	// conversation and a message that allows adding a reaction.
	function canReact(message) {
		const thread = state.thread || {};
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
	// Stored and published at once, as the service does.
	function draft(text) {
		record("draft", [text]);
		update({ draft: text });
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
	function saveFile(source, destination) {
		record("saveFile", [String(source), String(destination)]);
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
	function conversationAction(ids, action) {
		record("conversationAction", [Array.prototype.slice.call(ids || []), action]);
	}
	function refresh() {
		record("refresh", []);
	}

	function reset() {
		state = {};
		pendingReactions = [];
		clear();
	}
}
