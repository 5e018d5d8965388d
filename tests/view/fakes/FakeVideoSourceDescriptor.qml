import QtQuick

// Stands in for a VideoSourceDescriptorGui. The real descriptor turns a write of
// `screenSharingIndex` or `windowId` into the request lSetScreenIndex or lSetWindowId and
// changes once the core answers; this one takes the write at once and records it under the
// request's name.
Recorder {
	id: descriptor

	property QtObject core: QtObject {
		property int screenSharingIndex: -1
		property var windowId: 0

		onScreenSharingIndexChanged: descriptor.record("lSetScreenIndex", [screenSharingIndex])
		onWindowIdChanged: descriptor.record("lSetWindowId", [windowId])
	}
}
