import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The group details of "Launch planning": its name, renamable, and its members ticked.
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(11, "Launch planning");
		Tovik7.messages = Fixture.teamMessages();
	}
	function prepare(test) {
		page.openGroupDetails();
		Tovik7.groupDetails = { name: "Launch planning", canRename: true };
		return () => page.membersDialog.opened;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
