import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// "Thinking…" while a reply is on its way. Hidden while sending stopped after a failure and
// nothing is in flight: the queued messages then wait for "Retry unsent".
Item {
	id: mainItem

	property var service: null
	readonly property bool pending: !!service && service.pending === true

	visible: pending && (service.outboxPaused !== true || service.textRequestPending === true || (service.workPhase || "idle") !== "idle")
	implicitHeight: row.implicitHeight + 20
	implicitWidth: row.implicitWidth + 20

	RowLayout {
		id: row
		anchors.fill: parent
		anchors.margins: 10
		spacing: 8

		BusyIndicator {
			objectName: "assistantWorkRing"
			Layout.preferredWidth: 24
			Layout.preferredHeight: 24
			running: mainItem.pending
			visible: running
		}
		Label {
			objectName: "assistantReplyLabel"
			Layout.fillWidth: true
			text: mainItem.service && mainItem.service.replyLabel ? String(mainItem.service.replyLabel) : ""
			color: "#66738B"
			elide: Text.ElideRight
		}
	}
}
