import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The Calls tab: the call history, or the new-call panel over it. The lists and forms come with
// the call pages; hidden, the page goes back to its history.
Item {
	id: mainItem

	// "history" or "newCall".
	property string shownPanel: "history"

	signal createContactRequested(string name, string address)
	signal goToCallForwardSettings

	function goToNewCall() {
		if (shownPanel !== "newCall")
			shownPanel = "newCall";
	}
	function goToCallHistory() {
		if (shownPanel !== "history")
			shownPanel = "history";
	}

	onVisibleChanged: if (!visible)
		goToCallHistory()

	Label {
		anchors.centerIn: parent
		text: mainItem.shownPanel === "newCall" ? "New call" : "Call history"
		color: "#66738B"
		font.pixelSize: 16
	}
}
