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

// Brings a ListModel of one role, `key`, to the given keys in order, moving the rows that stay so
// that their delegates (and what they hold) live on.
function syncKeys(model, keys) {
	const wanted = {};
	for (const key of keys)
		wanted[key] = true;
	for (let row = model.count - 1; row >= 0; --row) {
		if (!wanted[model.get(row).key])
			model.remove(row);
	}
	for (let at = 0; at < keys.length; ++at) {
		// What is left is new: added in one go.
		if (at === model.count) {
			model.append(keys.slice(at).map(key => ({ key: key })));
			break;
		}
		if (model.get(at).key === keys[at])
			continue;
		let from = -1;
		for (let row = at + 1; row < model.count; ++row) {
			if (model.get(row).key === keys[at]) {
				from = row;
				break;
			}
		}
		if (from >= 0)
			model.move(from, at, 1);
		else
			model.insert(at, { key: keys[at] });
	}
	while (model.count > keys.length)
		model.remove(model.count - 1);
}

// Entries by the text of their id.
function byId(list) {
	const found = {};
	for (const entry of list || []) {
		if (entry && entry.id !== undefined && entry.id !== null)
			found[String(entry.id)] = entry;
	}
	return found;
}

function ids(list) {
	return Array.prototype.map.call(list || [], entry => text(entry && entry.id));
}
