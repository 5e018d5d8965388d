import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// An open team room: "Yesterday" and "Today" headings, sent and received bubbles, an image and a
// voice note, badges (one of them mine), the presence line, and the menu of the sent message open.
Rectangle {
	id: scene

	property Item page

	width: 1300
	height: 980
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(12, Tovik7.roomTitle(Tovik7.rooms[1]));
		Tovik7.messages = Fixture.teamMessages();
	}
	function prepare(test) {
		const list = test.findChild(page, "tovik7Messages");
		let clicked = false;
		return () => {
			const row = list.itemAtIndex(2);
			if (!row || !list.atYEnd)
				return false;
			if (!clicked) {
				test.mouseClick(test.findChild(row, "tovik7MessageActions-103"));
				clicked = true;
			}
			const menu = test.findChild(row, "tovik7MessageMenu");
			return menu !== null && menu.opened;
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
