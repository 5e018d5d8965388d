import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The SMS directory with formatted numbers, in select mode with two parties ticked.
Rectangle {
	id: scene

	property Item page

	width: 1100
	height: 700
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height, sms: true });
	}
	function prepare(test) {
		// The directory's list makes its rows when it next lays out.
		test.findChild(page, "tovik7SmsDirectory").forceLayout();
		const bar = test.findChild(page, "conversationSelection");
		test.mouseClick(test.findChild(bar, "conversationSelectMode"));
		test.mouseClick(test.findChild(page, "tovik7Conversation-5550102000"));
		test.mouseClick(test.findChild(page, "tovik7Conversation-447700900123"));
		return () => bar.selected.length === 2;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
