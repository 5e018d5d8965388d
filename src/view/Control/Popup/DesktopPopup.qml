import QtQuick

// A borderless, transparent top-level window of its own, belonging to no other window: only what
// its content draws shows, so rounded corners and shadows show the desktop behind them. Children
// go into the content item; the window takes the size of the first one. Whoever creates it places
// and shows it: open() only records that it was asked to.
Window {
	id: mainItem

	default property alias _content: contentHolder.data
	property bool _isOpen: false

	signal isOpened

	function open() {
		_isOpen = true
		isOpened()
	}

	objectName: "__internalWindow"
	color: "transparent"
	opacity: 1.0
	transientParent: null
	width: _content.length > 0 && _content[0].width !== undefined ? _content[0].width : 0
	height: _content.length > 0 && _content[0].height !== undefined ? _content[0].height : 0

	Item {
		id: contentHolder

		anchors.fill: parent
		focus: false
	}
}
