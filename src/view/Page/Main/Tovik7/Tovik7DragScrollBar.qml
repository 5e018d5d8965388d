import QtQuick
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic

// The scroll bar of a message list that follows the newest message. Dragging the bar is scrolling
// as much as dragging the list: pressed, it stops the following at once, so that a change of the
// list meanwhile does not take the view back to the end under the user; let go, the page decides
// again as at the end of a drag of the list.
ScrollBar {
	signal dragStarted
	signal dragEnded

	onPressedChanged: {
		if (pressed)
			dragStarted();
		else
			dragEnded();
	}
}
