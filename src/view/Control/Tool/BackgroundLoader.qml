import QtQuick

// A loader that makes its item in the background, a little at a time between frames, and never
// lets a making go half made: Qt 6.4 deletes a half-made item part by part, and a combo box among
// the parts then reads a part already deleted, which corrupts the program's memory. No longer
// wanted while it is making, it finishes, then lets the whole item go; when the loader itself
// goes while it is making, the making completes at once first. Set `wanted`, never `active`.
Loader {
	id: loader

	property bool wanted: true

	// Follows `wanted`, but only between makings.
	function follow() {
		if (loader.wanted || loader.status !== Loader.Loading)
			loader.active = loader.wanted
	}

	active: false
	asynchronous: true

	onWantedChanged: follow()
	// Once the making that was no longer wanted ends, after the loader is done with it.
	onStatusChanged: if (!loader.wanted) Qt.callLater(loader.follow)
	Component.onCompleted: follow()
	Component.onDestruction: {
		if (loader.status === Loader.Loading)
			loader.asynchronous = false
	}
}
