import QtQuick
import QtTest
import "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/Tovik7Team.js" as Team
import "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/Tovik7ChatTools.js" as Chat

// The messaging page's script helpers, over a fixed clock: names, roles, presence texts, room
// titles and status lines, replies, forwards, toggles and durations.
TestCase {
	name: "Tovik7Team"

	// 5 March 2026, 14:07 local time: the dated texts read the same in every zone.
	readonly property double now: new Date(2026, 2, 5, 14, 7, 0).getTime()
	readonly property int minute: 60000

	function seen(msAgo) {
		return new Date(now - msAgo).toISOString()
	}

	function test_name_data() {
		return [
			{ tag: "trimmed", user: { name: "  Ada Lovelace ", id: 1 }, name: "Ada Lovelace", initials: "AL" },
			{ tag: "blank name", user: { name: "   ", id: 42 }, name: "Team member 42", initials: "TM" },
			{ tag: "no name, no id", user: {}, name: "Team member ", initials: "TM" },
			{ tag: "four words", user: { name: "ada byron king lovelace" }, name: "ada byron king lovelace", initials: "AB" },
			{ tag: "one word", user: { name: "ada" }, name: "ada", initials: "A" },
			{ tag: "tabs and line breaks", user: { name: "Ada\t\n Lovelace" }, name: "Ada\t\n Lovelace", initials: "AL" },
			// Guards a lone surrogate (drawn "?") from a name starting outside the basic plane.
			{ tag: "emoji first", user: { name: "\uD83D\uDE80 Rocket" }, name: "\uD83D\uDE80 Rocket", initials: "\uD83D\uDE80R" }
		]
	}
	function test_name(data) {
		compare(Team.name(data.user), data.name)
		compare(Team.initials(data.user), data.initials)
	}

	function test_systemAndEligible_data() {
		return [
			{ tag: "plain", user: { canJoinGroups: true }, system: false, eligible: true },
			{ tag: "isSystem true", user: { isSystem: true, canJoinGroups: true }, system: true, eligible: false },
			{ tag: "isSystem as text", user: { isSystem: "true", canJoinGroups: true }, system: false, eligible: true },
			{ tag: "role SYSTEM", user: { role: "SYSTEM", canJoinGroups: true }, system: true, eligible: false },
			{ tag: "category System", user: { category: "System" }, system: true, eligible: false },
			{ tag: "canJoinGroups as text", user: { canJoinGroups: "true" }, system: false, eligible: false },
			{ tag: "canJoinGroups missing", user: {}, system: false, eligible: false }
		]
	}
	function test_systemAndEligible(data) {
		compare(Team.system(data.user), data.system)
		compare(Team.eligible(data.user), data.eligible)
	}

	function test_role_data() {
		return [
			{ tag: "Admin", user: { role: "Admin" }, label: "Administrator" },
			// Not trimmed: a leading blank is another key.
			{ tag: "leading blank", user: { role: " admin" }, label: "Team member" },
			{ tag: "empty role, agent_type", user: { role: "", agent_type: "lead_buyer" }, label: "Lead Buyer" },
			{ tag: "agentType before agent_type", user: { agentType: "buyer", agent_type: "client" }, label: "Buyer" },
			{ tag: "category last", user: { category: "SuperAgent" }, label: "Super Agent" },
			{ tag: "super_agent", user: { role: "super_agent" }, label: "Super Agent" },
			{ tag: "unknown", user: { role: "janitor", category: "agent" }, label: "Team member" },
			{ tag: "none", user: {}, label: "Team member" }
		]
	}
	function test_role(data) {
		compare(Team.role(data.user), data.label)
	}

	function test_preview_data() {
		return [
			{ tag: "white space folded", room: { lastMsg: "  hello\n\n  world  " }, preview: "hello world" },
			{ tag: "empty with latest", room: { lastMsg: "", latest: "2026-03-05T10:00:00.000Z" }, preview: "Message" },
			{ tag: "blank with latest", room: { lastMsg: " \n ", latest: "2026-03-05T10:00:00.000Z" }, preview: "Message" },
			{ tag: "neither", room: {}, preview: "Start a conversation" }
		]
	}
	function test_preview(data) {
		compare(Team.preview(data.room), data.preview)
	}

	function test_avatar_data() {
		return [
			{ tag: "https", avatar: "https://cdn.example/a.png", result: "https://cdn.example/a.png" },
			{ tag: "capitals", avatar: "HTTPS://cdn.example/a.png", result: "HTTPS://cdn.example/a.png" },
			{ tag: "host only", avatar: "https://cdn.example", result: "https://cdn.example" },
			{ tag: "http", avatar: "http://cdn.example/a.png", result: "" },
			{ tag: "user information", avatar: "https://user@cdn.example/a.png", result: "" },
			{ tag: "no host", avatar: "https:///a.png", result: "" },
			{ tag: "blank in host", avatar: "https://cdn example/a.png", result: "" },
			{ tag: "file", avatar: "file:///etc/passwd", result: "" },
			{ tag: "missing", avatar: undefined, result: "" }
		]
	}
	function test_avatar(data) {
		compare(Team.avatar({ avatar: data.avatar }), data.result)
	}

	function test_presence_data() {
		const offline = ago => ({ presence: "offline", lastSeen: seen(ago) })
		return [
			{ tag: "disconnected", user: { presence: "online" }, connected: false, status: "Reconnecting…", detail: "Reconnecting…" },
			// The tool tip keeps the last-online time while disconnected.
			{ tag: "disconnected, seen", user: offline(90 * minute), connected: false, status: "Reconnecting…",
				detail: "Last online 03/05/2026 · 12:37 PM" },
			{ tag: "online", user: { presence: "online", lastSeen: seen(5 * minute) }, status: "Online now", detail: "Online now" },
			{ tag: "unknown presence", user: { presence: "unknown" }, status: "Status unavailable", detail: "Status unavailable" },
			{ tag: "missing presence, seen", user: { lastSeen: seen(minute) }, status: "Status unavailable",
				detail: "Last online 03/05/2026 · 2:06 PM" },
			{ tag: "offline, never seen", user: { presence: "offline" }, status: "Offline", detail: "Offline" },
			{ tag: "offline, unparsable", user: { presence: "offline", lastSeen: "yesterday" }, status: "Offline", detail: "Offline" },
			{ tag: "4 min ahead", user: offline(-4 * minute), status: "Last seen just now", detail: "Last online 03/05/2026 · 2:11 PM" },
			{ tag: "6 min ahead", user: offline(-6 * minute), status: "Offline", detail: "Offline" },
			{ tag: "59 s", user: offline(59000), status: "Last seen just now" },
			{ tag: "1 min", user: offline(minute), status: "Last seen 1 minute ago" },
			{ tag: "59 min", user: offline(59 * minute), status: "Last seen 59 minutes ago" },
			{ tag: "60 min", user: offline(60 * minute), status: "Last seen 1 hour ago" },
			{ tag: "23 h 59", user: offline((23 * 60 + 59) * minute), status: "Last seen 23 hours ago" },
			{ tag: "24 h", user: offline(24 * 60 * minute), status: "Last seen 03/04/2026 · 2:07 PM" },
			{ tag: "midnight", user: { presence: "offline", lastSeen: new Date(2026, 0, 9, 0, 5).toISOString() },
				status: "Last seen 01/09/2026 · 12:05 AM" }
		]
	}
	function test_presence(data) {
		const connected = data.connected !== false
		compare(Team.status(data.user, connected, now), data.status)
		if (data.detail !== undefined)
			compare(Team.detail(data.user, connected, now), data.detail)
	}

	readonly property var users: [
		{ id: 1, name: "Ada", presence: "online" },
		{ id: "2", name: "Grace", presence: "offline" },
		{ id: 3, name: "Edsger", presence: "online" },
		{ id: 4, name: "Barbara", presence: "offline" }
	]

	function test_members() {
		compare(Team.members({ users: [9, "2", 2, "", null, 1, "9"] }, 9), ["2", "1"])
		compare(Team.members({}, 9), [])
	}

	function test_roomTitle_data() {
		return [
			{ tag: "name", room: { name: " Sales ", groupName: "Other" }, title: "Sales" },
			{ tag: "group name", room: { name: "", groupName: "Ops" }, title: "Ops" },
			// Only the first non-empty field is tried.
			{ tag: "blank name", room: { name: "  ", groupName: "Ops", users: [1, 9] }, title: "Ada" },
			{ tag: "members", room: { users: [9, 1, 2, 7] }, title: "Ada, Grace, Team member 7" },
			{ tag: "alone", room: { users: [9] }, title: "Team conversation" }
		]
	}
	function test_roomTitle(data) {
		compare(Team.roomTitle(data.room, users, 9), data.title)
	}

	function test_roomStatus_data() {
		return [
			{ tag: "direct", room: { roomType: 0, users: [9, 2] }, status: "Last seen 1 hour ago" },
			{ tag: "direct, type as text", room: { roomType: "0", users: [9, 1] }, status: "Online now" },
			{ tag: "direct, member unknown", room: { roomType: 0, users: [9, 77] }, status: "Status unavailable" },
			{ tag: "direct, disconnected", room: { roomType: 0, users: [9, 1] }, connected: false, status: "Reconnecting…" },
			{ tag: "group of four", room: { roomType: 1, users: [9, 2, 3, 4] }, status: "4 members · 2 online" },
			{ tag: "group, disconnected", room: { roomType: 1, users: [9, 1, 2] }, connected: false, status: "Reconnecting…" },
			{ tag: "nobody else", room: { roomType: 0, users: [9] }, status: "1 member · 1 online" }
		]
	}
	function test_roomStatus(data) {
		const list = users.map(user => user.id === "2" ? Object.assign({}, user, { lastSeen: seen(60 * minute) }) : user)
		compare(Team.roomStatus(data.room, list, "9", data.connected !== false, now), data.status)
	}

	function test_reply_data() {
		const quote = "a".repeat(499) + "\uD83D\uDE00" + "b".repeat(100)
		return [
			{ tag: "no quote", text: "hi", quote: "", result: "hi" },
			{ tag: "two lines", text: "hi", quote: "one\ntwo", result: "> one\n> two\n\nhi" },
			{ tag: "600 code points", text: "ok", quote: "x".repeat(600), result: "> " + "x".repeat(500) + "\n\nok" },
			// The 500th code point lies outside the basic plane: kept whole.
			{ tag: "non-BMP at the cut", text: "ok", quote: quote, result: "> " + "a".repeat(499) + "\uD83D\uDE00\n\nok" }
		]
	}
	function test_reply(data) {
		compare(Chat.reply(data.text, data.quote), data.result)
	}

	function test_forward() {
		compare(Chat.forward([{ msg: "one" }, {}, { msg: "three" }]), "Forwarded message:\none\n\n\n\nthree")
		compare(Chat.forward([{ msg: "only" }]), "Forwarded message:\nonly")
	}

	function test_toggle() {
		const ids = ["a", "b", "a"]
		compare(Chat.toggle(ids, "a"), ["b"])
		compare(Chat.toggle(ids, "c"), ["a", "b", "a", "c"])
		// The list passed in is never changed.
		compare(ids, ["a", "b", "a"])
	}

	function test_duration_data() {
		return [
			{ tag: "negative", ms: -5, text: "0:00" },
			{ tag: "65 s", ms: 65000, text: "1:05" },
			{ tag: "rounded down", ms: 59999, text: "0:59" },
			{ tag: "62:05", ms: (62 * 60 + 5) * 1000, text: "62:05" }
		]
	}
	function test_duration(data) {
		compare(Chat.duration(data.ms), data.text)
	}
}
