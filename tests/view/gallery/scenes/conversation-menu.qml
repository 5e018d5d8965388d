import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The conversation menu of a team group under the header's ⋯ button: Mute, Group details,
// Refresh and the danger entry "Delete for me".
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		Tovik7.notificationSettingAvailable = true;
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(11, "Launch planning");
		Tovik7.messages = Fixture.teamMessages();
	}
	function prepare(test) {
		test.mouseClick(test.findChild(page, "tovik7ConversationMenu"));
		const menu = test.findChild(page, "tovik7ConversationMenuPopup");
		return () => menu.opened;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
