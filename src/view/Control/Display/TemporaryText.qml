import QtQuick
import Kestrova

// An error or status line that empties itself 5000 ms after its last change to a non-empty text.
Text {
	id: mainItem

	property bool isVisible: text.length > 0

	function setText(newText) {
		if (!newText)
			clear()
		else
			text = newText
	}

	function clear() {
		autoHideErrorMessage.stop()
		text = ""
	}

	color: DefaultStyle.danger_500_main
	font.pixelSize: Typography.b3.pixelSize
	font.weight: Typography.b3.weight
	onTextChanged: {
		if (mainItem.text.length > 0)
			autoHideErrorMessage.restart()
	}

	Timer {
		id: autoHideErrorMessage
		objectName: "autoHideErrorMessage"
		interval: 5000
		onTriggered: mainItem.clear()
	}
}
