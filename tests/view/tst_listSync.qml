import QtQuick
import QtTest
import "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/OrvelleListSync.js" as ListSync

// A ListModel of keys brought to each new list in place: what stays keeps its row, what left
// goes, what is new comes in, and a model filled from nothing changes once.
TestCase {
	name: "ListSync"

	ListModel {
		id: model
	}
	SignalSpy {
		id: inserted
		target: model
		signalName: "rowsInserted"
	}
	SignalSpy {
		id: removed
		target: model
		signalName: "rowsRemoved"
	}

	function keysOf() {
		const keys = []
		for (let i = 0; i < model.count; ++i)
			keys.push(model.get(i).key)
		return keys
	}
	function records(keys) {
		return keys.map(key => ({ id: key }))
	}

	function test_sync_data() {
		return [
			{ tag: "filled from nothing", from: [], to: ["a", "b", "c"], inserts: 1, removes: 0 },
			{ tag: "emptied", from: ["a", "b", "c"], to: [], inserts: 0, removes: 1 },
			{ tag: "a run of gone rows leaves at once", from: ["a", "b", "c", "d", "e"], to: ["a", "e"], inserts: 0, removes: 1 },
			{ tag: "two runs", from: ["a", "b", "c", "d", "e"], to: ["b", "d"], inserts: 0, removes: 3 },
			{ tag: "new rows among kept ones", from: ["a", "c"], to: ["a", "b", "c", "d"], inserts: 2, removes: 0 },
			{ tag: "moved", from: ["a", "b", "c"], to: ["c", "a", "b"], inserts: 0, removes: 0 },
			{ tag: "duplicates once, the first place", from: ["x"], to: ["a", "b", "a"], inserts: 1, removes: 1 }
		]
	}
	function test_sync(data) {
		model.clear()
		ListSync.sync(model, records(data.from))
		inserted.clear()
		removed.clear()
		ListSync.sync(model, records(data.to))
		compare(keysOf(), data.to.filter((key, index) => data.to.indexOf(key) === index))
		compare(inserted.count, data.inserts)
		compare(removed.count, data.removes)
	}

	// Other roles of a new row come from its record; a kept row keeps its own.
	function test_rowRoles() {
		model.clear()
		const kind = record => ({ kind: record.kind })
		ListSync.sync(model, [{ id: "a", kind: "room" }, { id: "b", kind: "member" }], null, kind)
		compare([model.get(0).kind, model.get(1).kind], ["room", "member"])
		ListSync.sync(model, [{ id: "c", kind: "heading" }, { id: "b", kind: "member" }], null, kind)
		compare(keysOf(), ["c", "b"])
		compare([model.get(0).kind, model.get(1).kind], ["heading", "member"])
	}
}
