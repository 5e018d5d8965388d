import QtQuick
import Kestrova

// The signed-in layout over the recording service (the gallery runs with the page fakes): badges
// on Team chat and SMS, the Assistant entry, a registered line with a connected channel in green,
// and both banners.
Rectangle {
	width: 1400
	height: 860
	color: "white"

	Component.onCompleted: {
		Tovik7.reset();
		Tovik7.signedIn = true;
		Tovik7.displayName = "Ada Lovelace";
		Tovik7.activeNumber = "+1 555 0100";
		Tovik7.lineIdentity = "sip:101@pbx.tovik7.example";
		Tovik7.callStatus = "Registered";
		Tovik7.connected = true;
		Tovik7.teamUnread = 150;
		Tovik7.smsUnread = 3;
		Tovik7.supervisor.available = true;
		Tovik7.supervisor.unread = 2;
		Tovik7.sessionNotice = "Your session ends in 5 minutes: <b>save your work</b>.";
		Tovik7.error = "The directory could not be loaded. Check your connection and press Refresh.";
		layout.createObject(this, { width: width, height: height });
	}

	Component {
		id: layout
		MainLayout {}
	}
}
