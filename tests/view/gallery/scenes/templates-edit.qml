import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// A template opened for editing: its title and message in the form, Delete, Cancel and Save.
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
		Tovik7.templatesCanCreate = true;
		Tovik7.templatesCanUpdate = true;
		Tovik7.templatesCanDelete = true;
		Tovik7.messageTemplates = Fixture.templates();
	}
	function prepare(test) {
		test.mouseClick(test.findChild(page, "tovik7OpenTemplates"));
		const dialog = page.templates;
		return () => {
			if (dialog.opened && dialog.mode === "list") {
				dialog.requestEdit(1);
				Tovik7.templateLoaded({ id: 1, revision: "4", title: "Delivery window",
					content: "Hi! Your delivery is scheduled between 9 AM and 12 PM tomorrow.\n\nReply to this message if that time doesn't work and we'll find another slot." });
			}
			return dialog.opened && dialog.mode === "edit";
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
