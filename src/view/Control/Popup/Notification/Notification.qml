import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The base of the desktop notification windows: the notifier's data, a fixed size that derived
// windows set, a rounded background with a soft shadow, and the request to be deleted. The shadow
// loads asynchronously so that the window shows at once; a plain rectangle stands in until then.
DesktopPopup {
	id: mainItem

	// Until the notifier sets the map, every key a derived window reads is missing.
	property var notificationData: ({ timelineModel: null })
	property real overriddenWidth: Utils.getSizeWithScreenRatio(300)
	property real overriddenHeight: Utils.getSizeWithScreenRatio(120)
	property double radius: 0
	property color backgroundColor: DefaultStyle.grey_0
	property double backgroundOpacity: 1

	signal deleteNotification(var notification)

	function deleteNotificationSlot() {
		deleteNotification(mainItem)
	}

	function _close(cb) {
		if (cb)
			cb()
		deleteNotificationSlot()
	}

	width: overriddenWidth
	height: overriddenHeight

	Rectangle {
		objectName: "placeholderBackground"
		anchors.fill: parent
		visible: shadowLoader.status !== Loader.Ready
		color: mainItem.backgroundColor
		radius: mainItem.radius
		opacity: mainItem.backgroundOpacity
	}
	Loader {
		id: shadowLoader

		objectName: "shadowLoader"
		asynchronous: true
		sourceComponent: Item {
			width: mainItem.overriddenWidth
			height: mainItem.overriddenHeight

			Rectangle {
				id: background

				anchors.fill: parent
				visible: shadowLoader.status !== Loader.Ready
				color: mainItem.backgroundColor
				radius: mainItem.radius
				opacity: mainItem.backgroundOpacity
			}
			ShadowEffect {
				anchors.fill: background
				source: background
				shadowColor: DefaultStyle.grey_1000
				shadowOpacity: 0.1
				shadowBlur: 0.1
			}
		}
	}
}
