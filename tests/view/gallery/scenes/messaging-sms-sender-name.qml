import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The SMS directory with a party listed under a sender name, open, beside a number abroad.
Rectangle {
	id: scene

	property Item page

	width: 1100
	height: 700
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		Tovik7.smsParties = [{ phone: "BANK2FA", lastMsg: "Your code is 481 220", latest: Tovik7.smsParties[0].latest, unread: 1 },
			{ phone: "+4722123456", lastMsg: "Takk, vi ses!", latest: Tovik7.smsParties[1].latest, unread: 0 }]
			.concat(Tovik7.smsParties);
		page = pageComponent.createObject(this, { width: width, height: height, sms: true });
	}
	function prepare(test) {
		test.findChild(page, "tovik7SmsDirectory").forceLayout();
		test.mouseClick(test.findChild(page, "tovik7Conversation-BANK2FA"));
		return () => Tovik7.activeTarget === "BANK2FA";
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
