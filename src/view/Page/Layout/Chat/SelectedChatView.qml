import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// One SIP conversation: header with its calls, search and details buttons, the history with its
// mention popup, the reply, edit and attachment bar, and the composer. The message a reply or an
// edit targets is kept apart (replyEditMessage), so that the details panel's requests never
// re-target a reply or an edit in progress.
FocusScope {
	id: mainItem

	enum PanelType {
		MessageReactions,
		SharedFiles,
		Medias,
		ImdnStatus,
		ForwardToList,
		ManageParticipants,
		EphemeralSettings,
		None
	}

	property var chat: null
	property var chatMessage: null
	// The message of the reply or edit in progress; set only by the reply and edit requests.
	property var replyEditMessage: null
	property var contactObj: chat && chat.core ? UtilsCpp.findFriendByAddress(chat.core.peerAddress) : null
	property var contact: contactObj && contactObj.value ? contactObj.value : null
	property alias messagesLoading: chatMessagesListView.loading
	property var call: null
	property alias callHeaderContent: splitPanel.headerContentItem
	property bool replyingToMessage: false
	property bool editingMessage: false
	property bool backButtonVisible: false
	property string lastChar: ""
	property var currentAccount: AppCpp.currentAccount
	property bool showEncryptedInfo: !!currentAccount && !!currentAccount.core && !!currentAccount.core.limeServerUrl
		&& !!currentAccount.core.conferenceFactoryAddress
	readonly property var chatCore: chat ? chat.core : null
	readonly property alias contents: selectedFilesArea.contents
	// The composer's text comes from a draft or an edit being loaded, not from typing.
	property bool _settingText: false

	signal oneOneCall(bool video)
	signal groupCall()
	signal backButtonPressed()

	function _window() {
		return typeof mainWindow !== "undefined" ? mainWindow : null
	}
	function _setComposerText(text) {
		_settingText = true
		messageSender.text = text
		_settingText = false
	}
	function showSearchBar(shown) {
		searchBarLayout.visible = shown
	}
	function showDetailsPanel(type) {
		if (type !== undefined)
			contentLoader.panelType = type
		detailsPanel.visible = true
	}
	// The other participants' addresses (never the user's own).
	function groupCallAddresses() {
		const own = currentAccount && currentAccount.core ? String(currentAccount.core.identityAddress).toLowerCase() : ""
		const addresses = []
		const participants = chatCore ? chatCore.participants : []
		for (let i = 0; i < participants.length; ++i) {
			const participant = participants[i]
			const address = participant && participant.core ? participant.core.sipAddress : ""
			if (address && !participant.core.isMe && String(address).toLowerCase() !== own)
				addresses.push(address)
		}
		return addresses
	}
	function sendComposedMessage() {
		const text = messageSender.text
		const files = selectedFilesArea.contents.getAll()
		if (replyingToMessage) {
			replyingToMessage = false
			UtilsCpp.sendReplyMessage(replyEditMessage, chat, text, files)
		} else if (editingMessage) {
			UtilsCpp.sendReplaceMessage(replyEditMessage, chat, text, files)
			editingMessage = false
		} else if (chatCore) {
			if (files.length === 0)
				chatCore.lSendTextMessage(text)
			else
				chatCore.lSendMessage(text, files)
		}
		selectedFilesArea.contents.clear()
	}

	onChatChanged: {
		chatMessage = null
		replyEditMessage = null
		replyingToMessage = false
		editingMessage = false
		showSearchBar(false)
		detailsPanel.visible = false
	}
	onReplyingToMessageChanged: if (replyingToMessage) messageSender.focusTextArea()
	onActiveFocusChanged: {
		if (activeFocus && chatCore && chatMessagesListView.lastItemVisible)
			chatCore.lMarkAsRead()
	}
	onOneOneCall: video => {
		const window = _window()
		if (contact && window && window.startCallWithContact)
			window.startCallWithContact(contact, video, mainItem)
		else if (chatCore)
			UtilsCpp.createCall(chatCore.peerAddress, { localVideoEnabled: video })
	}
	onGroupCall: {
		const window = _window()
		if (!window || !chatCore)
			return
		//: "Start a group call ?"
		window.showConfirmationLambdaPopup("", qsTr("chat_view_group_call_toast_message"), "", confirmed => {
			if (confirmed)
				UtilsCpp.createGroupCall(chatCore.title, groupCallAddresses())
		})
	}
	Keys.onPressed: event => {
		if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)) {
			showSearchBar(true)
			event.accepted = true
		}
	}

	MouseArea {
		anchors.fill: parent
		onPressed: mouse => {
			mainItem.forceActiveFocus()
			mouse.accepted = false
		}
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		MainRightPanel {
			id: splitPanel
			objectName: "splitPanel"
			Layout.fillWidth: true
			Layout.fillHeight: true
			panelColor: DefaultStyle.grey_0
			clip: true
			header.visible: !mainItem.call
			header.leftPadding: Utils.getSizeWithScreenRatio(32)
			header.rightPadding: Utils.getSizeWithScreenRatio(32)
			header.topPadding: Utils.getSizeWithScreenRatio(6)
			header.bottomPadding: Utils.getSizeWithScreenRatio(searchBarLayout.visible ? 3 : 6)

			headerContentItem: ColumnLayout {
				id: chatHeader
				objectName: "chatHeader"
				readonly property real minimumWidthForSwitchintToRowLayout: headerInfos.implicitWidth
					+ headerActionButtons.implicitWidth
				readonly property bool useVerticalLayout: width < minimumWidthForSwitchintToRowLayout
				spacing: Utils.getSizeWithScreenRatio(searchBarLayout.visible ? 9 : 0)
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(mainItem.call ? 0 : 31)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(41)

				GridLayout {
					id: chatInfosLayout
					Layout.fillWidth: true
					// One column stacks the information, the filler and the buttons, in the page's own
					// header only: the calls window's title bar keeps it one row, and there the page's
					// header goes on laying it out too, so two holders would switch it back and forth.
					columns: chatHeader.useVerticalLayout && chatHeader.parent === splitPanel.header ? 1 : 3
					RowLayout {
						id: headerInfos
						objectName: "headerInfos"
						spacing: Utils.getSizeWithScreenRatio(12)
						RoundButton {
							objectName: "backButton"
							visible: mainItem.backButtonVisible
							icon.source: AppIcons.leftArrow
							style: ButtonStyle.noBackground
							onPressed: mainItem.backButtonPressed()
						}
						Avatar {
							readonly property var friendObj: mainItem.chatCore ? UtilsCpp.findFriendByAddress(mainItem.chatCore.peerAddress) : null
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							contact: friendObj && friendObj.value ? friendObj.value : null
							displayNameVal: mainItem.chatCore ? mainItem.chatCore.avatarUri : ""
							secured: !!mainItem.chatCore && mainItem.chatCore.isSecured
						}
						ColumnLayout {
							Layout.fillWidth: true
							Text {
								id: title
								objectName: "title"
								Layout.fillWidth: true
								// The width the whole title asks for, whatever width it was given: a rich
								// text's own implicit width follows the width it is laid out in, which would
								// make whether the header fits on one line depend on its last form.
								Layout.preferredWidth: Math.ceil(titleMetrics.advanceWidth)
								maximumLineCount: 1
								// The subject of a group is peer text: escaped before its emoji are drawn.
								text: mainItem.chatCore && mainItem.chatCore.title
									? UtilsCpp.encodeEmojiToQmlRichFormat(Utils.escapeRichText(mainItem.chatCore.title)) : ""
								textFormat: Text.RichText
								color: DefaultStyle.main2_600
								font.pixelSize: Typography.h4.pixelSize
								font.weight: Utils.getSizeWithScreenRatio(400)

								TextMetrics {
									id: titleMetrics
									font: title.font
									text: mainItem.chatCore && mainItem.chatCore.title ? mainItem.chatCore.title : ""
								}
							}
							RowLayout {
								visible: !!mainItem.chatCore && mainItem.chatCore.ephemeralEnabled
								EffectImage {
									Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
									imageSource: AppIcons.clockCountDown
									colorizationColor: DefaultStyle.main1_500_main
								}
								Text {
									text: mainItem.chatCore ? UtilsCpp.getEphemeralFormatedTime(mainItem.chatCore.ephemeralLifetime) : ""
								}
							}
						}
						RowLayout {
							objectName: "unencryptedMark"
							visible: mainItem.showEncryptedInfo && !!mainItem.chatCore && !mainItem.chatCore.isEncrypted
							spacing: Utils.getSizeWithScreenRatio(8)
							EffectImage {
								Layout.preferredWidth: parent.visible ? Utils.getSizeWithScreenRatio(14) : 0
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
								imageSource: AppIcons.lockSimpleOpen
								colorizationColor: DefaultStyle.warning_700
							}
						}
						EffectImage {
							objectName: "mutedMark"
							visible: !!mainItem.chatCore && mainItem.chatCore.muted
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
							Layout.alignment: Qt.AlignVCenter
							imageSource: AppIcons.bellSlash
							colorizationColor: DefaultStyle.main1_500_main
						}
					}
					Item {
						Layout.fillWidth: true
					}
					RowLayout {
						id: headerActionButtons
						objectName: "headerActionButtons"
						spacing: Utils.getSizeWithScreenRatio(16)
						RoundButton {
							objectName: "callButton"
							visible: !mainItem.call && !!mainItem.chatCore && !mainItem.chatCore.isReadOnly
							style: ButtonStyle.noBackground
							icon.source: AppIcons.phone
							onPressed: {
								if (mainItem.chatCore.isGroupChat)
									mainItem.groupCall()
								else
									mainItem.oneOneCall(false)
							}
						}
						RoundButton {
							id: searchInHistoryButton
							objectName: "searchInHistoryButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.search
							checkable: true
							checked: searchBarLayout.visible
							onToggled: mainItem.showSearchBar(checked)
						}
						RoundButton {
							objectName: "videoCallButton"
							visible: !mainItem.call && !!mainItem.chatCore && !mainItem.chatCore.isGroupChat
							style: ButtonStyle.noBackground
							icon.source: AppIcons.videoCamera
							onPressed: mainItem.oneOneCall(true)
						}
						RoundButton {
							id: detailsPanelButton
							objectName: "detailsPanelButton"
							visible: !mainItem.call
							style: ButtonStyle.noBackground
							icon.source: AppIcons.info
							checkable: true
							checked: detailsPanel.visible
							onToggled: detailsPanel.visible = checked
						}
					}
				}
				GridLayout {
					id: searchBarLayout
					objectName: "searchBarLayout"
					visible: false
					Layout.fillWidth: true
					columns: mainItem.call ? 1 : 3
					columnSpacing: Utils.getSizeWithScreenRatio(50)
					onVisibleChanged: {
						if (visible) {
							chatMessagesSearchBar.forceActiveFocus()
						} else {
							chatMessagesSearchBar.clearText()
							chatMessagesListView.filterText = ""
						}
					}
					function applyOrStep(forward) {
						if (chatMessagesListView.filterText !== chatMessagesSearchBar.text)
							chatMessagesListView.filterText = chatMessagesSearchBar.text
						else
							chatMessagesListView.findIndexWithFilter(forward)
					}
					SearchBar {
						id: chatMessagesSearchBar
						objectName: "chatMessagesSearchBar"
						Layout.fillWidth: true
						Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
						delaySearch: false
						Keys.priority: Keys.BeforeItem
						Keys.onPressed: event => {
							if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
								searchBarLayout.applyOrStep(!(event.modifiers & Qt.ShiftModifier))
								event.accepted = true
							} else if (event.key === Qt.Key_Escape) {
								mainItem.showSearchBar(false)
								event.accepted = true
							}
						}
					}
					RowLayout {
						spacing: Utils.getSizeWithScreenRatio(10)
						RoundButton {
							objectName: "searchUpButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.upArrow
							onClicked: searchBarLayout.applyOrStep(false)
						}
						RoundButton {
							objectName: "searchDownButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.downArrow
							onClicked: searchBarLayout.applyOrStep(true)
						}
					}
					RoundButton {
						objectName: "searchCloseButton"
						visible: !mainItem.call
						Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
						style: ButtonStyle.noBackground
						icon.source: AppIcons.closeX
						onClicked: {
							chatMessagesListView.filterText = ""
							mainItem.showSearchBar(false)
						}
					}
				}
			}

			content: Control.SplitView {
				id: splitView
				objectName: "splitView"
				orientation: Qt.Vertical
				onResizingChanged: if (resizing) messageSender.textAreaHeightSetByUser = true
				handle: Rectangle {
					objectName: "splitHandle"
					implicitHeight: Utils.getSizeWithScreenRatio(8)
					color: handleHover.hovered ? DefaultStyle.grey_200 : DefaultStyle.grey_100
					HoverHandler {
						id: handleHover
					}
					visible: !mainItem.chatCore || !mainItem.chatCore.isReadOnly
					enabled: visible
				}

				ColumnLayout {
					spacing: 0
					Control.SplitView.fillHeight: true
					Item {
						id: messageListArea
						Layout.fillWidth: true
						Layout.fillHeight: true
						ChatMessagesListView {
							id: chatMessagesListView
							objectName: "chatMessagesListView"
							anchors.fill: parent
							anchors.leftMargin: Utils.getSizeWithScreenRatio(18)
							anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
							chat: mainItem.chat
							backgroundColor: splitPanel.panelColor
							Control.ScrollBar.vertical: scrollbar
							onShowReactionsForMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.showDetailsPanel(SelectedChatView.PanelType.MessageReactions)
							}
							onShowImdnStatusForMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.showDetailsPanel(SelectedChatView.PanelType.ImdnStatus)
							}
							onReplyToMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.replyEditMessage = message
								mainItem.editingMessage = false
								mainItem.replyingToMessage = true
							}
							onForwardMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.showDetailsPanel(SelectedChatView.PanelType.ForwardToList)
								mainItem.editingMessage = false
							}
							onEditMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.replyEditMessage = message
								mainItem.editingMessage = true
								mainItem.replyingToMessage = false
								mainItem._setComposerText(message && message.core ? message.core.text : "")
							}
						}
						ScrollBar {
							id: scrollbar
							anchors.top: chatMessagesListView.top
							anchors.bottom: chatMessagesListView.bottom
							anchors.right: parent.right
							anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
							visible: chatMessagesListView.contentHeight > messageListArea.height
							active: visible
							policy: Control.ScrollBar.AsNeeded
						}
						Control.Control {
							id: participantListPopup
							objectName: "participantListPopup"
							visible: mainItem.lastChar === "@"
							anchors.left: chatMessagesListView.left
							anchors.right: chatMessagesListView.right
							anchors.bottom: chatMessagesListView.bottom
							height: visible ? Math.min(participantInfoList.contentHeight, Utils.getSizeWithScreenRatio(200)) : 0
							onVisibleChanged: console.debug("participant list visible changed", visible, height)
							background: Item {
								Rectangle {
									id: popupBackground
									anchors.fill: parent
									color: DefaultStyle.grey_0
									radius: Utils.getSizeWithScreenRatio(20)
								}
								ShadowEffect {
									anchors.fill: popupBackground
									source: popupBackground
									shadowBlur: 0.5
									shadowColor: DefaultStyle.grey_1000
									shadowOpacity: 0.3
								}
								Rectangle {
									anchors.left: parent.left
									anchors.right: parent.right
									anchors.bottom: parent.bottom
									height: parent.height / 2
									color: DefaultStyle.grey_0
								}
							}
							contentItem: ParticipantInfoListView {
								id: participantInfoList
								objectName: "participantInfoList"
								chatGui: mainItem.chat
								delegateHoverRectangleRadius: Utils.getSizeWithScreenRatio(20)
								clip: true
								onParticipantClicked: username => {
									mainItem._setComposerText(messageSender.text + username + " ")
									mainItem.lastChar = " "
									if (messageSender.textArea)
										messageSender.textArea.cursorPosition = messageSender.text.length
								}
							}
						}
					}
					SelectedFilesArea {
						id: selectedFilesArea
						objectName: "selectedFilesArea"
						Layout.fillWidth: true
						Layout.preferredHeight: implicitHeight
						replyingToMessage: mainItem.replyingToMessage
						editingMessage: mainItem.editingMessage
						message: mainItem.replyEditMessage
						onCloseRequested: {
							contents.clear()
							if (mainItem.replyingToMessage) {
								mainItem.replyingToMessage = false
							} else if (mainItem.editingMessage) {
								mainItem.editingMessage = false
								mainItem._setComposerText("")
							}
						}
					}
				}
				ChatDroppableTextArea {
					id: messageSender
					objectName: "messageSender"
					readonly property bool readOnly: !!mainItem.chatCore && mainItem.chatCore.isReadOnly
					visible: !readOnly
					enabled: !readOnly
					Control.SplitView.preferredHeight: readOnly ? 0 : height
					Control.SplitView.minimumHeight: readOnly ? 0 : Utils.getSizeWithScreenRatio(79)
					chat: mainItem.chat
					selectedFilesCount: selectedFilesArea.contents.count
					callOngoing: !!mainItem.call
					isEditing: mainItem.editingMessage
					onChatChanged: {
						if (mainItem.chatCore)
							mainItem._setComposerText(mainItem.chatCore.sendingText)
						focusTextArea()
					}
					onTextChanged: {
						// A restored draft or a loaded edit tells the peer nothing: only typing does.
						if (text !== "" && !mainItem._settingText && mainItem.chatCore)
							mainItem.chatCore.lCompose()
						mainItem.lastChar = text.length > 0 ? text.charAt(text.length - 1) : ""
						if (mainItem.chatCore)
							mainItem.chatCore.sendingText = text
					}
					onSendMessage: {
						// An edit emptied of text and files would erase the message: the edit stays open.
						if (mainItem.editingMessage && text.trim() === "" && selectedFilesArea.contents.count === 0)
							return
						mainItem.sendComposedMessage()
					}
					onDropped: files => selectedFilesArea.contents.addFiles(files)
				}
			}
		}
		Rectangle {
			objectName: "detailsSeparator"
			visible: detailsPanel.visible && detailsPanel.width < mainItem.width
			Layout.fillHeight: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
			color: DefaultStyle.main2_200
		}
		// One page at a time beside the conversation, chosen by contentLoader.panelType. Pages are
		// made when shown and dropped when left, so none keeps anything between two showings.
		Control.Control {
			id: detailsPanel
			objectName: "detailsPanel"
			visible: false
			Layout.fillHeight: true
			Layout.preferredWidth: Math.min(Utils.getSizeWithScreenRatio(387), mainItem.width)
			onVisibleChanged: if (!visible) contentLoader.panelType = SelectedChatView.PanelType.None
			background: Rectangle {
				anchors.fill: parent
				color: DefaultStyle.grey_0
				RoundButton {
					objectName: "detailsBackButton"
					anchors.top: parent.top
					anchors.left: parent.left
					visible: contentLoader.panelType === SelectedChatView.PanelType.None
					icon.source: AppIcons.leftArrow
					style: ButtonStyle.noBackgroundOrange
					onClicked: detailsPanel.visible = false
				}
			}
			contentItem: Loader {
				id: contentLoader
				objectName: "contentLoader"
				property int panelType: SelectedChatView.PanelType.None
				anchors.fill: parent
				anchors.topMargin: Utils.getSizeWithScreenRatio(39)
				anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
				active: detailsPanel.visible
				sourceComponent: {
					switch (panelType) {
					case SelectedChatView.PanelType.EphemeralSettings:
						return ephemeralSettingsPage
					case SelectedChatView.PanelType.MessageReactions:
						return reactionsPage
					case SelectedChatView.PanelType.ImdnStatus:
						return imdnStatusPage
					case SelectedChatView.PanelType.SharedFiles:
					case SelectedChatView.PanelType.Medias:
						return sharedFilesPage
					case SelectedChatView.PanelType.ForwardToList:
						return forwardPage
					case SelectedChatView.PanelType.ManageParticipants:
						return manageParticipantsPage
					default:
						return conversationInfosPage
					}
				}
			}
		}
	}

	// Leaves a message page: the panel hides and the message is let go.
	function closeMessagePage() {
		detailsPanel.visible = false
		chatMessage = null
	}
	onVisibleChanged: if (!visible) detailsPanel.visible = false

	Component {
		id: conversationInfosPage
		ConversationInfos {
			objectName: "conversationInfos"
			chatGui: mainItem.chat
			onEphemeralSettingsRequested: contentLoader.panelType = SelectedChatView.PanelType.EphemeralSettings
			onShowSharedFilesRequested: showMedias => contentLoader.panelType = showMedias
				? SelectedChatView.PanelType.Medias : SelectedChatView.PanelType.SharedFiles
			onManageParticipantsRequested: contentLoader.panelType = SelectedChatView.PanelType.ManageParticipants
			onOneOneCall: video => mainItem.oneOneCall(video)
			onGroupCall: mainItem.groupCall()
		}
	}
	Component {
		id: ephemeralSettingsPage
		EphemeralSettings {
			objectName: "ephemeralSettings"
			chatGui: mainItem.chat
			onDone: contentLoader.panelType = SelectedChatView.PanelType.None
		}
	}
	Component {
		id: reactionsPage
		MessageReactionsInfos {
			objectName: "messageReactionsInfos"
			chatMessageGui: mainItem.chatMessage
			onGoBackRequested: mainItem.closeMessagePage()
		}
	}
	Component {
		id: imdnStatusPage
		MessageImdnStatusInfos {
			objectName: "messageImdnStatusInfos"
			chatMessageGui: mainItem.chatMessage
			onGoBackRequested: mainItem.closeMessagePage()
		}
	}
	Component {
		id: sharedFilesPage
		MessageSharedFilesInfos {
			readonly property bool medias: contentLoader.panelType === SelectedChatView.PanelType.Medias
			objectName: "messageSharedFilesInfos"
			chatGui: mainItem.chat
			showAsSquare: medias
			title: medias
				//: "Shared medias"
				? qsTr("shared_medias_title")
				//: "Shared documents"
				: qsTr("shared_documents_title")
			filter: medias ? ChatMessageFileProxy.FilterContentType.Medias : ChatMessageFileProxy.FilterContentType.Documents
			onGoBackRequested: contentLoader.panelType = SelectedChatView.PanelType.None
		}
	}
	Component {
		id: manageParticipantsPage
		ManageParticipants {
			objectName: "manageParticipants"
			chatGui: mainItem.chat
			onDone: contentLoader.panelType = SelectedChatView.PanelType.None
		}
	}
	Component {
		id: forwardPage
		MessageInfosLayout {
			id: forwardLayout
			objectName: "forwardPage"
			property var selectedFriend: null
			property var chatForSelectedAddressObj: selectedFriend && selectedFriend.core
				? UtilsCpp.getChatForAddress(selectedFriend.core.defaultAddress) : null
			property var chatForAddress: chatForSelectedAddressObj ? chatForSelectedAddressObj.value || null : null

			// Forwards the message there and shows that conversation; the panel then hides.
			function forwardTo(target) {
				UtilsCpp.forwardMessageTo(mainItem.chatMessage, target)
				mainItem.chat = target
				detailsPanel.visible = false
			}

			//: "Forward to…"
			title: qsTr("forward_to_title")
			onGoBackRequested: mainItem.closeMessagePage()
			onChatForAddressChanged: if (chatForAddress) forwardTo(chatForAddress)

			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(31)
				SearchBar {
					id: forwardSearchBar
					objectName: "forwardSearchBar"
					Layout.fillWidth: true
				}
				Flickable {
					id: forwardFlickable
					objectName: "forwardFlickable"
					Layout.fillWidth: true
					Layout.fillHeight: true
					clip: true
					contentWidth: width
					contentHeight: forwardColumn.implicitHeight
					flickableDirection: Flickable.VerticalFlick
					boundsBehavior: Flickable.StopAtBounds
					ColumnLayout {
						id: forwardColumn
						anchors.left: parent.left
						anchors.right: parent.right
						spacing: Utils.getSizeWithScreenRatio(8)
						RowLayout {
							Text {
								//: "Conversations"
								text: qsTr("conversations_title")
								font.pixelSize: Typography.h4.pixelSize
								font.weight: Typography.h4.weight
							}
							Item {
								Layout.fillWidth: true
							}
							RoundButton {
								id: expandChatButton
								objectName: "expandChatButton"
								style: ButtonStyle.noBackground
								checkable: true
								checked: true
								icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
							}
						}
						ChatListView {
							objectName: "forwardChatList"
							Layout.fillWidth: true
							Layout.preferredHeight: contentHeight
							visible: expandChatButton.checked
							interactive: false
							searchBar: forwardSearchBar
							onChatClicked: chat => forwardLayout.forwardTo(chat)
						}
						AllContactListView {
							objectName: "forwardContactList"
							Layout.fillWidth: true
							Layout.preferredHeight: contentHeight
							interactive: false
							itemsRightMargin: 0
							showActions: false
							showContactMenu: false
							showFavorites: false
							searchBarText: forwardSearchBar.text
							onContactSelected: contact => forwardLayout.selectedFriend = contact
						}
					}
				}
			}
		}
	}
}
