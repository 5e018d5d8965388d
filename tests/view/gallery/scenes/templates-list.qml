import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The templates library opened from the composer: three rows, one without a title, a refusal on
// the error line and "Load more".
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
		Tovik7.templatesCanCreate = true;
		Tovik7.templatesCanUpdate = true;
		Tovik7.templatesCanDelete = true;
		Tovik7.templateHasMore = true;
		Tovik7.messageTemplates = Fixture.templates();
		Tovik7.templateError = "Too many template requests. Wait a moment and try again.";
	}
	function prepare(test) {
		test.mouseClick(test.findChild(page, "tovik7OpenTemplates"));
		return () => page.templates.opened;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
