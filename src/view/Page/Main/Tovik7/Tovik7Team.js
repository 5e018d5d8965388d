.pragma library

// How the messaging page names and describes teammates and rooms: pure functions of the
// service's member, room and message maps (a missing field counts as empty; ids compare as text).

const SoonMs = 300000;
const RoleLabels = {
	"agent": "Agent",
	"super_agent": "Super Agent",
	"superagent": "Super Agent",
	"buyer": "Buyer",
	"lead_buyer": "Lead Buyer",
	"client": "Client",
	"admin": "Administrator",
	"system": "System"
};

function text(value) {
	return value === undefined || value === null ? "" : String(value);
}
function field(map, key) {
	return map ? map[key] : undefined;
}

function name(user) {
	const trimmed = text(field(user, "name")).trim();
	return trimmed !== "" ? trimmed : "Team member " + text(field(user, "id"));
}

// The first code point of each of the first two words: a word starting with a character outside
// the basic plane keeps it whole.
function initials(user) {
	return name(user).split(/\s+/).slice(0, 2).map(part => part === "" ? "" : String.fromCodePoint(part.codePointAt(0))).join("").toUpperCase();
}

function system(user) {
	return field(user, "isSystem") === true || text(field(user, "role")).toLowerCase() === "system"
		|| text(field(user, "category")).toLowerCase() === "system";
}

function eligible(user) {
	return !system(user) && field(user, "canJoinGroups") === true;
}

function role(user) {
	for (const key of ["role", "agentType", "agent_type", "category"]) {
		const value = text(field(user, key));
		if (value !== "")
			return RoleLabels.hasOwnProperty(value.toLowerCase()) ? RoleLabels[value.toLowerCase()] : "Team member";
	}
	return "Team member";
}

function preview(room) {
	const line = text(field(room, "lastMsg")).replace(/\s+/g, " ").trim();
	if (line !== "")
		return line;
	return text(field(room, "latest")) !== "" ? "Message" : "Start a conversation";
}

// Secure web addresses only, without user information before the host.
function avatar(user) {
	const address = text(field(user, "avatar"));
	return /^https:\/\/[^\s\/@]+(\/|$)/i.test(address) ? address : "";
}

function pad(number) {
	return number < 10 ? "0" + number : String(number);
}
// "MM/dd/yyyy · h:mm AP" in local time, spelled out so that no locale changes it.
function dateText(ms) {
	const date = new Date(ms);
	const hours = date.getHours();
	return pad(date.getMonth() + 1) + "/" + pad(date.getDate()) + "/" + date.getFullYear() + " · " + (hours % 12 === 0 ? 12 : hours % 12) + ":" + pad(date.getMinutes()) + " " + (hours < 12 ? "AM" : "PM");
}
// The last-seen time in ms, or NaN when unknown or more than five minutes ahead of now.
function seenAt(user, now) {
	const seen = Date.parse(text(field(user, "lastSeen")));
	return seen > now + SoonMs ? NaN : seen;
}

function status(user, connected, now) {
	if (!connected)
		return "Reconnecting…";
	const presence = text(field(user, "presence"));
	if (presence === "online")
		return "Online now";
	if (presence !== "offline")
		return "Status unavailable";
	const seen = seenAt(user, now);
	if (isNaN(seen))
		return "Offline";
	const minutes = Math.max(0, Math.floor((now - seen) / 60000));
	if (minutes < 1)
		return "Last seen just now";
	if (minutes < 60)
		return "Last seen " + minutes + (minutes === 1 ? " minute ago" : " minutes ago");
	const hours = Math.floor(minutes / 60);
	if (hours < 24)
		return "Last seen " + hours + (hours === 1 ? " hour ago" : " hours ago");
	return "Last seen " + dateText(seen);
}

function detail(user, connected, now) {
	const seen = seenAt(user, now);
	if (text(field(user, "presence")) !== "online" && !isNaN(seen))
		return "Last online " + dateText(seen);
	return status(user, connected, now);
}

function members(room, self) {
	const own = text(self);
	const ids = [];
	for (const entry of field(room, "users") || []) {
		const id = text(entry);
		if (id !== "" && id !== own && ids.indexOf(id) < 0)
			ids.push(id);
	}
	return ids;
}

function findUser(users, id) {
	for (const user of users || []) {
		if (text(field(user, "id")) === id)
			return user;
	}
	return null;
}

function roomTitle(room, users, self) {
	// Only the first non-empty field is tried: a name of blanks does not fall back to the group name.
	const first = text(field(room, "name")) !== "" ? field(room, "name") : field(room, "groupName");
	const title = text(first).trim();
	if (title !== "")
		return title;
	const names = members(room, self).map(id => {
		const user = findUser(users, id);
		return user ? name(user) : "Team member " + id;
	});
	return names.length > 0 ? names.join(", ") : "Team conversation";
}

function roomStatus(room, users, self, connected, now) {
	const ids = members(room, self);
	if (Number(field(room, "roomType")) === 0 && ids.length === 1)
		return status(findUser(users, ids[0]) || {}, connected, now);
	if (!connected)
		return "Reconnecting…";
	const online = (users || []).filter(user => ids.indexOf(text(field(user, "id"))) >= 0 && text(field(user, "presence")) === "online").length;
	return (ids.length + 1) + (ids.length === 0 ? " member · " : " members · ") + (online + 1) + " online";
}
