.pragma library

// The service pages show lists that a service hands over whole at each change. Their views run
// over a ListModel of keys that follows each new list in place (remove, move, insert), so that a
// poll keeps the scroll position, the delegates and their timers; a delegate finds its record by
// its key in a table made by `byKey`.

// The key of a record: its id as text ("" when it has none).
function keyOf(record) {
	return record && record.id !== undefined && record.id !== null ? String(record.id) : "";
}

// The records of a list by key; the first of several with one key wins. `keyFn` (optional) gives a
// record's key in place of `keyOf`.
function byKey(list, keyFn) {
	const keyFor = keyFn || keyOf;
	const table = {};
	for (const record of Array.prototype.slice.call(list || [])) {
		const key = keyFor(record);
		if (!(key in table))
			table[key] = record;
	}
	return table;
}

// The keys of a list in its order, each once.
function keys(list, keyFn) {
	const keyFor = keyFn || keyOf;
	const seen = {};
	const result = [];
	for (const record of Array.prototype.slice.call(list || [])) {
		const key = keyFor(record);
		if (key in seen)
			continue;
		seen[key] = true;
		result.push(key);
	}
	return result;
}

// Brings `model` (a ListModel with the role "key") to the keys of `list`: rows whose key left are
// removed, rows whose key stays are moved into place, new keys are inserted.
function sync(model, list, keyFn) {
	const wanted = keys(list, keyFn);
	if (wanted.length === 0) {
		model.clear();
		return;
	}
	const position = {};
	wanted.forEach((key, index) => position[key] = index);
	for (let row = model.count - 1; row >= 0; --row) {
		if (!(model.get(row).key in position))
			model.remove(row);
	}
	for (let index = 0; index < wanted.length; ++index) {
		const key = wanted[index];
		if (index < model.count && model.get(index).key === key)
			continue;
		let found = -1;
		for (let row = index + 1; row < model.count; ++row) {
			if (model.get(row).key === key) {
				found = row;
				break;
			}
		}
		if (found >= 0)
			model.move(found, index, 1);
		else
			model.insert(index, { key: key });
	}
}
