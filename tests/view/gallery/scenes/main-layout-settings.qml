import QtQuick
import Kestrova

// The signed-in layout on its Settings tab: the sidebar beside the settings menu and the Calls
// page, as a user first sees the tab.
Rectangle {
	id: scene

	property var shown

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Tovik7.reset();
		Tovik7.signedIn = true;
		Tovik7.displayName = "Ada Lovelace";
		Tovik7.activeNumber = "+1 555 0100";
		Tovik7.callStatus = "Registered";
		Tovik7.connected = true;
		shown = layout.createObject(this, { width: width, height: height });
		shown.currentTab = 5;
	}

	Component {
		id: layout
		MainLayout {}
	}
}
