pragma Singleton
import QtQuick
import "../../../view/fakes"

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
	property var senders: []
	property var messages: []
	property var pendingTeamMessage: ({})
	property bool sending: false
	property bool messageActionBusy: false

	// The bulk runner of conversation actions as the directory's bar reads it.
	property QtObject conversationBatch: QtObject {
		property var state: ({ busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" })
		signal changed
		signal finished(string action, var succeeded, var remaining)
	}

	property QtObject social: QtObject {
		property var state: ({})
		function refresh() {
			service.record("social.refresh", []);
		}
	}
	property QtObject liveChat: QtObject {
		property var state: ({})
		function refresh() {
			service.record("liveChat.refresh", []);
		}
	}
	property QtObject supervisor: QtObject {
		property bool available: false
		property int unread: 0
	}

	signal changed
	signal authenticated
	signal loginCodeRequested
	signal openMessagingRequested(bool sms)
	signal openLiveChatRequested
	signal messageSent(string target, bool sms, string text)
	signal groupCreated
	signal messagesHidden
	signal conversationDeleted
	signal groupUpdated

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

	// The service's one form of a number: digits only, a ten-digit number with a leading "1".
	function phone(text) {
		const digits = String(text).replace(/[^0-9]/g, "");
		return digits.length === 10 ? "1" + digits : digits;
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
	function openSms(number) {
		record("openSms", [number]);
		const digits = phone(number);
		if (digits.length < 3 || digits.length > 15) {
			error = "Enter a valid phone number.";
			busy = false;
			changed();
			return;
		}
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
		const today = new Date();
		const yesterday = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 1);
		const same = (a, b) => a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
		const day = same(date, today) ? "Today" : same(date, yesterday) ? "Yesterday"
			: pad(date.getMonth() + 1) + "/" + pad(date.getDate()) + "/" + date.getFullYear();
		const hours = date.getHours();
		return day + " · " + (hours % 12 === 0 ? 12 : hours % 12) + ":" + pad(date.getMinutes()) + (hours < 12 ? " AM" : " PM");
	}
	// A message's files as descriptions: a list, a JSON array or comma-separated text; secure
	// addresses only. The name is the address's last part, the kind guessed from its suffix.
	function attachmentLinks(files) {
		let list = files;
		if (typeof files === "string") {
			const text = files.trim();
			list = text.startsWith("[") ? JSON.parse(text) : text.split(",");
		}
		const descriptions = [];
		for (const entry of list || []) {
			const url = String(entry).trim();
			if (!url.startsWith("https://"))
				continue;
			const name = url.split("?")[0].split("/").pop();
			const kind = /\.(png|jpe?g|gif|webp)$/i.test(name) ? "image" : /\.(mp4|mov)$/i.test(name) ? "video"
				: /\.(m4a|mp3|wav)$/i.test(name) ? "audio" : "file";
			descriptions.push({ url: url, originalUrl: url, name: name, kind: kind });
		}
		return descriptions;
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
		senders = [];
		messages = [];
		pendingTeamMessage = {};
		sending = false;
		messageActionBusy = false;
		conversationBatch.state = { busy: false, action: "", total: 0, completed: 0, succeeded: 0, remaining: 0, error: "" };
		social.state = {};
		liveChat.state = {};
		supervisor.available = false;
		supervisor.unread = 0;
		clear();
	}
}
