import QtQuick
import Kestrova

// The Assistant page's "AI sharing" dialog, opened from the header before the first message: the
// service pages' frame, its two texts, the house check box of the notifications and the buttons.
Rectangle {
	id: scene

	property Item page

	width: 1400
	height: 900
	color: "white"

	Component.onCompleted: {
		const service = Tovik7.supervisor;
		service.reset();
		service.publish({
			authorized: true,
			loaded: true,
			consent: false,
			conversationReady: true,
			notificationsReady: true,
			notificationsEnabled: true,
			conversationId: "5b7d0c2e-3a41-4f6b-9c8d-1e2f3a4b5c60",
			conversations: [
				{ id: "5b7d0c2e-3a41-4f6b-9c8d-1e2f3a4b5c61", title: "Holiday opening hours", channel: "text" }
			]
		});
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	function prepare(test) {
		test.mouseClick(test.findChild(page, "supervisorSharingButton"));
		const dialog = test.findChild(page, "supervisorSharing");
		return () => dialog.opened;
	}

	Component {
		id: pageComponent
		OrvelleSupervisorPage {}
	}
}
