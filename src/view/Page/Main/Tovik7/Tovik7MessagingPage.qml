import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Dialogs
import Qt.labs.qmlmodels
import Qt.labs.platform as Platform
import "Tovik7Team.js" as Team
import "Tovik7ChatTools.js" as Chat
import "Tovik7Messaging.js" as Messaging
import "OrvelleListSync.js" as ListSync

// Team chat (sms false) and SMS (sms true): one page for both tabs, so drafts, the chosen sending
// number and the records of unconfirmed sends survive a change of tab. It shows the service's one
// active conversation while that conversation is of the tab's kind, and keeps a draft per
// conversation in memory.
Item {
	id: page

	property bool sms: false
	// The time every relative date and presence text of the page reads.
	property double presenceClock: Date.now()
	readonly property string selectedTarget: Tovik7.activeSms === sms ? Messaging.text(Tovik7.activeTarget) : ""
	readonly property var activeRoom: {
		if (sms || selectedTarget === "")
			return {};
		for (const room of Tovik7.rooms || []) {
			if (Messaging.text(room.id) === selectedTarget)
				return room;
		}
		return {};
	}
	property string selectedSenderId: ""
	readonly property bool approvedSender: selectedSenderId !== ""
		&& (Tovik7.senders || []).some(sender => Messaging.text(sender.senderId) === selectedSenderId)
	readonly property bool hasPendingTeamMessage: !sms && selectedTarget !== ""
		&& Messaging.text(Tovik7.pendingTeamMessage ? Tovik7.pendingTeamMessage.room : "") === selectedTarget
	// Drafts and records of unconfirmed sends, by draft key; replaced whole, never changed in place.
	property var draftTargets: ({})
	property var pendingDrafts: ({})
	property var attachedFiles: []
	property var forwardedFiles: []
	property string replyQuote: ""
	property var selectedMessageIds: []
	property var deletionIds: []
	property var forwardPayload: []
	property bool showMessageSearch: false
	property int composerCursor: 0
	readonly property var displayedMessages: {
		const query = messageSearch ? Messaging.text(messageSearch.text).trim().toLowerCase() : "";
		const messages = Tovik7.messages || [];
		if (query === "")
			return messages;
		return messages.filter(message => Messaging.text(message.msg).toLowerCase().indexOf(query) >= 0);
	}
	property string draftKey: ""
	// The directory's list for the tab: team rooms or SMS parties.
	readonly property var conversations: (sms ? Tovik7.smsParties : Tovik7.rooms) || []
	readonly property bool readingConversation: visible && selectedTarget !== ""
		&& Qt.application.state === Qt.ApplicationActive

	// The conversation view's controls, and the composer's tools and the dialogs. The dialogs are
	// made on their first opening (see the holders at the end) and are null until then: what only
	// closes or prunes one leaves it unmade, what opens one goes through its holder.
	property var sender: senderBox
	property var messageSearch: messageSearchField
	property var emojiPicker: emojiPickerHolder.object
	property var filePicker: filePickerHolder.object
	property var templates: templatesHolder.object
	property var voiceRecorder: voiceRecorderHolder.object
	property var attachmentViewer: attachmentViewerHolder.object
	property var forwardDialog: forwardHolder.object
	property var deleteDialog: deleteMessagesHolder.object
	property var deleteConversationDialog: deleteConversationHolder.object
	property var membersDialog: membersHolder.object
	property var groupDialog: newGroupHolder.object

	// Files attached here and forwarded files travel together, five at most.
	readonly property int attachmentTotal: attachedFiles.length + forwardedFiles.length
	readonly property bool canSend: Tovik7.connected === true && Tovik7.sending !== true && !hasPendingTeamMessage
		&& (Messaging.text(composer.text).trim() !== "" || attachmentTotal > 0)
		&& (!sms || approvedSender)

	// The send, only while it is allowed. The record of what was sent is written first: the
	// service may confirm before the call returns.
	function sendComposed() {
		if (!canSend)
			return;
		const text = Chat.reply(composer.text, replyQuote);
		const records = Object.assign({}, pendingDrafts);
		records[draftKey] = { text: composer.text, sentText: text.trim(), files: attachedFiles.slice() };
		pendingDrafts = records;
		Tovik7.sendMessage(text, sms ? selectedSenderId : "", attachedFiles, forwardedFiles);
	}

	function removeAttachment(index) {
		const files = attachedFiles.slice();
		files.splice(index, 1);
		attachedFiles = files;
	}

	// The file dialog's choice, for the conversation it was opened in only; the fifth file is the last.
	function attachChosen(files, target) {
		if (target !== draftKey || draftKey === "")
			return;
		const chosen = Array.prototype.slice.call(files || []);
		attachedFiles = attachedFiles.concat(chosen).slice(0, Math.max(0, 5 - forwardedFiles.length));
	}

	// A finished voice note: attached where it was recorded if there is room, otherwise deleted.
	function voiceFileReady(file, target) {
		if (target === draftKey && draftKey !== "" && attachmentTotal < 5)
			attachedFiles = attachedFiles.concat([String(file)]);
		else
			Tovik7.discardVoiceRecording(file);
	}

	function roomLabel(room) {
		return Tovik7.roomTitle(room);
	}

	readonly property string conversationTitle: sms ? displayNumber(Tovik7.activeTitle)
		: Messaging.text(activeRoom.id) !== "" ? roomLabel(activeRoom) : Messaging.text(Tovik7.activeTitle)

	// The day heading of a displayed row: its day, shown over the first row of each day.
	function dayHeading(index) {
		const list = displayedMessages;
		if (index < 0 || index >= list.length)
			return "";
		const day = Tovik7.messageDay(Messaging.text(list[index].time));
		return index === 0 || day !== Tovik7.messageDay(Messaging.text(list[index - 1].time)) ? day : "";
	}

	// The directory's rows follow the service's lists in place: a change to the team or the rooms
	// moves, adds or drops only the rows it touches. Each tab has its own rows (`teamRows`,
	// `smsRows`) following its own lists, in its own list (`teamList`, `smsList`): a change of tab
	// shows the other list instead of relisting a thousand teammates. The rows hold what the filter
	// shows, and each list makes only those in sight, so that a team of a thousand costs the rows
	// on screen.
	property var roomsByKey: ({})
	property var partiesByKey: ({})
	property var membersByKey: ({})
	// Each tab's lists as last synced, as text: most changes of the service (a typing notice, a
	// send, a conversation's history) leave them as they were, and then no row is touched.
	property string teamStamp: ""
	property string smsStamp: ""
	// Counts the changes of each tab's lists; with the filter text they say what a tab's rows were
	// last made from, so that rows made from the same are left alone.
	property int teamVersion: 0
	property int smsVersion: 0
	property var rowsMadeFrom: ({ team: "", sms: "" })
	function syncDirectory() {
		const users = directoryLists[0] || [];
		const rooms = directoryLists[1] || [];
		const parties = directoryLists[2] || [];
		// A room's label may name its members: the team's rows follow the team too.
		const team = JSON.stringify([users, rooms]);
		if (team !== teamStamp) {
			teamStamp = team;
			++teamVersion;
			roomsByKey = ListSync.byKey(rooms, room => Messaging.conversationKey(room, false));
			membersByKey = ListSync.byKey(users);
		}
		const texts = JSON.stringify(parties);
		if (texts !== smsStamp) {
			smsStamp = texts;
			++smsVersion;
			partiesByKey = ListSync.byKey(parties, party => Messaging.conversationKey(party, true));
		}
		// The other tab's rows follow their lists too, so that coming back shows them as they are.
		syncDirectoryRows(sms);
		syncDirectoryRows(!sms);
	}
	// The rows of one tab with the filter, in order: the rooms, the heading and the teammates, or
	// the parties. Their keys say the kind ("room:", "sms:", "member:").
	function syncDirectoryRows(smsTab) {
		const filterText = filter.text;
		const madeFrom = (smsTab ? smsVersion : teamVersion) + ":" + filterText;
		const tab = smsTab ? "sms" : "team";
		if (rowsMadeFrom[tab] === madeFrom)
			return;
		rowsMadeFrom[tab] = madeFrom;
		const list = directoryLists[smsTab ? 2 : 1] || [];
		const rows = Messaging.filteredKeys(list, smsTab, filterText, room => roomLabel(room))
			.map(key => ({ id: (smsTab ? "sms:" : "room:") + key, kind: "conversation" }));
		if (!smsTab) {
			rows.push({ id: "heading", kind: "heading" });
			for (const user of Array.prototype.slice.call(directoryLists[0] || [])) {
				if (Messaging.matches(Team.name(user), filterText))
					rows.push({ id: "member:" + ListSync.keyOf(user), kind: "member" });
			}
		}
		ListSync.sync(smsTab ? smsRows : teamRows, rows, null, row => ({ kind: row.kind }));
	}
	// The service hands over a new list at each change; the list's rows follow it by id, so that
	// a change neither rebuilds every row nor moves the view.
	function syncRows() {
		const list = displayedMessages;
		for (let i = 0; i < list.length; ++i) {
			const key = Messaging.text(list[i].id);
			if (i >= messageRows.count)
				messageRows.append({ key: key });
			else if (messageRows.get(i).key !== key)
				messageRows.set(i, { key: key });
		}
		if (messageRows.count > list.length)
			messageRows.remove(list.length, messageRows.count - list.length);
	}

	// Reports the rows whose bottom edge the user sees; only the rows the list has made count.
	function markSeen() {
		const rows = [];
		const items = messageList.contentItem.children;
		for (let i = 0; i < items.length; ++i) {
			const item = items[i];
			if (item.row !== undefined && item.message !== undefined)
				rows.push({ index: item.row, y: item.y, height: item.height, id: Messaging.text(item.message.id) });
		}
		const ids = Messaging.seenIds(rows, messageList.contentY, messageList.height);
		if (ids.length > 0)
			Tovik7.markDisplayed(ids);
	}

	function syncSender() {
		if (!sender)
			return;
		const senders = Tovik7.senders || [];
		if (selectedSenderId === "" && senders.length > 0)
			selectedSenderId = Messaging.text(senders[0].senderId);
		sender.currentIndex = senders.findIndex(entry => Messaging.text(entry.senderId) === selectedSenderId);
	}

	function previewAttachments(media, index) {
		const viewer = attachmentViewer || attachmentViewerHolder.make();
		viewer.items = media;
		viewer.currentIndex = index;
		viewer.open();
	}

	// The group details start from the room's members as listed, the user's own id included.
	function openGroupDetails() {
		const dialog = membersDialog || membersHolder.make();
		dialog.selected = (activeRoom.users || []).map(id => Messaging.text(id));
		Tovik7.loadGroupDetails();
		dialog.open();
	}

	// The service's proposal for "Save as…", taken only while the viewer is open on a shown page.
	function offerSave(source, suggestion) {
		if (!visible || !attachmentViewer || !attachmentViewer.visible)
			return;
		const save = saveAttachmentHolder.make();
		save.sourceFile = source;
		save.suggestedFile = suggestion;
		// The folder first: the dialog takes a proposed file only inside the folder it shows.
		const text = String(suggestion);
		save.folder = text.slice(0, text.lastIndexOf("/"));
		save.currentFile = suggestion;
		save.open();
	}

	function displayNumber(value) {
		return Messaging.displayNumber(value);
	}

	function insertTemplate(content) {
		const position = Math.max(0, Math.min(composerCursor, composer.length));
		composer.insert(position, content);
		composer.cursorPosition = position + Messaging.text(content).length;
		composer.forceActiveFocus();
	}

	function storedDraft(key) {
		return draftTargets.hasOwnProperty(key) ? draftTargets[key] : null;
	}
	function storeDraft(key, record) {
		const drafts = Object.assign({}, draftTargets);
		if (record)
			drafts[key] = record;
		else
			delete drafts[key];
		draftTargets = drafts;
	}

	function syncDraft() {
		if (!composer)
			return;
		if (draftKey !== "") {
			storeDraft(draftKey, {
				text: composer.text,
				files: attachedFiles,
				sender: selectedSenderId,
				quote: replyQuote,
				forwarded: forwardedFiles
			});
		}
		draftKey = Messaging.draftKey(sms, selectedTarget);
		const record = (draftKey !== "" ? storedDraft(draftKey) : null) || {};
		composer.text = Messaging.text(record.text);
		attachedFiles = record.files || [];
		replyQuote = Messaging.text(record.quote);
		forwardedFiles = record.forwarded || [];
		selectedMessageIds = [];
		if (emojiPicker)
			emojiPicker.close();
		if (messageSearch)
			messageSearch.clear();
		if (Messaging.text(record.sender) !== "")
			selectedSenderId = record.sender;
		syncSender();
	}

	function selectRoom(id, title) {
		Tovik7.openRoom(String(id), title);
	}
	function selectSms(number) {
		Tovik7.openSms(number);
	}

	// The composer takes the keyboard focus when the page shows and a conversation is open.
	function focusComposer() {
		if (visible && selectedTarget !== "")
			composer.forceActiveFocus(Qt.OtherFocusReason);
	}

	function messageAction(message, name) {
		const id = Messaging.text(message ? message.id : "");
		const text = Messaging.text(message ? message.msg : "");
		switch (name) {
		case "copy":
			Tovik7.copyText(text);
			break;
		case "reply":
			replyQuote = text !== "" ? text : qsTr("Attachment");
			composer.forceActiveFocus();
			break;
		case "select":
			selectedMessageIds = Chat.toggle(selectedMessageIds, id);
			break;
		case "delete":
			deletionIds = [id];
			(deleteDialog || deleteMessagesHolder.make()).open();
			break;
		case "forward":
			forwardPayload = [message];
			(forwardDialog || forwardHolder.make()).open();
			break;
		}
	}

	function selectedMessages() {
		return (Tovik7.messages || []).filter(message => selectedMessageIds.indexOf(Messaging.text(message.id)) >= 0);
	}

	function forwardNotice(text) {
		if (forwardDialog)
			forwardDialog.notice = text;
	}
	function closeForwardDialog() {
		if (forwardDialog)
			forwardDialog.close();
	}
	// The forward appended to a stored draft: the conversation it is meant for is not on screen.
	function forwardIntoStoredDraft(key, payload, urls) {
		const draft = storedDraft(key) || {};
		storeDraft(key, {
			text: Messaging.forwardText(draft.text, payload),
			files: draft.files || [],
			sender: Messaging.text(draft.sender),
			quote: Messaging.text(draft.quote),
			forwarded: (draft.forwarded || []).concat(urls)
		});
	}

	function prepareForward(destinationSms, target, title) {
		const payload = Array.prototype.slice.call(forwardPayload || []);
		const urls = Messaging.forwardedAttachments(payload, files => Tovik7.attachmentLinks(files));
		const key = Messaging.draftKey(destinationSms, target);
		if (key === "")
			return;
		const destination = key === draftKey ? { files: attachedFiles, forwarded: forwardedFiles } : (storedDraft(key) || {});
		const inDraft = (destination.files || []).length + (destination.forwarded || []).length;
		switch (Messaging.forwardRefusal(urls.length, inDraft)) {
		case "tooMany":
			forwardNotice(qsTr("Select messages with no more than five attachments."));
			return;
		case "draftFull":
			forwardNotice(qsTr("This conversation already has attachments in its draft. Remove some before forwarding."));
			return;
		}
		// A number the service refuses opens nothing: it says so, and the dialog stays for another.
		if (destinationSms && !Messaging.validPhone(target)) {
			selectSms(target);
			return;
		}
		if (destinationSms !== sms) {
			// The other tab's conversation: the forward waits in its draft, and the layout is asked
			// for that tab, where the draft comes back.
			forwardIntoStoredDraft(key, payload, urls);
			if (destinationSms)
				selectSms(target);
			else
				selectRoom(target, title);
			closeForwardDialog();
			Tovik7.openMessagingRequested(destinationSms);
			return;
		}
		if (destinationSms)
			selectSms(target);
		else
			selectRoom(target, title);
		Qt.callLater(() => {
			if (draftKey !== key) {
				forwardIntoStoredDraft(key, payload, urls);
				return;
			}
			composer.text = Messaging.forwardText(composer.text, payload);
			forwardedFiles = forwardedFiles.concat(urls);
			composer.forceActiveFocus();
		});
		closeForwardDialog();
	}

	// A confirmed send clears its conversation's draft when that still holds what was sent; the
	// record of the send goes in any case.
	function confirmSent(target, sentSms, text) {
		const key = Messaging.draftKey(sentSms, target);
		const draft = key === draftKey && key !== "" ? { text: composer.text, files: attachedFiles } : storedDraft(key);
		const pending = pendingDrafts.hasOwnProperty(key) ? pendingDrafts[key] : null;
		if (Messaging.clearsDraft(draft, pending, text)) {
			storeDraft(key, null);
			if (key === draftKey) {
				composer.clear();
				attachedFiles = [];
				replyQuote = "";
				forwardedFiles = [];
			}
		}
		const records = Object.assign({}, pendingDrafts);
		delete records[key];
		pendingDrafts = records;
	}

	onSelectedSenderIdChanged: syncSender()
	onDisplayedMessagesChanged: syncRows()
	onShowMessageSearchChanged: {
		if (showMessageSearch)
			messageSearchField.forceActiveFocus();
		else
			messageSearchField.clear();
	}
	onSelectedTargetChanged: syncDraft()
	// Another tab or filter lists other rows: they show from the top. A tab's rows made with
	// another filter follow the filter when the tab shows.
	function relistDirectory() {
		syncDirectoryRows(sms);
		(sms ? smsList : teamList).positionViewAtBeginning();
	}
	onSmsChanged: relistDirectory()
	onReadingConversationChanged: Tovik7.setConversationVisible(readingConversation)
	Component.onCompleted: {
		syncSender();
		// A conversation already open when the page is made gets its draft key at once.
		if (selectedTarget !== "")
			syncDraft();
		if (readingConversation)
			Tovik7.setConversationVisible(true);
		syncRows();
		syncDirectory();
	}
	// Whatever changes one of the lists (the service's change, a list set anew) brings the rows along.
	readonly property var directoryLists: [Tovik7.users, Tovik7.rooms, Tovik7.smsParties]
	onDirectoryListsChanged: syncDirectory()
	Component.onDestruction: Tovik7.setConversationVisible(false)

	Connections {
		target: Tovik7
		ignoreUnknownSignals: true
		function onChanged() {
			page.syncSender();
			if (page.groupDialog)
				page.groupDialog.pruneSelection();
		}
		function onGroupCreated() {
			if (page.groupDialog)
				page.groupDialog.close();
		}
		function onMessagesHidden() {
			page.selectedMessageIds = [];
			if (page.deleteDialog)
				page.deleteDialog.close();
		}
		function onConversationDeleted() {
			if (page.deleteConversationDialog)
				page.deleteConversationDialog.close();
		}
		function onGroupUpdated() {
			if (page.membersDialog)
				page.membersDialog.close();
		}
		function onAttachmentSaveReady(source, suggestion) {
			page.offerSave(source, suggestion);
		}
		function onMessageSent(target, sentSms, text) {
			page.confirmSent(target, sentSms, text);
		}
		// At quit: what is on screen now, not at the next tick that will not come.
		function onShownMessagesRequested() {
			if (readMarking.running)
				page.markSeen();
		}
	}

	Timer {
		objectName: "presenceClockTimer"
		interval: 30000
		repeat: true
		running: page.visible
		onTriggered: page.presenceClock = Date.now()
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		// The directory: rooms and teammates, or SMS parties, with the filter, the new conversation
		// buttons and the multi-select bar.
		Rectangle {
			objectName: "tovik7Directory"
			Layout.preferredWidth: 340
			Layout.fillHeight: true
			color: "#F1F4FB"

			ColumnLayout {
				anchors.fill: parent
				anchors.margins: 20
				spacing: 12

				Label {
					text: page.sms ? qsTr("Text messages") : qsTr("Team chat")
					color: "#142B50"
					font.pixelSize: 24
					font.weight: Font.DemiBold
				}
				Label {
					Layout.bottomMargin: 6
					text: page.sms ? qsTr("Your business conversations") : qsTr("Stay connected with your team")
					color: "#526482"
					font.pixelSize: 13
				}
				PageField {
					id: filter
					objectName: "tovik7Filter"
					Layout.fillWidth: true
					Layout.preferredHeight: 46
					font.pixelSize: 14
					placeholderText: page.sms ? qsTr("Search or enter a phone number") : qsTr("Find a conversation or teammate")
					Accessible.name: placeholderText
					onTextChanged: page.relistDirectory()
					// A number typed here opens its text conversation.
					onAccepted: {
						if (page.sms && text.trim() !== "")
							page.selectSms(text);
					}
				}
				ActionButton {
					objectName: "tovik7NewSms"
					Layout.fillWidth: true
					visible: page.sms
					enabled: Tovik7.connected
					text: qsTr("+ New text message")
					onClicked: {
						if (filter.text.trim() !== "")
							page.selectSms(filter.text);
						else
							newSmsHolder.make().open();
					}
				}
				ActionButton {
					objectName: "tovik7NewGroup"
					Layout.fillWidth: true
					visible: !page.sms
					enabled: Tovik7.connected
					text: qsTr("+ New group conversation")
					onClicked: (page.groupDialog || newGroupHolder.make()).open()
				}
				Label {
					objectName: "tovik7Connecting"
					Layout.fillWidth: true
					visible: !Tovik7.connected
					text: qsTr("Connecting to messaging…")
					color: "#66738B"
					wrapMode: Text.Wrap
				}
				OrvelleConversationSelection {
					id: conversationSelection
					objectName: "conversationSelection"
					Layout.fillWidth: true
					available: Tovik7.connected && !Tovik7.messageActionBusy && !Tovik7.sending
					ids: Messaging.filteredKeys(page.conversations, page.sms, filter.text, room => page.roomLabel(room))
					scope: Messaging.text(Tovik7.lineIdentity) + ":" + (page.sms ? "true" : "false") + ":" + filter.text
					moreAvailable: false
					controller: Tovik7.conversationBatch || null
					batch: controller && controller.state ? controller.state : { busy: false, error: "" }
					onRequested: (action, ids) => {
						if (Tovik7.conversationAction)
							Tovik7.conversationAction(ids, action, page.sms);
					}
					onRefreshRequested: Tovik7.refresh()
				}
				// One list per tab, each with its rows and the delegates it made: a change of tab shows
				// the other list as it stands instead of making the rows in sight anew.
				DirectoryList {
					id: teamList
					objectName: "tovik7TeamDirectory"
					visible: !page.sms
					model: teamRows
				}
				DirectoryList {
					id: smsList
					objectName: "tovik7SmsDirectory"
					visible: page.sms
					model: smsRows
				}
			}
		}
		Rectangle {
			Layout.preferredWidth: 1
			Layout.fillHeight: true
			color: "#E3E8F2"
		}
		Item {
			id: conversationArea
			Layout.fillWidth: true
			Layout.fillHeight: true

			// No conversation open on this tab.
			Rectangle {
				objectName: "tovik7Welcome"
				anchors.centerIn: parent
				visible: page.selectedTarget === ""
				width: Math.min(460, conversationArea.width - 56)
				height: welcomeColumn.implicitHeight + 72
				color: "#F3F6FC"
				border.color: "#DCE4F2"
				radius: 22

				ColumnLayout {
					id: welcomeColumn
					x: 36
					y: 36
					width: parent.width - 72
					spacing: 18

					Image {
						objectName: "tovik7MessagingLogo"
						Layout.alignment: Qt.AlignHCenter
						Layout.preferredWidth: 130
						Layout.preferredHeight: 75
						source: "image://internal/orvelle-app-icon.svg"
						sourceSize.width: 260
						sourceSize.height: 150
						fillMode: Image.PreserveAspectFit
					}
					Label {
						objectName: "tovik7WelcomeTitle"
						Layout.fillWidth: true
						horizontalAlignment: Text.AlignHCenter
						wrapMode: Text.WordWrap
						text: page.sms ? qsTr("Business texting, connected.") : qsTr("A place for your team.")
						color: "#142B50"
						font.pixelSize: 25
						font.weight: Font.DemiBold
					}
					Label {
						objectName: "tovik7WelcomeSubtitle"
						Layout.fillWidth: true
						horizontalAlignment: Text.AlignHCenter
						wrapMode: Text.WordWrap
						text: page.sms ? qsTr("Choose a conversation or start a new text message.")
							: qsTr("Choose a conversation or connect with a teammate.")
						color: "#526482"
						font.pixelSize: 15
					}
				}
			}

			ColumnLayout {
				id: conversationColumn
				objectName: "tovik7ConversationColumn"
				anchors.fill: parent
				anchors.margins: 24
				visible: page.selectedTarget !== ""
				spacing: 14

				RowLayout {
					Layout.fillWidth: true
					spacing: 10

					Label {
						objectName: "tovik7ConversationTitle"
						Layout.fillWidth: true
						text: page.conversationTitle
						textFormat: Text.PlainText
						color: "#142B50"
						font.pixelSize: 24
						font.weight: Font.DemiBold
						elide: Text.ElideRight
					}
					ActionButton {
						objectName: "tovik7SearchMessages"
						primary: false
						text: qsTr("Search")
						Accessible.name: qsTr("Search messages")
						onClicked: page.showMessageSearch = !page.showMessageSearch
					}
					ToolButton {
						id: conversationMenuButton
						objectName: "tovik7ConversationMenu"
						implicitWidth: 38
						implicitHeight: 38
						hoverEnabled: true
						Accessible.name: qsTr("Conversation options")
						onClicked: conversationMenuHolder.make().showFor(conversationMenuButton)
						contentItem: Image {
							source: "qrc:/data/tovik7-emoji/more.svg"
							sourceSize.width: 22
							sourceSize.height: 22
							fillMode: Image.PreserveAspectFit
						}
						background: Rectangle {
							radius: 10
							color: conversationMenuButton.hovered ? "#EDF1F9" : "transparent"
						}
					}
				}
				TextField {
					id: messageSearchField
					objectName: "tovik7MessageSearch"
					Layout.fillWidth: true
					Layout.preferredHeight: 40
					visible: page.showMessageSearch
					placeholderText: qsTr("Find in loaded messages")
					Accessible.name: placeholderText
					selectByMouse: true
					color: "#142B50"
					background: Rectangle {
						color: "#F5F7FC"
						radius: 8
						border.color: "#C8D3E6"
					}
				}
				RowLayout {
					objectName: "tovik7SelectionBar"
					Layout.fillWidth: true
					visible: page.selectedMessageIds.length > 0
					spacing: 6

					Label {
						objectName: "tovik7SelectionCount"
						Layout.fillWidth: true
						text: qsTr("%1 selected").arg(page.selectedMessageIds.length)
						color: "#4053C8"
					}
					OrvelleIconButton {
						objectName: "tovik7ForwardSelected"
						glyph: "arrow-right"
						label: qsTr("Forward selected messages")
						onClicked: {
							page.forwardPayload = page.selectedMessages();
							(page.forwardDialog || forwardHolder.make()).open();
						}
					}
					OrvelleIconButton {
						objectName: "tovik7DeleteSelected"
						glyph: "trash-simple"
						label: qsTr("Delete selected messages")
						danger: true
						enabled: Tovik7.messageActionBusy !== true
						onClicked: {
							page.deletionIds = page.selectedMessageIds.slice();
							(page.deleteDialog || deleteMessagesHolder.make()).open();
						}
					}
					ToolButton {
						objectName: "tovik7CancelSelection"
						text: "×"
						font.pixelSize: 20
						Accessible.name: qsTr("Cancel selection")
						onClicked: page.selectedMessageIds = []
					}
				}
				Label {
					objectName: "tovik7HistoryLoading"
					Layout.fillWidth: true
					Layout.fillHeight: true
					visible: Tovik7.historyReady !== true
					text: qsTr("Loading your saved history…")
					color: "#65738A"
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					wrapMode: Text.Wrap
				}
				Label {
					objectName: "tovik7ConversationPresence"
					Layout.fillWidth: true
					Layout.topMargin: -6
					readonly property bool shown: !page.sms && Messaging.text(page.activeRoom.id) !== ""
					visible: shown
					// Its own rule rather than the effective visibility: the count walks the whole
					// team, which showing the page again must not cost.
					text: shown ? Team.roomStatus(page.activeRoom, Tovik7.users, Tovik7.currentUserId, Tovik7.connected, page.presenceClock) : ""
					textFormat: Text.PlainText
					color: "#586B88"
					font.pixelSize: 13
					elide: Text.ElideRight
				}
				RowLayout {
					objectName: "tovik7SenderRow"
					Layout.fillWidth: true
					visible: page.sms
					spacing: 12

					Label {
						text: qsTr("Send from")
						color: "#526482"
						font.pixelSize: 14
					}
					ComboBox {
						id: senderBox
						objectName: "tovik7SmsSender"

						readonly property var entries: Tovik7.senders || []

						Layout.fillWidth: true
						Layout.maximumWidth: 320
						Layout.preferredHeight: 46
						leftPadding: 14
						rightPadding: 38
						enabled: Tovik7.sending !== true
						model: entries
						textRole: "senderId"
						valueRole: "senderId"
						displayText: currentIndex >= 0 && currentIndex < entries.length
							? page.displayNumber(entries[currentIndex].senderId) : qsTr("Choose a sending number")
						Accessible.name: qsTr("SMS sending number")
						onActivated: index => page.selectedSenderId = Messaging.text(entries[index] ? entries[index].senderId : "")
						onEntriesChanged: Qt.callLater(page.syncSender)

						contentItem: Label {
							text: senderBox.displayText
							textFormat: Text.PlainText
							color: "#142B50"
							font.pixelSize: 15
							verticalAlignment: Text.AlignVCenter
							elide: Text.ElideRight
						}
						indicator: Image {
							x: senderBox.width - width - 14
							y: (senderBox.height - height) / 2
							width: 18
							height: 18
							source: "image://internal/caret-down.svg?color=%23142B50"
							sourceSize.width: 18
							sourceSize.height: 18
							fillMode: Image.PreserveAspectFit
						}
						background: Rectangle {
							color: "white"
							radius: 9
							border.width: senderBox.activeFocus ? 2 : 1
							border.color: senderBox.activeFocus || senderBox.popup.visible ? "#4053C8" : "#C8D3E6"
						}
						delegate: ItemDelegate {
							id: senderOption

							required property var modelData
							required property int index

							width: senderBox.width - 12
							height: 44
							hoverEnabled: true
							highlighted: senderBox.highlightedIndex === index
							contentItem: Label {
								text: page.displayNumber(senderOption.modelData.senderId)
								textFormat: Text.PlainText
								color: senderOption.highlighted ? "white" : "#142B50"
								font.pixelSize: 15
								verticalAlignment: Text.AlignVCenter
								elide: Text.ElideRight
							}
							background: Rectangle {
								radius: 6
								color: senderOption.highlighted ? "#142B50" : senderOption.hovered ? "#E9EEFA" : "white"
							}
						}
						popup: Popup {
							y: senderBox.height + 5
							width: senderBox.width
							height: Math.min(senderList.contentHeight + 12, 276)
							padding: 6
							contentItem: ListView {
								id: senderList
								clip: true
								model: senderBox.popup.visible ? senderBox.delegateModel : null
								currentIndex: senderBox.highlightedIndex
								ScrollIndicator.vertical: ScrollIndicator {}
							}
							background: Rectangle {
								color: "white"
								radius: 10
								border.color: "#BAC8E1"
							}
						}
					}
				}
				Rectangle {
					Layout.fillWidth: true
					Layout.preferredHeight: 1
					color: "#DFE6F2"
				}
				Label {
					objectName: "tovik7NoSender"
					Layout.fillWidth: true
					visible: page.sms && Tovik7.connected === true && (Tovik7.senders || []).length === 0
					text: qsTr("No SMS sending number is assigned to this account.")
					color: "#A12C42"
					wrapMode: Text.WordWrap
				}
				ListView {
					id: messageList
					objectName: "tovik7Messages"

					// New rows bring the list to its end while the user has not scrolled away.
					property bool followEnd: true

					// The view was at its end when it last scrolled: rows that settle or a list that
					// shrinks keep it there, and a scroll of any kind away from the end stops that.
					property bool pinned: true

					function toEnd() {
						positionViewAtEnd();
						pinned = true;
					}
					function keepEnd() {
						if (followEnd && pinned && !moving && messageSearchField.text === "")
							Qt.callLater(toEnd);
					}
					function settle() {
						followEnd = atYEnd;
					}

					Layout.fillWidth: true
					Layout.fillHeight: true
					visible: Tovik7.historyReady === true
					clip: true
					spacing: 12
					model: messageRows
					boundsBehavior: Flickable.StopAtBounds
					ScrollBar.vertical: ScrollBar {
						onPressedChanged: {
							if (!pressed)
								messageList.settle();
						}
					}
					onMovementEnded: settle()
					onContentYChanged: pinned = contentY >= originY + contentHeight - height - 1
					onCountChanged: {
						if (followEnd && messageSearchField.text === "")
							Qt.callLater(toEnd);
					}
					// Rows take their height once laid out, after the list was placed at its end, and
					// the rows above the list may come and go: a list that follows stays at its end.
					onContentHeightChanged: keepEnd()
					onHeightChanged: keepEnd()

					delegate: Tovik7MessageBubble {
						id: rowBubble

						required property int index
						readonly property int row: index
						readonly property var modelData: page.displayedMessages[index] || ({})

						width: messageList.width
						message: modelData
						sms: page.sms
						dateLabel: (page.presenceClock, Tovik7.messageDate(Messaging.text(modelData.time)))
						dayLabel: (page.presenceClock, page.dayHeading(index))
						selected: page.selectedMessageIds.indexOf(Messaging.text(modelData.id)) >= 0
						selecting: page.selectedMessageIds.length > 0
						onReact: (page.emojiPicker || emojiPickerHolder.make()).showFor(Messaging.text(modelData.id))
						onAction: name => page.messageAction(modelData, name)
						onPreview: (items, at) => page.previewAttachments(items, at)
					}
				}
				// Tells the service which rows the user sees, so that it marks them read.
				Timer {
					id: readMarking
					objectName: "tovik7ReadMarking"
					interval: 700
					repeat: true
					running: page.visible && page.selectedTarget !== "" && Tovik7.historyReady === true
					onTriggered: page.markSeen()
				}
				// The composer: a saved message's banner, the files to send, the upload, the reply
				// or forward, the text and its tools.
				Rectangle {
					objectName: "tovik7PendingBanner"
					Layout.fillWidth: true
					Layout.preferredHeight: pendingRow.implicitHeight + 20
					visible: page.hasPendingTeamMessage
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
						ActionButton {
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
					visible: !page.sms && page.selectedTarget !== "" && Tovik7.teamMessageNeedsRecovery === true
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
						ActionButton {
							objectName: "tovik7DiscardSavedMessage"
							primary: false
							text: qsTr("Discard saved message")
							enabled: Tovik7.sending !== true
							onClicked: discardSavedHolder.make().open()
						}
					}
				}
				ListView {
					id: pendingAttachments
					objectName: "tovik7PendingAttachments"
					Layout.fillWidth: true
					Layout.preferredHeight: visible ? 112 : 0
					visible: page.attachedFiles.length > 0
					orientation: ListView.Horizontal
					clip: true
					spacing: 8
					model: page.attachedFiles
					ScrollBar.horizontal: ScrollBar {}

					delegate: Item {
						id: pendingCell

						required property var modelData
						required property int index

						width: 158
						height: 104

						AttachmentCard {
							objectName: "tovik7PendingAttachment-" + pendingCell.index
							anchors.fill: parent
							compact: true
							media: Tovik7.attachmentInfo(pendingCell.modelData)
							onClicked: page.previewAttachments(page.attachedFiles.map(file => Tovik7.attachmentInfo(file)), pendingCell.index)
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
							onClicked: page.removeAttachment(pendingCell.index)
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
					visible: page.replyQuote !== "" || page.forwardedFiles.length > 0
					color: "#EDF1FA"
					radius: 9

					RowLayout {
						anchors.fill: parent
						anchors.margins: 10
						spacing: 8

						Label {
							objectName: "tovik7ReplyText"
							Layout.fillWidth: true
							text: page.replyQuote !== "" ? qsTr("Replying to: ") + page.replyQuote
								: page.forwardedFiles.length + qsTr(" forwarded attachments")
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
							onClicked: {
								page.replyQuote = "";
								page.forwardedFiles = [];
							}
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
						placeholderText: page.sms ? qsTr("Write a text message…") : qsTr("Write to your team…")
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
							page.sendComposed();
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
						onClicked: {
							page.composerCursor = composer.cursorPosition;
							(page.emojiPicker || emojiPickerHolder.make()).showFor("");
						}
					}
					ActionButton {
						objectName: "tovik7Attach"
						primary: false
						text: qsTr("Attach")
						enabled: Tovik7.connected === true && Tovik7.sending !== true && page.attachmentTotal < 5
						onClicked: (page.filePicker || filePickerHolder.make()).open()
					}
					ActionButton {
						objectName: "tovik7OpenTemplates"
						primary: false
						text: qsTr("Templates")
						enabled: Tovik7.sending !== true
						onClicked: {
							page.composerCursor = composer.cursorPosition;
							(page.templates || templatesHolder.make()).openLibrary();
						}
					}
					ActionButton {
						objectName: "tovik7RecordVoice"
						primary: false
						text: qsTr("Voice")
						enabled: Tovik7.connected === true && Tovik7.sending !== true && page.attachmentTotal < 5
						onClicked: {
							const recorder = page.voiceRecorder || voiceRecorderHolder.make();
							recorder.targetKey = page.draftKey;
							recorder.open();
						}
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
					ActionButton {
						id: send
						objectName: "tovik7SendMessage"
						text: Tovik7.sending === true ? qsTr("Sending…") : qsTr("Send")
						enabled: page.canSend
						onClicked: page.sendComposed()
					}
				}
			}
		}
	}

	ListModel {
		id: messageRows
	}
	// The directory's rows of each tab (see `syncDirectory`).
	ListModel {
		id: teamRows
	}
	ListModel {
		id: smsRows
	}
	// A tab's directory list, under the filter.
	component DirectoryList: ListView {
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.topMargin: 8
		clip: true
		spacing: 8
		boundsBehavior: Flickable.StopAtBounds
		ScrollBar.vertical: ScrollBar {}
		delegate: directoryDelegate
		footer: directoryFooter
	}
	// The directory lists' rows: a conversation, the teammates' heading or a teammate.
	DelegateChooser {
		id: directoryDelegate
		role: "kind"
		DelegateChoice {
			roleValue: "conversation"
			delegate: Tovik7ConversationRow {
				required property string key
				readonly property bool smsRow: key.startsWith("sms:")
				readonly property string conversationKey: key.slice(key.indexOf(":") + 1)
				readonly property var modelData: (smsRow ? page.partiesByKey[conversationKey] : page.roomsByKey[conversationKey]) || ({})

				objectName: "tovik7Conversation-" + conversationKey
				width: ListView.view.width
				entry: modelData
				sms: smsRow
				title: smsRow ? conversationKey : page.roomLabel(modelData)
				current: Messaging.isOpen(modelData, smsRow, page.selectedTarget)
				selecting: conversationSelection.selecting
				ticked: conversationSelection.selected.indexOf(conversationKey) >= 0
				tickEnabled: !conversationSelection.busy
				dateText: (page.presenceClock, Tovik7.messageDate(Messaging.text(modelData.latest)))
				onTickToggled: conversationSelection.toggle(conversationKey)
				onClicked: {
					if (conversationSelection.selecting)
						conversationSelection.toggle(conversationKey);
					else if (smsRow)
						page.selectSms(conversationKey);
					else
						page.selectRoom(modelData.id, title);
				}
			}
		}
		DelegateChoice {
			roleValue: "heading"
			delegate: Item {
				width: ListView.view.width
				implicitHeight: heading.implicitHeight + heading.y + 4

				Label {
					id: heading
					objectName: "tovik7TeamMembersHeading"
					y: 16
					width: parent.width
					text: qsTr("TEAM MEMBERS · %1").arg((Tovik7.users || []).length)
					color: "#526482"
					font.pixelSize: 11
					font.letterSpacing: 1
				}
			}
		}
		DelegateChoice {
			roleValue: "member"
			delegate: Tovik7TeamMember {
				required property string key
				readonly property string memberKey: key.slice(key.indexOf(":") + 1)
				readonly property var modelData: page.membersByKey[memberKey] || ({})

				objectName: "tovik7TeamMember-" + memberKey
				width: ListView.view.width
				member: modelData
				messagingConnected: Tovik7.connected
				clockTime: page.presenceClock
				enabled: Tovik7.connected
				onClicked: Tovik7.openPerson(Messaging.text(modelData.id), Team.name(modelData))
			}
		}
	}
	// Under each directory list: the notice of a tab without conversations.
	Component {
		id: directoryFooter
		Label {
			objectName: "tovik7DirectoryEmpty"
			width: ListView.view.width
			visible: Tovik7.connected && page.conversations.length === 0
			height: visible ? implicitHeight + topPadding : 0
			topPadding: 8
			text: page.sms ? qsTr("No text conversations yet.") : qsTr("Choose a teammate to start chatting.")
			color: "#66738B"
			wrapMode: Text.Wrap
		}
	}

	// Reactions for a message, or an emoji for the composer.
	OrvelleLazyObject {
		id: emojiPickerHolder
		owner: page

		Tovik7EmojiPicker {
			onChosen: emoji => {
				if (!reaction)
					page.insertTemplate(emoji);
				else if (typeof Tovik7.setReaction === "function")
					Tovik7.setReaction(messageId, emoji);
			}
		}
	}

	// Templates go in at the cursor the Templates button remembered; the dialog forgets what it
	// fetched once the conversation changes or the page hides.
	OrvelleLazyObject {
		id: templatesHolder
		owner: page

		Tovik7TemplatesDialog {
			contextKey: page.draftKey
			contextActive: page.visible
			onChosen: content => page.insertTemplate(content)
		}
	}

	OrvelleLazyObject {
		id: voiceRecorderHolder
		owner: page

		Tovik7VoiceRecorder {
			onFileReady: (file, target) => page.voiceFileReady(file, target)
		}
	}

	OrvelleLazyObject {
		id: filePickerHolder
		owner: page

		FileDialog {
			// The conversation the dialog was opened for.
			property string targetKey: ""

			objectName: "tovik7FilePicker"
			title: qsTr("Attach files · Up to 5 files, 20 MB each")
			fileMode: FileDialog.OpenFiles
			onVisibleChanged: {
				if (visible)
					targetKey = page.draftKey;
			}
			onAccepted: page.attachChosen(selectedFiles, targetKey)
		}
	}

	// Letting go of a saved message that can never be sent: asked once more, it cannot be undone.
	OrvelleLazyObject {
		id: discardSavedHolder
		owner: page

		Dialog {
			id: discardSavedDialog
			objectName: "tovik7DiscardSavedDialog"
			anchors.centerIn: parent
			width: 420
			modal: true
			closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
			padding: 20
			title: qsTr("Discard saved message")

			background: Rectangle {
				color: "white"
				radius: 14
				border.color: "#CCD7E9"
			}
			header: Label {
				text: discardSavedDialog.title
				padding: 20
				bottomPadding: 4
				color: "#142B50"
				font.pixelSize: 18
				font.weight: Font.DemiBold
			}
			contentItem: Label {
				text: qsTr("The saved message cannot be sent again. Discard it so that this conversation can send new messages?")
				color: "#142B50"
				font.pixelSize: 14
				wrapMode: Text.WordWrap
			}
			footer: DialogButtonBox {
				padding: 20
				topPadding: 0
				background: null

				ActionButton {
					objectName: "tovik7DiscardSavedCancel"
					primary: false
					text: qsTr("Cancel")
					DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
				}
				ActionButton {
					objectName: "tovik7DiscardSavedConfirm"
					text: qsTr("Discard")
					DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
				}
			}
			onAccepted: {
				if (Tovik7.teamMessageNeedsRecovery === true)
					Tovik7.discardUnrecoverableTeamMessage();
			}
		}
	}

	// The open conversation's actions; the list follows the service's state.
	OrvelleLazyObject {
		id: conversationMenuHolder
		owner: page

		OrvelleActionMenu {
			objectName: "tovik7ConversationMenuPopup"
			heading: qsTr("Conversation actions")
			actions: {
				const busy = Tovik7.messageActionBusy === true;
				const muted = Tovik7.notificationsMuted === true;
				return [
					{ key: "mute", label: muted ? qsTr("Unmute") : qsTr("Mute"), icon: "bell",
						enabled: Tovik7.notificationSettingAvailable === true && !busy },
					{ key: "members", label: qsTr("Group details"), icon: "users",
						visible: !page.sms && Number(page.activeRoom.roomType) === 1 },
					{ key: "refresh", label: qsTr("Refresh"), icon: "arrow-clockwise" },
					{ key: "delete", label: qsTr("Delete for me"), icon: "trash-simple", danger: true,
						enabled: !busy && !(conversationSelection.batch && conversationSelection.batch.busy === true) }
				];
			}
			onChosen: key => {
				switch (key) {
				case "mute":
					Tovik7.setNotificationsMuted(Tovik7.notificationsMuted !== true);
					break;
				case "members":
					page.openGroupDetails();
					break;
				case "refresh":
					Tovik7.refresh();
					break;
				default:
					(page.deleteConversationDialog || deleteConversationHolder.make()).open();
				}
			}
		}
	}

	OrvelleLazyObject {
		id: deleteConversationHolder
		owner: page

		Tovik7ConfirmDialog {
			objectName: "tovik7DeleteConversation"
			title: qsTr("Delete conversation for me?")
			text: qsTr("This clears the current conversation from your saved history. Other participants keep their messages. New messages can bring the conversation back.")
			confirmText: qsTr("Delete for me")
			onConfirmed: Tovik7.deleteConversation()
		}
	}

	OrvelleLazyObject {
		id: deleteMessagesHolder
		owner: page

		Tovik7ConfirmDialog {
			objectName: "tovik7DeleteMessages"
			title: qsTr("Delete for me?")
			text: qsTr("These messages will be hidden from your saved history. Other participants keep their copies.")
			confirmText: qsTr("Delete for me")
			confirmName: "tovik7ConfirmDelete"
			preferredWidth: 420
			contentSpacing: 18
			onConfirmed: Tovik7.hideMessages(page.deletionIds)
		}
	}

	OrvelleLazyObject {
		id: membersHolder
		owner: page

		Tovik7MembersDialog {
			clockTime: page.presenceClock
		}
	}

	OrvelleLazyObject {
		id: newGroupHolder
		owner: page

		Tovik7GroupDialog {
			clockTime: page.presenceClock
		}
	}

	OrvelleLazyObject {
		id: attachmentViewerHolder
		owner: page

		Tovik7AttachmentViewer {}
	}

	// Qt.labs.platform's dialog takes a proposed file; QtQuick.Dialogs' save dialog proposes none
	// in this Qt.
	OrvelleLazyObject {
		id: saveAttachmentHolder
		owner: page

		Platform.FileDialog {
			// The attachment to save, and the file the service proposed for it.
			property url sourceFile: ""
			property url suggestedFile: ""

			objectName: "tovik7SaveAttachmentDialog"
			title: qsTr("Save attachment")
			fileMode: Platform.FileDialog.SaveFile
			onAccepted: Tovik7.saveAttachment(sourceFile, file)
		}
	}

	OrvelleLazyObject {
		id: forwardHolder
		owner: page

		Tovik7ForwardDialog {
			roomLabel: room => page.roomLabel(room)
			displayNumber: number => page.displayNumber(number)
			onDestinationChosen: (toSms, target, title) => page.prepareForward(toSms, target, title)
		}
	}

	// A number to text, typed on its own.
	OrvelleLazyObject {
		id: newSmsHolder
		owner: page

		Dialog {
			id: newSmsDialog
			objectName: "tovik7NewSmsDialog"
			anchors.centerIn: parent
			width: 390
			modal: true
			closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
			padding: 20
			title: qsTr("New text message")
			onAboutToShow: newSmsNumber.clear()
			onOpened: newSmsNumber.forceActiveFocus()

			background: Rectangle {
				color: "white"
				radius: 14
				border.color: "#CCD7E9"
			}
			header: Label {
				text: newSmsDialog.title
				padding: 20
				bottomPadding: 4
				color: "#142B50"
				font.pixelSize: 18
				font.weight: Font.DemiBold
			}

			footer: DialogButtonBox {
				padding: 20
				topPadding: 0
				background: null

				ActionButton {
					objectName: "tovik7NewSmsCancel"
					primary: false
					text: qsTr("Cancel")
					DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
				}
			}
			contentItem: ColumnLayout {
				spacing: 16

				Label {
					Layout.fillWidth: true
					text: qsTr("Who would you like to text?")
					color: "#142B50"
					font.pixelSize: 16
					wrapMode: Text.Wrap
				}
				PageField {
					id: newSmsNumber
					objectName: "tovik7NewSmsNumber"
					Layout.fillWidth: true
					font.pixelSize: 16
					placeholderText: qsTr("Phone number")
					Accessible.name: qsTr("New text recipient")
				}
				ActionButton {
					objectName: "tovik7OpenSms"
					readonly property int digits: Messaging.digitCount(newSmsNumber.text)
					Layout.fillWidth: true
					enabled: digits >= 3 && digits <= 15
					text: qsTr("Open conversation")
					onClicked: {
						page.selectSms(newSmsNumber.text);
						newSmsDialog.close();
					}
				}
			}
		}
	}

	// The page's text fields: white, rounded, an accent border while focused.
	component PageField: TextField {
		id: field

		padding: 12
		color: "#142B50"
		placeholderTextColor: "#62738F"
		selectByMouse: true
		background: Rectangle {
			color: "white"
			radius: 9
			border.width: field.activeFocus ? 2 : 1
			border.color: field.activeFocus ? "#4053C8" : "#C8D3E6"
		}
	}

	component ActionButton: Tovik7ActionButton {}

	// One attachment: its picture, or its kind in words, over its name. The owner decides what a
	// click does.
	component AttachmentCard: Button {
		id: card

		property var media: ({})
		property bool compact: false
		readonly property string kind: Messaging.text(media ? media.kind : "")
		readonly property string name: Messaging.text(media ? media.name : "")

		implicitWidth: compact ? 158 : 280
		implicitHeight: compact ? 104 : kind === "image" ? 206 : 78
		padding: 8
		hoverEnabled: true
		Accessible.name: qsTr("Preview %1").arg(name !== "" ? name : qsTr("attachment"))

		background: Rectangle {
			color: card.hovered ? "#E2E9FA" : "#F5F7FC"
			radius: 9
			border.color: "#C8D3E6"
		}
		contentItem: ColumnLayout {
			spacing: 5

			Item {
				Layout.fillWidth: true
				Layout.fillHeight: true

				Image {
					id: thumbnail
					objectName: "tovik7AttachmentThumbnail"
					anchors.fill: parent
					// Through the service's attachment pictures, never the engine's own network.
					source: card.kind === "image" ? Messaging.text(card.media.image) : ""
					asynchronous: true
					autoTransform: true
					sourceSize.width: 560
					sourceSize.height: 400
					fillMode: Image.PreserveAspectFit
				}
				BusyIndicator {
					anchors.centerIn: parent
					width: 28
					height: 28
					visible: running
					running: thumbnail.status === Image.Loading
				}
				Label {
					objectName: "tovik7AttachmentKind"
					anchors.centerIn: parent
					visible: card.kind !== "image" || thumbnail.status === Image.Error
					text: card.kind === "image" ? qsTr("Preview unavailable") : (card.kind !== "" ? card.kind.toUpperCase() : "FILE")
					color: "#4053C8"
					font.pixelSize: card.compact ? 11 : 14
					font.weight: Font.DemiBold
				}
			}
			Label {
				objectName: "tovik7AttachmentName"
				Layout.fillWidth: true
				text: card.name !== "" ? card.name : qsTr("Attachment")
				textFormat: Text.PlainText
				color: "#142B50"
				font.pixelSize: 12
				maximumLineCount: 1
				elide: Text.ElideMiddle
			}
		}
	}
}
