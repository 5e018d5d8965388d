import QtQuick
import Kestrova

// The single picture of a message: the content's thumbnail, kept for the view's life, its painted
// size as implicit size. Every left press asks to open the file.
Image {
	id: mainItem

	property var contentGui

	source: contentGui && contentGui.core && contentGui.core.thumbnail ? contentGui.core.thumbnail : ""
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
