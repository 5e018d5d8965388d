import QtQuick

// Base of the fakes: keeps the name and the arguments of every request made to it, in order.
// A fake's function or signal handler calls record("name", [arguments]) for each request.
QtObject {
	// [{name, args}] in the order the requests came.
	property var requests: []

	signal recorded(string name, var args)

	function record(name, args) {
		const entry = { name: name, args: Array.prototype.slice.call(args || []) }
		requests = requests.concat([entry])
		recorded(name, entry.args)
	}

	function count(name) {
		return requests.filter(request => request.name === name).length
	}

	// The arguments of the last request of that name, undefined when there was none.
	function last(name) {
		for (let i = requests.length - 1; i >= 0; --i) {
			if (requests[i].name === name)
				return requests[i].args
		}
		return undefined
	}

	function names() {
		return requests.map(request => request.name)
	}

	function clear() {
		requests = []
	}
}
