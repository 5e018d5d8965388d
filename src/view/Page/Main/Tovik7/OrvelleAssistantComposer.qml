import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtMultimedia

// Where the user writes to the Assistant: consent notice, the one staged file or voice note with
// its upload, transfer and download lines, the text area, the tools and Send, and the byte count.
// State lives in the service and its transfer; the windows it opens belong to the page, which
// answers the request signals.
Rectangle {
	id: mainItem

	property var service: null
	// A bulk action of the conversation list runs: nothing may be sent meanwhile.
	property bool batchBusy: false
	// The page's player of the staged audio file (its `draftAudio`), or null.
	property var player: null
	// The media preview is open and shows download progress and errors itself.
	property bool previewOpen: false
	// Size and duration texts of the attachment row (the page's `fileSize`, the recorder's `duration`).
	property var sizeText: bytes => ""
	property var durationText: ms => ""

	readonly property var transfer: service ? service.transfer : null
	readonly property alias composer: composer
	readonly property alias send: send
	readonly property int draftBytes: service ? service.textBytes(composer.text) : 0
	readonly property bool staged: !!transfer && transfer.selected === true
	readonly property bool stagedAudio: !!transfer && !!transfer.stagedAudio && String(transfer.stagedAudio) !== ""
	// Why the text area takes no typing, or empty while it does.
	readonly property string lockedReason: !service || service.authorized === true ? ""
		: service.busy === true ? qsTr("Connecting to Assistant… You can write once it is connected.")
		: qsTr("Connect Assistant to write a message.")
	readonly property bool playing: !!player && player.playbackState === MediaPlayer.PlayingState
	readonly property bool canSend: !!service && !!transfer
		&& service.conversationReady === true
		&& !batchBusy
		&& service.authorized === true
		&& service.conversationUnavailable !== true
		&& (service.busy !== true || service.textSending === true)
		&& service.acceptingMessage !== true
		&& transfer.busy !== true
		&& (staged || (service.queuedMessages || 0) + (service.textRequestPending === true ? 1 : 0) < 20)
		&& draftBytes <= 8000
		&& (composer.text.trim() !== "" || staged)

	// Sending needs AI sharing first: the page shows its sharing dialog.
	signal sharingRequested
	// A message is about to be sent (the page then follows the newest message).
	signal sending
	signal emojiRequested(int cursor)
	signal chooseFileRequested
	signal recordRequested

	function sendDraft() {
		if (service.consent !== true) {
			sharingRequested();
			return;
		}
		sending();
		service.setDraft(composer.text);
		service.send();
	}

	// A chosen emoji goes where the caret was when the picker opened, or at the end when the text
	// has become shorter since. The area had no focus meanwhile, so the draft is stored here.
	function insertEmoji(emoji, position) {
		composer.insert(Math.min(position, composer.length), emoji);
		service.setDraft(composer.text);
		composer.forceActiveFocus();
	}

	color: "white"
	implicitHeight: content.implicitHeight + 24

	ColumnLayout {
		id: content
		anchors.fill: parent
		anchors.margins: 12
		spacing: 6

		Label {
			objectName: "assistantConsentNotice"
			Layout.fillWidth: true
			visible: !!mainItem.service && mainItem.service.loaded === true && mainItem.service.consent !== true
			text: qsTr("Review AI sharing to send messages or use voice.")
			color: "#66738B"
			font.pixelSize: 12
			wrapMode: Text.WordWrap
		}
		RowLayout {
			objectName: "assistantAttachmentRow"
			Layout.fillWidth: true
			visible: mainItem.staged || (!!mainItem.transfer && mainItem.transfer.state === "preparing")
			spacing: 8

			OrvelleIconButton {
				objectName: "assistantDraftPlay"
				visible: mainItem.stagedAudio
				glyph: mainItem.playing ? "pause" : "play"
				label: mainItem.playing ? qsTr("Pause recording") : qsTr("Play recording")
				onClicked: {
					if (mainItem.playing)
						mainItem.player.pause();
					else
						mainItem.player.play();
				}
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 2
				Label {
					objectName: "assistantAttachmentName"
					Layout.fillWidth: true
					text: mainItem.transfer && mainItem.transfer.name ? String(mainItem.transfer.name) : ""
					textFormat: Text.PlainText
					elide: Text.ElideMiddle
					font.bold: true
					color: "#142B50"
				}
				Label {
					objectName: "assistantAttachmentDetail"
					Layout.fillWidth: true
					text: mainItem.transfer ? mainItem.sizeText(mainItem.transfer.bytes) + " · "
						+ (mainItem.stagedAudio ? mainItem.durationText(mainItem.player ? mainItem.player.duration : 0) + " · " : "")
						+ String(mainItem.transfer.state) : ""
					color: "#62738F"
					font.pixelSize: 11
					elide: Text.ElideRight
				}
			}
			OrvelleIconButton {
				objectName: "assistantPauseUpload"
				visible: !!mainItem.transfer && mainItem.transfer.busy === true
				glyph: "pause"
				label: qsTr("Pause upload")
				onClicked: mainItem.transfer.pause()
			}
			OrvelleIconButton {
				objectName: "assistantRemoveAttachment"
				glyph: "x"
				label: qsTr("Remove attachment")
				enabled: !!mainItem.transfer && mainItem.transfer.busy !== true
				onClicked: {
					if (mainItem.player)
						mainItem.player.stop();
					mainItem.transfer.remove();
				}
			}
		}
		ProgressBar {
			objectName: "assistantUploadProgress"
			Layout.fillWidth: true
			visible: !!mainItem.transfer && mainItem.transfer.busy === true
			value: mainItem.transfer ? Number(mainItem.transfer.progress || 0) : 0
		}
		Label {
			objectName: "assistantTransferError"
			Layout.fillWidth: true
			visible: text !== ""
			text: mainItem.transfer && mainItem.transfer.error ? String(mainItem.transfer.error) : ""
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			color: "#90374A"
		}
		Label {
			objectName: "assistantMediaErrorLine"
			Layout.fillWidth: true
			visible: text !== "" && !mainItem.previewOpen
			text: mainItem.transfer && mainItem.transfer.mediaError ? String(mainItem.transfer.mediaError) : ""
			textFormat: Text.PlainText
			wrapMode: Text.WordWrap
			color: "#90374A"
		}
		RowLayout {
			objectName: "assistantDownloadStrip"
			Layout.fillWidth: true
			visible: !!mainItem.transfer && !!mainItem.transfer.downloading && String(mainItem.transfer.downloading) !== "" && !mainItem.previewOpen
			spacing: 8
			Label {
				text: qsTr("Downloading file…")
				color: "#526482"
			}
			ProgressBar {
				Layout.fillWidth: true
				value: mainItem.transfer ? Number(mainItem.transfer.downloadProgress || 0) : 0
				indeterminate: value <= 0
			}
			OrvelleAssistantActionButton {
				objectName: "assistantCancelDownload"
				flat: true
				text: qsTr("Cancel")
				onClicked: mainItem.transfer.cancelPreview()
			}
		}
		// The placeholder says why while the area is empty; a draft hides it, so this line does.
		Label {
			objectName: "assistantComposerReason"
			Layout.fillWidth: true
			visible: text !== "" && composer.text !== ""
			text: mainItem.lockedReason
			color: "#66738B"
			font.pixelSize: 12
			wrapMode: Text.WordWrap
		}
		ScrollView {
			Layout.fillWidth: true
			Layout.preferredHeight: 78
			clip: true

			TextArea {
				id: composer
				objectName: "supervisorComposer"
				// Disabled, it says why in place of the invitation to write.
				placeholderText: enabled ? qsTr("Write to Assistant…") : mainItem.lockedReason
				Accessible.name: qsTr("Write to Assistant…")
				Accessible.description: mainItem.lockedReason
				enabled: !!mainItem.service && mainItem.service.authorized === true
				wrapMode: TextArea.Wrap
				selectByMouse: true
				textFormat: TextEdit.PlainText
				color: enabled ? "#142B50" : "#8190A5"
				placeholderTextColor: enabled ? "#62738F" : "#8190A5"
				padding: 14
				font.pixelSize: 15
				// Only the user's own edits become the draft; the page copies the service's draft in
				// and stores inserted emoji itself.
				onTextChanged: {
					if (activeFocus && mainItem.service)
						mainItem.service.setDraft(text);
				}
				// Return sends (when it may) and never breaks the line; Shift, Alt or Meta with it
				// are left to the text area.
				Keys.onPressed: event => {
					if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
						return;
					if (event.modifiers & (Qt.ShiftModifier | Qt.AltModifier | Qt.MetaModifier))
						return;
					event.accepted = true;
					if (send.enabled)
						send.clicked();
				}
				background: Rectangle {
					objectName: "supervisorComposerFrame"
					radius: 10
					color: composer.enabled ? "white" : "#F1F4FB"
					border.color: composer.activeFocus ? "#4053C8" : composer.enabled ? "#C8D3E6" : "#DCE3EF"
					border.width: composer.activeFocus ? 2 : 1
				}
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 6

			ToolButton {
				id: emojiButton
				objectName: "supervisorEmoji"
				implicitWidth: 38
				implicitHeight: 38
				padding: 8
				hoverEnabled: true
				enabled: composer.enabled
				Accessible.name: qsTr("Choose emoji")
				onClicked: mainItem.emojiRequested(composer.cursorPosition)
				contentItem: Image {
					source: "qrc:/data/tovik7-emoji/reaction.svg"
					// The picture has its own colours: faded, it reads as disabled too.
					opacity: emojiButton.enabled ? 1 : 0.4
					sourceSize.width: 22
					sourceSize.height: 22
					fillMode: Image.PreserveAspectFit
				}
				background: Rectangle {
					radius: 10
					color: emojiButton.hovered || emojiButton.activeFocus ? "#EDF1F9" : "transparent"
				}
				ToolTip.visible: hovered
				ToolTip.text: qsTr("Choose emoji")
			}
			OrvelleIconButton {
				id: attachButton
				objectName: "assistantAttachMenu"
				glyph: "plus-circle"
				label: qsTr("Add to Assistant")
				enabled: !!mainItem.service && !!mainItem.transfer && mainItem.service.conversationReady === true
					&& mainItem.service.conversationUnavailable !== true && mainItem.transfer.enabled === true
					&& mainItem.transfer.busy !== true && !mainItem.staged
				onClicked: attachMenu.open()

				Menu {
					id: attachMenu
					objectName: "assistantAttachMenuPopup"
					x: 0
					y: 0
					MenuItem {
						objectName: "assistantChooseFile"
						text: qsTr("Choose file…")
						icon.source: "image://internal/file.svg?color=%234053C8"
						icon.color: "transparent"
						onTriggered: mainItem.chooseFileRequested()
					}
					MenuItem {
						objectName: "assistantVoiceNote"
						text: qsTr("Voice")
						icon.source: "image://internal/microphone.svg?color=%234053C8"
						icon.color: "transparent"
						enabled: !!mainItem.transfer && mainItem.transfer.audioRecording === true
						onTriggered: mainItem.recordRequested()
					}
					MenuItem {
						text: qsTr("Up to 500 MB · one file")
						enabled: false
					}
				}
			}
			OrvelleIconButton {
				objectName: "assistantRecord"
				glyph: "microphone"
				label: qsTr("Record a voice message")
				enabled: !!mainItem.service && !!mainItem.transfer && mainItem.service.conversationReady === true
					&& mainItem.transfer.audioRecording === true && mainItem.transfer.busy !== true && !mainItem.staged
					&& mainItem.service.conversationUnavailable !== true
				onClicked: mainItem.recordRequested()
			}
			Label {
				Layout.fillWidth: true
				text: qsTr("Enter to send · Shift+Enter for new line")
				color: "#66738B"
				font.pixelSize: 11
				elide: Text.ElideRight
			}
			OrvelleAssistantActionButton {
				id: send
				objectName: "supervisorSend"
				primary: true
				text: qsTr("Send")
				Accessible.name: qsTr("Send to Assistant")
				enabled: mainItem.canSend
				onClicked: mainItem.sendDraft()
			}
		}
		Label {
			objectName: "assistantByteCounter"
			Layout.fillWidth: true
			text: (mainItem.draftBytes > 8000 ? qsTr("Message is too long. ") : "")
				+ qsTr("%1 / 8,000 bytes · AI can make mistakes. Review proposed changes.").arg(mainItem.draftBytes)
			color: "#8190A5"
			font.pixelSize: 11
			wrapMode: Text.WordWrap
		}
	}
}
