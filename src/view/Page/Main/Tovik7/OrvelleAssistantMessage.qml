import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova as K

// One message of the Assistant transcript: author, text bubble, attachment and link tiles,
// proposed-settings buttons, the workflow plan and a footer with time, delivery and actions. The
// user's own text shows literally; the Assistant's is the service's rendered reply. Every text
// that comes with a plan or a card is shown as plain text.
Item {
	id: mainItem

	required property var message
	// The Assistant page and its transcript list.
	property Item page
	property ListView list
	readonly property alias actionMenu: menu

	readonly property var record: message || ({})
	readonly property string messageId: record.id === undefined || record.id === null ? "" : String(record.id)
	readonly property string text: record.text === undefined || record.text === null ? "" : String(record.text)
	readonly property bool mine: record.role === "user"
	readonly property bool hasText: text.trim() !== ""
	readonly property var formatted: page && page.service ? page.service.formatReply(text) : ({ html: "", links: [] })
	readonly property var workflow: record.workflow && record.workflow.version === 1 ? record.workflow : null
	// Any part of the message lies in the visible part of the list, and the page is shown.
	readonly property bool onScreen: page !== null && list !== null && page.visible && list.visible
		&& y < list.contentY + list.height && y + height > list.contentY

	width: list ? list.width - 40 : 0
	height: column.implicitHeight

	function copyText() {
		K.Tovik7.copyText(text);
	}
	function selectText() {
		richText.forceActiveFocus();
		richText.selectAll();
	}

	ColumnLayout {
		id: column
		width: Math.min(mainItem.width, 660)
		// A position rather than anchors: the list reuses rows for either side, and switching a
		// left anchor for a right one stretched the column across both.
		x: mainItem.mine ? mainItem.width - width : 0
		spacing: 5

		Label {
			text: mainItem.mine ? qsTr("You") : qsTr("Assistant")
			color: "#66738B"
			font.pixelSize: 12
			font.bold: true
		}
		Rectangle {
			objectName: "supervisorTextBubble-" + mainItem.messageId
			visible: mainItem.hasText
			Layout.fillWidth: true
			Layout.preferredHeight: richText.implicitHeight
			radius: 14
			border.width: 1
			color: mainItem.mine ? "#142B50" : "#F1F4FB"
			border.color: mainItem.mine ? "#142B50" : "#D7E0EF"

			TextArea {
				id: richText
				objectName: "assistantRichText-" + mainItem.messageId
				anchors.fill: parent
				readOnly: true
				textFormat: TextEdit.RichText
				wrapMode: TextEdit.Wrap
				selectByMouse: true
				padding: 12
				background: null
				color: mainItem.mine ? "white" : "#142B50"
				font.pixelSize: 15
				text: !mainItem.hasText ? "" : mainItem.mine ? mainItem.page.plainBody(mainItem.text) : String(mainItem.formatted.html || "")
				onLinkActivated: link => mainItem.page.service.openLink(link)
			}
		}
		Repeater {
			model: mainItem.record.attachments || []
			delegate: tile
		}
		Repeater {
			model: mainItem.formatted.links || []
			delegate: tile
		}
		Repeater {
			model: mainItem.record.actions || []
			delegate: OrvelleAssistantActionButton {
				required property var modelData
				// Once decided (applied, for one), the change reads its status rather than asking for
				// a review.
				readonly property var card: mainItem.page && mainItem.page.cards ? mainItem.page.cards[String(modelData)] : undefined
				readonly property string status: !card || card.canApply === true ? ""
					: String(card.statusText || card.state || "")
				objectName: "supervisorAction-" + modelData
				text: status !== "" ? status : qsTr("Review proposed settings")
				onClicked: mainItem.page.service.action(String(modelData))
			}
		}
		ColumnLayout {
			objectName: "supervisorWorkflow-" + mainItem.messageId
			visible: mainItem.workflow !== null
			Layout.fillWidth: true
			spacing: 4

			Label {
				text: qsTr("Workflow plan")
				font.bold: true
				color: "#142B50"
			}
			Repeater {
				model: mainItem.workflow ? mainItem.workflow.steps || [] : []
				delegate: Label {
					required property var modelData
					readonly property string detail: modelData.detail === undefined || modelData.detail === null ? "" : String(modelData.detail)
					Layout.fillWidth: true
					textFormat: Text.PlainText
					wrapMode: Text.Wrap
					color: "#66738B"
					text: String(modelData.label === undefined || modelData.label === null ? "" : modelData.label)
						+ (modelData.needsSetup === true ? qsTr(" · Setup required") : "")
						+ (detail !== "" ? "\n" + detail : "")
				}
			}
			Repeater {
				model: mainItem.workflow ? mainItem.workflow.blockers || [] : []
				delegate: Label {
					required property var modelData
					Layout.fillWidth: true
					textFormat: Text.PlainText
					wrapMode: Text.Wrap
					color: "#90374A"
					text: String(modelData)
				}
			}
			OrvelleAssistantActionButton {
				objectName: "supervisorWorkflowDraft"
				visible: mainItem.workflow !== null && mainItem.workflow.canBuild === true
				text: qsTr("Open workflow draft")
				onClicked: mainItem.page.service.workflow(mainItem.messageId, "workflow")
			}
			OrvelleAssistantActionButton {
				objectName: "supervisorAgentSetup"
				visible: mainItem.workflow !== null && mainItem.workflow.canPrepareAgent === true
				text: qsTr("Open agent setup")
				onClicked: mainItem.page.service.workflow(mainItem.messageId, "agent")
			}
			Label {
				text: qsTr("Saving and activation are separate.")
				color: "#8190A5"
				font.pixelSize: 11
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 6

			Label {
				readonly property var created: mainItem.record.createdAt ? new Date(mainItem.record.createdAt) : null
				text: created && !isNaN(created.getTime()) ? created.toLocaleTimeString(Qt.locale(), "h:mm AP") : ""
				color: "#7B879C"
				font.pixelSize: 11
			}
			Label {
				readonly property string delivery: mainItem.record.deliveryState === undefined || mainItem.record.deliveryState === null ? "" : String(mainItem.record.deliveryState)
				objectName: "assistantDelivery-" + mainItem.messageId
				visible: delivery !== ""
				text: delivery
				color: delivery === "Not sent" ? "#BA4059" : "#7B879C"
				font.pixelSize: 11
			}
			Item {
				Layout.fillWidth: true
			}
			OrvelleIconButton {
				objectName: "supervisorCopy-" + mainItem.messageId
				visible: mainItem.hasText
				glyph: "copy"
				label: qsTr("Copy message")
				onClicked: mainItem.copyText()
			}
			OrvelleIconButton {
				objectName: "supervisorSelect-" + mainItem.messageId
				visible: mainItem.hasText
				glyph: "check-square-offset"
				label: qsTr("Select message text")
				onClicked: mainItem.selectText()
			}
			OrvelleIconButton {
				id: moreButton
				objectName: "supervisorMessageActions-" + mainItem.messageId
				glyph: "dots-three-vertical"
				label: qsTr("Message actions")
				onClicked: menu.showFor(moreButton)
			}
		}
	}

	OrvelleActionMenu {
		id: menu
		objectName: "supervisorMessageMenu-" + mainItem.messageId
		heading: qsTr("Message actions")
		actions: [
			{ key: "copy", label: qsTr("Copy"), icon: "copy", enabled: mainItem.hasText },
			{ key: "select", label: qsTr("Select"), icon: "check-square-offset", enabled: mainItem.hasText },
			{ key: "report", label: qsTr("Report"), icon: "shield-warning", visible: !mainItem.mine }
		]
		onChosen: key => {
			if (key === "copy")
				mainItem.copyText();
			else if (key === "select")
				mainItem.selectText();
			else
				mainItem.page.openReport(mainItem.messageId);
		}
	}

	Component {
		id: tile
		OrvelleAssistantMedia {
			required property var modelData
			Layout.fillWidth: true
			file: modelData
			transfer: mainItem.page.service.transfer
			autoPreview: mainItem.onScreen
			onPreview: file => mainItem.page.showPreview(file)
			onSave: file => mainItem.page.saveFile(file)
			onOpenLink: url => mainItem.page.service.openLink(url)
			onDownloadStarted: key => mainItem.page.userDownload = key
		}
	}
}
