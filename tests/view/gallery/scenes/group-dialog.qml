import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The new group dialog with two teammates ticked: "2 selected · 3 members including you".
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
	}
	function prepare(test) {
		test.mouseClick(test.findChild(page, "tovik7NewGroup"));
		const dialog = page.groupDialog;
		return () => {
			if (dialog.opened && dialog.selected.length === 0)
				dialog.selected = ["u1", "u3"];
			return dialog.opened && dialog.selected.length === 2;
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
