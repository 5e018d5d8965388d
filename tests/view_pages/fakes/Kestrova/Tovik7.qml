pragma Singleton
import QtQuick
import "../../../view/fakes"
import "service"
import "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/Tovik7Messaging.js" as Messaging

// The service singleton as the pages read it: plain properties a test sets, requests recorded.
Recorder {
	id: service

	property bool busy: false
	property bool signedIn: false
	property bool connected: false
	property string error: ""
	property string sessionNotice: ""
	property string loginCodeEmail: ""
	property int loginCodeResendSeconds: 0
	property string displayName: ""
	property string activeNumber: ""
	property string lineIdentity: ""
	property string callStatus: "Offline"
	property string activeTarget: ""
	property string activeTitle: ""
	property bool activeSms: false
	property int teamUnread: 0
	property int smsUnread: 0
	property string currentUserId: ""
	property var users: []
	property var rooms: []
	property var smsParties: []
	// The parties the service lists that the user hid: left out of smsParties, opened all the same.
	property var hiddenSmsParties: []
	property var senders: []
	property var messages: []
	property var pendingTeamMessage: ({})
	property bool sending: false
	property bool teamMessageNeedsRecovery: false
	property string uploadStatus: ""
	property real uploadProgress: 0
	property string typingText: ""
	property bool messageActionBusy: false
	property bool historyReady: true
	// The time relative dates are read against; 0 for the real time.
	property double clock: 0
	// Ids (text) of the messages whose reaction request is saved for a retry.
	property var pendingReactions: []
	// The template library as the templates dialog reads it.
	property var messageTemplates: []
	property bool templatesLoading: false
	property bool templateBusy: false
	property bool templateHasMore: false
	property bool templatesCanCreate: false
	property bool templatesCanUpdate: false
	property bool templatesCanDelete: false
	property string templateError: ""
	// Conversation actions, group administration and attachments.
	property bool notificationsMuted: false
	property bool notificationSettingAvailable: false
	property var groupDetails: ({})
	property bool creatingGroup: false
	property string groupError: ""
	property string attachmentStatus: ""
	property var attachmentMedia: ({})
	property bool attachmentBusy: false
	// What voiceRecordingFile() hands out next; empty as when no file can be prepared.
	property var voiceFiles: []

	// The emoji catalogue of the tests: one of each category, a toned thumbs up and the waving
	// hand with its five tones. The pictures are the picker's category glyphs.
	readonly property var emojiCatalogue: {
		const icon = name => "qrc:/data/emoji/icons/emoji-" + name + ".svg";
		const entry = (emoji, name, image, category, tone, picture) => ({
			emoji: emoji, name: name, image: image, category: category, tone: tone, source: icon(picture)
		});
		const tones = ["light", "medium-light", "medium", "medium-dark", "dark"];
		const modifiers = ["\u{1F3FB}", "\u{1F3FC}", "\u{1F3FD}", "\u{1F3FE}", "\u{1F3FF}"];
		const waving = tones.map((tone, index) => entry("\u{1F44B}" + modifiers[index], "waving hand: " + tone + " skin tone",
			"1f44b-" + (0x1f3fb + index).toString(16), "People & Body", index + 1, "people"));
		return [
			entry("\u{1F600}", "grinning face", "1f600", "Smileys & Emotion", 0, "smiley"),
			entry("\u{1F602}", "face with tears of joy", "1f602", "Smileys & Emotion", 0, "smiley"),
			entry("\u2764\uFE0F", "red heart", "2764", "Smileys & Emotion", 0, "symbol"),
			entry("\u{1F44B}", "waving hand", "1f44b", "People & Body", 0, "people")
		].concat(waving).concat([
			entry("\u{1F44D}", "thumbs up", "1f44d", "People & Body", 0, "people"),
			entry("\u{1F44D}\u{1F3FB}", "thumbs up: light skin tone", "1f44d-1f3fb", "People & Body", 1, "people"),
			entry("\u{1F436}", "dog face", "1f436", "Animals & Nature", 0, "animal"),
			entry("\u{1F355}", "pizza", "1f355", "Food & Drink", 0, "food"),
			entry("\u2708\uFE0F", "airplane", "2708", "Travel & Places", 0, "travel"),
			entry("\u26BD", "soccer ball", "26bd", "Activities", 0, "activity"),
			entry("\u{1F389}", "party popper", "1f389", "Activities", 0, "activity"),
			entry("\u{1F4A1}", "light bulb", "1f4a1", "Objects", 0, "object"),
			entry("\u2705", "check mark button", "2705", "Symbols", 0, "symbol"),
			entry("\u{1F1EB}\u{1F1F7}", "flag: France", "1f1eb-1f1f7", "Flags", 0, "flag"),
			entry("\u{1F1E9}\u{1F1EA}", "flag: Germany", "1f1e9-1f1ea", "Flags", 0, "flag")
		]);
	}

	// The bulk runner of conversation actions as the directory's bar reads it.
	property QtObject conversationBatch: QtObject {
		property var state: ({ busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" })
		signal changed
		signal finished(string action, var succeeded, var remaining)
	}

	property QtObject social: FakeSocial {
		recorder: service
	}
	property FakeLiveChat liveChat: FakeLiveChat {
		recorder: service
	}
	property FakeSupervisor supervisor: FakeSupervisor {}
	property FakeAssistant assistant: FakeAssistant {}

	signal changed
	signal messageUpdated(string id, var message)
	signal messageAdded(var message)
	signal authenticated
	signal loginCodeRequested
	signal openMessagingRequested(bool sms)
	signal openLiveChatRequested
	signal messageSent(string target, bool sms, string text)
	signal groupCreated
	signal messagesHidden
	signal conversationDeleted
	signal groupUpdated
	signal templatesChanged
	signal attachmentSaveReady(url source, url suggestion)
	signal templateLoaded(var value)
	signal templateSaved(var value)
	signal templateDeleted(var id)
	signal shownMessagesRequested

	// The phone number of a SIP or tel address, as the service derives it: the user part's number
	// in the service's form when it has 7 to 15 digits and no phone context, else "".
	function smsNumberForAddress(address) {
		let text = String(address || "").trim().replace(/^(sips?|tel):/i, "")
		text = text.split("@")[0]
		if (/;\s*phone-context\s*=/i.test(text))
			return ""
		text = text.split(";")[0].split("?")[0]
		if (!/^[ ().-]*\+?[0-9 ().-]+$/.test(text))
			return ""
		const digits = text.replace(/[^0-9]/g, "")
		if (digits.length < 7 || digits.length > 15)
			return ""
		return Messaging.phone(text)
	}
	function startSmsFromCall(address) {
		record("startSmsFromCall", [address]);
	}
	function signIn(username, password, remember) {
		record("signIn", [username, password, remember]);
	}
	function requestLoginCode(email) {
		record("requestLoginCode", [email]);
	}
	function verifyLoginCode(code, remember) {
		record("verifyLoginCode", [code, remember]);
	}
	function clearLoginCode() {
		record("clearLoginCode", []);
		loginCodeEmail = "";
		error = "";
	}
	function signOut() {
		record("signOut", []);
	}
	function refresh() {
		record("refresh", []);
	}
	function refreshLineNumber() {
		record("refreshLineNumber", []);
	}

	// The service's one form of a number, as the page reads it: a ten-digit number with a leading
	// "1", or with its "+" when it carries its country code.
	function phone(text) {
		return Messaging.phone(text);
	}
	function openRoom(id, title) {
		record("openRoom", [id, title]);
		activeTarget = id;
		activeTitle = title;
		activeSms = false;
		pendingTeamMessage = {};
		messages = [];
		changed();
	}
	// A typed number, or a party the service lists in the form it lists it: a hidden one too.
	function smsPartyOf(number) {
		const key = phone(number);
		if (Messaging.isNumber(key))
			return key;
		const named = Messaging.party(number);
		return named !== "" && smsParties.concat(hiddenSmsParties).some(party => Messaging.party(party.phone) === named) ? named : "";
	}
	function canOpenSms(number) {
		return smsPartyOf(number) !== "";
	}
	function openSms(number) {
		record("openSms", [number]);
		const digits = smsPartyOf(number);
		if (!canOpenSms(number)) {
			error = "Enter a valid phone number.";
			busy = false;
			changed();
			return;
		}
		// The refusal of a number typed before is answered.
		if (error === "Enter a valid phone number.")
			error = "";
		activeTarget = digits;
		activeTitle = digits;
		activeSms = true;
		pendingTeamMessage = {};
		messages = [];
		changed();
	}
	function openPerson(userId, name) {
		record("openPerson", [userId, name]);
	}
	function setConversationVisible(visible) {
		record("setConversationVisible", [visible]);
	}
	function conversationAction(ids, action, sms) {
		record("conversationAction", [ids, action, sms]);
	}
	function copyText(text) {
		record("copyText", [text]);
		return true;
	}
	function roomTitle(room) {
		const name = String(room.name || "").trim();
		if (name !== "")
			return name;
		const group = String(room.groupName || "").trim();
		if (group !== "")
			return group;
		const names = [];
		for (const entry of room.users || []) {
			const id = String(entry);
			if (id === currentUserId)
				continue;
			const user = users.find(user => String(user.id) === id);
			names.push(user ? user.name : "Team member " + id);
		}
		return names.length > 0 ? names.join(", ") : "Team conversation";
	}
	// "Today · 9:41 AM", "Yesterday · …" or "MM/dd/yyyy · …"; empty for an unreadable time.
	function messageDate(time) {
		const date = new Date(String(time));
		if (String(time) === "" || isNaN(date.getTime()))
			return "";
		const pad = n => (n < 10 ? "0" : "") + n;
		const today = clock > 0 ? new Date(clock) : new Date();
		const yesterday = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 1);
		const same = (a, b) => a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
		const day = same(date, today) ? "Today" : same(date, yesterday) ? "Yesterday"
			: pad(date.getMonth() + 1) + "/" + pad(date.getDate()) + "/" + date.getFullYear();
		const hours = date.getHours();
		return day + " · " + (hours % 12 === 0 ? 12 : hours % 12) + ":" + pad(date.getMinutes()) + (hours < 12 ? " AM" : " PM");
	}
	// A message's files as descriptions: a list, a JSON array or comma-separated text; secure
	// addresses only. The name is the address's last part, the kind guessed from its suffix.
	// Where a described link's picture is shown from, never the link itself: one on the service's
	// own hosts through the attachment provider, as the service says, and none elsewhere; the
	// program's own (the gallery's) through the internal one.
	function pictureOf(url) {
		const own = "qrc:/data/image/";
		if (url.startsWith(own))
			return "image://internal/" + url.slice(own.length);
		if (!/^https:\/\/([^/?#@:]+\.)?(tovik7\.example|s3\.[a-z0-9-]+\.tovik7-storage\.example)([/?#]|$)/i.test(url))
			return "";
		return "image://tovik7attachment/" + Qt.btoa(url).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
	}
	function attachmentLinks(files) {
		let list = files;
		if (typeof files === "string") {
			const text = files.trim();
			list = text.startsWith("[") ? JSON.parse(text) : text.split(",");
		}
		const descriptions = [];
		for (const entry of list || []) {
			const url = String(entry).trim();
			// The program's own pictures too, which the gallery shows.
			if (!url.startsWith("https://") && !url.startsWith("qrc:/"))
				continue;
			const name = url.split("?")[0].split("/").pop();
			const kind = /\.(png|jpe?g|gif|webp)$/i.test(name) ? "image" : /\.(mp4|mov)$/i.test(name) ? "video"
				: /\.(m4a|mp3|wav)$/i.test(name) ? "audio" : "file";
			descriptions.push({ url: url, originalUrl: url, name: name, kind: kind, image: pictureOf(url) });
		}
		return descriptions;
	}

	function personName(id) {
		const user = users.find(user => String(user.id) === String(id));
		return user ? String(user.name) : "Team member " + id;
	}
	function messageDay(time) {
		const date = messageDate(time);
		return date === "" ? "" : date.split(" · ")[0];
	}
	// A provider's delivery status as a receipt label; "" for a status without one.
	function providerReceipt(status) {
		const labels = { read: "Read", seen: "Read", delivered: "Delivered", accepted: "Sent", sent: "Sent",
			confirmed_sent: "Sent", failed: "Failed", undelivered: "Failed", queued: "Pending", pending: "Pending",
			unknown: "Unconfirmed", unconfirmed: "Unconfirmed" };
		const label = labels[String(status === undefined || status === null ? "" : status).trim().toLowerCase()];
		return label === undefined ? "" : label;
	}
	function receiptStatus(status, sms) {
		switch (Number(status)) {
		case 0:
		case 1:
			return "Sent";
		case 2:
			return "Delivered";
		case 3:
			return sms ? "" : "Read";
		case 99:
			return "Failed";
		}
		return "";
	}
	// {emoji: [user ids]} as badges ordered by emoji, their users by ascending id.
	function reactionBadges(message) {
		const reactions = message && message.reactions ? message.reactions : {};
		return Object.keys(reactions).sort().map(emoji => {
			const people = Array.prototype.slice.call(reactions[emoji]).sort((a, b) => Number(a) - Number(b));
			return { emoji: emoji, count: people.length, mine: people.some(id => String(id) === currentUserId), users: people };
		});
	}
	// The message's capabilities: a team message takes reactions in its conversation, an SMS
	// only inside the workspace and never at the provider.
	function canReact(message) {
		const capability = message && message.capabilities ? message.capabilities : {};
		if (capability.supported !== true || capability.textFallback === true)
			return false;
		if (!activeSms)
			return capability.scope === "conversation";
		return capability.scope === "workspace" && capability.recipientVisible !== true && capability.providerReactions === false;
	}
	function emojiSearch(query, category, tone) {
		const wanted = String(query).trim().toLowerCase();
		return emojiCatalogue.filter(entry => (category === "" || entry.category === category)
			&& (wanted === "" || entry.name.toLowerCase().indexOf(wanted) >= 0 || entry.emoji.indexOf(wanted) >= 0)
			&& (tone < 1 || entry.tone === 0 || entry.tone === tone));
	}
	function emojiImage(emoji) {
		const entry = emojiCatalogue.find(entry => entry.emoji === emoji);
		return entry ? entry.source : "";
	}
	// The text escaped, its line breaks kept and the catalogue's emoji drawn as pictures.
	function emojiText(text, size) {
		const escape = c => c === "&" ? "&amp;" : c === "<" ? "&lt;" : c === ">" ? "&gt;" : c === "\"" ? "&quot;" : c === "\n" ? "<br/>" : c;
		const longest = emojiCatalogue.slice().sort((a, b) => b.emoji.length - a.emoji.length);
		let html = "";
		for (let at = 0; at < text.length;) {
			const entry = longest.find(entry => text.startsWith(entry.emoji, at));
			if (entry) {
				html += "<img src=\"" + entry.source + "\" width=\"" + size + "\" height=\"" + size + "\" />";
				at += entry.emoji.length;
			} else {
				html += escape(text[at++]);
			}
		}
		return html;
	}
	function reactionPending(messageId) {
		return pendingReactions.indexOf(String(messageId)) >= 0;
	}
	function setReaction(messageId, emoji) {
		record("setReaction", [messageId, emoji]);
	}
	function retryReaction(messageId) {
		record("retryReaction", [messageId]);
	}
	function discardReaction(messageId) {
		record("discardReaction", [messageId]);
	}
	function refreshReaction(messageId) {
		record("refreshReaction", [messageId]);
	}
	// The composer's calls.
	function sendMessage(text, sender, attachments, forwardedFiles) {
		record("sendMessage", [text, sender, Array.prototype.slice.call(attachments || []),
			Array.prototype.slice.call(forwardedFiles || [])]);
	}
	function notifyTyping() {
		record("notifyTyping", []);
	}
	function retryPendingTeamMessage() {
		record("retryPendingTeamMessage", []);
	}
	function discardUnrecoverableTeamMessage() {
		record("discardUnrecoverableTeamMessage", []);
	}
	function discardVoiceRecording(file) {
		record("discardVoiceRecording", [String(file)]);
	}
	function voiceRecordingFile() {
		const next = voiceFiles.length > 0 ? voiceFiles[0] : "";
		voiceFiles = voiceFiles.slice(1);
		record("voiceRecordingFile", [next]);
		return next;
	}
	function setNotificationsMuted(muted) {
		record("setNotificationsMuted", [muted]);
	}
	function loadGroupDetails() {
		record("loadGroupDetails", []);
		groupDetails = {};
	}
	function renameGroup(name) {
		record("renameGroup", [name]);
	}
	function updateGroupMembers(ids) {
		record("updateGroupMembers", [Array.prototype.slice.call(ids || [])]);
	}
	function createGroup(ids) {
		record("createGroup", [Array.prototype.slice.call(ids || [])]);
	}
	function clearGroupError() {
		record("clearGroupError", []);
		groupError = "";
	}
	function deleteConversation() {
		record("deleteConversation", []);
	}
	function hideMessages(ids) {
		record("hideMessages", [Array.prototype.slice.call(ids || [])]);
	}
	function openAttachment(url) {
		record("openAttachment", [String(url)]);
	}
	function loadAttachmentMedia(url) {
		record("loadAttachmentMedia", [String(url)]);
	}
	function requestAttachmentSave(url) {
		record("requestAttachmentSave", [String(url)]);
	}
	function saveAttachment(source, destination, replace) {
		record("saveAttachment", [String(source), String(destination), replace === true]);
	}
	function clearAttachmentStatus() {
		record("clearAttachmentStatus", []);
		if (!attachmentBusy)
			attachmentStatus = "";
	}
	// The template library's requests.
	function refreshTemplates(search) {
		record("refreshTemplates", [search]);
	}
	function moreTemplates() {
		record("moreTemplates", []);
	}
	function loadTemplate(id) {
		record("loadTemplate", [id]);
	}
	function saveTemplate(id, revision, title, content) {
		record("saveTemplate", [id, revision, title, content]);
	}
	function deleteTemplate(id, revision) {
		record("deleteTemplate", [id, revision]);
	}
	function attachmentName(url) {
		return String(url).split("/").pop();
	}
	// A local file described as the service does: its name and its kind by suffix.
	function attachmentInfo(url) {
		const name = attachmentName(url);
		const kind = /\.(png|jpe?g|gif|webp)$/i.test(name) ? "image" : /\.(mp4|mov)$/i.test(name) ? "video"
			: /\.(m4a|mp3|wav)$/i.test(name) ? "audio" : "file";
		return { url: String(url), name: name, kind: kind, image: String(url) };
	}
	function markDisplayed(ids) {
		record("markDisplayed", [Array.prototype.slice.call(ids)]);
	}

	// Back to a signed-out service with nothing recorded.
	function reset() {
		busy = false;
		signedIn = false;
		connected = false;
		error = "";
		sessionNotice = "";
		loginCodeEmail = "";
		loginCodeResendSeconds = 0;
		displayName = "";
		activeNumber = "";
		lineIdentity = "";
		callStatus = "Offline";
		activeTarget = "";
		activeTitle = "";
		activeSms = false;
		teamUnread = 0;
		smsUnread = 0;
		currentUserId = "";
		users = [];
		rooms = [];
		smsParties = [];
		hiddenSmsParties = [];
		senders = [];
		messages = [];
		pendingTeamMessage = {};
		sending = false;
		teamMessageNeedsRecovery = false;
		uploadStatus = "";
		uploadProgress = 0;
		typingText = "";
		messageActionBusy = false;
		historyReady = true;
		clock = 0;
		pendingReactions = [];
		messageTemplates = [];
		templatesLoading = false;
		templateBusy = false;
		templateHasMore = false;
		templatesCanCreate = false;
		templatesCanUpdate = false;
		templatesCanDelete = false;
		templateError = "";
		voiceFiles = [];
		notificationsMuted = false;
		notificationSettingAvailable = false;
		groupDetails = {};
		creatingGroup = false;
		groupError = "";
		attachmentStatus = "";
		attachmentBusy = false;
		attachmentMedia = {};
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" };
		social.reset();
		liveChat.reset();
		supervisor.reset();
		assistant.reset();
		clear();
	}
}
