import QtQuick

// The conversation actions of the Assistant page: refresh, retry the unsent queue, report a reply
// and delete the conversation. Deletion and reporting open the page's dialogs.
OrvelleActionMenu {
	id: mainItem

	property var service: null
	// A bulk action of the conversation list runs.
	property bool batchBusy: false

	signal deleteRequested
	signal reportRequested

	heading: qsTr("Conversation actions")
	actions: {
		const service = mainItem.service;
		const ready = !!service;
		return [
			{ key: "refresh", label: qsTr("Refresh"), icon: "arrow-clockwise" },
			{
				key: "retry", label: qsTr("Retry unsent"), icon: "arrow-clockwise",
				visible: ready && service.outboxPaused === true && (service.queuedMessages || 0) > 0,
				enabled: ready && service.busy !== true
			},
			{
				key: "report", label: qsTr("Report"), icon: "shield-warning",
				enabled: ready && !!service.reportableMessages && service.reportableMessages.length > 0
			},
			{
				// Signed in too, as the header's delete: the service ignores a deletion otherwise.
				key: "delete", label: qsTr("Delete"), icon: "trash-simple", danger: true,
				enabled: ready && service.authorized === true && service.busy !== true && service.pending !== true && !mainItem.batchBusy
			}
		];
	}
	onChosen: key => {
		if (key === "refresh")
			service.refresh();
		else if (key === "retry")
			service.retryQueuedMessages();
		else if (key === "delete")
			deleteRequested();
		else
			reportRequested();
	}
}
