import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// "+ New text message" with an empty filter: the dialog, a formatted number typed.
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
		test.mouseClick(test.findChild(page, "tovik7NewSms"));
		const dialog = test.findChild(page, "tovik7NewSmsDialog");
		const number = test.findChild(page, "tovik7NewSmsNumber");
		return () => {
			if (dialog.opened && number.activeFocus && number.text === "")
				number.text = "+1 (555) 123-4567";
			return dialog.opened && number.text !== "";
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
