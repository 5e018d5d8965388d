import QtQuick
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The single animated picture of a message, playing from the start; empty while the file is not
// an animated picture on disk. Every left press asks to open the file.
AnimatedImage {
	id: mainItem

	property var contentGui

	source: contentGui && contentGui.core && UtilsCpp.isAnimatedImage(contentGui.core.filePath)
		? Utils.getUriFromSystemPath(contentGui.core.filePath) : ""
	fillMode: Image.PreserveAspectFit
	autoTransform: true
	mipmap: false

	HandCursorMouseArea {
		anchors.fill: parent
		propagateComposedEvents: true
		onPressed: mouse => {
			mouse.accepted = true
			mainItem.contentGui.core.lOpenFile()
		}
	}
}
