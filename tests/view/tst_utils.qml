import QtQuick
import QtTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The shared script library `Utils` (its screen-ratio scaling is checked with the style).
TestCase {
	name: "Utils"

	ListModel {
		id: plainModel
		ListElement { name: "a" }
	}

	function test_equalObject_data() {
		const same = { id: "x" }
		return [
			{ tag: "equal texts", a: "sim:mic", b: "sim:mic", equal: true },
			{ tag: "number and its text", a: 2, b: "2", equal: true },
			{ tag: "different texts", a: "a", b: "b", equal: false },
			{ tag: "same object", a: same, b: same, equal: true },
			{ tag: "equal maps", a: { id: "1", name: "Mic" }, b: { name: "Mic", id: "1" }, equal: true },
			{ tag: "member compared with ==", a: { id: 1 }, b: { id: "1" }, equal: true },
			{ tag: "one value differs", a: { id: "1", name: "Mic" }, b: { id: "1", name: "Speaker" }, equal: false },
			{ tag: "b has more members", a: { id: "1" }, b: { id: "1", name: "Mic" }, equal: false },
			{ tag: "b has fewer members", a: { id: "1", name: "Mic" }, b: { id: "1" }, equal: false },
			{ tag: "two empty maps", a: ({}), b: ({}), equal: false },
			{ tag: "map and plain value", a: { id: "1" }, b: "1", equal: false },
			{ tag: "missing first value", a: undefined, b: { id: "1" }, equal: false },
			{ tag: "null and empty map", a: null, b: ({}), equal: false }
		]
	}

	function test_equalObject(data) {
		compare(Utils.equalObject(data.a, data.b), data.equal)
	}

	function test_formatText_data() {
		return [
			{ tag: "in order", sentence: "%1 replied to %2", values: ["Ann", "Bob"], text: "Ann replied to Bob" },
			{ tag: "a placeholder in a value", sentence: "%1 replied to %2", values: ["Eve %2", "Bob"],
				text: "Eve %2 replied to Bob" },
			{ tag: "out of order", sentence: "%2, %1", values: ["a", "b"], text: "b, a" },
			{ tag: "missing value", sentence: "%1 %3", values: ["a"], text: "a %3" },
			{ tag: "undefined value", sentence: "[%1]", values: [undefined], text: "[]" },
			{ tag: "percent sign", sentence: "%1%", values: ["50"], text: "50%" }
		]
	}
	function test_formatText(data) {
		compare(Utils.formatText(data.sentence, data.values), data.text)
	}

	function test_findIndex_data() {
		const list = ["a", "b", "a"]
		const rows = { length: 2, getAt: i => ({ id: "row" + i }) }
		return [
			{ tag: "first match", array: list, find: e => e === "a", index: 0 },
			{ tag: "later match", array: list, find: e => e === "b", index: 1 },
			{ tag: "no match", array: list, find: e => e === "c", index: -1 },
			{ tag: "empty list", array: [], find: () => true, index: -1 },
			{ tag: "index passed", array: list, find: (e, i) => i === 2, index: 2 },
			{ tag: "read through getAt", array: rows, find: e => e.id === "row1", index: 1 },
			{ tag: "no length", array: plainModel, find: () => true, index: -1 },
			{ tag: "missing list", array: undefined, find: () => true, index: -1 }
		]
	}

	function test_findIndex(data) {
		compare(Utils.findIndex(data.array, data.find), data.index)
	}

	function test_findIndexHandsTheArray() {
		const list = [1, 2]
		let seen = null
		Utils.findIndex(list, (e, i, array) => { seen = array; return false })
		verify(seen === list)
	}

	function test_deviceDisplayName_data() {
		return [
			{ tag: "back end prefix", name: "ALSA: USB Headset", shown: "USB Headset" },
			{ tag: "prefix without blank", name: "sim:mic", shown: "mic" },
			{ tag: "blanks after the colon", name: "PulseAudio:   Speakers", shown: "Speakers" },
			{ tag: "first colon only", name: "ALSA: hw:0,0", shown: "hw:0,0" },
			{ tag: "no colon", name: "Built-in microphone", shown: "Built-in microphone" },
			{ tag: "starts with a colon", name: ": odd", shown: ": odd" },
			{ tag: "empty", name: "", shown: "" },
			{ tag: "missing", name: undefined, shown: "" },
			{ tag: "null", name: null, shown: "" },
			{ tag: "number", name: 42, shown: "42" }
		]
	}

	function test_deviceDisplayName(data) {
		compare(Utils.deviceDisplayName(data.name), data.shown)
	}

	// Both ways between a local path and its file URL: every path comes back as it was, escapes
	// included, and a URL's escapes are decoded ("My%20Music" was once taken literally).
	function test_systemPathAndUri_data() {
		return [
			{ tag: "plain", path: "/home/ada/a.wav", uri: "file:///home/ada/a.wav" },
			{ tag: "blank", path: "/home/ada/My Music/a.wav", uri: "file:///home/ada/My%20Music/a.wav" },
			{ tag: "percent and hash", path: "/tmp/100%25 #1.wav", uri: "file:///tmp/100%2525%20%231.wav" },
			{ tag: "non-Latin", path: "/tmp/Müsik/é.wav", uri: "file:///tmp/M%C3%BCsik/%C3%A9.wav" },
			{ tag: "empty", path: "", uri: "file://" }
		]
	}

	function test_systemPathAndUri(data) {
		compare(Utils.getUriFromSystemPath(data.path), data.uri)
		compare(Utils.getSystemPathFromUri(data.uri), data.path)
	}

	function test_systemPathAndUriEdges_data() {
		return [
			{ tag: "a URL given as a path", fn: "toUri", input: "file:///tmp/a%20b.wav", output: "file:///tmp/a%20b.wav" },
			{ tag: "not a file URL", fn: "toPath", input: "/tmp/a%20b.wav", output: "/tmp/a%20b.wav" },
			{ tag: "broken escape kept", fn: "toPath", input: "file:///tmp/100%.wav", output: "/tmp/100%.wav" },
			{ tag: "missing", fn: "toPath", input: undefined, output: "" }
		]
	}

	function test_systemPathAndUriEdges(data) {
		const result = data.fn === "toUri" ? Utils.getUriFromSystemPath(data.input) : Utils.getSystemPathFromUri(data.input)
		compare(result, data.output)
	}
}
