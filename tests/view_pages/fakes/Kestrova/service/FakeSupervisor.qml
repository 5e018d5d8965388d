import QtQuick
import OrvelleTest
import "../../../../view/fakes"

// The Assistant chat service as the Assistant page reads it: plain properties a test sets,
// requests recorded. Its message list is a real one, filled with setMessages().
Recorder {
	id: supervisor

	property bool available: false
	property int unread: 0
	property var conversations: []
	property bool historyMore: false
	property bool historyBusy: false
	property var unreadConversations: ({})
	property string conversationId: ""
	property string draft: ""
	property bool authorized: false
	property bool loaded: false
	property bool busy: false
	property bool pending: false
	property bool conversationReady: false
	property bool conversationUnavailable: false
	property bool hasOlder: false
	property string error: ""
	property bool consent: false
	property bool notificationsReady: false
	property bool notificationsEnabled: false
	property bool textRequestPending: false
	// Offered whenever signed in to the Assistant, unless a test says otherwise.
	property bool canStartConversation: authorized
	property bool textSending: false
	property bool acceptingMessage: false
	property bool outboxPaused: false
	property int queuedMessages: 0
	property bool voiceStarting: false
	property string workPhase: "idle"
	property string replyLabel: ""
	property var reportableMessages: []
	// formatReply's links of a text, keyed by the text; no links for any other.
	property var replyLinks: ({})
	readonly property QtObject messages: TestProbe.supervisorMessages()

	readonly property FakeSupervisorTransfer transfer: FakeSupervisorTransfer {}
	readonly property QtObject voice: Recorder {
		property string phase: "idle"
		property bool muted: false
		property real level: 0
		property string error: ""
		signal changed
		function mute() {
			record("mute", []);
		}
		function interrupt() {
			record("interrupt", []);
		}
		function stop() {
			record("stop", []);
		}
	}
	readonly property QtObject recording: Recorder {
		property string state: "idle"
		property string error: ""
		property url file: ""
		property real level: 0
		property int duration: 0
		signal changed
		function start(folder) {
			record("start", [folder]);
		}
		function stop() {
			record("stop", []);
		}
		function cancel() {
			record("cancel", []);
		}
	}
	readonly property QtObject conversationBatch: QtObject {
		property var state: ({ busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" })
		signal changed
		signal finished(string action, var succeeded, var remaining)
	}

	signal changed
	signal historyChanged
	signal sent
	signal actionReady(var card)

	// The rows of the message list, updated in place by id as the service does.
	function setMessages(rows) {
		TestProbe.replaceSupervisorMessages(messages, rows);
	}
	// Sets properties as the service publishes them, recording nothing, then emits changed.
	function publish(values) {
		for (const name in values)
			supervisor[name] = values[name];
		changed();
	}

	function textBytes(text) {
		return unescape(encodeURIComponent(String(text))).length;
	}
	function formatReply(text) {
		const value = String(text === undefined || text === null ? "" : text);
		const html = value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>");
		return { html: html, links: replyLinks[value] || [], plainText: value };
	}
	function setVisible(value) {
		record("setVisible", [value]);
	}
	function enter() {
		record("enter", []);
	}
	function refresh(older) {
		record("refresh", [older === true]);
	}
	function history(query, channel) {
		record("history", [query, channel]);
	}
	function moreHistory() {
		record("moreHistory", []);
	}
	function newConversation() {
		record("newConversation", []);
	}
	function openConversation(id) {
		record("openConversation", [id]);
	}
	function conversationAction(ids, action) {
		record("conversationAction", [Array.prototype.slice.call(ids || []), action]);
	}
	function allowAI(value) {
		record("allowAI", [value]);
	}
	function setNotifications(enabled) {
		record("setNotifications", [enabled]);
	}
	function setDraft(value) {
		record("setDraft", [value]);
	}
	function send() {
		record("send", []);
	}
	function retryQueuedMessages() {
		record("retryQueuedMessages", []);
	}
	function startVoice() {
		record("startVoice", []);
	}
	function stopVoice() {
		record("stopVoice", []);
	}
	function startRecording() {
		record("startRecording", []);
	}
	function attachRecording() {
		record("attachRecording", []);
	}
	function deleteConversation(id) {
		record("deleteConversation", [id]);
	}
	function report(messageId, reason, details) {
		record("report", [messageId, reason, details]);
	}
	function action(id) {
		record("action", [id]);
	}
	function approveAction(id, digest) {
		record("approveAction", [id, digest]);
	}
	function workflow(messageId, target) {
		record("workflow", [messageId, target]);
	}
	function markDisplayed(ids) {
		record("markDisplayed", [Array.prototype.slice.call(ids || [])]);
	}
	function openLink(url) {
		record("openLink", [String(url)]);
	}

	function reset() {
		available = false;
		unread = 0;
		conversations = [];
		historyMore = false;
		historyBusy = false;
		unreadConversations = {};
		conversationId = "";
		draft = "";
		authorized = false;
		loaded = false;
		busy = false;
		pending = false;
		conversationReady = false;
		conversationUnavailable = false;
		hasOlder = false;
		error = "";
		consent = false;
		notificationsReady = false;
		notificationsEnabled = false;
		textRequestPending = false;
		canStartConversation = Qt.binding(() => supervisor.authorized);
		textSending = false;
		acceptingMessage = false;
		outboxPaused = false;
		queuedMessages = 0;
		voiceStarting = false;
		workPhase = "idle";
		replyLabel = "";
		reportableMessages = [];
		replyLinks = {};
		setMessages([]);
		transfer.reset();
		voice.phase = "idle";
		voice.muted = false;
		voice.level = 0;
		voice.error = "";
		voice.clear();
		recording.state = "idle";
		recording.error = "";
		recording.file = "";
		recording.level = 0;
		recording.duration = 0;
		recording.clear();
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" };
		clear();
	}
}
