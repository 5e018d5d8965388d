import QtQuick
import Kestrova
import "../../../view_pages"
import "../fixtures/socialConversation.js" as Fixture

// The forward dialog of the Social tab: its destinations, the chosen one, and "Load more
// destinations" while another page exists.
Rectangle {
	id: scene

	width: 1600
	height: 1000
	color: "#FAFBFE"

	Component.onCompleted: {
		Tovik7.social.publish(Fixture.state(""));
		stub.selected = ["103"];
	}
	function prepare(test) {
		dialog.open();
		Tovik7.social.publish(Object.assign(Fixture.state(""), { forwardTargets: Fixture.forwardTargets(), forwardMore: true }));
		return () => {
			if (dialog.opened && dialog.choice.count === 3 && !dialog.choice.popup.visible)
				dialog.choice.popup.open();
			return dialog.choice.popup.opened;
		};
	}

	SocialStubPage {
		id: stub
	}
	Tovik7SocialForwardDialog {
		id: dialog
		host: stub
	}
}
