import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The emoji picker opened to react to a message of an SMS conversation: "Add a reaction", the
// notice that the reaction stays in the team, the selectors and the grid.
Rectangle {
	id: scene

	property Item page

	width: 1100
	height: 760
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		Tovik7.senders = [{ senderId: "15550100001" }];
		page = pageComponent.createObject(this, { width: width, height: height, sms: true });
		page.selectSms("5550102000");
		const messages = Fixture.smsMessages();
		messages[0].capabilities = { supported: true, scope: "workspace", providerReactions: false };
		Tovik7.messages = messages;
	}
	// The first message's row asks for the picker, as its reaction button does.
	function prepare(test) {
		return () => {
			const row = test.findChild(page, "tovik7Messages").itemAtIndex(0);
			if (row && !page.emojiPicker)
				row.react();
			return page.emojiPicker !== null && page.emojiPicker.opened;
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
