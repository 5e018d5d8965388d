.pragma library

// What the Live Chat page works out from the service's state, apart from the items that show it.

function text(value) {
	return value === undefined || value === null ? "" : String(value);
}

// A conversation's unread count: `unreadCount` when the server sent one, else `unread`, which may
// be a flag; as a number, 0 for anything unreadable.
function unreadCount(row) {
	if (!row)
		return 0;
	const value = row.unreadCount !== undefined && row.unreadCount !== null ? row.unreadCount : row.unread;
	const count = Number(value || 0);
	return isNaN(count) ? 0 : count;
}

// The selection's scope: the account and every filter, so that any change ends a selection.
function scope(account, search, site, status, mine, unread) {
	return [text(account), text(search), text(site), text(status), mine ? "true" : "false", unread ? "true" : "false"].join(":");
}

// The agent of the availability whose id, as text, is the assignee's; undefined for none.
function agent(availability, assignee) {
	const agents = availability && availability.agents ? availability.agents : [];
	if (assignee === undefined || assignee === null)
		return undefined;
	const wanted = String(assignee);
	return Array.prototype.find.call(agents, entry => entry && text(entry.id) === wanted);
}

// "outside" the website's hours, team "available", or team "away".
function availability(value) {
	if (value && value.withinHours === false)
		return "outside";
	return value && value.online === true ? "available" : "away";
}

// A file name from a visitor made fit for the user's disk: the last part of a path of either kind
// of slash, without control characters and the characters some systems refuse, at most 180
// units; "attachment" when nothing usable is left.
function safeName(name) {
	let result = text(name).replace(/\\/g, "/");
	result = result.slice(result.lastIndexOf("/") + 1).replace(/[\x00-\x1f\x7f<>:"|?*]/g, "");
	if (result.length > 180) {
		result = result.slice(0, 180);
		// Not half a character.
		if (/[\uD800-\uDBFF]$/.test(result))
			result = result.slice(0, -1);
	}
	return result === "" || result === "." || result === ".." ? "attachment" : result;
}

// The file URL of that name in a folder given as a URL.
function fileIn(folder, name) {
	return text(folder).replace(/\/+$/, "") + "/" + encodeURIComponent(safeName(name));
}
