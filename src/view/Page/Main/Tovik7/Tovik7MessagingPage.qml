import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Dialogs
import Qt.labs.platform as Platform
import UtilsCpp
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
		// A list of its own, whose rows updateRow and addRow change in place.
		const messages = Array.prototype.slice.call(Tovik7.messages || []);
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
	property var messageSearch: conversationHeader.searchField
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

	// The composer's text area, where drafts are loaded and templates go in.
	readonly property var composer: composerPanel.editor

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
		// What the user sends, and the answer, show as they come.
		messageList.showNewest();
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
	// `smsRows`) following its own lists, in its own list of the directory: a change of tab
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
		const filterText = directory.filterText;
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
	// The service hands over a new list when it replaced it; the list's rows follow it by id, so
	// that a change neither rebuilds every row nor moves the view.
	function syncRows() {
		const list = displayedMessages;
		const rows = {};
		for (let i = 0; i < list.length; ++i) {
			const key = Messaging.text(list[i].id);
			rows[key] = i;
			if (i >= messageRows.count)
				messageRows.append({ key: key, revision: 0 });
			else if (messageRows.get(i).key !== key)
				messageRows.set(i, { key: key });
		}
		if (messageRows.count > list.length)
			messageRows.remove(list.length, messageRows.count - list.length);
		rowOf = rows;
	}
	// The row of each displayed message by id.
	property var rowOf: ({})
	// One message changed in place, or came at the end: its row alone follows, so that a reaction
	// or a new message costs the window the same in a long conversation as in a short one.
	function updateRow(id, message) {
		const at = rowOf[id];
		if (at === undefined || messageRows.get(at).key !== id)
			return;
		displayedMessages[at] = message;
		messageRows.setProperty(at, "revision", messageRows.get(at).revision + 1);
	}
	function addRow(message) {
		const query = messageSearch ? Messaging.text(messageSearch.text).trim().toLowerCase() : "";
		const key = Messaging.text(message.id);
		if (rowOf[key] !== undefined || (query !== "" && Messaging.text(message.msg).toLowerCase().indexOf(query) < 0))
			return;
		displayedMessages.push(message);
		rowOf[key] = displayedMessages.length - 1;
		messageRows.append({ key: key, revision: 0 });
	}
	Connections {
		target: Tovik7
		function onMessageUpdated(id, message) {
			page.updateRow(id, message);
		}
		function onMessageAdded(message) {
			page.addRow(message);
		}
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
		// The service decides, as it knows every party it lists, the hidden ones too.
		if (destinationSms && !Tovik7.canOpenSms(target)) {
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
			conversationHeader.searchField.forceActiveFocus();
		else
			conversationHeader.searchField.clear();
	}
	// Another conversation opens at its newest message, whatever the user's scroll of the last.
	onSelectedTargetChanged: {
		syncDraft();
		messageList.showNewest();
	}
	// Another tab or filter lists other rows: they show from the top. A tab's rows made with
	// another filter follow the filter when the tab shows.
	function relistDirectory() {
		syncDirectoryRows(sms);
		directory.showFromTop();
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

		Tovik7MessagingDirectory {
			id: directory
			Layout.preferredWidth: 340
			Layout.fillHeight: true
			sms: page.sms
			conversations: page.conversations
			teamModel: teamRows
			smsModel: smsRows
			roomsByKey: page.roomsByKey
			partiesByKey: page.partiesByKey
			membersByKey: page.membersByKey
			selectedTarget: page.selectedTarget
			presenceClock: page.presenceClock
			roomLabel: room => page.roomLabel(room)
			onFilterTextChanged: page.relistDirectory()
			onRoomChosen: (id, title) => page.selectRoom(id, title)
			onSmsChosen: number => page.selectSms(number)
			onNewSmsRequested: newSmsHolder.make().open()
			onNewGroupRequested: (page.groupDialog || newGroupHolder.make()).open()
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
			Tovik7MessagingWelcome {
				anchors.centerIn: parent
				visible: page.selectedTarget === ""
				width: Math.min(460, conversationArea.width - 56)
				sms: page.sms
			}

			ColumnLayout {
				id: conversationColumn
				objectName: "tovik7ConversationColumn"
				anchors.fill: parent
				anchors.margins: 24
				visible: page.selectedTarget !== ""
				spacing: 14

				Tovik7ConversationHeader {
					id: conversationHeader
					Layout.fillWidth: true
					title: page.conversationTitle
					searchShown: page.showMessageSearch
					selectedCount: page.selectedMessageIds.length
					onSearchToggled: page.showMessageSearch = !page.showMessageSearch
					onMenuRequested: button => conversationMenuHolder.make().showFor(button)
					onForwardSelectedRequested: {
						page.forwardPayload = page.selectedMessages();
						(page.forwardDialog || forwardHolder.make()).open();
					}
					onDeleteSelectedRequested: {
						page.deletionIds = page.selectedMessageIds.slice();
						(page.deleteDialog || deleteMessagesHolder.make()).open();
					}
					onSelectionCancelled: page.selectedMessageIds = []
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
					Tovik7SmsSenderBox {
						id: senderBox
						Layout.fillWidth: true
						Layout.maximumWidth: 320
						Layout.preferredHeight: 46
						onActivated: index => page.selectedSenderId = Messaging.text(entries[index] ? entries[index].senderId : "")
						onEntriesChanged: Qt.callLater(page.syncSender)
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
				Tovik7MessageList {
					id: messageList
					Layout.fillWidth: true
					Layout.fillHeight: true
					visible: Tovik7.historyReady === true
					model: messageRows
					messages: page.displayedMessages
					sms: page.sms
					presenceClock: page.presenceClock
					selectedIds: page.selectedMessageIds
					searching: conversationHeader.searchField.text !== ""
					dayHeading: index => page.dayHeading(index)
					onReactRequested: messageId => (page.emojiPicker || emojiPickerHolder.make()).showFor(messageId)
					onMessageAction: (message, name) => page.messageAction(message, name)
					onPreviewRequested: (items, index) => page.previewAttachments(items, index)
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
				Tovik7MessagingComposer {
					id: composerPanel
					Layout.fillWidth: true
					sms: page.sms
					conversationOpen: page.selectedTarget !== ""
					hasPendingTeamMessage: page.hasPendingTeamMessage
					attachedFiles: page.attachedFiles
					forwardedFiles: page.forwardedFiles
					attachmentTotal: page.attachmentTotal
					replyQuote: page.replyQuote
					canSend: page.canSend
					onSendRequested: page.sendComposed()
					onAttachmentRemoved: index => page.removeAttachment(index)
					onPreviewRequested: (items, index) => page.previewAttachments(items, index)
					onReplyCancelled: {
						page.replyQuote = "";
						page.forwardedFiles = [];
					}
					onEmojiRequested: {
						page.composerCursor = composer.cursorPosition;
						(page.emojiPicker || emojiPickerHolder.make()).showFor("");
					}
					onAttachRequested: (page.filePicker || filePickerHolder.make()).open()
					onTemplatesRequested: {
						page.composerCursor = composer.cursorPosition;
						(page.templates || templatesHolder.make()).openLibrary();
					}
					onVoiceRequested: {
						const recorder = page.voiceRecorder || voiceRecorderHolder.make();
						recorder.targetKey = page.draftKey;
						recorder.open();
					}
					onDiscardSavedRequested: discardSavedHolder.make().open()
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

		Tovik7DiscardSavedDialog {}
	}

	// The open conversation's actions, under its options button.
	OrvelleLazyObject {
		id: conversationMenuHolder
		owner: page

		Tovik7ConversationMenu {
			groupRoom: !page.sms && Number(page.activeRoom.roomType) === 1
			batchBusy: !!directory.selection.batch && directory.selection.batch.busy === true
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
			// The dialog asked before it handed back an existing file.
			onAccepted: Tovik7.saveAttachment(sourceFile, file, UtilsCpp.fileDialogAskedToReplace(file))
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

		Tovik7NewSmsDialog {
			onNumberChosen: number => page.selectSms(number)
		}
	}
}
