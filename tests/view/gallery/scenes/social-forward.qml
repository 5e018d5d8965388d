import QtQuick
import Kestrova
import "../fixtures/socialConversation.js" as Fixture

// The forward dialog of the Social tab over the open conversation: its destinations listed, the
// first one chosen, and "Load more destinations" while another page exists.
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Tovik7.social.publish(Fixture.state(""));
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		page.forward(["103"]);
		Tovik7.social.publish(Object.assign(Fixture.state(""), { forwardTargets: Fixture.forwardTargets(), forwardMore: true }));
		const dialog = test.findChild(page, "socialForwardDialog");
		return () => {
			if (dialog.opened && dialog.choice.count === 3 && !dialog.choice.popup.visible)
				dialog.choice.popup.open();
			return dialog.choice.popup.opened;
		};
	}

	Component {
		id: pageComponent
		Tovik7SocialPage {}
	}
}
