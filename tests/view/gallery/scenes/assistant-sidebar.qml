import QtQuick
import Kestrova

// The Assistant's conversation list: the open conversation's dark row, unread badges up to
// "99+", a voice conversation, an untitled one, and more pages to load.
Rectangle {
	width: 360
	height: 820
	color: "white"

	Component.onCompleted: {
		const supervisor = Tovik7.supervisor;
		supervisor.reset();
		supervisor.authorized = true;
		supervisor.conversations = [
			{ id: "6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000001", title: "Follow-up plan for the Henderson account", channel: "text", updatedAt: "2026-12-14T15:07:00" },
			{ id: "6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000002", title: "Call summary with the front desk", channel: "voice", updatedAt: "2026-12-13T10:30:00" },
			{ id: "6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000003", title: "Which leads went quiet this month?", channel: "text", updatedAt: "2026-12-10T08:00:00" },
			{ id: "6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000004", title: "", channel: "text" }
		];
		supervisor.conversationId = "6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000001";
		supervisor.unreadConversations = {
			"6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000001": 2,
			"6f1d8c2a-1b7e-4a51-9d0e-3c2b1a000002": 150
		};
		supervisor.historyMore = true;
	}
	Component.onDestruction: Tovik7.supervisor.reset()

	OrvelleAssistantSidebar {
		anchors.fill: parent
		pageWidth: 1200
		service: Tovik7.supervisor
		dateText: value => ({
				"2026-12-14T15:07:00": "3:07 PM",
				"2026-12-13T10:30:00": "Yesterday",
				"2026-12-10T08:00:00": "Thursday"
			})[value] || ""
	}
}
