import QtQuick
import Kestrova

// The Social page's view state and functions as its pieces read them, over the recording
// `Tovik7.social`, for the tests of one piece at a time.
Item {
	id: page

	property var service: Tovik7.social
	readonly property var state: service && service.state ? service.state : ({})
	readonly property var thread: state.thread || {}
	readonly property string threadId: thread.id === undefined || thread.id === null ? "" : String(thread.id)
	readonly property string accountScope: String(state.accountScope || "")
	property var selected: []
	property var actionMessage: ({})
	property string imageMessage: ""
	property int imageIndex: -1
	property bool selecting: false
	property bool followLatest: true
	readonly property bool readOnlyValidation: state.readOnlyValidation === true
	property bool compact: false
	property bool showConversation: true
	property bool platformConnected: true
	property int composerCursor: 0
	property var forwarded: []
	property alias readTimer: readTimer

	function platformName(p) {
		return p === "facebook" ? "Facebook" : p === "instagram" ? "Instagram" : p === "tiktok" ? "TikTok" : "Social";
	}
	function pick(id) {
		const key = String(id);
		const at = selected.indexOf(key);
		if (at >= 0)
			selected = selected.filter(item => item !== key);
		else if (selected.length < 200)
			selected = selected.concat([key]);
	}
	function activeReactions(m) {
		const reactions = m && m.reactions ? m.reactions : {};
		const result = [];
		for (const key of ["self", "participant"]) {
			const entry = reactions[key];
			if (entry && entry.action === "added" && String(entry.emoji || "") !== "" && entry.fromMe === (key === "self"))
				result.push({ emoji: String(entry.emoji), mine: key === "self" });
		}
		return result;
	}
	function forward(ids) {
		selected = ids;
		forwarded = forwarded.concat([ids]);
	}

	Timer {
		id: readTimer
		interval: 700
		repeat: true
	}
}
