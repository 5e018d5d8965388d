import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import QtQuick.Templates as T
import QtQuick.Dialogs
import Kestrova as K
import "OrvelleListSync.js" as ListSync

// The Social tab: the direct messages of the user's connected Facebook, Instagram and TikTok
// accounts. A view over Tovik7.social: everything shown comes from its state map, re-read at each
// `changed`; the page keeps view state only (the column shown, the selected messages, what a menu
// acts on, whether the message list follows its end).
Item {
	id: page

	property QtObject service: K.Tovik7.social ? K.Tovik7.social : null
	property var state: service && service.state ? service.state : ({})
	readonly property var thread: state.thread ? state.thread : ({})
	readonly property string threadId: thread.id !== undefined && thread.id !== null ? String(thread.id) : ""
	readonly property string accountScope: state.accountScope ? String(state.accountScope) : ""
	// Ids (text) of the messages selected for forwarding or deleting.
	property var selected: []
	property var actionMessage: ({})
	property string imageMessage: ""
	property int imageIndex: -1
	property bool selecting: false
	property bool followLatest: true
	readonly property bool readOnlyValidation: Boolean(state.readOnlyValidation)
	readonly property bool compact: width < 920
	// A binding until first assigned, then a stored value (a row click, "Back", a change of
	// conversation).
	property bool showConversation: !compact || threadId !== ""
	// The compact layout shows the conversation alone only while there is one to show: a
	// conversation closed in the wide layout must not leave the narrowed page without its list.
	readonly property bool conversationShown: showConversation && threadId !== ""
	readonly property bool platformConnected: {
		const platform = platforms.value;
		return platform === "" || (state.accounts || []).some(account => account && account.platform === platform);
	}
	property int composerCursor: 0
	// The elements of the conversation column the page reaches.
	readonly property Item messages: conversation.messages
	readonly property Item composer: composerBlock.textArea
	readonly property var imageMenu: conversation.imageMenu
	readonly property var messageMenu: conversation.messageMenu
	readonly property var conversationMenu: conversation.conversationMenu
	// The page's dialogs, each made on its first opening (null until then): a visit to the tab
	// seldom opens any of them.
	readonly property var templates: templatesHolder.object
	readonly property var emojiPicker: emojiHolder.object
	readonly property var forwardDialog: forwardHolder.object
	readonly property var mediaPreview: mediaPreviewHolder.object
	// The conversation column restarts it when the user leaves the list at its end.
	readonly property Timer readTimer: readTimerItem
	readonly property var threadsByKey: ListSync.byKey(state.threads)
	readonly property var messagesByKey: ListSync.byKey(messagesOf(state))

	// Inserts a template's text at the composer's saved cursor and keeps the whole text as draft.
	function insertTemplate(content) {
		const text = content === undefined || content === null ? "" : String(content);
		const position = Math.max(0, Math.min(composerCursor, composer.length));
		// The composer hands the whole text to the service as the draft, once.
		composer.insert(position, text);
		composer.cursorPosition = position + text.length;
		composer.forceActiveFocus();
	}
	function platformName(platform) {
		switch (platform) {
		case "facebook":
			return "Facebook";
		case "instagram":
			return "Instagram";
		case "tiktok":
			return "TikTok";
		}
		return "Social";
	}
	// Toggles a message in the selection, which holds at most 200.
	function pick(id) {
		const key = String(id);
		if (selected.indexOf(key) >= 0)
			selected = selected.filter(value => value !== key);
		else if (selected.length < 200)
			selected = selected.concat([key]);
	}
	// The reaction badges of a message: the user's own first, then the other party's.
	function activeReactions(message) {
		const reactions = message && message.reactions ? message.reactions : {};
		const result = [];
		for (const key of ["self", "participant"]) {
			const entry = reactions[key];
			if (entry && entry.action === "added" && entry.emoji && entry.fromMe === (key === "self"))
				result.push({ emoji: String(entry.emoji), mine: key === "self" });
		}
		return result;
	}
	function forward(ids) {
		selected = Array.prototype.slice.call(ids || []).map(id => String(id));
		forwardHolder.make().open();
	}
	// A hide is told at once. A show is told once the page's first frame is on screen: the service
	// then reloads, and the state change that starts would otherwise be applied within the frame of
	// the tab click. Without a frame (no window, nothing drawn) the fallback tells it.
	function reportVisible(shown) {
		showReport.pending = shown;
		showReport.framed = false;
		if (shown) {
			showReport.restart();
		} else {
			showReport.stop();
			if (service)
				service.setVisible(false);
		}
	}
	function reportShown() {
		if (!showReport.pending)
			return;
		showReport.pending = false;
		showReport.stop();
		if (service && page.visible)
			service.setVisible(true);
	}
	// The message rows the user sees: those whose bottom edge lies in the viewport (1 px slack).
	function reportSeen() {
		if (!page.visible || !messages.visible)
			return;
		const ids = [];
		for (let index = 0; index < messages.count; ++index) {
			const row = messages.itemAtIndex(index);
			if (!row)
				continue;
			const bottom = row.y + row.height;
			if (bottom > messages.contentY && bottom <= messages.contentY + messages.height + 1)
				ids.push(String(messageRows.get(index).key));
		}
		if (ids.length > 0)
			service.markVisibleRead(ids);
	}
	function followEnd() {
		messages.positionViewAtEnd();
	}
	function applyFilters() {
		service.filters(search.text, platforms.value, accounts.value);
	}
	function unreadOf(thread) {
		const present = thread.unreadCount !== undefined && thread.unreadCount !== null;
		const raw = present ? thread.unreadCount : thread.unread;
		const count = Number(raw === true ? 1 : raw || 0);
		return isFinite(count) && count > 0 ? Math.floor(count) : 0;
	}
	function chooseThread(id) {
		if (conversationSelection.selecting) {
			conversationSelection.toggle(id);
			return;
		}
		showConversation = true;
		service.openThread(id);
	}
	// The messages the list shows: none until the history is loaded.
	function messagesOf(value) {
		return value && value.historyReady === true && value.messages ? value.messages : [];
	}
	// The rows follow the state read here, not the page's bindings, which may not have seen
	// this change yet.
	function syncRows(value) {
		ListSync.sync(threadRows, value ? value.threads : []);
		ListSync.sync(messageRows, messagesOf(value));
	}
	function askPreview(id) {
		if (service && typeof service.loadPreview === "function")
			service.loadPreview(id);
	}

	onStateChanged: syncRows(state)
	onThreadIdChanged: {
		selected = [];
		selecting = false;
		actionMessage = {};
		imageMessage = "";
		imageIndex = -1;
		followLatest = true;
		showConversation = !compact || threadId !== "";
		readTimerItem.stop();
		for (const popup of [mediaPreview, imageMenu, messageMenu, conversationMenu, emojiPicker, forwardDialog, deleteMessages, deleteThread, chooseAttachment, saveAttachment]) {
			if (popup)
				popup.close();
		}
	}
	// A new scope drops the filters with the old one: the fields go back without asking for any.
	onAccountScopeChanged: {
		searchDelay.stop();
		search.clear();
		platforms.choose(0);
		accounts.choose(0);
		selected = [];
		selecting = false;
		if (mediaPreview)
			mediaPreview.close();
		saveAttachment.close();
		imageMenu.close();
		if (emojiPicker)
			emojiPicker.close();
	}
	onVisibleChanged: reportVisible(visible)
	Component.onCompleted: {
		syncRows(state);
		reportVisible(visible);
	}
	Component.onDestruction: reportVisible(false)

	Connections {
		target: page.service
		ignoreUnknownSignals: true
		function onChanged() {
			// The service's own state: this handler may run before the page's bindings saw the
			// change.
			const current = page.service.state || {};
			// After the list has taken the rows of this change.
			if (page.followLatest)
				Qt.callLater(page.followEnd);
			if (page.visible && current.historyReady === true && !current.readOnlyValidation)
				readTimerItem.restart();
		}
		function onPreviewReady(url, mime, name) {
			const preview = mediaPreviewHolder.make();
			preview.url = url;
			preview.mime = mime;
			preview.fileName = name;
			preview.open();
		}
		function onSaveReady(source, suggestion) {
			saveAttachment.offer(source, suggestion);
		}
	}

	// The pending show and its fallback; the frame that holds the page is the first one whose
	// animation step ran after the show.
	Timer {
		id: showReport
		objectName: "socialShowReport"
		property bool pending: false
		property bool framed: false
		interval: 250
		onTriggered: page.reportShown()
	}
	Connections {
		target: showReport.pending ? page.Window.window : null
		function onAfterAnimating() {
			showReport.framed = true;
		}
		// May come from the render thread; the handler runs in this one.
		function onFrameSwapped() {
			if (showReport.framed)
				Qt.callLater(page.reportShown);
		}
	}
	Timer {
		id: readTimerItem
		objectName: "socialReadTimer"
		interval: 700
		repeat: true
		running: page.visible && !page.readOnlyValidation
		onTriggered: page.reportSeen()
	}
	Timer {
		id: searchDelay
		objectName: "socialSearchDelay"
		interval: 350
		onTriggered: page.applyFilters()
	}
	ListModel {
		id: threadRows
	}
	ListModel {
		id: messageRows
	}

	// Page-local controls, shared by every part of the page (and by its pieces in their own files).
	component Label: Tovik7ServiceLabel {}
	component Button: Tovik7SocialButton {}
	component Choice: Tovik7SocialChoice {}
	component PlatformGlyph: Tovik7SocialPlatformGlyph {}
	component PlatformLogo: Tovik7SocialPlatformLogo {}
	component Modal: Tovik7SocialModal {}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		// The conversation list.
		Rectangle {
			id: listPane
			objectName: "socialListPane"
			Layout.fillHeight: true
			Layout.fillWidth: page.compact
			Layout.preferredWidth: page.compact ? page.width : 330
			visible: !page.compact || !page.conversationShown
			color: "#F4F7FC"

			ColumnLayout {
				anchors.fill: parent
				anchors.margins: 18
				spacing: 12

				RowLayout {
					Layout.fillWidth: true
					Label {
						Layout.fillWidth: true
						text: qsTr("Social")
						font.pixelSize: 24
						font.weight: Font.DemiBold
					}
					B.BusyIndicator {
						objectName: "socialBusy"
						Layout.preferredWidth: 24
						Layout.preferredHeight: 24
						running: page.state.inboxBusy === true
						visible: running
					}
				}
				Label {
					Layout.fillWidth: true
					Layout.bottomMargin: 4
					text: qsTr("Your connected conversations")
					font.pixelSize: 12
					color: "#62748D"
				}
				B.TextField {
					id: search
					objectName: "socialSearch"
					Layout.fillWidth: true
					Layout.preferredHeight: 42
					leftPadding: 12
					placeholderText: qsTr("Find a conversation")
					placeholderTextColor: "#697B94"
					color: "#142B50"
					selectByMouse: true
					Accessible.name: placeholderText
					// User edits only; clearing the field for a new scope sends nothing.
					onTextEdited: searchDelay.restart()
					background: Rectangle {
						radius: 9
						color: "white"
						border.color: search.activeFocus ? "#4053C8" : "#CCD7E9"
					}
				}
				Choice {
					id: platforms
					objectName: "socialPlatformFilter"
					Layout.fillWidth: true
					Accessible.name: qsTr("Social platform")
					rows: [
						{ title: qsTr("All platforms"), value: "" },
						{ title: "Facebook", value: "facebook" },
						{ title: "Instagram", value: "instagram" },
						{ title: "TikTok", value: "tiktok" }
					]
					onActivated: {
						accounts.choose(0);
						page.applyFilters();
					}
				}
				Choice {
					id: accounts
					objectName: "socialAccountFilter"
					Layout.fillWidth: true
					Accessible.name: qsTr("Connected account")
					showPlatformLogo: true
					rows: {
						const platform = platforms.value;
						const result = [{ title: qsTr("All accounts"), value: "" }];
						for (const account of page.state.accounts || []) {
							if (!account || (platform !== "" && account.platform !== platform))
								continue;
							const name = String(account.name || "").trim() !== "" ? String(account.name)
								: String(account.username || "").trim() !== "" ? String(account.username) : page.platformName(account.platform);
							result.push({ title: name, value: String(account.id), platform: String(account.platform || "") });
						}
						return result;
					}
					onActivated: page.applyFilters()
				}
				K.OrvelleConversationSelection {
					id: conversationSelection
					Layout.fillWidth: true
					available: page.state.signedIn === true && page.state.actionBusy !== true && page.state.sending !== true
					ids: ListSync.keys(page.state.threads)
					scope: [page.accountScope, search.text, platforms.chosen, accounts.chosen].join(":")
					moreAvailable: page.state.hasMoreThreads === true
					controller: page.service && page.service.conversationBatch ? page.service.conversationBatch : null
					batch: controller && controller.state ? controller.state : { busy: false, error: "" }
					onRequested: (action, ids) => page.service.conversationAction(ids, action)
					onRefreshRequested: page.service.refresh()
				}
				Item {
					Layout.fillWidth: true
					Layout.fillHeight: true

					ListView {
						id: threads
						objectName: "socialThreads"
						anchors.fill: parent
						spacing: 8
						clip: true
						model: threadRows
						boundsBehavior: Flickable.StopAtBounds
						B.ScrollBar.vertical: B.ScrollBar {}

						delegate: B.AbstractButton {
							id: row

							required property string key
							readonly property var thread: page.threadsByKey[key] || ({})
							readonly property string platform: thread.platform ? String(thread.platform) : ""
							readonly property string title: thread.title ? String(thread.title) : ""
							readonly property bool open: page.threadId === key

							objectName: "socialThread-" + key
							width: threads.width
							height: 94
							leftPadding: 12
							rightPadding: 12
							hoverEnabled: true
							Accessible.role: Accessible.Button
							Accessible.name: title + ", " + page.platformName(platform)
							onClicked: page.chooseThread(key)
							Component.onCompleted: page.askPreview(key)

							Connections {
								target: page.service
								ignoreUnknownSignals: true
								function onChanged() {
									page.askPreview(row.key);
								}
							}
							background: Rectangle {
								radius: 12
								color: row.open ? "#E4EBFA" : row.hovered ? "#EAF0F9" : "white"
								border.color: row.open ? "#A1B3E5" : "#DEE6F1"
							}
							contentItem: RowLayout {
								spacing: 10
								B.CheckBox {
									objectName: "socialThreadCheck"
									Layout.preferredWidth: 26
									Layout.preferredHeight: 28
									padding: 0
									visible: conversationSelection.selecting
									// The bar's selection decides the tick, not the click.
									checkable: false
									checked: conversationSelection.selected.indexOf(row.key) >= 0
									enabled: !conversationSelection.busy
									Accessible.name: qsTr("Select conversation")
									onClicked: conversationSelection.toggle(row.key)
								}
								PlatformLogo {
									platform: row.platform
								}
								ColumnLayout {
									Layout.fillWidth: true
									spacing: 4
									RowLayout {
										Layout.fillWidth: true
										Layout.rightMargin: 12
										Label {
											Layout.fillWidth: true
											text: row.title
											elide: Text.ElideRight
											font.weight: Font.DemiBold
										}
										K.OrvelleUnreadBadge {
											objectName: "socialUnread"
											count: page.unreadOf(row.thread)
										}
									}
									Label {
										objectName: "socialPreview"
										Layout.fillWidth: true
										Layout.rightMargin: 12
										text: row.thread.preview ? String(row.thread.preview) : ""
										maximumLineCount: 1
										elide: Text.ElideRight
										font.pixelSize: 12
										color: "#61728C"
									}
									Label {
										objectName: "socialActivity"
										Layout.fillWidth: true
										text: page.platformName(row.platform) + " · " + (row.thread.activityAt ? K.Tovik7.messageDate(String(row.thread.activityAt)) : "")
										elide: Text.ElideRight
										font.pixelSize: 10
										color: "#73829A"
									}
								}
							}
						}
						footer: Item {
							width: threads.width
							height: loadMore.visible ? 48 : 0
							Button {
								id: loadMore
								objectName: "socialLoadMore"
								anchors.bottom: parent.bottom
								width: parent.width
								height: 40
								visible: page.state.hasMoreThreads === true
								enabled: page.state.inboxBusy !== true
								text: qsTr("Load more conversations")
								onClicked: page.service.moreThreads()
							}
						}
					}
					Label {
						objectName: "socialEmptyLabel"
						anchors.centerIn: parent
						width: parent.width - 20
						visible: threads.count === 0 && page.state.inboxBusy !== true
						horizontalAlignment: Text.AlignHCenter
						wrapMode: Text.Wrap
						color: "#64758D"
						text: !page.platformConnected ? qsTr("No %1 account connected.").arg(page.platformName(platforms.value))
							: (page.state.accounts || []).length > 0 ? qsTr("No conversations match these filters.")
							: qsTr("Connect a social account in Tovik7’s web inbox to see conversations here.")
					}
				}
			}
		}
		Rectangle {
			objectName: "socialDivider"
			Layout.fillHeight: true
			Layout.preferredWidth: 1
			visible: !page.compact
			color: "#E0E7F2"
		}

		// The open conversation: its header, banner, messages and menus, then the composer.
		ColumnLayout {
			id: conversationColumn
			objectName: "socialConversationColumn"
			Layout.fillWidth: true
			Layout.fillHeight: true
			visible: !page.compact || page.conversationShown
			spacing: 0

			Tovik7SocialConversation {
				id: conversation
				Layout.fillWidth: true
				Layout.fillHeight: true
				host: page
				rowModel: messageRows
				filterPlatform: platforms.value
				batchBusy: conversationSelection.batch.busy === true
				emojiPicker: emojiOpener
				onForwardRequested: forwardHolder.make().open()
				onDeleteMessagesRequested: deleteMessages.open()
				onDeleteThreadRequested: deleteThread.open()
			}
			Tovik7SocialComposer {
				id: composerBlock
				Layout.fillWidth: true
				Layout.margins: 16
				host: page
				attachDialog: chooseAttachment
				templatesDialog: templatesOpener
				emojiPicker: emojiOpener
				// The user's message, and the answer, show as they come.
				onSendRequested: {
					page.followLatest = true;
					Qt.callLater(page.followEnd);
				}
			}
		}
	}

	K.OrvelleLazyObject {
		id: templatesHolder
		owner: page

		Tovik7TemplatesDialog {
			contextKey: page.accountScope + ":" + page.threadId
			contextActive: page.visible
			onChosen: content => page.insertTemplate(content)
		}
	}
	K.OrvelleLazyObject {
		id: emojiHolder
		owner: page

		Tovik7EmojiPicker {
			socialReaction: true
			reactionService: page.service
			onChosen: value => {
				if (messageId !== "") {
					page.service.react(messageId, value);
					return;
				}
				page.composer.insert(page.composer.cursorPosition, value);
				page.composer.forceActiveFocus();
			}
		}
	}
	// What the composer's and the messages' buttons open: the dialog, made at the first press.
	QtObject {
		id: templatesOpener
		function openLibrary() {
			templatesHolder.make().openLibrary();
		}
	}
	QtObject {
		id: emojiOpener
		function showFor(id) {
			emojiHolder.make().showFor(id);
		}
	}
	FileDialog {
		id: chooseAttachment
		objectName: "socialChooseAttachment"
		title: qsTr("Choose a photo or video")
		fileMode: FileDialog.OpenFile
		nameFilters: page.thread.platform === "tiktok" ? [qsTr("Photos (*.jpg *.jpeg *.png)")] : [qsTr("Photos and video (*.jpg *.jpeg *.png *.mp4)")]
		onAccepted: page.service.chooseFile(selectedFile)
	}
	Tovik7SaveAsDialog {
		id: saveAttachment
		objectName: "socialSaveAttachment"
		title: qsTr("Save attachment as")
		onChosen: (source, file, replace) => page.service.saveFile(source, file, replace)
	}
	Tovik7SocialConfirmDialog {
		id: deleteMessages
		objectName: "socialDeleteMessages"
		title: qsTr("Delete for you?")
		message: qsTr("These messages will be hidden from your Tovik7 inbox. They will remain visible to the other participant.")
		// The service ignores a hiding while another action runs: the selection is kept until it can.
		confirmEnabled: page.state.actionBusy !== true
		onConfirmed: {
			page.service.hideMessages(page.selected);
			page.selected = [];
			page.selecting = false;
			close();
		}
	}
	Tovik7SocialConfirmDialog {
		id: deleteThread
		objectName: "socialDeleteThread"
		title: qsTr("Delete this conversation for you?")
		message: qsTr("This clears your current conversation history. New messages can bring the conversation back. Nothing is unsent.")
		// Likewise, the service takes no conversation action while another action or a send runs.
		confirmEnabled: page.state.actionBusy !== true && page.state.sending !== true && conversationSelection.batch.busy !== true
		onConfirmed: {
			page.service.conversationAction([page.threadId], "delete");
			close();
		}
	}
	K.OrvelleLazyObject {
		id: forwardHolder
		owner: page

		Tovik7SocialForwardDialog {
			host: page
		}
	}
	K.OrvelleLazyObject {
		id: mediaPreviewHolder
		owner: page

		Tovik7SocialMediaPreview {
			host: page
		}
	}
}
