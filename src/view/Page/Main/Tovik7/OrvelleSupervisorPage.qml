import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import QtMultimedia
import QtCore
import Kestrova as K
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "OrvelleAssistantMediaTools.js" as Media

// The Assistant tab: the conversation sidebar, and a main column with the header, the status
// rows, the transcript (or the voice panel) and the composer, over the Assistant chat service.
// The page never waits on the service: outcomes arrive as its properties, its error sentence or
// its signals.
Rectangle {
	id: root

	property var service: K.Tovik7.supervisor
	property bool followLatest: true
	property bool voiceMode: false
	property int composerCursor: 0
	// The pieces the page's parts share: the composer's text area and the sidebar's selection bar,
	// whose bulk run holds the header's delete, Send and the menu's Delete.
	readonly property Item composer: composerArea.composer
	readonly property Item conversationSelection: sidebar.conversationSelection
	readonly property bool batchBusy: !!conversationSelection && !!conversationSelection.batch && conversationSelection.batch.busy === true
	readonly property int draftBytes: service ? service.textBytes(composer.text) : 0
	readonly property string conversationTitle: titleOf(service ? service.conversations : [], service ? service.conversationId : "")
	property var selectedCard: ({})
	// The latest card the service sent for each proposed change, by id: a change decided since
	// reads its status in the transcript.
	property var cards: ({})
	property string deleteId: ""
	property string reportId: ""
	// Set at creation, then only by the reaction to the service's changed: a binding could follow
	// the new id before that reaction sees the switch.
	property string displayedConversation: ""
	// Key of the Open file or Save as fetch the user started, until the transfer stops naming it:
	// a preview leaves that fetch running.
	property string userDownload: ""
	readonly property url downloadFolder: StandardPaths.writableLocation(StandardPaths.DownloadLocation)

	// The page's windows and the staged audio's player, each made on its first use (null until
	// then): most visits to the tab open none of them, and a player touches the sound devices.
	readonly property var mediaPreview: previewHolder.object
	readonly property var draftAudio: draftAudioHolder.object
	readonly property var emojiPicker: emojiHolder.object
	readonly property var recordingDialog: recorderHolder.object
	readonly property var sharing: sharingHolder.object
	readonly property var options: optionsHolder.object
	readonly property var deletion: deletionHolder.object
	readonly property var reportDialog: reportHolder.object
	readonly property var actionDialog: actionHolder.object
	readonly property string stagedAudio: service && service.transfer && service.transfer.stagedAudio ? String(service.transfer.stagedAudio) : ""

	component ActionButton: OrvelleAssistantActionButton {}

	color: "white"

	// "999 B", "1.5 KB", "500.0 MB"; empty for 0 or what is not a number.
	function fileSize(bytes) {
		return Media.fileSize(bytes);
	}
	// A conversation row's time in US English: the time today, "Yesterday", the weekday within a
	// week, else the month and day (and year when not the reference one).
	function historyDate(value, now) {
		const date = new Date(value === undefined || value === null ? NaN : value);
		if (value === undefined || value === null || value === "" || isNaN(date.getTime()))
			return "";
		const reference = now === undefined || now === null ? new Date() : new Date(now);
		const midnight = day => new Date(day.getFullYear(), day.getMonth(), day.getDate()).getTime();
		const days = Math.round((midnight(reference) - midnight(date)) / 86400000);
		const english = Qt.locale("en_US");
		if (days === 0)
			return date.toLocaleTimeString(english, "h:mm AP");
		if (days === 1)
			return qsTr("Yesterday");
		if (days >= 2 && days <= 6)
			return date.toLocaleDateString(english, "dddd");
		return date.toLocaleDateString(english, date.getFullYear() === reference.getFullYear() ? "MMMM d" : "MMMM d, yyyy");
	}
	// Rich text that shows the text as typed: markup escaped, line breaks and runs of spaces kept.
	function plainBody(text) {
		const escaped = Utils.escapeRichText(text === undefined || text === null ? "" : String(text));
		return "<p style=\"white-space:pre-wrap\">" + escaped.replace(/\r\n|\r|\n|\u2028|\u2029/g, "<br>") + "</p>";
	}
	function titleOf(conversations, id) {
		for (const row of conversations || []) {
			if (row && row.id === id) {
				const title = row.title === undefined || row.title === null ? "" : String(row.title);
				return title !== "" ? title : qsTr("Assistant");
			}
		}
		return qsTr("Assistant");
	}
	function mediaKeyOf(file) {
		if (!file)
			return "";
		const id = file.id === undefined || file.id === null ? "" : String(file.id);
		return id !== "" ? id : file.url === undefined || file.url === null ? "" : String(file.url);
	}
	function scrollToLatest() {
		if (followLatest && !transcript.moving)
			scrollToEnd();
	}
	// The newest message with the list's bottom margin under it (positionViewAtEnd leaves the
	// margin out).
	function scrollToEnd() {
		transcript.positionViewAtEnd();
		const end = transcript.originY + transcript.contentHeight + transcript.bottomMargin - transcript.height;
		if (end > transcript.contentY)
			transcript.contentY = end;
	}
	function showPreview(file) {
		previewHolder.make().showFile(file);
	}
	// Save as proposes the record's name, made safe and numbered when taken, in the download
	// folder.
	function saveFile(file) {
		const name = file && file.name !== undefined && file.name !== null ? String(file.name) : "";
		saveAttachment.offer(file, UtilsCpp.proposedSaveFile(downloadFolder, name));
	}
	function openReport(id) {
		reportId = id;
		reportHolder.make().open();
	}
	// Fetches a record for the user (Save as with a destination, and whether the user agreed to
	// replace what is there; Open file without) and keeps its key while that fetch runs.
	function downloadFile(file, destination, replace) {
		const transfer = service.transfer;
		const before = transfer.downloading;
		if (destination === undefined)
			transfer.downloadFile(file);
		else
			transfer.downloadFile(file, destination, replace === true);
		noteDownload(mediaKeyOf(file), before);
	}
	function noteDownload(key, before) {
		if (key !== "" && before === "" && service.transfer.downloading === key)
			userDownload = key;
	}

	function openSharing() {
		sharingHolder.make().open();
	}
	function askDeletion() {
		deleteId = service.conversationId;
		deletionHolder.make().open();
	}
	function closeMedia() {
		if (mediaPreview)
			mediaPreview.close();
		if (recordingDialog)
			recordingDialog.close();
	}

	onVisibleChanged: {
		service.setVisible(visible);
		if (!visible) {
			closeMedia();
			if (draftAudio)
				draftAudio.stop();
		}
	}
	onVoiceModeChanged: {
		if (voiceMode && mediaPreview)
			mediaPreview.close();
	}
	// The player comes with the first staged recording: the composer shows its length.
	onStagedAudioChanged: {
		if (stagedAudio !== "")
			draftAudioHolder.make();
	}
	Component.onCompleted: {
		displayedConversation = service.conversationId;
		composer.text = service.draft;
		service.setVisible(visible);
		if (stagedAudio !== "")
			draftAudioHolder.make();
	}
	Component.onDestruction: {
		if (service)
			service.setVisible(false);
	}

	Connections {
		target: root.service
		function onDraftChanged() {
			if (composer.text !== root.service.draft)
				composer.text = root.service.draft;
		}
		function onSent() {
			if (root.followLatest)
				Qt.callLater(root.scrollToLatest);
		}
		function onChanged() {
			if (root.displayedConversation !== root.service.conversationId || !root.service.authorized) {
				root.closeMedia();
				root.displayedConversation = root.service.conversationId;
			}
		}
		function onActionReady(value) {
			root.selectedCard = value;
			root.cards = Object.assign({}, root.cards, { [String(value.id)]: value });
			actionHolder.make().open();
		}
	}
	Connections {
		target: root.service ? root.service.transfer : null
		function onMediaChanged() {
			if (root.userDownload !== "" && root.service.transfer.downloading !== root.userDownload)
				root.userDownload = "";
		}
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		OrvelleAssistantSidebar {
			id: sidebar
			service: root.service
			pageWidth: root.width
			dateText: value => root.historyDate(value)
			onOpening: root.followLatest = true
		}
		Rectangle {
			Layout.preferredWidth: 1
			Layout.fillHeight: true
			color: "#E0E5EF"
		}
		ColumnLayout {
			id: mainColumn
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: 0

			Rectangle {
				objectName: "supervisorHeader"
				Layout.fillWidth: true
				Layout.preferredHeight: 62
				color: "white"

				RowLayout {
					anchors.fill: parent
					anchors.margins: 14
					spacing: 6

					Label {
						text: "AI"
						color: "#4053C8"
						font.bold: true
						font.pixelSize: 18
						padding: 10
						background: Rectangle {
							radius: 22
							color: "#EEF0FF"
						}
					}
					Label {
						objectName: "supervisorTitle"
						Layout.fillWidth: true
						text: root.conversationTitle
						textFormat: Text.PlainText
						elide: Text.ElideRight
						color: "#142B50"
						font.pixelSize: 19
						font.bold: true
					}
					OrvelleIconButton {
						objectName: "supervisorVoiceMode"
						glyph: root.voiceMode ? "chat-text" : "microphone"
						label: root.voiceMode ? qsTr("Chat") : qsTr("Voice")
						enabled: root.voiceMode || (root.service.authorized && !root.service.conversationUnavailable)
						onClicked: {
							if (root.voiceMode)
								root.service.stopVoice();
							root.voiceMode = !root.voiceMode;
						}
					}
					OrvelleIconButton {
						objectName: "supervisorSharingButton"
						glyph: "shield-warning"
						label: qsTr("AI sharing")
						onClicked: root.openSharing()
					}
					OrvelleIconButton {
						objectName: "supervisorRefresh"
						glyph: "arrow-clockwise"
						label: qsTr("Refresh conversation")
						enabled: root.service.authorized && !root.service.busy
						onClicked: root.service.refresh(false)
					}
					OrvelleIconButton {
						objectName: "supervisorDeleteConversation"
						glyph: "trash-simple"
						danger: true
						label: qsTr("Delete conversation")
						enabled: root.service.authorized && !root.service.pending && !root.service.busy
							&& !root.batchBusy
						onClicked: root.askDeletion()
					}
					OrvelleIconButton {
						id: optionsButton
						objectName: "supervisorOptionsButton"
						glyph: "dots-three-vertical"
						label: qsTr("Conversation actions")
						onClicked: optionsHolder.make().showFor(optionsButton)
					}
				}
			}
			Label {
				objectName: "supervisorError"
				Layout.fillWidth: true
				visible: root.service.error !== ""
				text: root.service.error
				textFormat: Text.PlainText
				wrapMode: Text.Wrap
				padding: 12
				color: "#90374A"
				background: Rectangle {
					color: "#FFF0F2"
				}
			}
			BusyIndicator {
				objectName: "supervisorLoading"
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredHeight: 28
				visible: root.service.authorized && !root.service.conversationReady && root.service.error === ""
				running: visible
			}
			ActionButton {
				objectName: "supervisorConnect"
				Layout.alignment: Qt.AlignHCenter
				visible: !root.service.authorized
				enabled: !root.service.busy
				text: root.service.busy ? qsTr("Connecting…") : qsTr("Connect Assistant")
				onClicked: root.service.enter()
			}
			ActionButton {
				objectName: "supervisorOlder"
				Layout.alignment: Qt.AlignHCenter
				visible: root.service.hasOlder
				text: qsTr("Load older messages")
				onClicked: {
					root.followLatest = false;
					root.service.refresh(true);
				}
			}

			ListView {
				id: transcript
				objectName: "supervisorTranscript"
				Layout.fillWidth: true
				Layout.fillHeight: true
				visible: !root.voiceMode
				clip: true
				spacing: 18
				leftMargin: 20
				rightMargin: 20
				topMargin: 20
				bottomMargin: 20
				reuseItems: true
				model: root.service.conversationReady ? root.service.messages : null
				ScrollBar.vertical: ScrollBar {}

				delegate: OrvelleAssistantMessage {
					page: root
					list: transcript
				}

				onMovementStarted: root.followLatest = false
				onMovementEnded: root.followLatest = atYEnd || originY + contentHeight - (contentY + height) < 100
				onContentHeightChanged: {
					if (root.followLatest && !moving)
						followTimer.restart();
				}
				onHeightChanged: {
					if (root.followLatest && !moving)
						followTimer.restart();
				}
				onCountChanged: {
					if (root.followLatest)
						Qt.callLater(root.scrollToLatest);
				}

				Timer {
					id: followTimer
					interval: 0
					onTriggered: root.scrollToLatest()
				}
				// Reports the rows whose bottom edge lies in the viewport (1 px of slack below).
				Timer {
					id: readTimer
					objectName: "supervisorReadTimer"
					interval: 700
					repeat: true
					running: root.visible && transcript.visible
					onTriggered: {
						const ids = [];
						const top = transcript.contentY;
						for (let row = 0; row < transcript.count; ++row) {
							const item = transcript.itemAtIndex(row);
							if (!item)
								continue;
							const bottom = item.y + item.height;
							if (bottom > top && bottom <= top + transcript.height + 1)
								ids.push(String(item.message.id));
						}
						if (ids.length > 0)
							root.service.markDisplayed(ids);
					}
				}

				Label {
					objectName: "supervisorEmpty"
					anchors.centerIn: parent
					visible: transcript.count === 0 && root.service.authorized && root.service.conversationReady && !root.service.busy
					text: qsTr("How can I help with your business?")
					color: "#71809A"
					font.pixelSize: 19
				}
			}
			ActionButton {
				objectName: "assistantLatest"
				Layout.alignment: Qt.AlignHCenter
				flat: true
				visible: !root.voiceMode && !root.followLatest
				text: qsTr("↓ Latest messages")
				onClicked: {
					root.followLatest = true;
					root.scrollToEnd();
				}
			}

			OrvelleAssistantVoicePanel {
				id: voicePanel
				objectName: "supervisorVoicePanel"
				Layout.fillWidth: true
				Layout.fillHeight: true
				visible: root.voiceMode
				service: root.service
				onSharingRequested: root.openSharing()
				onChatRequested: root.voiceMode = false
			}
			OrvelleAssistantReplyStatus {
				Layout.fillWidth: true
				service: root.service
			}
			OrvelleAssistantComposer {
				id: composerArea
				Layout.fillWidth: true
				visible: !root.voiceMode
				service: root.service
				batchBusy: root.batchBusy
				player: root.draftAudio
				previewOpen: !!root.mediaPreview && root.mediaPreview.opened
				sizeText: bytes => root.fileSize(bytes)
				durationText: ms => Media.duration(ms)
				onSharingRequested: root.openSharing()
				onSending: root.followLatest = true
				onEmojiRequested: cursor => {
					root.composerCursor = cursor;
					emojiHolder.make().showFor("");
				}
				onChooseFileRequested: chooseAttachment.open()
				onRecordRequested: recorderHolder.make().open()
			}
		}
	}

	// Page-level windows.
	K.OrvelleLazyObject {
		id: previewHolder
		owner: root

		OrvelleAssistantPreview {
			transfer: root.service.transfer
			userDownload: root.userDownload
			onSave: file => root.saveFile(file)
			onOpenLink: url => root.service.openLink(url)
			onDownloadStarted: key => root.userDownload = key
		}
	}
	Tovik7SaveAsDialog {
		id: saveAttachment
		objectName: "assistantSaveAttachment"
		title: qsTr("Save Assistant attachment")
		onChosen: (file, destination, replace) => root.downloadFile(file, destination, replace)
	}
	K.OrvelleLazyObject {
		id: draftAudioHolder
		owner: root

		MediaPlayer {
			objectName: "assistantDraftAudio"
			source: root.stagedAudio
			audioOutput: AudioOutput {}
		}
	}
	K.OrvelleLazyObject {
		id: emojiHolder
		owner: root

		Tovik7EmojiPicker {
			objectName: "supervisorEmojiPicker"
			onChosen: emoji => composerArea.insertEmoji(emoji, root.composerCursor)
		}
	}
	FileDialog {
		id: chooseAttachment
		objectName: "supervisorChooseAttachment"
		title: qsTr("Choose an Assistant attachment")
		fileMode: FileDialog.OpenFile
		nameFilters: [qsTr("Supported files (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)")]
		onAccepted: root.service.transfer.select(selectedFile)
	}
	K.OrvelleLazyObject {
		id: recorderHolder
		owner: root

		OrvelleAssistantRecorder {
			service: root.service
		}
	}
	K.OrvelleLazyObject {
		id: sharingHolder
		owner: root

		OrvelleAssistantSharing {
			service: root.service
		}
	}
	K.OrvelleLazyObject {
		id: optionsHolder
		owner: root

		OrvelleAssistantOptions {
			objectName: "supervisorOptions"
			service: root.service
			batchBusy: root.batchBusy
			onDeleteRequested: root.askDeletion()
			onReportRequested: root.openReport("")
		}
	}
	K.OrvelleLazyObject {
		id: deletionHolder
		owner: root

		OrvelleAssistantDeletion {
			service: root.service
			conversationId: root.deleteId
		}
	}
	K.OrvelleLazyObject {
		id: reportHolder
		owner: root

		OrvelleAssistantReportDialog {
			service: root.service
			reportId: root.reportId
		}
	}
	K.OrvelleLazyObject {
		id: actionHolder
		owner: root

		OrvelleAssistantActionDialog {
			service: root.service
			card: root.selectedCard
		}
	}
}
