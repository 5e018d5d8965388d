import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The Assistant's conversation actions, deletion, report and action-review dialogs over the
// recording supervisor.
TestCase {
	id: testCase
	name: "AssistantDialogs"
	when: windowShown
	visible: true
	width: 900
	height: 700

	readonly property var supervisor: Tovik7.supervisor
	readonly property string conversation: "7b0c1f0e-52a1-4c59-9a55-0c4f2b3b0001"
	readonly property string newest: "0d3e2a61-8c7a-4f07-8d43-3b5f3c1a0002"
	readonly property string older: "0d3e2a61-8c7a-4f07-8d43-3b5f3c1a0001"
	readonly property string digest: "a".repeat(64)

	Component {
		id: optionsComponent
		OrvelleAssistantOptions {
			service: Tovik7.supervisor
		}
	}
	Component {
		id: deletionComponent
		OrvelleAssistantDeletion {
			service: Tovik7.supervisor
		}
	}
	Component {
		id: reportComponent
		OrvelleAssistantReportDialog {
			service: Tovik7.supervisor
		}
	}
	Component {
		id: actionComponent
		OrvelleAssistantActionDialog {
			service: Tovik7.supervisor
		}
	}
	Component {
		id: sharingComponent
		Item {
			property alias dialog: dialog
			OrvelleAssistantSharing {
				id: dialog
				service: Tovik7.supervisor
			}
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	SupervisorLog {
		id: calls
	}

	function init() {
		Tovik7.reset()
		calls.clear()
		supervisor.authorized = true
		supervisor.consent = true
		supervisor.conversationId = conversation
		supervisor.reportableMessages = [
			{ id: newest, text: "The newest reply " + "x".repeat(400), title: "The newest reply" },
			{ id: older, text: "An older reply", title: "An older reply" }
		]
	}
	function cleanup() {
		Tovik7.reset()
	}
	function entry(menu, key) {
		return findChild(menu.contentItem, "actionMenuEntry-" + key)
	}

	function test_optionsEntries_data() {
		return [
			{ tag: "idle", retry: false, report: true, remove: true },
			{ tag: "paused outbox", service: { outboxPaused: true, queuedMessages: 2 }, retry: true, retryEnabled: true, report: true, remove: true },
			{ tag: "paused outbox, busy", service: { outboxPaused: true, queuedMessages: 2, busy: true }, retry: true, retryEnabled: false, report: true, remove: false },
			{ tag: "paused but empty", service: { outboxPaused: true, queuedMessages: 0 }, retry: false, report: true, remove: true },
			{ tag: "nothing to report", service: { reportableMessages: [] }, retry: false, report: false, remove: true },
			{ tag: "pending reply", service: { pending: true }, retry: false, report: true, remove: false },
			{ tag: "bulk action", batchBusy: true, retry: false, report: true, remove: false },
			{ tag: "signed out", service: { authorized: false }, retry: false, report: true, remove: false }
		]
	}
	function test_optionsEntries(data) {
		for (const key in (data.service || {}))
			supervisor[key] = data.service[key]
		const menu = createTemporaryObject(optionsComponent, testCase, { batchBusy: !!data.batchBusy })
		menu.open()
		tryCompare(menu, "opened", true, TestProbe.waitLimit(5000))
		compare(menu.heading, "Conversation actions")
		verify(entry(menu, "refresh").visible && entry(menu, "refresh").enabled)
		compare(entry(menu, "retry").visible, data.retry)
		if (data.retry)
			compare(entry(menu, "retry").enabled, data.retryEnabled)
		compare(entry(menu, "report").enabled, data.report)
		compare(entry(menu, "delete").enabled, data.remove)
		menu.close()
	}

	function test_optionsChoices() {
		const menu = createTemporaryObject(optionsComponent, testCase)
		const deletions = spyComponent.createObject(testCase, { target: menu, signalName: "deleteRequested" })
		const reports = spyComponent.createObject(testCase, { target: menu, signalName: "reportRequested" })
		menu.chosen("refresh")
		menu.chosen("retry")
		compare(calls.names, ["refresh", "retryQueuedMessages"])
		menu.chosen("delete")
		compare(deletions.count, 1)
		menu.chosen("report")
		menu.chosen("anything else")
		compare(reports.count, 2)
		deletions.destroy()
		reports.destroy()
	}

	function test_deletionAsksOnYesOnly() {
		const dialog = createTemporaryObject(deletionComponent, testCase, { conversationId: conversation })
		dialog.open()
		compare(dialog.title, "Delete this conversation?")
		dialog.reject()
		compare(supervisor.count("deleteConversation"), 0)
		dialog.open()
		dialog.accept()
		compare(supervisor.last("deleteConversation"), [conversation])
	}

	function test_reportPreselects_data() {
		return [
			{ tag: "from the menu", reportId: "", index: 0, value: newest },
			{ tag: "for a reply", reportId: older, index: 1, value: older },
			{ tag: "for an unknown reply", reportId: "ffffffff-0000-4000-8000-000000000000", index: 0, value: newest }
		]
	}
	function test_reportPreselects(data) {
		const dialog = createTemporaryObject(reportComponent, testCase)
		dialog.reportId = data.reportId
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const reply = findChild(dialog.contentItem, "supervisorReportReply")
		compare(reply.currentIndex, data.index)
		compare(reply.currentValue, data.value)
		const preview = findChild(dialog.contentItem, "supervisorReportPreview")
		compare(preview.textFormat, Text.PlainText)
		verify(preview.text.length <= 280)
		compare(preview.maximumLineCount, 4)
		dialog.close()
	}

	function test_replyTitlesAreListedAsWritten() {
		supervisor.reportableMessages = [{ id: newest, text: "<b>Bold</b> claim", title: "<b>Bold</b> claim" }]
		const dialog = createTemporaryObject(reportComponent, testCase)
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const reply = findChild(dialog.contentItem, "supervisorReportReply")
		compare(reply.displayText, "<b>Bold</b> claim")
		reply.popup.open()
		tryCompare(reply.popup, "opened", true, TestProbe.waitLimit(5000))
		const entry = findChild(reply.popup.contentItem, "supervisorReportReplyEntry0")
		compare(entry.contentItem.text, "<b>Bold</b> claim")
		compare(entry.contentItem.textFormat, Text.PlainText)
		reply.popup.close()
		dialog.close()
	}

	function test_reportResetsOnEachOpening() {
		const dialog = createTemporaryObject(reportComponent, testCase, { reportId: older })
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const reason = findChild(dialog.contentItem, "supervisorReportReason")
		const details = findChild(dialog.contentItem, "supervisorReportDetails")
		const reply = findChild(dialog.contentItem, "supervisorReportReply")
		reason.currentIndex = 3
		details.text = "Something to say"
		reply.currentIndex = 0
		dialog.close()
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		compare(details.text, "")
		compare(reason.currentIndex, 0)
		compare(reason.currentText, "Incorrect answer")
		compare(reply.currentValue, older, "the named reply again")
		dialog.close()
	}

	function test_reportBytes_data() {
		return [
			{ tag: "2000 bytes", details: "é".repeat(1000), enabled: true, counter: "2000 / 2000 bytes", color: "#62738f" },
			{ tag: "2001 bytes", details: "é".repeat(1000) + "a", enabled: false, counter: "2001 / 2000 bytes", color: "#b33850" }
		]
	}
	function test_reportBytes(data) {
		const dialog = createTemporaryObject(reportComponent, testCase)
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		findChild(dialog.contentItem, "supervisorReportDetails").text = data.details
		const counter = findChild(dialog.contentItem, "supervisorReportBytes")
		compare(counter.text, data.counter)
		compare(String(counter.color), data.color)
		const send = findChild(dialog.footer, "supervisorReportSend")
		compare(send.enabled, data.enabled)
		if (!data.enabled) {
			dialog.close()
			return
		}
		findChild(dialog.contentItem, "supervisorReportReason").currentIndex = 1
		mouseClick(send)
		compare(supervisor.last("report"), [newest, "unsafe", data.details])
		verify(!dialog.visible, "closes without waiting for the answer")
	}

	function test_reportNeedsAReply() {
		supervisor.reportableMessages = []
		const dialog = createTemporaryObject(reportComponent, testCase)
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		verify(!findChild(dialog.footer, "supervisorReportSend").enabled)
		compare(findChild(dialog.contentItem, "supervisorReportPreview").text, "")
		dialog.close()
	}

	function test_applyOnlyForAnApplicableCard_data() {
		return [
			{ tag: "applicable", card: { canApply: true }, enabled: true },
			{ tag: "canApply is a string", card: { canApply: "true" }, enabled: false },
			{ tag: "canApply is 1", card: { canApply: 1 }, enabled: false },
			{ tag: "no canApply", card: {}, enabled: false },
			{ tag: "busy", card: { canApply: true }, service: { busy: true }, enabled: false },
			{ tag: "no consent", card: { canApply: true }, service: { consent: false }, enabled: false }
		]
	}
	function test_applyOnlyForAnApplicableCard(data) {
		for (const key in (data.service || {}))
			supervisor[key] = data.service[key]
		const card = Object.assign({ id: "card-1", digest: digest, title: "Settings" }, data.card)
		const dialog = createTemporaryObject(actionComponent, testCase, { card: card })
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const apply = findChild(dialog.footer, "supervisorApplyAction")
		compare(apply.enabled, data.enabled)
		if (data.enabled) {
			mouseClick(apply)
			compare(supervisor.last("approveAction"), ["card-1", digest])
			verify(dialog.opened, "stays open for the reloaded card")
		}
		dialog.close()
	}

	function test_cardTextsArePlain() {
		const card = {
			id: "card-1", digest: digest, canApply: true,
			title: "<b>x</b>",
			effect: "<i>Turns on</i> &amp; more",
			fields: [
				{ label: "Logo", value: "<img src=\"https://example.com/x.png\">" },
				{ label: "<u>Name</u>", value: "Front desk" }
			],
			statusText: "<font color=red>Pending</font>", state: "PENDING_APPROVAL"
		}
		const dialog = createTemporaryObject(actionComponent, testCase, { card: card })
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const title = dialog.header
		compare(title.objectName, "supervisorActionTitle")
		compare(title.text, "<b>x</b>")
		compare(title.textFormat, Text.PlainText)
		const texts = [
			[findChild(dialog.contentItem, "supervisorActionEffect"), "<i>Turns on</i> &amp; more"],
			[findChild(dialog.contentItem, "supervisorActionField0"), "Logo: <img src=\"https://example.com/x.png\">"],
			[findChild(dialog.contentItem, "supervisorActionField1"), "<u>Name</u>: Front desk"],
			[findChild(dialog.contentItem, "supervisorActionStatus"), "<font color=red>Pending</font>"]
		]
		for (const [label, text] of texts) {
			compare(label.text, text)
			compare(label.textFormat, Text.PlainText, text)
		}
		// A newer card replaces the content of the open dialog.
		dialog.card = { id: "card-1", title: "", state: "APPLIED", fields: [] }
		compare(dialog.title, "Review settings")
		compare(findChild(dialog.contentItem, "supervisorActionStatus").text, "APPLIED")
		verify(!findChild(dialog.footer, "supervisorApplyAction").enabled)
		dialog.close()
	}

	function test_sharingWidth_data() {
		return [
			{ tag: "500", page: 500, width: 460 },
			{ tag: "560", page: 560, width: 520 },
			{ tag: "900", page: 900, width: 520 }
		]
	}
	function test_sharingWidth(data) {
		const host = createTemporaryObject(sharingComponent, testCase, { width: data.page, height: 600 })
		compare(host.dialog.width, data.width)
	}

	function test_sharingConsent_data() {
		return [
			{ tag: "allow", consent: false, text: "Allow AI sharing", value: true },
			{ tag: "turn off", consent: true, text: "Turn off AI sharing", value: false }
		]
	}
	function test_sharingConsent(data) {
		supervisor.consent = data.consent
		const dialog = createTemporaryObject(sharingComponent, testCase, { width: 800, height: 600 }).dialog
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const button = findChild(dialog.contentItem, "supervisorConsent")
		compare(button.text, data.text)
		mouseClick(button)
		compare(supervisor.last("allowAI"), [data.value])
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
	}

	function test_sharingNotifications() {
		const dialog = createTemporaryObject(sharingComponent, testCase, { width: 800, height: 600 }).dialog
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		const box = findChild(dialog.contentItem, "supervisorNotifications")
		verify(!box.visible, "absent until the service has read the setting")
		supervisor.notificationsReady = true
		supervisor.notificationsEnabled = true
		verify(box.visible)
		verify(box.checked)
		mouseClick(box)
		compare(supervisor.last("setNotifications"), [false])
		verify(box.checked, "the server's answer decides")
		supervisor.notificationsEnabled = false
		verify(!box.checked)
		mouseClick(box)
		compare(supervisor.last("setNotifications"), [true])
		// The label answers a click as the box does.
		supervisor.notificationsEnabled = true
		mouseClick(findChild(dialog.contentItem, "supervisorNotificationsRow").children[1])
		compare(supervisor.last("setNotifications"), [false])
		dialog.close()
	}

	// The dialog wears the service pages' frame and controls, not the toolkit's default look (square
	// corners, a black-bordered box, a grey Close): a rounded card under a navy title, the house
	// check box and the house button to close it.
	function test_sharingLook() {
		supervisor.notificationsReady = true
		const dialog = createTemporaryObject(sharingComponent, testCase, { width: 800, height: 600 }).dialog
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		compare(dialog.background.objectName, "assistantDialogFrame")
		compare(dialog.background.radius, 16)
		compare(dialog.header.objectName, "assistantDialogTitle")
		compare(dialog.header.text, "AI sharing")
		compare(String(dialog.header.color), "#142b50")
		const box = findChild(dialog.contentItem, "supervisorNotifications")
		verify(findChild(box, "box"), "the house check box draws its own rounded box")
		compare(dialog.standardButtons, 0)
		const close = findChild(dialog.footer, "supervisorSharingClose")
		verify(close)
		compare(close.text, "Close")
		verify(findChild(close, "assistantButtonLabel"), "the service pages' dialog button")
		mouseClick(close)
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		dialog.open()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		keyClick(Qt.Key_Escape)
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
	}
}
