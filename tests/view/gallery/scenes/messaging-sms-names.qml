import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The SMS directory with parties listed under names as the service gives them, the longest one
// open: marks, an accent, a Cyrillic letter, twelve letters and sixty-four characters.
Rectangle {
	id: scene

	readonly property string longest: "Northern Regional Customer Care & Appointment Reminders Services"
	property Item page

	width: 1100
	height: 700
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		const latest = Tovik7.smsParties[0].latest;
		Tovik7.smsParties = [{ phone: longest, lastMsg: "Your appointment is tomorrow at 9:30", latest: latest, unread: 2 },
			{ phone: "Yahoo!", lastMsg: "Your sign-in code is 204 117", latest: latest, unread: 1 },
			{ phone: "O'Reilly", lastMsg: "Your order has shipped", latest: latest, unread: 0 },
			{ phone: "Caf\u00e9 Lumi\u00e8re", lastMsg: "Table for two confirmed", latest: latest, unread: 0 },
			{ phone: "\u0410MAZON", lastMsg: "Delivery attempted", latest: latest, unread: 0 },
			{ phone: "ABCDEFGHIJKL", lastMsg: "Twelve letters", latest: latest, unread: 0 }];
		page = pageComponent.createObject(this, { width: width, height: height, sms: true });
	}
	function prepare(test) {
		test.findChild(page, "tovik7SmsDirectory").forceLayout();
		test.mouseClick(test.findChild(page, "tovik7Conversation-" + longest));
		return () => Tovik7.activeTarget === longest;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
