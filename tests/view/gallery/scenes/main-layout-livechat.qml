import QtQuick
import Kestrova
import "../fixtures/livechat.js" as Fixture

// The signed-in layout on its Live Chat tab, the page over the recording service with one
// conversation open.
Rectangle {
	width: 1600
	height: 900
	color: "white"

	Component.onCompleted: {
		Fixture.conversation(Tovik7);
		Tovik7.signedIn = true;
		Tovik7.displayName = "Ada Lovelace";
		Tovik7.activeNumber = "+1 555 0100";
		Tovik7.lineIdentity = "sip:101@pbx.tovik7.example";
		Tovik7.callStatus = "Registered";
		Tovik7.connected = true;
		Tovik7.liveChat.update({ unreadCount: 3 });
		layout.createObject(this, { width: width, height: height, currentTab: 6 });
	}

	Component {
		id: layout
		MainLayout {}
	}
}
