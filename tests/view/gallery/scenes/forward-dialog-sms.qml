import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The forward dialog on its SMS tab with a typed number and the refusal of a too full draft.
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
		page.messageAction(Tovik7.messages[0], "forward");
		const dialog = page.forwardDialog;
		return () => {
			if (dialog.opened && dialog.notice === "") {
				test.mouseClick(test.findChild(dialog.contentItem, "tovik7ForwardSmsTab"));
				test.findChild(dialog.contentItem, "tovik7ForwardSearch").text = "555";
				dialog.notice = "This conversation already has attachments in its draft. Remove some before forwarding.";
			}
			return dialog.opened && dialog.notice !== "";
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
