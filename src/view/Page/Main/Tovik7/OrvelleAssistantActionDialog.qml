import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Shows a proposed-settings card for review and applies it on request. Every text of the card is
// shown as plain text: it comes from a recap of an AI-proposed change, and markup could make the
// dialog show something other than what "Apply reviewed settings" applies (or fetch images).
// The dialog stays open; the reloaded card arrives through the page and replaces `card`.
OrvelleAssistantModal {
	id: mainItem

	property var service: null
	property var card: ({})
	readonly property var fields: card && card.fields ? card.fields : []

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}

	objectName: "supervisorActionDialog"
	titleName: "supervisorActionTitle"
	width: parent ? Math.min(580, parent.width - 40) : 580
	height: parent ? Math.min(540, parent.height - 40) : 540
	title: text(card ? card.title : "") !== "" ? text(card.title) : qsTr("Review settings")

	contentItem: ColumnLayout {
		spacing: 10

		Label {
			objectName: "supervisorActionEffect"
			Layout.fillWidth: true
			text: mainItem.text(mainItem.card ? mainItem.card.effect : "")
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			color: "#526482"
		}
		ScrollView {
			id: fieldsView
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			contentWidth: availableWidth

			ColumnLayout {
				width: fieldsView.availableWidth
				spacing: 6
				Repeater {
					model: mainItem.fields
					delegate: Label {
						required property var modelData
						required property int index
						objectName: "supervisorActionField" + index
						Layout.fillWidth: true
						text: mainItem.text(modelData ? modelData.label : "") + ": " + mainItem.text(modelData ? modelData.value : "")
						textFormat: Text.PlainText
						wrapMode: Text.WordWrap
						color: "#142B50"
					}
				}
			}
		}
		Label {
			objectName: "supervisorActionStatus"
			Layout.fillWidth: true
			text: {
				const card = mainItem.card || {};
				return mainItem.text(card.statusText) !== "" ? mainItem.text(card.statusText) : mainItem.text(card.state);
			}
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			color: "#62738F"
			font.pixelSize: 12
		}
	}
	footer: RowLayout {
		spacing: 8
		Item {
			Layout.fillWidth: true
		}
		OrvelleAssistantButton {
			objectName: "supervisorActionClose"
			Layout.bottomMargin: 20
			text: qsTr("Close")
			onClicked: mainItem.close()
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorApplyAction"
			Layout.rightMargin: 20
			Layout.bottomMargin: 20
			primary: true
			text: qsTr("Apply reviewed settings")
			enabled: !!mainItem.card && mainItem.card.canApply === true && !!mainItem.service
				&& mainItem.service.busy !== true && mainItem.service.consent === true
			onClicked: mainItem.service.approveAction(mainItem.text(mainItem.card.id), mainItem.text(mainItem.card.digest))
		}
	}
}
