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
