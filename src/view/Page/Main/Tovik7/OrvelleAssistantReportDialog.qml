import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T

// Reports one Assistant reply: which reply, why, and optional details of at most 2000 bytes. Each
// opening starts afresh with the reply the page names in `reportId` (the newest when none or
// unknown). The service's answer shows in the page's notice line.
OrvelleAssistantModal {
	id: mainItem

	property var service: null
	property string reportId: ""
	readonly property var replies: service && service.reportableMessages ? service.reportableMessages : []
	readonly property int detailBytes: service ? service.textBytes(details.text) : 0
	readonly property var chosenReply: reportReply.currentIndex >= 0 && reportReply.currentIndex < replies.length ? replies[reportReply.currentIndex] : null

	function prepare() {
		details.text = "";
		reason.currentIndex = 0;
		let index = -1;
		for (let i = 0; i < replies.length; ++i) {
			if (replies[i].id === reportId) {
				index = i;
				break;
			}
		}
		reportReply.currentIndex = index >= 0 ? index : (replies.length > 0 ? 0 : -1);
	}

	objectName: "supervisorReportDialog"
	parent: T.Overlay.overlay
	width: parent ? Math.min(460, parent.width - 32) : 460
	title: qsTr("Report Assistant reply")
	onAboutToShow: prepare()

	contentItem: ColumnLayout {
		spacing: 12

		Label {
			Layout.fillWidth: true
			text: qsTr("Choose the reply and tell us what needs attention.")
			wrapMode: Text.WordWrap
			color: "#526482"
			font.pixelSize: 13
		}
		OrvelleAssistantChoice {
			id: reportReply
			objectName: "supervisorReportReply"
			Layout.fillWidth: true
			Accessible.name: qsTr("Reply to report")
			model: mainItem.replies
			textRole: "title"
			valueRole: "id"
			// A reply's opening words are the AI's text: listed as written, never as markup.
			delegate: ItemDelegate {
				required property var modelData
				required property int index
				objectName: "supervisorReportReplyEntry" + index
				width: ListView.view ? ListView.view.width : implicitWidth
				highlighted: reportReply.highlightedIndex === index
				contentItem: Label {
					text: modelData && modelData.title !== undefined ? String(modelData.title) : ""
					textFormat: Text.PlainText
					elide: Text.ElideRight
					verticalAlignment: Text.AlignVCenter
				}
			}
		}
		Label {
			objectName: "supervisorReportPreview"
			Layout.fillWidth: true
			text: mainItem.chosenReply && mainItem.chosenReply.text ? String(mainItem.chosenReply.text).slice(0, 280) : ""
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			maximumLineCount: 4
			elide: Text.ElideRight
			color: "#62738F"
			font.pixelSize: 12
		}
		OrvelleAssistantChoice {
			id: reason
			objectName: "supervisorReportReason"
			Layout.fillWidth: true
			Accessible.name: qsTr("Report reason")
			textRole: "label"
			valueRole: "value"
			model: [
				{ label: qsTr("Incorrect answer"), value: "incorrect" },
				{ label: qsTr("Unsafe content"), value: "unsafe" },
				{ label: qsTr("Inappropriate content"), value: "inappropriate" },
				{ label: qsTr("Privacy concern"), value: "privacy" },
				{ label: qsTr("Other"), value: "other" }
			]
		}
		TextArea {
			id: details
			objectName: "supervisorReportDetails"
			Layout.fillWidth: true
			Layout.preferredHeight: 105
			padding: 10
			placeholderText: qsTr("Details (optional)")
			wrapMode: TextArea.Wrap
			selectByMouse: true
			color: "#142B50"
			background: Rectangle {
				radius: 8
				color: "#F4F7FC"
				border.color: "#D7E0EF"
			}
		}
		Label {
			objectName: "supervisorReportBytes"
			Layout.fillWidth: true
			horizontalAlignment: Text.AlignRight
			text: qsTr("%1 / 2000 bytes").arg(mainItem.detailBytes)
			color: mainItem.detailBytes > 2000 ? "#B33850" : "#62738F"
			font.pixelSize: 11
		}
	}
	footer: RowLayout {
		spacing: 8
		Item {
			Layout.fillWidth: true
		}
		OrvelleAssistantButton {
			objectName: "supervisorReportCancel"
			Layout.bottomMargin: 20
			text: qsTr("Cancel")
			onClicked: mainItem.close()
		}
		OrvelleAssistantButton {
			objectName: "supervisorReportSend"
			Layout.rightMargin: 20
			Layout.bottomMargin: 20
			text: qsTr("Send report")
			enabled: !!reportReply.currentValue && String(reportReply.currentValue) !== "" && mainItem.detailBytes <= 2000
			onClicked: {
				mainItem.service.report(String(reportReply.currentValue), String(reason.currentValue), details.text);
				mainItem.close();
			}
		}
	}
}
