import QtQuick
import Kestrova
import OrvelleTest
import "../fixtures/social.js" as Fixture

// The Social page in selection mode: two conversations ticked and the delete confirmation open.
Rectangle {
	id: scene

	property Item page

	width: 1200
	height: 800
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		// The rows come with the first frame.
		test.waitForRendering(page, TestProbe.waitLimit(5000));
		test.mouseClick(test.findChild(page, "conversationSelectMode"));
		test.mouseClick(test.findChild(page, "socialThread-101"));
		test.mouseClick(test.findChild(page, "socialThread-103"));
		test.waitForRendering(page, TestProbe.waitLimit(5000));
		test.mouseClick(test.findChild(page, "conversationDelete"));
		const confirmation = test.findChild(page, "conversationDeleteConfirmation");
		return () => confirmation.opened;
	}

	Component {
		id: pageComponent
		Tovik7SocialPage {}
	}
}
