import QtQuick
import Kestrova

// The open conversation's actions; the list follows the service's state. The page does what the
// chosen entry asks for.
OrvelleActionMenu {
	// The open conversation is a group room of the team, which has details to show.
	property bool groupRoom: false
	// A change to several conversations at once is under way.
	property bool batchBusy: false

	objectName: "tovik7ConversationMenuPopup"
	heading: qsTr("Conversation actions")
	actions: {
		const busy = Tovik7.messageActionBusy === true;
		const muted = Tovik7.notificationsMuted === true;
		return [
			{ key: "mute", label: muted ? qsTr("Unmute") : qsTr("Mute"), icon: "bell",
				enabled: Tovik7.notificationSettingAvailable === true && !busy },
			{ key: "members", label: qsTr("Group details"), icon: "users", visible: groupRoom },
			{ key: "refresh", label: qsTr("Refresh"), icon: "arrow-clockwise" },
			{ key: "delete", label: qsTr("Delete for me"), icon: "trash-simple", danger: true,
				enabled: !busy && !batchBusy }
		];
	}
}
