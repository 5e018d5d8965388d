import QtQuick
import Kestrova
import OrvelleTest

// A real one-to-one room of the runner's core with a simulated peer, and its history as the
// conversation reads it (newest first). Messages are scripted through TestProbe; message(row)
// is the handle of a row's message, kept here so that it outlives the caller's expression.
QtObject {
	id: fixture

	property string peer: ""
	property var chat: null
	property var kept: []
	property EventLogProxy history: EventLogProxy {
		initialDisplayItems: 50
	}

	function open(address) {
		peer = address
		chat = TestProbe.chatWith(address)
		history.chatGui = chat
		return fixture
	}
	function message(row) {
		const event = history.getEventAtIndex(row)
		const handle = event && event.core ? event.core.chatMessageGui : null
		kept = kept.concat([event, handle])
		return handle
	}
}
