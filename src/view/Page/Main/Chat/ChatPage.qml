import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The SIP conversations: their list with its search on the left, with the new-conversation and
// group-creation forms stacked over it, and one conversation view on the right that follows the
// selection. The page opens (or has the core create) the one-to-one conversation with
// `remoteAddress`, creates groups, and publishes the conversation it shows as AppCpp.currentChat
// while it is visible.
AbstractMainPage {
	id: mainItem

	property AccountProxy accounts: AccountProxy {}
	readonly property var account: accounts.defaultAccount
	readonly property bool isRegistered: !!account && !!account.core
										 && account.core.registrationState === KestrovaEnums.RegistrationState.Ok
	property var selectedChatGui: null
	property string remoteAddress: ""
	property var remoteChatObj: remoteLookup()
	readonly property var remoteChat: remoteChatObj && remoteChatObj.value ? remoteChatObj.value : null
	readonly property alias listStackView: listStackView
	readonly property alias chatListView: chatListView
	readonly property alias selectedChatView: selectedChatView
	// Groups whose creation the user cancelled (identifiers): deleted, never opened; and the
	// holders of those not returned yet, kept until they answer.
	property var _abandonedGroups: []
	property var _pendingAbandons: []

	signal openChatRequested(var chat)
	signal newChatItemOpen

	function goToNewChat() {
		if (listStackView.currentItem && listStackView.currentItem.objectName !== "newChatItem")
			listStackView.push(newChatItem)
		newChatItemOpen()
	}

	// Focusing the page lands on the list's new-conversation button.
	function forceActiveFocus(reason) {
		if (listStackView.currentItem === chatListItem)
			chatListItem.newChatButton.forceActiveFocus(reason === undefined ? Qt.OtherFocusReason : reason)
	}

	function remoteLookup() {
		return remoteAddress.length > 0 ? UtilsCpp.getChatForAddress(remoteAddress) : null
	}
	// Stops waiting for the one-to-one conversation; a later address asks the core again.
	function forgetRemoteChat() {
		remoteAddress = ""
		remoteChatObj = Qt.binding(remoteLookup)
	}
	function showChatCreationFailed() {
		//: "Error"
		UtilsCpp.showInformationPopup(qsTr("info_popup_error_title"),
									  //: "Chat room creation failed !"
									  qsTr("info_popup_chatroom_creation_failed"), false)
	}
	// The conversation shown, for the notifier to keep quiet about it; none while hidden.
	function publishCurrentChat() {
		AppCpp.currentChat = visible ? selectedChatGui : null
	}
	function isAbandoned(chat) {
		const id = chat && chat.core ? chat.core.identifier : ""
		return id.length > 0 && _abandonedGroups.indexOf(id) !== -1
	}
	// Stops waiting for a group: the room is deleted now, or as soon as the core returns it.
	function abandonGroup(holder) {
		if (!holder)
			return
		const drop = chat => {
			if (!chat || !chat.core)
				return
			_abandonedGroups = _abandonedGroups.concat([chat.core.identifier])
			chat.core.lDelete()
		}
		if (holder.value) {
			drop(holder.value)
		} else {
			// Kept until it answers: the holder goes with the last reference to it.
			_pendingAbandons = _pendingAbandons.concat([holder])
			holder.valueChanged.connect(function () {
				_pendingAbandons = _pendingAbandons.filter(pending => pending !== holder)
				drop(holder.value)
			})
		}
	}
	//: "New conversation"
	noItemButtonText: qsTr("chat_start_title")
	//: "No conversation"
	emptyListText: qsTr("chat_empty_title")
	newItemIconSource: AppIcons.plusCircle
	showDefaultItem: {
		if (chatListView.searchText.length > 0)
			return false
		if (selectedChatView.chat && selectedChatView.messagesLoading)
			return false
		return !selectedChatGui && listStackView.currentItem === chatListItem && chatListView.count === 0
				&& !chatListView.loading
	}
	rightPanelStackView.initialItem: chatViewItem

	onNoItemButtonPressed: goToNewChat()
	onOpenChatRequested: chat => chatListView.chatToSelect = chat
	onNewChatItemOpen: chatListView.currentIndex = -1
	onSelectedChatGuiChanged: {
		if (selectedChatGui) {
			const current = listStackView.currentItem
			if (!current || current.objectName !== "chatListItem") {
				listStackView.pop(null, Control.StackView.Immediate)
				if (listStackView.depth === 0 || listStackView.currentItem.objectName !== "chatListItem")
					listStackView.push(chatListItem, {}, Control.StackView.Immediate)
			}
		}
		selectedChatView.chat = selectedChatGui
		publishCurrentChat()
	}
	onVisibleChanged: publishCurrentChat()
	Component.onDestruction: {
		if (AppCpp.currentChat === selectedChatGui)
			AppCpp.currentChat = null
	}

	onRemoteChatChanged: {
		if (!remoteChat || !remoteChat.core)
			return
		const state = remoteChat.core.state
		if (state === KestrovaEnums.ChatRoomState.Created)
			openChatRequested(remoteChat)
		else if (state === KestrovaEnums.ChatRoomState.CreationFailed)
			showChatCreationFailed()
	}
	Connections {
		target: mainItem.remoteChat ? mainItem.remoteChat.core : null
		function onChatRoomStateChanged() {
			const chat = mainItem.remoteChat
			const state = chat.core.state
			if (state === KestrovaEnums.ChatRoomState.CreationPending) {
				// Cancelling stops the wait: a room that never reports does not hold the window.
				//: "Chat room is being created..."
				mainWindow.showLoadingPopup(qsTr("loading_popup_chatroom_creation_pending_message"), true, () => {
					if (mainItem.remoteChat === chat)
						mainItem.forgetRemoteChat()
				})
				return
			}
			mainWindow.closeLoadingPopup()
			if (state === KestrovaEnums.ChatRoomState.CreationFailed)
				mainItem.showChatCreationFailed()
			else if (state === KestrovaEnums.ChatRoomState.Created)
				mainItem.selectedChatGui = chat
		}
	}
	// No conversation of the previous account stays shown; the list keeps its selection.
	Connections {
		target: AppCpp
		function onDefaultAccountChanged() {
			selectedChatView.chat = null
		}
	}

	leftPanelContent: Item {
		Layout.fillWidth: true
		Layout.fillHeight: true

		Control.StackView {
			id: listStackView

			objectName: "listStackView"
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			clip: true
			focus: true
			initialItem: chatListItem
			onActiveFocusChanged: {
				if (activeFocus && currentItem)
					currentItem.forceActiveFocus()
			}
		}

		// Alive under the forms, so that its list keeps answering the page's requests.
		FocusScope {
			id: chatListItem

			readonly property alias listView: chatListView
			readonly property alias newChatButton: newChatButton
			readonly property alias searchBar: searchBar
			readonly property alias chatListMenu: chatListMenu

			objectName: "chatListItem"

			ColumnLayout {
				anchors.fill: parent
				spacing: 0

				RowLayout {
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					spacing: Utils.getSizeWithScreenRatio(16)

					Text {
						Layout.fillWidth: true
						//: "Conversations"
						text: qsTr("chat_list_title")
						color: DefaultStyle.main2_700
						maximumLineCount: 1
						font.pixelSize: Typography.h2.pixelSize
						font.weight: Typography.h2.weight
					}
					PopupButton {
						id: chatListMenu

						objectName: "chatListMenu"
						activeFocusOnTab: true
						popup.x: 0
						//: "Chat option"
						Accessible.name: qsTr("chat_option_acccessibility_label")
						KeyNavigation.right: newChatButton
						KeyNavigation.down: searchBar
						popup.contentItem: IconLabelButton {
							objectName: "markAllAsReadEntry"
							focus: visible
							style: ButtonStyle.noBackground
							icon.source: AppIcons.checks
							//: "Mark all as read"
							text: qsTr("menu_mark_all_as_read")
							onClicked: {
								chatListView.markAllAsRead()
								chatListMenu.close()
							}
						}
					}
					Button {
						id: newChatButton

						objectName: "newChatButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
						padding: 0
						leftPadding: 0
						rightPadding: 0
						topPadding: 0
						bottomPadding: 0
						style: ButtonStyle.noBackground
						icon.source: AppIcons.plusCircle
						icon.width: Utils.getSizeWithScreenRatio(28)
						icon.height: Utils.getSizeWithScreenRatio(28)
						activeFocusOnTab: true
						//: "New chat"
						Accessible.name: qsTr("new_chat_acccessibility_label")
						KeyNavigation.left: chatListMenu
						KeyNavigation.down: searchBar
						onClicked: mainItem.goToNewChat()
					}
				}
				SearchBar {
					id: searchBar

					objectName: "chatSearchBar"
					Layout.fillWidth: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					visible: chatListView.count > 0 || text.length > 0
					//: "Search for a chat"
					placeholderText: qsTr("chat_search_in_history")
					KeyNavigation.up: newChatButton
					KeyNavigation.down: chatListView
				}
				Item {
					Layout.fillWidth: true
					Layout.fillHeight: true

					ColumnLayout {
						anchors.fill: parent
						anchors.rightMargin: Utils.getSizeWithScreenRatio(39)
						spacing: 0

						Text {
							objectName: "chatListEmptyText"
							Layout.fillWidth: true
							Layout.topMargin: Utils.getSizeWithScreenRatio(137)
							horizontalAlignment: Text.AlignHCenter
							visible: chatListView.count === 0 && !chatListView.loading
							text: chatListView.searchText.length > 0
								  //: "No result…"
								  ? qsTr("list_filter_no_result_found")
								  //: "No conversation in history"
								  : qsTr("chat_list_empty_history")
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
						}
						ChatListView {
							id: chatListView

							objectName: "chatListView"
							Layout.fillWidth: true
							Layout.fillHeight: true
							Layout.topMargin: Utils.getSizeWithScreenRatio(39)
							searchBar: searchBar
							Control.ScrollBar.vertical: scrollbar
							onCurrentChatGuiChanged: {
								// A group the user gave up on is not shown while its deletion is on
								// its way: the selection goes back to what it was.
								const shown = mainItem.selectedChatGui
								if (mainItem.isAbandoned(currentChatGui))
									selectChat(shown)
								else if (!currentChatGui || !shown || currentChatGui.core !== shown.core)
									mainItem.selectedChatGui = currentChatGui
							}
							onResearchDone: searchBar.forceActiveFocus()
						}
					}
					ScrollBar {
						id: scrollbar

						objectName: "chatListScrollBar"
						anchors.top: parent.top
						anchors.bottom: parent.bottom
						anchors.right: parent.right
						anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
						policy: Control.ScrollBar.AsNeeded
						visible: chatListView.contentHeight > parent.height
						active: visible
					}
				}
			}
		}
	}

	Component {
		id: newChatItem
		FocusScope {
			property alias newChatForm: newChatForm

			objectName: "newChatItem"
			width: listStackView.width
			height: listStackView.height

			ColumnLayout {
				anchors.fill: parent
				spacing: 0

				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(10)

					Button {
						objectName: "newChatBackButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						padding: 0
						leftPadding: 0
						rightPadding: 0
						topPadding: 0
						bottomPadding: 0
						focus: true
						style: ButtonStyle.noBackground
						icon.source: AppIcons.leftArrow
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						//: "Return"
						Accessible.name: qsTr("return_accessible_name")
						KeyNavigation.down: listStackView
						onClicked: {
							listStackView.pop()
							listStackView.forceActiveFocus()
						}
					}
					Text {
						Layout.fillWidth: true
						//: "New conversation"
						text: qsTr("chat_action_start_new_chat")
						color: DefaultStyle.main2_700
						maximumLineCount: 1
						elide: Text.ElideRight
						font.pixelSize: Typography.h2m.pixelSize
						font.weight: Typography.h2m.weight
					}
					Item {
						Layout.fillWidth: true
					}
				}
				NewChatForm {
					id: newChatForm

					objectName: "newChatForm"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					startGroupButtonVisible: !!mainItem.account && !!mainItem.account.core
											 && mainItem.account.core.conferenceFactoryAddress.length > 0
					onContactClicked: contact => {
						if (!contact || !contact.core)
							return
						// Emptied first, so that the same contact again asks the core again.
						mainItem.remoteAddress = ""
						mainItem.remoteAddress = contact.core.defaultAddress
					}
					onGroupCreationRequested: listStackView.push(groupChatItem)
				}
			}
		}
	}

	Component {
		id: groupChatItem
		GroupCreationFormLayout {
			id: groupForm

			property var groupChatObj: null
			readonly property var groupChat: groupChatObj && groupChatObj.value ? groupChatObj.value : null

			function opened(chat) {
				mainWindow.closeLoadingPopup()
				mainItem.selectedChatGui = chat
			}

			objectName: "groupChatItem"
			//: "New group"
			formTitle: qsTr("chat_start_group_chat_title")
			//: "Create"
			createGroupButtonText: qsTr("chat_action_start_group_chat")
			Control.StackView.onActivated: addParticipantsLayout.forceActiveFocus()
			onReturnRequested: {
				listStackView.pop()
				if (listStackView.currentItem)
					listStackView.currentItem.forceActiveFocus()
			}
			onGroupCreationRequested: {
				// Each check on its own, so that every complaint shows at once.
				let valid = true
				if (groupName.text.length === 0) {
					//: "A name must be set for the group"
					groupNameItem.errorMessage = qsTr("group_chat_error_must_have_name")
					valid = false
				}
				if (addParticipantsLayout.selectedParticipantsCount === 0) {
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
												  //: "Please select at least one participant"
												  qsTr("group_chat_error_no_participant"), false)
					valid = false
				}
				if (!mainItem.isRegistered) {
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
												  //: "You are not connected"
												  qsTr("group_call_error_not_connected"), false)
					valid = false
				}
				if (!valid)
					return
				//: "Chat creation pending…"
				mainWindow.showLoadingPopup(qsTr("chat_creation_in_progress"), true, () => {
					// Given up: the room is deleted, now or when it arrives, and never opened.
					const holder = groupForm.groupChatObj
					groupForm.groupChatObj = null
					mainItem.abandonGroup(holder)
				})
				groupChatObj = UtilsCpp.createGroupChat(groupName.text, addParticipantsLayout.selectedParticipants)
			}
			onGroupChatChanged: {
				if (groupChat && groupChat.core && groupChat.core.state === KestrovaEnums.ChatRoomState.Created)
					opened(groupChat)
			}
			Connections {
				target: groupForm.groupChat ? groupForm.groupChat.core : null
				function onChatRoomStateChanged() {
					const chat = groupForm.groupChat
					const state = chat.core.state
					if (state === KestrovaEnums.ChatRoomState.Created) {
						groupForm.opened(chat)
					} else if (state === KestrovaEnums.ChatRoomState.CreationFailed) {
						mainWindow.closeLoadingPopup()
						//: "Error"
						mainWindow.showInformationPopup(qsTr("information_popup_error_title"),
														//: "Creation failed"
														qsTr("information_popup_chat_creation_failed_message"), false)
						chat.core.lDelete()
					}
				}
			}
		}
	}

	// Made once: another selection re-targets it, so its composer keeps the focus.
	FocusScope {
		id: chatViewItem

		objectName: "chatViewItem"

		SelectedChatView {
			id: selectedChatView

			objectName: "selectedChatView"
			anchors.fill: parent
			visible: !!chat
			chat: mainItem.selectedChatGui
		}
	}
}
