import QtQuick
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One text of a message: selectable rich text with its links, the search matches marked by the
// content's mirror, and the emoji size when the text is only emoji. The last selection made is
// kept for the bubble's copy action until the view takes the focus again.
TextEdit {
	id: mainItem

	property var contentGui
	readonly property var core: contentGui ? contentGui.core : null
	property string searchedTextPart: ""
	property string lastTextSelected: ""
	readonly property bool isOnlyEmojis: !!core && UtilsCpp.isOnlyEmojis(core.utf8Text)
	// The override cursor this view set and has not restored yet.
	property bool _cursorSet: false

	function setCursor(shape) {
		if (_cursorSet)
			UtilsCpp.restoreGlobalCursor()
		_cursorSet = UtilsCpp.setGlobalCursor(shape) !== false
	}
	function restoreCursor() {
		if (!_cursorSet)
			return
		_cursorSet = false
		UtilsCpp.restoreGlobalCursor()
	}

	visible: !!core && core.isText
	textMargin: 0
	clip: false
	text: core ? core.richFormatText : ""
	textFormat: Text.RichText
	wrapMode: Text.WrapAtWordBoundaryOrAnywhere
	readOnly: true
	selectByMouse: true
	color: DefaultStyle.main2_700
	font.family: Typography.p1.family
	font.pixelSize: isOnlyEmojis ? Typography.emoji.pixelSize : Typography.p1.pixelSize
	font.weight: Typography.p1.weight

	onSearchedTextPartChanged: if (core) core.setSearchedTextPart(searchedTextPart)
	onSelectedTextChanged: if (selectedText !== "") lastTextSelected = selectedText
	onActiveFocusChanged: if (activeFocus) lastTextSelected = ""
	onLinkActivated: link => Utils.openLink(link)
	onLinkHovered: link => {
		if (!mouseArea.containsMouse)
			return
		setCursor(link ? Qt.PointingHandCursor : Qt.IBeamCursor)
	}
	onVisibleChanged: if (!visible) restoreCursor()
	Component.onCompleted: if (core && searchedTextPart !== "") core.setSearchedTextPart(searchedTextPart)
	Component.onDestruction: restoreCursor()

	MouseArea {
		id: mouseArea
		objectName: "textCursorArea"
		anchors.fill: parent
		hoverEnabled: true
		acceptedButtons: Qt.LeftButton
		propagateComposedEvents: true
		scrollGestureEnabled: false
		cursorShape: mainItem.hoveredLink ? Qt.PointingHandCursor : Qt.IBeamCursor
		onEntered: mainItem.setCursor(mainItem.hoveredLink ? Qt.PointingHandCursor : Qt.IBeamCursor)
		onExited: mainItem.restoreCursor()
		// The press goes on to the text, which selects.
		onPressed: mouse => mouse.accepted = false
	}
}
