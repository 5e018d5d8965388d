import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The SMS directory with parties as the service names them where a typed number would be
// refused (an international prefix, a trunk prefix after the country code) and names holding
// joiners (emoji sequences, a Persian word, a Devanagari conjunct), the first one open.
Rectangle {
	id: scene

	readonly property string abroad: "004722123456"
	property Item page

	width: 1100
	height: 700
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		const latest = Tovik7.smsParties[0].latest;
		Tovik7.smsParties = [{ phone: abroad, lastMsg: "Hei! Kommer du i morgen?", latest: latest, unread: 1 },
			{ phone: "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", lastMsg: "\u0633\u0644\u0627\u0645", latest: latest, unread: 0 },
			{ phone: "\u0915\u094D\u200D\u0937", lastMsg: "\u0928\u092E\u0938\u094D\u0924\u0947", latest: latest, unread: 0 },
			{ phone: "\uD83D\uDC68\u200D\uD83D\uDC69\u200D\uD83D\uDC67 Family", lastMsg: "Dinner at seven", latest: latest, unread: 2 },
			{ phone: "+44 (0)20 7946 0958", lastMsg: "Your table is booked", latest: latest, unread: 0 },
			{ phone: "\uD83C\uDFF3\uFE0F\u200D\uD83C\uDF08 Pride", lastMsg: "See you at the parade", latest: latest, unread: 0 }];
		page = pageComponent.createObject(this, { width: width, height: height, sms: true });
	}
	function prepare(test) {
		test.findChild(page, "tovik7SmsDirectory").forceLayout();
		test.mouseClick(test.findChild(page, "tovik7Conversation-" + abroad));
		return () => Tovik7.activeTarget === abroad;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
