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
// removed, rows whose key stays are moved into place, new keys are inserted. `rowFn` (optional)
// gives a new row's other roles from its record. A model left empty gets the whole list in one
// append, so that a list of thousands costs its view one change.
function sync(model, list, keyFn, rowFn) {
	const records = byKey(list, keyFn);
	const wanted = keys(list, keyFn);
	const rowOf = key => Object.assign({}, rowFn ? rowFn(records[key]) : {}, { key: key });
	// Runs of gone rows leave together, from the end so that the rows before keep their places.
	const present = {};
	let end = model.count;
	for (let row = model.count - 1; row >= -1; --row) {
		const key = row >= 0 ? model.get(row).key : undefined;
		if (row >= 0 && !(key in records))
			continue;
		if (end > row + 1)
			model.remove(row + 1, end - row - 1);
		end = row;
		if (row >= 0)
			present[key] = true;
	}
	if (model.count === 0) {
		if (wanted.length > 0)
			model.append(wanted.map(rowOf));
		return;
	}
	for (let index = 0; index < wanted.length; ++index) {
		const key = wanted[index];
		if (index < model.count && model.get(index).key === key)
			continue;
		if (!(key in present)) {
			model.insert(index, rowOf(key));
			continue;
		}
		for (let row = index + 1; row < model.count; ++row) {
			if (model.get(row).key === key) {
				model.move(row, index, 1);
				break;
			}
		}
	}
}
