import QtQuick
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/handCursor.js" as HandCursor

// A mouse area that shows the pointing hand application-wide while it holds the pointer (its own
// cursor shape does not reach through the views beneath it). Left button only; a hold is given
// back when the pointer leaves or the area goes away while hovered.
MouseArea {
	id: mainItem

	property bool holdsCursor: false

	function releaseCursor() {
		if (!holdsCursor)
			return
		holdsCursor = false
		HandCursor.release(UtilsCpp)
	}

	hoverEnabled: true
	acceptedButtons: Qt.LeftButton
	cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
	onContainsMouseChanged: {
		if (containsMouse && !holdsCursor) {
			holdsCursor = true
			HandCursor.acquire(UtilsCpp)
		} else if (!containsMouse) {
			releaseCursor()
		}
	}
	Component.onDestruction: releaseCursor()
}
