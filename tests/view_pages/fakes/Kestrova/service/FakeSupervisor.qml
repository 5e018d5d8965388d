import QtQuick
import "../../../../view/fakes"

// The Assistant chat service as the Assistant page reads it: plain properties a test sets, every
// request recorded on `recorder` (the Tovik7 fake) as "supervisor.<name>", and its transfer,
// live voice, voice-note recorder and bulk runner as children of the same kind.
Recorder {
	id: supervisor

	property bool available: false
	property int unread: 0

	property bool authorized: false
	property bool loaded: false
	property bool busy: false
	property bool pending: false
	property bool consent: false
	property var conversations: []
	property string conversationId: ""
	property bool historyMore: false
	property bool historyBusy: false
	property var unreadConversations: ({})
	property string draft: ""
	property bool conversationReady: false
	property bool conversationUnavailable: false
	property bool hasOlder: false
	property string error: ""
	property bool notificationsReady: false
	property bool notificationsEnabled: false
	property bool textRequestPending: false
	property bool textSending: false
	property bool acceptingMessage: false
	property bool outboxPaused: false
	property int queuedMessages: 0
	property bool voiceStarting: false
	property string workPhase: "idle"
	property string replyLabel: ""
	property var reportableMessages: []

	property QtObject transfer: Recorder {
		property bool enabled: false
		property bool audioRecording: false
		property bool busy: false
		property bool selected: false
		property string name: ""
		property double bytes: 0
		property string state: "idle"
		property string error: ""
		property real progress: 0
		property url stagedAudio: ""
		property var previews: ({})
		property var posters: ({})
		property var mediaKinds: ({})
		property string downloading: ""
		property real downloadProgress: 0
		property string mediaError: ""

		signal changed
		signal mediaChanged
		signal staged

		function select(file) {
			record("select", [file]);
		}
		function pause() {
			record("pause", []);
		}
		function remove() {
			record("remove", []);
		}
		function previewFile(file) {
			record("previewFile", [file]);
		}
		function downloadFile(file, destination) {
			record("downloadFile", destination === undefined ? [file] : [file, destination]);
		}
		function cancelPreview() {
			record("cancelPreview", []);
		}
	}
	property QtObject voice: Recorder {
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
	property QtObject recording: Recorder {
		property string state: "idle"
		property string error: ""
		property url file: ""
		property real level: 0
		property int duration: 0

		signal changed

		function stop() {
			record("stop", []);
		}
		function cancel() {
			record("cancel", []);
		}
	}
	property QtObject conversationBatch: QtObject {
		property var state: ({ busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" })
		signal changed
		signal finished(string action, var succeeded, var remaining)
	}

	signal changed
	signal historyChanged
	signal sent
	signal actionReady(var card)

	// UTF-8 length, as the service counts its limits.
	function textBytes(text) {
		return unescape(encodeURIComponent(String(text === undefined || text === null ? "" : text))).length;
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
		record("conversationAction", [Array.prototype.slice.call(ids), action]);
	}
	function setDraft(value) {
		record("setDraft", [value]);
	}
	function send() {
		record("send", []);
	}
	function allowAI(value) {
		record("allowAI", [value]);
	}
	function setNotifications(enabled) {
		record("setNotifications", [enabled]);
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
	function retryQueuedMessages() {
		record("retryQueuedMessages", []);
	}
	function deleteConversation(id) {
		record("deleteConversation", [id]);
	}
	function report(messageId, reason, details) {
		record("report", [messageId, reason, details]);
	}
	function approveAction(id, digest) {
		record("approveAction", [id, digest]);
	}
	function refresh(older) {
		record("refresh", [older === true]);
	}
	function openLink(url) {
		record("openLink", [url]);
	}

	function reset() {
		available = false;
		unread = 0;
		authorized = false;
		loaded = false;
		busy = false;
		pending = false;
		consent = false;
		conversations = [];
		conversationId = "";
		historyMore = false;
		historyBusy = false;
		unreadConversations = {};
		draft = "";
		conversationReady = false;
		conversationUnavailable = false;
		hasOlder = false;
		error = "";
		notificationsReady = false;
		notificationsEnabled = false;
		textRequestPending = false;
		textSending = false;
		acceptingMessage = false;
		outboxPaused = false;
		queuedMessages = 0;
		voiceStarting = false;
		workPhase = "idle";
		replyLabel = "";
		reportableMessages = [];
		transfer.enabled = false;
		transfer.audioRecording = false;
		transfer.busy = false;
		transfer.selected = false;
		transfer.name = "";
		transfer.bytes = 0;
		transfer.state = "idle";
		transfer.error = "";
		transfer.progress = 0;
		transfer.stagedAudio = "";
		transfer.previews = {};
		transfer.posters = {};
		transfer.mediaKinds = {};
		transfer.downloading = "";
		transfer.downloadProgress = 0;
		transfer.mediaError = "";
		voice.phase = "idle";
		voice.muted = false;
		voice.level = 0;
		voice.error = "";
		recording.state = "idle";
		recording.error = "";
		recording.file = "";
		recording.level = 0;
		recording.duration = 0;
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" };
		transfer.clear();
		voice.clear();
		recording.clear();
		clear();
	}
}
