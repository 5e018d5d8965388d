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
	property int teamUnread: 0
	property int smsUnread: 0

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
		teamUnread = 0;
		smsUnread = 0;
		social.state = {};
		liveChat.state = {};
		supervisor.available = false;
		supervisor.unread = 0;
		clear();
	}
}
