import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The base of the desktop notification windows: the notifier's data, a card of the size that
// derived windows set, with a rounded background and a soft shadow, and the request to be
// deleted. The shadow loads asynchronously so that the window shows at once; a plain rectangle
// stands in until then. The notifier puts the window's right and bottom edges on the screen's:
// the window is larger than its card by the house margin there, so that the card keeps off them
// (and stacked cards keep apart). Derived windows lay their content out on the card.
DesktopPopup {
	id: mainItem

	// Until the notifier sets the map, every key a derived window reads is missing.
	property var notificationData: ({ timelineModel: null })
	property real overriddenWidth: Utils.getSizeWithScreenRatio(300)
	property real overriddenHeight: Utils.getSizeWithScreenRatio(120)
	property double radius: 0
	property color backgroundColor: DefaultStyle.grey_0
	property double backgroundOpacity: 1
	readonly property real cardMargin: Utils.getSizeWithScreenRatio(20)

	signal deleteNotification(var notification)

	function deleteNotificationSlot() {
		deleteNotification(mainItem)
	}

	function _close(cb) {
		if (cb)
			cb()
		deleteNotificationSlot()
	}

	width: overriddenWidth + cardMargin
	height: overriddenHeight + cardMargin

	Rectangle {
		objectName: "placeholderBackground"
		width: mainItem.overriddenWidth
		height: mainItem.overriddenHeight
		visible: shadowLoader.status !== Loader.Ready
		color: mainItem.backgroundColor
		radius: mainItem.radius
		opacity: mainItem.backgroundOpacity
	}
	BackgroundLoader {
		id: shadowLoader

		objectName: "shadowLoader"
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
