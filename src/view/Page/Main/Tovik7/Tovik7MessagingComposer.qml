import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7Messaging.js" as Messaging

// The composer: a saved message's banner, the files to send, the upload, the reply or forward,
// the text and its tools. The page holds the draft; this panel shows it and reports what the user
// asks for.
ColumnLayout {
	id: composerPanel

	property bool sms: false
	property bool conversationOpen: false
	property bool hasPendingTeamMessage: false
	property var attachedFiles: []
	property var forwardedFiles: []
	property int attachmentTotal: 0
	property string replyQuote: ""
	property bool canSend: false

	readonly property alias editor: composer

	signal sendRequested
	signal attachmentRemoved(int index)
	signal previewRequested(var items, int index)
	signal replyCancelled
	signal emojiRequested
	signal attachRequested
	signal templatesRequested
	signal voiceRequested
	signal discardSavedRequested

	spacing: 14

	Rectangle {
		objectName: "tovik7PendingBanner"
		Layout.fillWidth: true
		Layout.preferredHeight: pendingRow.implicitHeight + 20
		visible: composerPanel.hasPendingTeamMessage
		color: "#F4F1E9"
		radius: 9

		RowLayout {
			id: pendingRow
			anchors.fill: parent
			anchors.margins: 10
			spacing: 10

			ColumnLayout {
				Layout.fillWidth: true
				spacing: 3

				Label {
					Layout.fillWidth: true
					text: qsTr("Saved message awaiting confirmation")
					color: "#142B50"
					font.pixelSize: 13
					font.weight: Font.DemiBold
					elide: Text.ElideRight
				}
				Label {
					objectName: "tovik7PendingMessageSummary"
					readonly property string saved: Messaging.text(Tovik7.pendingTeamMessage ? Tovik7.pendingTeamMessage.msg : "")
					Layout.fillWidth: true
					text: saved !== "" ? saved : qsTr("Attachment")
					textFormat: Text.PlainText
					color: "#526482"
					font.pixelSize: 12
					maximumLineCount: 1
					elide: Text.ElideRight
				}
			}
			Tovik7ActionButton {
				objectName: "tovik7RetryPendingMessage"
				text: qsTr("Retry saved message")
				enabled: Tovik7.connected === true && Tovik7.sending !== true
				onClicked: {
					if (enabled)
						Tovik7.retryPendingTeamMessage();
				}
			}
		}
	}
	// A saved message that can never be sent again blocks the room until the user lets it go.
	Rectangle {
		objectName: "tovik7RecoveryBanner"
		Layout.fillWidth: true
		Layout.preferredHeight: recoveryRow.implicitHeight + 20
		visible: !composerPanel.sms && composerPanel.conversationOpen && Tovik7.teamMessageNeedsRecovery === true
		color: "#F9ECEE"
		radius: 9

		RowLayout {
			id: recoveryRow
			anchors.fill: parent
			anchors.margins: 10
			spacing: 10

			Label {
				Layout.fillWidth: true
				text: qsTr("A saved message of this conversation can no longer be sent.")
				color: "#A12C42"
				font.pixelSize: 13
				wrapMode: Text.WordWrap
			}
			Tovik7ActionButton {
				objectName: "tovik7DiscardSavedMessage"
				primary: false
				text: qsTr("Discard saved message")
				enabled: Tovik7.sending !== true
				onClicked: composerPanel.discardSavedRequested()
			}
		}
	}
	ListView {
		id: pendingAttachments
		objectName: "tovik7PendingAttachments"
		Layout.fillWidth: true
		Layout.preferredHeight: visible ? 112 : 0
		visible: composerPanel.attachedFiles.length > 0
		orientation: ListView.Horizontal
		clip: true
		spacing: 8
		model: composerPanel.attachedFiles
		ScrollBar.horizontal: ScrollBar {}

		delegate: Item {
			id: pendingCell

			required property var modelData
			required property int index

			width: 158
			height: 104

			Tovik7AttachmentCard {
				objectName: "tovik7PendingAttachment-" + pendingCell.index
				anchors.fill: parent
				compact: true
				media: Tovik7.attachmentInfo(pendingCell.modelData)
				onClicked: composerPanel.previewRequested(composerPanel.attachedFiles.map(file => Tovik7.attachmentInfo(file)), pendingCell.index)
			}
			Button {
				objectName: "tovik7RemoveAttachment-" + pendingCell.index
				anchors.top: parent.top
				anchors.right: parent.right
				anchors.margins: 4
				width: 26
				height: 26
				padding: 0
				enabled: Tovik7.sending !== true
				Accessible.name: qsTr("Remove %1").arg(Tovik7.attachmentName(pendingCell.modelData))
				contentItem: Label {
					text: "×"
					color: "white"
					font.pixelSize: 20
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
				}
				background: Rectangle {
					radius: 13
					color: "#142B50"
				}
				onClicked: composerPanel.attachmentRemoved(pendingCell.index)
			}
		}
	}
	ColumnLayout {
		objectName: "tovik7UploadProgress"
		Layout.fillWidth: true
		visible: Tovik7.sending === true
		spacing: 4

		Label {
			Layout.fillWidth: true
			text: Messaging.text(Tovik7.uploadStatus)
			textFormat: Text.PlainText
			color: "#526482"
			font.pixelSize: 12
			elide: Text.ElideMiddle
		}
		ProgressBar {
			objectName: "tovik7UploadBar"
			readonly property real fraction: Number(Tovik7.uploadProgress) || 0
			Layout.fillWidth: true
			value: fraction
			indeterminate: fraction <= 0 || fraction >= 1
		}
	}
	Rectangle {
		objectName: "tovik7ReplyBar"
		Layout.fillWidth: true
		Layout.preferredHeight: 56
		visible: composerPanel.replyQuote !== "" || composerPanel.forwardedFiles.length > 0
		color: "#EDF1FA"
		radius: 9

		RowLayout {
			anchors.fill: parent
			anchors.margins: 10
			spacing: 8

			Label {
				objectName: "tovik7ReplyText"
				Layout.fillWidth: true
				text: composerPanel.replyQuote !== "" ? qsTr("Replying to: ") + composerPanel.replyQuote
					: composerPanel.forwardedFiles.length + qsTr(" forwarded attachments")
				textFormat: Text.PlainText
				color: "#526482"
				maximumLineCount: 1
				elide: Text.ElideRight
			}
			ToolButton {
				objectName: "tovik7CancelReply"
				text: "×"
				font.pixelSize: 18
				Accessible.name: qsTr("Cancel reply or forwarded attachments")
				onClicked: composerPanel.replyCancelled()
			}
		}
	}
	ScrollView {
		Layout.fillWidth: true
		Layout.preferredHeight: 78

		TextArea {
			id: composer
			objectName: "tovik7Composer"
			textFormat: TextEdit.PlainText
			padding: 14
			font.pixelSize: 15
			color: "#142B50"
			placeholderText: composerPanel.sms ? qsTr("Write a text message…") : qsTr("Write to your team…")
			placeholderTextColor: "#62738F"
			Accessible.name: placeholderText
			wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
			selectByMouse: true
			enabled: Tovik7.sending !== true
			background: Rectangle {
				color: "white"
				radius: 10
				border.width: composer.activeFocus ? 2 : 1
				border.color: composer.activeFocus ? "#4053C8" : "#C8D3E6"
			}
			// Enter sends; Shift, Alt or Meta with it breaks the line (the text area
			// itself breaks it for Shift only). A send that is not allowed swallows the
			// key all the same.
			Keys.onPressed: event => {
				if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
					return;
				event.accepted = true;
				if (event.modifiers & (Qt.ShiftModifier | Qt.AltModifier | Qt.MetaModifier)) {
					composer.remove(composer.selectionStart, composer.selectionEnd);
					composer.insert(composer.cursorPosition, "\n");
					return;
				}
				composerPanel.sendRequested();
			}
			// Only what the user types tells the room: a draft loaded by the page does not.
			onTextChanged: {
				if (activeFocus && text !== "")
					Tovik7.notifyTyping();
			}
		}
	}
	RowLayout {
		Layout.fillWidth: true
		spacing: 8

		ToolButton {
			id: emojiButton
			objectName: "tovik7ComposerEmoji"
			implicitWidth: 38
			implicitHeight: 38
			hoverEnabled: true
			enabled: Tovik7.sending !== true
			Accessible.name: qsTr("Choose emoji")
			ToolTip.visible: hovered
			ToolTip.text: qsTr("Choose emoji")
			contentItem: Image {
				source: "qrc:/data/tovik7-emoji/reaction.svg"
				sourceSize.width: 22
				sourceSize.height: 22
				fillMode: Image.PreserveAspectFit
				horizontalAlignment: Image.AlignHCenter
				verticalAlignment: Image.AlignVCenter
			}
			background: Rectangle {
				radius: 10
				color: emojiButton.hovered || emojiButton.activeFocus ? "#EDF1F9" : "transparent"
			}
			onClicked: composerPanel.emojiRequested()
		}
		Tovik7ActionButton {
			objectName: "tovik7Attach"
			primary: false
			text: qsTr("Attach")
			enabled: Tovik7.connected === true && Tovik7.sending !== true && composerPanel.attachmentTotal < 5
			onClicked: composerPanel.attachRequested()
		}
		Tovik7ActionButton {
			objectName: "tovik7OpenTemplates"
			primary: false
			text: qsTr("Templates")
			enabled: Tovik7.sending !== true
			onClicked: composerPanel.templatesRequested()
		}
		Tovik7ActionButton {
			objectName: "tovik7RecordVoice"
			primary: false
			text: qsTr("Voice")
			enabled: Tovik7.connected === true && Tovik7.sending !== true && composerPanel.attachmentTotal < 5
			onClicked: composerPanel.voiceRequested()
		}
		Label {
			objectName: "tovik7TypingHint"
			readonly property string typing: Messaging.text(Tovik7.typingText)
			Layout.fillWidth: true
			text: typing !== "" ? typing : qsTr("Enter to send · Shift+Enter for new line")
			textFormat: Text.PlainText
			color: "#66738B"
			font.pixelSize: 11
			elide: Text.ElideRight
		}
		Tovik7ActionButton {
			id: send
			objectName: "tovik7SendMessage"
			text: Tovik7.sending === true ? qsTr("Sending…") : qsTr("Send")
			enabled: composerPanel.canSend
			onClicked: composerPanel.sendRequested()
		}
	}
}
