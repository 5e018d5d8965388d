import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// An open SMS conversation: the "Send from" box, a received text, then sent ones that were
// delivered, failed, are awaiting confirmation and are being sent.
Rectangle {
	width: 1300
	height: 900
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		Tovik7.senders = [{ senderId: "15550100001" }, { senderId: "15550100002" }];
		const page = pageComponent.createObject(this, { width: width, height: height, sms: true });
		page.selectSms("5550102000");
		Tovik7.messages = Fixture.smsMessages();
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
