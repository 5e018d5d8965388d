import QtQuick
import QtCore
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Dialogs
import UtilsCpp
import "Tovik7LiveChat.js" as LiveChat
import "OrvelleListSync.js" as ListSync

// The Live Chat tab: the agent's desk for the website live chat. Everything shown comes from the
// live chat service's state; the page calls the service's operations and keeps view values only.
// Below 900 px it shows one pane at a time: the list while no conversation is open, else the
// conversation.
Item {
	id: chatPage

	property var service: Tovik7.liveChat
	// Re-read whole at every change the service announces.
	property var state: service && service.state ? service.state : ({})
	readonly property var thread: state.thread || ({})
	readonly property string threadId: LiveChat.text(thread.id)
	readonly property string accountScope: LiveChat.text(state.accountScope)
	readonly property bool compact: width < 900
	property bool followLatest: true
	property var imageMessage: ({})
	property var detailContext: ({})
	property string detailTimestamp: ""
	property int composerCursor: 0

	// The lists by id, renewed with the state before the rows follow it in place.
	readonly property var threadList: state.threads || []
	readonly property var messageList: state.messages || []
	property var threadById: ({})
	property var messageById: ({})

	// The page's dialogs, each made on its first opening (null until then): most visits to the tab
	// open none of them.
	readonly property var preferences: preferencesHolder.object
	readonly property var details: detailsHolder.object
	readonly property var transfer: transferHolder.object
	readonly property var preview: previewHolder.object
	readonly property var templates: templatesHolder.object
	readonly property var emojiPicker: emojiHolder.object

	readonly property url downloadFolder: StandardPaths.writableLocation(StandardPaths.DownloadLocation)

	function insertTemplate(content) {
		const at = Math.max(0, Math.min(composerCursor, composer.length));
		const value = LiveChat.text(content);
		composer.insert(at, value);
		composer.cursorPosition = at + value.length;
		if (service)
			service.draft(composer.text);
		composer.forceActiveFocus();
	}
	function showDetails(context, timestamp) {
		detailContext = context || {};
		detailTimestamp = LiveChat.text(timestamp);
		detailsHolder.make().open();
	}
	function applyFilters() {
		if (service)
			service.filters(search.text, LiveChat.text(sites.currentValue), LiveChat.text(statuses.currentValue), mine.checked, unread.checked);
	}
	function siteName(site) {
		const name = site ? LiveChat.text(site.name) : "";
		return name !== "" ? name : qsTr("Website");
	}
	// Reports the newest message whose bottom edge is in view (1 px of tolerance below).
	function displayed() {
		if (!visible || !service || state.active !== true || state.historyBusy === true || state.readOnlyValidation === true)
			return;
		const top = messages.contentY;
		const bottom = top + messages.height + 1;
		let found = "";
		for (let row = 0; row < messageRows.count; ++row) {
			const item = messages.itemAtIndex(row);
			if (!item)
				continue;
			const edge = item.y + item.height;
			if (edge > top && edge <= bottom)
				found = messageRows.get(row).key;
		}
		if (found !== "")
			service.markDisplayed(found);
	}
	// The save dialog over a cached file, proposing the given name in the user's download folder,
	// made safe by the one rule of names from outside and numbered when taken.
	function saveAs(source, name) {
		save.offer(source, UtilsCpp.proposedSaveFile(downloadFolder, LiveChat.text(name)));
	}
	function keepLatest() {
		if (followLatest && !messages.moving)
			Qt.callLater(toLatest);
	}
	// The user stopped scrolling: the list follows the newest again when left at its end.
	function scrollEnded() {
		followLatest = messages.atYEnd;
		displayed();
	}
	// The end of the list, its bottom margin included, which the view's own move leaves out.
	function toLatest() {
		messages.positionViewAtEnd();
		const end = messages.originY + messages.contentHeight - messages.height + messages.bottomMargin;
		if (end > messages.contentY)
			messages.contentY = end;
	}
	function reportVisible() {
		if (service)
			service.setVisible(visible);
	}

	function syncThreads() {
		threadById = ListSync.byKey(threadList);
		ListSync.sync(threadRows, threadList);
	}
	function syncMessages() {
		messageById = ListSync.byKey(messageList);
		ListSync.sync(messageRows, messageList);
	}

	onVisibleChanged: reportVisible()
	Component.onCompleted: {
		syncThreads();
		syncMessages();
		reportVisible();
	}
	Component.onDestruction: {
		if (service)
			service.setVisible(false);
	}
	onThreadListChanged: syncThreads()
	onMessageListChanged: syncMessages()
	onThreadIdChanged: {
		followLatest = true;
		for (const popup of [details, transfer, preview, emojiPicker]) {
			if (popup)
				popup.close();
		}
		imageMenu.close();
		attach.close();
		save.close();
	}
	// The service has reset its own filters for the new scope: the controls follow without a call.
	onAccountScopeChanged: {
		searchDelay.stop();
		search.clear();
		sites.currentIndex = 0;
		statuses.currentIndex = 0;
		mine.checked = false;
		unread.checked = false;
		if (preferences)
			preferences.close();
	}

	Connections {
		target: chatPage.service
		ignoreUnknownSignals: true
		function onChanged() {
			chatPage.keepLatest();
		}
		function onPreviewReady(source, mime, name) {
			const dialog = previewHolder.make();
			dialog.source = source;
			dialog.fileName = name;
			dialog.open();
		}
		function onSaveReady(source, suggestion) {
			save.offer(source, suggestion);
		}
	}

	Timer {
		id: readTimer
		interval: 700
		repeat: true
		running: chatPage.visible && chatPage.state.readOnlyValidation !== true
		onTriggered: chatPage.displayed()
	}
	Timer {
		id: searchDelay
		interval: 350
		onTriggered: chatPage.applyFilters()
	}

	ListModel {
		id: threadRows
	}
	ListModel {
		id: messageRows
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		// The conversation list.
		Rectangle {
			objectName: "livechatListPane"
			visible: !chatPage.compact || chatPage.threadId === ""
			Layout.preferredWidth: chatPage.compact ? chatPage.width : 330
			Layout.fillHeight: true
			color: "#F4F7FC"
			border.color: "#E1E8F3"

			ColumnLayout {
				anchors.fill: parent
				anchors.margins: 20
				spacing: 12

				RowLayout {
					Layout.fillWidth: true
					spacing: 10
					Image {
						Layout.preferredWidth: 24
						Layout.preferredHeight: 24
						source: "image://internal/livechat.svg?color=%234053C8"
						sourceSize.width: 24
						sourceSize.height: 24
					}
					Tovik7ServiceLabel {
						Layout.fillWidth: true
						text: qsTr("Live Chat")
						font.pixelSize: 23
						font.weight: Font.DemiBold
						elide: Text.ElideRight
					}
					Tovik7LiveChatButton {
						objectName: "livechatPreferencesButton"
						Layout.preferredWidth: 38
						leftPadding: 9
						rightPadding: 9
						Accessible.name: qsTr("Live Chat preferences")
						contentItem: Image {
							source: "qrc:/data/tovik7-emoji/more.svg"
							sourceSize.width: 20
							sourceSize.height: 20
							fillMode: Image.PreserveAspectFit
						}
						onClicked: preferencesHolder.make().open()
					}
				}
				Tovik7ServiceLabel {
					Layout.fillWidth: true
					text: qsTr("Conversations from your websites")
					color: "#60718C"
					font.pixelSize: 12
					wrapMode: Text.Wrap
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: 8
					readonly property bool available: chatPage.state.presence === "available"
					Rectangle {
						objectName: "livechatPresenceDot"
						Layout.preferredWidth: 8
						Layout.preferredHeight: 8
						radius: 4
						color: parent.available ? "#2C956B" : "#94A0B5"
					}
					Tovik7ServiceLabel {
						objectName: "livechatPresence"
						Layout.fillWidth: true
						text: parent.available ? qsTr("Available on this device") : qsTr("Away on this device")
						font.pixelSize: 12
						wrapMode: Text.Wrap
						// Beside the dot and the button, also while a narrower layout left it two lines high.
						verticalAlignment: Text.AlignVCenter
					}
					Tovik7LiveChatButton {
						objectName: "livechatAway"
						text: chatPage.state.away === true ? qsTr("Go available") : qsTr("Set away")
						enabled: chatPage.state.ready === true
						onClicked: chatPage.service.setAway(chatPage.state.away !== true)
					}
				}
				TextField {
					id: search
					objectName: "livechatSearch"
					Layout.fillWidth: true
					implicitHeight: 42
					leftPadding: 12
					placeholderText: qsTr("Find a visitor or message")
					placeholderTextColor: "#71829D"
					color: "#142B50"
					maximumLength: 200
					selectByMouse: true
					onTextEdited: searchDelay.restart()
					background: Rectangle {
						radius: 8
						color: "white"
						border.color: search.activeFocus ? "#4053C8" : "#CCD7E9"
					}
				}
				Tovik7LiveChatChoice {
					id: sites
					objectName: "livechatSite"
					Layout.fillWidth: true
					visible: (chatPage.state.sites || []).length > 1
					entries: [{ title: qsTr("All websites"), value: "" }].concat(Array.prototype.map.call(chatPage.state.sites || [],
						site => ({ title: "◉  " + chatPage.siteName(site), value: LiveChat.text(site.id) })))
					onActivated: chatPage.applyFilters()
				}
				Tovik7LiveChatChoice {
					id: statuses
					objectName: "livechatStatus"
					Layout.fillWidth: true
					entries: [{ title: qsTr("All conversations"), value: "" }, { title: qsTr("Open"), value: "open" },
						{ title: qsTr("Resolved"), value: "resolved" }]
					onActivated: chatPage.applyFilters()
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: 12
					Tovik7LiveChatCheck {
						id: mine
						objectName: "livechatMine"
						text: qsTr("Assigned to me")
						onClicked: chatPage.applyFilters()
					}
					Tovik7LiveChatCheck {
						id: unread
						objectName: "livechatUnread"
						text: qsTr("Unread")
						onClicked: chatPage.applyFilters()
					}
					Item {
						Layout.fillWidth: true
					}
				}
				OrvelleConversationSelection {
					id: conversationSelection
					objectName: "livechatSelection"
					Layout.fillWidth: true
					available: chatPage.state.ready === true && chatPage.state.actionBusy !== true && chatPage.state.sending !== true
					ids: ListSync.keys(chatPage.threadList)
					scope: LiveChat.scope(chatPage.accountScope, search.text, sites.currentValue, statuses.currentValue, mine.checked, unread.checked)
					moreAvailable: chatPage.state.moreThreads === true
					controller: chatPage.service ? chatPage.service.conversationBatch : null
					batch: controller && controller.state ? controller.state : ({ busy: false, error: "" })
					onRequested: (action, ids) => chatPage.service.conversationAction(ids, action)
					onRefreshRequested: chatPage.service.refresh()
				}
				Item {
					Layout.fillWidth: true
					Layout.fillHeight: true

					ListView {
						id: threads
						objectName: "livechatThreads"
						anchors.fill: parent
						spacing: 8
						clip: true
						model: threadRows
						ScrollBar.vertical: ScrollBar {}
						delegate: Tovik7LiveChatThreadRow {
							required property string key
							width: threads.width
							thread: chatPage.threadById[key] || ({})
							open: key === chatPage.threadId
							selection: conversationSelection
							onActivated: {
								if (conversationSelection.selecting)
									conversationSelection.toggle(key);
								else
									chatPage.service.openThread(key);
							}
						}
						footer: Item {
							width: threads.width
							height: chatPage.state.moreThreads === true ? olderThreads.implicitHeight + 8 : 0
							Tovik7LiveChatButton {
								id: olderThreads
								objectName: "livechatMoreThreads"
								y: 8
								width: parent.width
								visible: chatPage.state.moreThreads === true
								enabled: chatPage.state.inboxBusy !== true
								text: qsTr("Load older conversations")
								onClicked: chatPage.service.moreThreads()
							}
						}
					}

					Tovik7ServiceLabel {
						objectName: "livechatEmpty"
						anchors.centerIn: parent
						width: parent.width
						visible: threadRows.count === 0
						horizontalAlignment: Text.AlignHCenter
						wrapMode: Text.Wrap
						color: "#71829D"
						text: chatPage.state.inboxBusy === true ? qsTr("Loading conversations…")
							: chatPage.state.ready === true && (chatPage.state.sites || []).length > 0 ? qsTr("No conversations match these filters.")
							: chatPage.state.ready === true ? qsTr("No websites are connected to this account.")
							: qsTr("Live Chat is unavailable. Use Refresh to try again.")
					}
				}
			}
		}

		// The open conversation, or the welcome while none is.
		ColumnLayout {
			objectName: "livechatConversationColumn"
			visible: !chatPage.compact || chatPage.threadId !== ""
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: 0

			Tovik7ServiceLabel {
				objectName: "livechatError"
				Layout.fillWidth: true
				visible: text !== ""
				text: LiveChat.text(chatPage.state.error)
				wrapMode: Text.Wrap
				padding: 14
				color: "#9A3046"
				background: Rectangle {
					color: "#FFF0F2"
				}
			}
			Item {
				objectName: "livechatWelcome"
				visible: chatPage.threadId === ""
				Layout.fillWidth: true
				Layout.fillHeight: true
				ColumnLayout {
					anchors.centerIn: parent
					width: Math.min(470, parent.width - 40)
					spacing: 16
					Image {
						Layout.alignment: Qt.AlignHCenter
						Layout.preferredWidth: 80
						Layout.preferredHeight: 80
						source: "image://internal/livechat.svg?color=%234053C8"
						sourceSize.width: 80
						sourceSize.height: 80
					}
					Tovik7ServiceLabel {
						Layout.fillWidth: true
						text: qsTr("Welcome your website visitors.")
						font.pixelSize: 23
						horizontalAlignment: Text.AlignHCenter
						wrapMode: Text.Wrap
					}
					Tovik7ServiceLabel {
						Layout.fillWidth: true
						text: qsTr("Choose a conversation to reply, share a file or see visitor details.")
						color: "#60718C"
						horizontalAlignment: Text.AlignHCenter
						wrapMode: Text.Wrap
					}
				}
			}
			ColumnLayout {
				objectName: "livechatConversation"
				visible: chatPage.threadId !== ""
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: 0

				Tovik7LiveChatHeader {
					Layout.fillWidth: true
					page: chatPage
					selection: conversationSelection
					onTransferRequested: transferHolder.make().open()
				}
				Rectangle {
					Layout.fillWidth: true
					Layout.preferredHeight: 1
					color: "#E1E8F3"
				}
				ListView {
					id: messages
					objectName: "livechatMessages"
					Layout.fillWidth: true
					Layout.fillHeight: true
					leftMargin: 18
					rightMargin: 18
					topMargin: 18
					bottomMargin: 18
					spacing: 14
					clip: true
					model: messageRows
					ScrollBar.vertical: Tovik7DragScrollBar {
						objectName: "livechatMessagesScrollBar"
						onDragStarted: chatPage.followLatest = false
						onDragEnded: chatPage.scrollEnded()
					}
					// Rows are laid out after the state that brought them: while following, the end
					// is kept as they settle.
					onContentHeightChanged: chatPage.keepLatest()
					onHeightChanged: chatPage.keepLatest()
					onMovementStarted: chatPage.followLatest = false
					onMovementEnded: chatPage.scrollEnded()
					header: Item {
						width: messages.width - 36
						height: chatPage.state.moreMessages === true ? olderMessages.implicitHeight + 14 : 0
						Tovik7LiveChatButton {
							id: olderMessages
							objectName: "livechatMoreMessages"
							anchors.horizontalCenter: parent.horizontalCenter
							visible: chatPage.state.moreMessages === true
							enabled: chatPage.state.historyBusy !== true
							text: qsTr("Load older messages")
							onClicked: {
								chatPage.followLatest = false;
								chatPage.service.moreMessages();
							}
						}
					}
					delegate: Tovik7LiveChatMessage {
						required property string key
						width: messages.width - 36
						page: chatPage
						message: chatPage.messageById[key] || ({})
						onImageMenuRequested: (id, index, item, x, y) => {
							chatPage.imageMessage = { id: id, index: index };
							imageMenu.popup(item, x, y);
						}
					}
				}
				Tovik7ServiceLabel {
					objectName: "livechatTyping"
					Layout.fillWidth: true
					visible: chatPage.state.visitorTyping === true
					text: qsTr("Visitor is typing…")
					color: "#71829D"
					font.pixelSize: 12
					leftPadding: 20
					bottomPadding: 8
				}
				Tovik7LiveChatComposer {
					id: composerBox
					Layout.fillWidth: true
					page: chatPage
					onAttachRequested: attach.open()
					onTemplatesRequested: {
						chatPage.composerCursor = composer.cursorPosition;
						templatesHolder.make().openLibrary();
					}
					onEmojiRequested: emojiHolder.make().showFor("")
				}
			}
		}
	}

	// The reply's text area, which the page's functions reach by this name.
	readonly property alias composer: composerBox.textArea

	OrvelleLazyObject {
		id: preferencesHolder
		owner: chatPage

		Tovik7LiveChatPreferences {
			page: chatPage
		}
	}
	OrvelleLazyObject {
		id: detailsHolder
		owner: chatPage

		Tovik7LiveChatDetails {
			page: chatPage
		}
	}
	OrvelleLazyObject {
		id: transferHolder
		owner: chatPage

		Tovik7LiveChatTransfer {
			page: chatPage
		}
	}
	OrvelleLazyObject {
		id: previewHolder
		owner: chatPage

		Tovik7LiveChatPreview {
			page: chatPage
		}
	}
	Menu {
		id: imageMenu
		MenuItem {
			text: qsTr("Open")
			onTriggered: chatPage.service.attachment(LiveChat.text(chatPage.imageMessage.id), chatPage.imageMessage.index, "preview")
		}
		MenuItem {
			text: qsTr("Save as…")
			onTriggered: chatPage.service.attachment(LiveChat.text(chatPage.imageMessage.id), chatPage.imageMessage.index, "save")
		}
		MenuItem {
			text: qsTr("Copy image")
			onTriggered: chatPage.service.attachment(LiveChat.text(chatPage.imageMessage.id), chatPage.imageMessage.index, "copy")
		}
	}
	OrvelleLazyObject {
		id: templatesHolder
		owner: chatPage

		Tovik7TemplatesDialog {
			contextKey: chatPage.accountScope + ":" + chatPage.threadId
			contextActive: chatPage.visible
			onChosen: content => chatPage.insertTemplate(content)
		}
	}
	OrvelleLazyObject {
		id: emojiHolder
		owner: chatPage

		Tovik7EmojiPicker {
			onChosen: value => {
				chatPage.composer.insert(chatPage.composer.cursorPosition, value);
				if (chatPage.service)
					chatPage.service.draft(chatPage.composer.text);
				chatPage.composer.forceActiveFocus();
			}
		}
	}
	FileDialog {
		id: attach
		title: qsTr("Choose an attachment")
		fileMode: FileDialog.OpenFile
		nameFilters: [qsTr("Images and PDF (*.png *.jpg *.jpeg *.webp *.pdf)")]
		onAccepted: chatPage.service.chooseFile(selectedFile)
	}
	Tovik7SaveAsDialog {
		id: save
		objectName: "livechatSave"
		title: qsTr("Save attachment")
		onChosen: (source, file, replace) => chatPage.service.saveFile(source, file, replace)
	}
}
