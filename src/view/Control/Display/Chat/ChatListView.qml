import QtQuick
import QtQuick.Layouts
import CustomControls 1.0
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The conversations, most recently active first: avatar, title, a one-line preview (or who is
// writing), the date, state icons, the unread badge and a menu per row. It filters by the search
// bar's text and keeps its current chat across filtering, re-sorting and removals.
ListView {
	id: mainItem

	property SearchBar searchBar
	property string searchText: searchBar ? searchBar.text : ""
	property bool loading: false
	property alias chatProxy: chatProxy
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property ChatGui currentChatGui: null
	property ChatGui chatToSelect: null
	property ChatGui chatToSelectLater: null
	property bool makingResearch: false
	property int lastMouseContainsIndex: -1
	property var _currentItemY: currentItem ? currentItem.y : undefined

	signal markAllAsRead
	signal chatClicked(ChatGui chat)
	signal researchDone

	// The current row whole in view; nothing without one.
	function moveToCurrentItem() {
		if (currentIndex >= 0)
			Utils.updatePosition(mainItem, mainItem)
	}

	// Selects the chat's row; with force a chat the list left out is added first.
	function selectChat(chatGui, force) {
		let index = chatProxy.findChatIndex(chatGui)
		if (index === -1 && force && chatGui) {
			if (chatProxy.addChatInList(chatGui))
				index = chatProxy.findChatIndex(chatGui)
			else
				console.warn("could not add chat in list !")
		}
		currentIndex = index
		const chat = index >= 0 ? (chatProxy.getAt(index) || null) : null
		// The same mirror under a new handle changes nothing: the views on it keep their state.
		if (!chat || !currentChatGui || chat.core !== currentChatGui.core)
			currentChatGui = chat
	}

	// A pending selection (the chat current before a filter change, then a requested one), else
	// the current chat where it now sits.
	function reselect() {
		if (chatToSelectLater) {
			const chat = chatToSelectLater
			chatToSelectLater = null
			selectChat(chat)
		} else if (chatToSelect) {
			const chat = chatToSelect
			chatToSelect = null
			selectChat(chat)
		} else {
			return false
		}
		return true
	}

	// "Yesterday | 14:05", "03/03 | 09:30" or "03/03/23 | 09:30"; the time alone today.
	function dateText(time) {
		if (!time || isNaN(time.getTime()))
			return ""
		return UtilsCpp.formatDate(time, true, false, UtilsCpp.isCurrentYear(time) ? "dd/MM" : "dd/MM/yy")
	}

	clip: true
	spacing: Utils.getSizeWithScreenRatio(10)
	keyNavigationEnabled: false

	onChatToSelectChanged: {
		if (!chatToSelect)
			return
		const chat = chatToSelect
		chatToSelect = null
		selectChat(chat, true)
	}
	onChatClicked: chat => selectChat(chat)
	onResearchDone: makingResearch = false
	onCurrentChatGuiChanged: {
		if (currentIndex >= 0)
			positionViewAtIndex(currentIndex, ListView.Center)
	}
	onCurrentItemChanged: moveToCurrentItem()
	on_CurrentItemYChanged: {
		if (_currentItemY && contentYAnimation.running)
			moveToCurrentItem()
	}
	onActiveFocusChanged: {
		if (activeFocus && currentIndex < 0 && count > 0)
			currentIndex = 0
	}
	// Every row stays made, so that markAllAsRead reaches each chat.
	onContentHeightChanged: Qt.callLater(() => {
		if (mainItem)
			mainItem.cacheBuffer = Math.max(0, mainItem.contentHeight)
	})

	Behavior on contentY {
		NumberAnimation {
			id: contentYAnimation
			duration: 500
			easing.type: Easing.OutExpo
			alwaysRunToEnd: true
		}
	}

	model: ChatProxy {
		id: chatProxy

		filterText: mainItem.searchText
		onFilterTextChanged: {
			mainItem.makingResearch = true
			mainItem.chatToSelectLater = mainItem.currentChatGui
		}
		onChatAdded: chat => mainItem.chatToSelect = chat
		onModelAboutToBeReset: mainItem.loading = true
		onModelReset: {
			mainItem.loading = false
			// The current chat where the new rows put it: an index means nothing after a reset
			// (the list may reset twice for one search).
			if (!mainItem.reselect())
				mainItem.selectChat(mainItem.currentChatGui)
			mainItem.researchDone()
		}
		onLayoutChanged: {
			mainItem.loading = false
			if (!mainItem.reselect())
				mainItem.selectChat(mainItem.currentChatGui)
		}
		onRowsRemoved: {
			// Another chat's row going leaves the current chat current, wherever it now sits;
			// the current chat's own row going makes the chat that moves into its index current.
			if (mainItem.currentChatGui && chatProxy.findChatIndex(mainItem.currentChatGui) >= 0) {
				mainItem.selectChat(mainItem.currentChatGui)
				return
			}
			const index = mainItem.currentIndex
			mainItem.currentIndex = -1
			mainItem.currentIndex = index
			mainItem.currentChatGui = index >= 0 ? (chatProxy.getAt(index) || null) : null
		}
	}

	header: Item {
		width: mainItem.width
		height: busyIndicator.height

		BusyIndicator {
			id: busyIndicator

			objectName: "chatListBusyIndicator"
			anchors.horizontalCenter: parent.horizontalCenter
			visible: mainItem.loading
			width: mainItem.busyIndicatorSize
			height: visible ? mainItem.busyIndicatorSize : 0
			indicatorWidth: mainItem.busyIndicatorSize
			indicatorHeight: mainItem.busyIndicatorSize
			indicatorColor: DefaultStyle.main1_500_main
		}
	}

	delegate: FocusScope {
		id: chatRow

		required property var modelData
		required property int index
		readonly property var chat: modelData ? modelData.core : null
		readonly property var lastMessage: chat && chat.lastMessage ? chat.lastMessage.core : null
		readonly property int unread: chat ? chat.unreadMessagesCount : 0
		readonly property bool isCurrent: mainItem.currentIndex === index
		readonly property bool hovered: mainItem.lastMouseContainsIndex === index
		readonly property bool composing: !!chat && (chat.composingName.length > 0 || chat.sendingText.length > 0)
		readonly property var account: AppCpp.currentAccount ? AppCpp.currentAccount.core : null
		property var contactObj: chat ? UtilsCpp.findFriendByAddress(chat.peerAddress) : null

		objectName: "chatRow" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(63)
		visible: !mainItem.loading

		function deliveryIcon(state) {
			const S = KestrovaEnums.ChatMessageState
			switch (state) {
			case S.StateDelivered:
				return AppIcons.envelope
			case S.StateDeliveredToUser:
				return AppIcons.check
			case S.StateNotDelivered:
				return AppIcons.warningCircle
			case S.StateDisplayed:
				return AppIcons.checks
			}
			return ""
		}
		function confirm(title, text, request) {
			mainWindow.showConfirmationLambdaPopup(title, text, "", confirmed => {
				if (confirmed) {
					request()
					menuButton.close()
				}
			})
		}

		MouseArea {
			id: rowArea

			readonly property bool keyboardFocus: FocusHelper.keyboardFocus

			objectName: "rowArea"
			anchors.fill: parent
			hoverEnabled: true
			acceptedButtons: Qt.LeftButton | Qt.RightButton
			activeFocusOnTab: true
			focus: true
			Accessible.role: Accessible.ListItem
			//: "%1 chat %2"
			Accessible.name: Utils.formatText(qsTr("focused_chat_accessible_label"), [chatRow.chat ? chatRow.chat.title : "",
								 chatRow.unread > 0
								 //: ": %1 unread messages"
								 ? qsTr("unread_messages_accessible_label").arg(chatRow.unread) : ""])
			onKeyboardFocusChanged: mainItem.currentIndex = chatRow.index
			onContainsMouseChanged: {
				if (containsMouse)
					mainItem.lastMouseContainsIndex = chatRow.index
				else if (mainItem.lastMouseContainsIndex === chatRow.index)
					mainItem.lastMouseContainsIndex = -1
			}
			onPressed: forceActiveFocus(Qt.MouseFocusReason)
			onClicked: mouse => {
				if (mouse.button === Qt.RightButton) {
					menuButton.open()
				} else {
					console.log("set current", chatRow.index)
					mainItem.chatClicked(chatRow.modelData)
				}
			}
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return || event.key === Qt.Key_Space) {
					mainItem.chatClicked(chatRow.modelData)
					event.accepted = true
				}
			}

			Rectangle {
				objectName: "rowHighlight"
				anchors.fill: parent
				opacity: 0.7
				radius: Utils.getSizeWithScreenRatio(8)
				color: chatRow.isCurrent ? DefaultStyle.main2_200 : DefaultStyle.main2_100
				visible: chatRow.isCurrent || chatRow.hovered || rowArea.keyboardFocus
				border.color: DefaultStyle.main2_900
				border.width: rowArea.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
			}
			Rectangle {
				anchors.fill: parent
				visible: rowArea.keyboardFocus
				color: "transparent"
				radius: Utils.getSizeWithScreenRatio(8)
				border.color: DefaultStyle.main2_900
				border.width: Utils.getSizeWithScreenRatio(3)
			}
		}

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(11)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(11)
			anchors.topMargin: Utils.getSizeWithScreenRatio(9)
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(9)
			spacing: Utils.getSizeWithScreenRatio(10)
			z: 1

			Avatar {
				objectName: "chatAvatar"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				contact: chatRow.contactObj && chatRow.contactObj.value ? chatRow.contactObj.value : null
				displayNameVal: chatRow.chat ? chatRow.chat.avatarUri : ""
				secured: !!chatRow.chat && chatRow.chat.isSecured
				shadowEnabled: false
			}
			ColumnLayout {
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignVCenter
				spacing: Utils.getSizeWithScreenRatio(5)

				Text {
					objectName: "chatTitle"
					Layout.fillWidth: true
					text: chatRow.chat ? chatRow.chat.title : ""
					textFormat: Text.PlainText
					maximumLineCount: 1
					elide: Text.ElideRight
					color: DefaultStyle.main2_800
					font.pixelSize: Typography.p1.pixelSize
					font.weight: chatRow.unread > 0 ? Typography.p2.weight : Typography.p1.weight
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(5)

					Repeater {
						model: [
							{ flag: "isReply", icon: AppIcons.reply },
							{ flag: "isForward", icon: AppIcons.forward },
							{ flag: "hasFileContent", icon: AppIcons.paperclip },
							{ flag: "isVoiceRecording", icon: AppIcons.waveform },
							{ flag: "isCalendarInvite", icon: AppIcons.calendarBlank }
						]
						delegate: EffectImage {
							required property var modelData
							objectName: "preview_" + modelData.flag
							visible: !!chatRow.lastMessage && !!chatRow.lastMessage[modelData.flag] && !chatRow.composing
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
							fillMode: Image.PreserveAspectFit
							imageSource: modelData.icon
							colorizationColor: DefaultStyle.main2_500_main
						}
					}
					// A peer's text is shown as it stands (no markup, no pictures fetched); only
					// our own notice of a retracted message keeps its italics.
					Text {
						readonly property bool retracted: !!chatRow.lastMessage && chatRow.lastMessage.isRetracted
						objectName: "chatPreview"
						Layout.fillWidth: true
						visible: !chatRow.composing
						text: chatRow.chat ? chatRow.chat.lastMessageText : ""
						textFormat: retracted ? Text.StyledText : Text.PlainText
						maximumLineCount: 1
						elide: Text.ElideRight
						color: DefaultStyle.main2_400
						font.pixelSize: Typography.p1.pixelSize
						font.weight: chatRow.unread > 0 ? Typography.p2.weight : Typography.p1.weight
					}
					Text {
						objectName: "chatComposing"
						Layout.fillWidth: true
						visible: chatRow.composing
						text: !chatRow.chat ? "" : chatRow.chat.composingName.length > 0
											 //: "%1 is writing…"
											 ? qsTr("chat_message_is_writing_info").arg(chatRow.chat.composingName)
											 //: "Draft : %1"
											 : qsTr("chat_message_draft_sending_text").arg(chatRow.chat.sendingText)
						textFormat: Text.PlainText
						maximumLineCount: 1
						elide: Text.ElideRight
						color: DefaultStyle.main2_400
						font.pixelSize: Typography.p3.pixelSize
						font.weight: Typography.p3.weight
						font.italic: !!chatRow.chat && chatRow.chat.sendingText.length > 0
					}
				}
			}
			ColumnLayout {
				Layout.alignment: Qt.AlignVCenter
				spacing: Utils.getSizeWithScreenRatio(5)

				Text {
					objectName: "chatDate"
					Layout.alignment: Qt.AlignRight
					text: chatRow.chat ? mainItem.dateText(chatRow.chat.lastUpdatedTime) : ""
					color: DefaultStyle.main2_500_main
					font.pixelSize: Typography.p3.pixelSize
					font.weight: Typography.p3.weight
					font.capitalization: Font.Capitalize
					horizontalAlignment: Text.AlignRight
				}
				RowLayout {
					Layout.alignment: Qt.AlignRight
					spacing: Utils.getSizeWithScreenRatio(10)

					EffectImage {
						objectName: "ephemeralIcon"
						visible: !!chatRow.chat && chatRow.chat.ephemeralEnabled
						Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						imageSource: AppIcons.clockCountDown
						colorizationColor: DefaultStyle.main2_400
					}
					EffectImage {
						objectName: "unencryptedIcon"
						visible: !!chatRow.chat && !chatRow.chat.isEncrypted && !!chatRow.account
								 && chatRow.account.limeServerUrl.length > 0
								 && chatRow.account.conferenceFactoryAddress.length > 0
						Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						imageSource: AppIcons.lockSimpleOpen
						colorizationColor: DefaultStyle.warning_700
					}
					EffectImage {
						objectName: "mutedIcon"
						visible: !!chatRow.chat && chatRow.chat.muted
						Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						imageSource: AppIcons.bellSlash
						colorizationColor: DefaultStyle.main2_400
					}
					UnreadNotification {
						objectName: "unreadBadge"
						Layout.preferredWidth: width
						Layout.preferredHeight: height
						unread: chatRow.unread
						activeFocusOnTab: false
						focusPolicy: Qt.NoFocus
						focus: false
						//: "%1 chat"
						badgeType: qsTr("chat").arg(chatRow.chat ? chatRow.chat.title : "")
					}
					EffectImage {
						objectName: "deliveryIcon"
						visible: !!chatRow.lastMessage && !chatRow.lastMessage.isRemoteMessage
								 && chatRow.chat.lastMessageState !== KestrovaEnums.ChatMessageState.StateIdle
						Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						imageSource: chatRow.chat ? chatRow.deliveryIcon(chatRow.chat.lastMessageState) : ""
						colorizationColor: DefaultStyle.main1_500_main
					}
				}
			}
			PopupButton {
				id: menuButton

				objectName: "chatMenuButton"
				visible: chatRow.hovered || popup.opened || rowArea.keyboardFocus || activeFocus
				enabled: visible
				activeFocusOnTab: true
				onPressed: forceActiveFocus(Qt.MouseFocusReason)
				popup.x: 0
				popup.padding: Utils.getSizeWithScreenRatio(10)
				popup.contentItem: ColumnLayout {
					objectName: "chatMenu"
					spacing: Utils.getSizeWithScreenRatio(10)

					IconLabelButton {
						objectName: "muteEntry"
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.noBackground
						text: chatRow.chat && chatRow.chat.muted
							  //: "Unmute"
							  ? qsTr("chat_room_unmute")
							  //: "Mute"
							  : qsTr("chat_room_mute")
						icon.source: chatRow.chat && chatRow.chat.muted ? AppIcons.bell : AppIcons.bellSlash
						onClicked: {
							chatRow.chat.muted = !chatRow.chat.muted
							menuButton.close()
						}
					}
					IconLabelButton {
						objectName: "markAsReadEntry"
						Layout.fillWidth: true
						visible: chatRow.unread !== 0
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.noBackground
						//: "Mark as read"
						text: qsTr("chat_room_mark_as_read")
						icon.source: AppIcons.checks
						onClicked: {
							chatRow.chat.lMarkAsRead()
							menuButton.close()
						}
					}
					Rectangle {
						Layout.fillWidth: true
						Layout.preferredHeight: 1
						visible: leaveEntry.visible
						color: DefaultStyle.main2_400
					}
					IconLabelButton {
						id: leaveEntry
						objectName: "leaveEntry"
						Layout.fillWidth: true
						visible: !!chatRow.chat && chatRow.chat.isGroupChat && !chatRow.chat.isReadOnly
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.hoveredBackground
						//: "Leave"
						text: qsTr("chat_room_leave")
						icon.source: AppIcons.trashCan
						onClicked: chatRow.confirm(
									   //: "Leave the conversation ?"
									   qsTr("chat_list_leave_chat_popup_title"),
									   //: "You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?"
									   qsTr("chat_list_leave_chat_popup_message"), () => chatRow.chat.lLeave())
					}
					Rectangle {
						Layout.fillWidth: true
						Layout.preferredHeight: 1
						color: DefaultStyle.main2_400
					}
					IconLabelButton {
						objectName: "deleteEntry"
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.hoveredBackgroundRed
						//: "Delete"
						text: qsTr("chat_room_delete")
						icon.source: AppIcons.trashCan
						onClicked: chatRow.confirm(
									   //: "Delete the conversation ?"
									   qsTr("chat_list_delete_chat_popup_title"),
									   //: "This conversation and all its messages will be deleted. Do You want to continue ?"
									   qsTr("chat_list_delete_chat_popup_message"), () => chatRow.chat.lDelete())
					}
				}
			}
		}

		Connections {
			target: mainItem
			function onMarkAllAsRead() {
				if (chatRow.chat)
					chatRow.chat.lMarkAsRead()
			}
		}
	}
}
