import QtQuick

// Stands in for a VideoSourceDescriptorGui. As the real descriptor, a write of
// `screenSharingIndex` or `windowId` is only a request (recorded as lSetScreenIndex or
// lSetWindowId): the value stays until the core answers, here when the test calls answer()
// (or at once while answersAtOnce). An answer designates one thing only: a screen clears the
// window, a window clears the screen.
Recorder {
	id: descriptor

	property bool answersAtOnce: false
	// The request not answered yet: {name, value}, or null.
	property var pending: null
	property int confirmedIndex: -1
	property var confirmedWindowId: 0
	property bool applying: false

	function requested(name, value) {
		if (applying)
			return
		record(name, [value])
		pending = { name: name, value: value }
		show()
		if (answersAtOnce)
			answer()
	}

	function answer() {
		if (!pending)
			return
		if (pending.name === "lSetScreenIndex") {
			confirmedIndex = pending.value
			if (pending.value >= 0)
				confirmedWindowId = 0
		} else {
			confirmedWindowId = pending.value
			if (Number(pending.value) !== 0)
				confirmedIndex = -1
		}
		pending = null
		show()
	}

	function show() {
		applying = true
		core.screenSharingIndex = confirmedIndex
		core.windowId = confirmedWindowId
		applying = false
	}

	property QtObject core: QtObject {
		property int screenSharingIndex: -1
		property var windowId: 0

		onScreenSharingIndexChanged: descriptor.requested("lSetScreenIndex", screenSharingIndex)
		onWindowIdChanged: descriptor.requested("lSetWindowId", windowId)
	}
}
