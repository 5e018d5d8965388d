import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova

// Team chat (sms false) and SMS (sms true) conversations. The lists and the conversation view
// come with the messaging page; the composer stands here so the main layout can focus it.
Item {
	id: mainItem

	property bool sms: false

	// The composer takes the keyboard focus when the page shows and a conversation is open.
	function focusComposer() {
		if (visible && Tovik7.activeTarget !== "")
			composer.forceActiveFocus(Qt.OtherFocusReason);
	}

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 16
		Label {
			Layout.fillHeight: true
			text: mainItem.sms ? "SMS" : "Team chat"
			color: "#66738B"
			font.pixelSize: 16
		}
		TextField {
			id: composer
			objectName: "messagingComposer"
			Layout.fillWidth: true
			placeholderText: "Message"
		}
	}
}
