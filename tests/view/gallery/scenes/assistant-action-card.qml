import QtQuick
import Kestrova

// An Assistant reply that proposes settings ("Review proposed settings") and its review dialog
// open over the page: the card's title, effect, two fields, status and "Apply reviewed settings".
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
			consent: true,
			conversationReady: true,
			conversationId: "5b7d0c2e-3a41-4f6b-9c8d-1e2f3a4b5c60",
			conversations: [
				{ id: "5b7d0c2e-3a41-4f6b-9c8d-1e2f3a4b5c60", title: "Front desk hours", channel: "text" },
				{ id: "5b7d0c2e-3a41-4f6b-9c8d-1e2f3a4b5c61", title: "Missed calls last week", channel: "voice" }
			]
		});
		service.setMessages([
			{ id: "u1", role: "user", text: "Close the front desk line at 6 pm on weekdays.", createdAt: "2026-06-17T09:41:00" },
			{
				id: "a1", role: "assistant", createdAt: "2026-06-17T09:42:00",
				text: "I prepared the change to the front desk line. Review it before it is applied.",
				actions: ["2c9e5d1a-7b3f-4e2d-8a6c-5f4e3d2c1b0a"]
			}
		]);
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	function prepare(test) {
		Tovik7.supervisor.actionReady({
			id: "2c9e5d1a-7b3f-4e2d-8a6c-5f4e3d2c1b0a",
			title: "Front desk line: weekday hours",
			effect: "Calls to the front desk go to voicemail outside the new opening hours.",
			fields: [
				{ label: "Open", value: "Monday to Friday, 8:00 AM" },
				{ label: "Close", value: "Monday to Friday, 6:00 PM" }
			],
			statusText: "Waiting for your approval",
			state: "PENDING_APPROVAL",
			digest: "0f".repeat(32),
			canApply: true
		});
		const dialog = test.findChild(page, "supervisorActionDialog");
		return () => dialog.opened;
	}

	Component {
		id: pageComponent
		OrvelleSupervisorPage {}
	}
}
