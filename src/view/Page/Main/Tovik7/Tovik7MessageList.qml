import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import "Tovik7Messaging.js" as Messaging

// The open conversation's messages, one bubble per row of the page's model. It follows the end
// as rows come while the user has not scrolled away, and reports what a bubble asks for.
ListView {
	id: messageList

	// The messages shown, in the model's order; a row whose message changes in place counts it
	// in its model's "revision".
	property var messages: []
	property bool sms: false
	property double presenceClock: Date.now()
	property var selectedIds: []
	// A search narrows the rows: the view then stays where the user put it.
	property bool searching: false
	// The day heading over a row, or "".
	property var dayHeading: index => ""

	// New rows bring the list to its end while the user has not scrolled away; opening a
	// conversation and sending in it follow the end again (`showNewest`).
	property bool followEnd: true

	// The view was at its end when it last scrolled: rows that settle or a list that
	// shrinks keep it there, and a scroll of any kind away from the end stops that.
	property bool pinned: true

	signal reactRequested(string messageId)
	signal messageAction(var message, string name)
	signal previewRequested(var items, int index)

	// Deferred: a scroll of the user since it was asked has the last word.
	function toEnd() {
		if (!followEnd || searching)
			return;
		positionViewAtEnd();
		pinned = true;
	}
	function keepEnd() {
		if (followEnd && pinned && !moving && !searching)
			Qt.callLater(toEnd);
	}
	function settle() {
		followEnd = atYEnd;
	}
	// The newest message, now and as rows come; a search keeps the view where the user put it.
	function showNewest() {
		followEnd = true;
		Qt.callLater(toEnd);
	}

	objectName: "tovik7Messages"
	clip: true
	spacing: 12
	boundsBehavior: Flickable.StopAtBounds
	ScrollBar.vertical: ScrollBar {
		onPressedChanged: {
			if (!pressed)
				messageList.settle();
		}
	}
	onMovementEnded: settle()
	onContentYChanged: pinned = contentY >= originY + contentHeight - height - 1
	onCountChanged: {
		if (followEnd && !searching)
			Qt.callLater(toEnd);
	}
	// Rows take their height once laid out, after the list was placed at its end, and
	// the rows above the list may come and go: a list that follows stays at its end.
	onContentHeightChanged: keepEnd()
	onHeightChanged: keepEnd()

	delegate: Tovik7MessageBubble {
		id: rowBubble

		required property int index
		// Counts the changes of the row's message made in place in messages.
		required property int revision
		readonly property int row: index
		readonly property var modelData: (revision, messageList.messages[index] || ({}))

		width: messageList.width
		message: modelData
		sms: messageList.sms
		dateLabel: (messageList.presenceClock, Tovik7.messageDate(Messaging.text(modelData.time)))
		dayLabel: (messageList.presenceClock, messageList.dayHeading(index))
		selected: messageList.selectedIds.indexOf(Messaging.text(modelData.id)) >= 0
		selecting: messageList.selectedIds.length > 0
		onReact: messageList.reactRequested(Messaging.text(modelData.id))
		onAction: name => messageList.messageAction(modelData, name)
		onPreview: (items, at) => messageList.previewRequested(items, at)
	}
}
