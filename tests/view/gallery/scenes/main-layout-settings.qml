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

	// The devices form of the Calls page follows the page's first frame.
	function prepare(test) {
		return () => {
			const devices = shown ? test.findChild(shown, "devicesLoader") : null
			return !!devices && devices.status === Loader.Ready
		}
	}

	Component {
		id: layout
		MainLayout {}
	}
}
