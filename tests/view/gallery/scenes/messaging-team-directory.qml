import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The team chat directory: rooms with previews and unread pills ("99+" for 150), the open room
// highlighted, then "TEAM MEMBERS · 5" and the teammates.
Rectangle {
	width: 1100
	height: 980
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		const page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(12, Tovik7.roomTitle(Tovik7.rooms[1]));
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
