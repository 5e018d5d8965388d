import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Qt.labs.qmlmodels
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The history of one SIP conversation, newest at the bottom: messages and events loaded page by
// page from the top, opened on the oldest unread message, marked read as the user reads, searched
// with its popups, with the typing line, the encryption notice, the jump button, the deletion
// dialog and voice messages played one after another.
ListView {
	id: mainItem

	property var chat: null
	property color backgroundColor
	property bool lastItemVisible: false
	property int lastIndexFoundWithFilter: -1
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property bool loading: false
	property bool isEncrypted: !!chat && !!chat.core && chat.core.isEncrypted
	property bool showEncryptedInfo: !!AppCpp.currentAccount && !!AppCpp.currentAccount.core
		&& !!AppCpp.currentAccount.core.limeServerUrl && !!AppCpp.currentAccount.core.conferenceFactoryAddress
	property string filterText: ""
	property bool searchForward: true
	// The row count before the last page was asked for: a page that added nothing ends the paging.
	property int _countBeforeMore: -1
	// The content is taller than the list; followed a turn later (the footer is part of the content).
	property bool _tall: false
	onContentHeightChanged: Qt.callLater(() => _tall = contentHeight > height)
	onHeightChanged: Qt.callLater(() => _tall = contentHeight > height)

	signal showReactionsForMessageRequested(var chatMessage)
	signal showImdnStatusForMessageRequested(var chatMessage)
	signal replyToMessageRequested(var chatMessage)
	signal forwardMessageRequested(var chatMessage)
	signal editMessageRequested(var chatMessage)
	signal searchMessageByIdRequested(string id)
	signal requestHighlight(int indexToHighlight)
	signal requestAutoPlayVoiceRecording(int indexToPlay)
	signal findIndexWithFilter(bool forward)

	// The hosting window (main or calls window), found by its id in the scope of the views.
	function _window() {
		return typeof mainWindow !== "undefined" ? mainWindow : null
	}
	function _showInfo(text) {
		//: "Find message"
		UtilsCpp.showInformationPopup(qsTr("popup_info_find_message_title"), text, false, _window())
	}
	// Older history stays reachable: while the rows do not fill the view, ask again as long as the
	// last page added rows (a page of hidden notices leaves the view at its top for good).
	function _loadMoreIfShort() {
		if (count === 0 || count === _countBeforeMore)
			return
		if (atYBeginning || contentHeight <= height) {
			_countBeforeMore = count
			eventLogProxy.displayMore()
		}
	}
	// Only while the list shows, in the window that is the active one: a page left in another tab
	// keeps its conversation, and what arrives there meanwhile nobody has seen.
	function _markReadAtEnd() {
		const window = mainItem.Window.window
		if (chat && chat.core && atYEnd && visible && (!window || window.active))
			chat.core.lMarkAsRead()
	}

	spacing: Utils.getSizeWithScreenRatio(4)
	verticalLayoutDirection: ListView.BottomToTop
	currentIndex: -1
	highlightFollowsCurrentItem: true
	headerPositioning: ListView.OverlayHeader
	footerPositioning: _tall ? ListView.InlineFooter : ListView.PullBackFooter
	clip: true

	onAtYBeginningChanged: if (atYBeginning && count > 0) _loadMoreIfShort()
	onCountChanged: if (_countBeforeMore >= 0) Qt.callLater(_loadMoreIfShort)
	onAtYEndChanged: if (atYEnd && visible && chat && count > 0) chat.core.lMarkAsRead()
	onVisibleChanged: _markReadAtEnd()
	onFilterTextChanged: {
		lastIndexFoundWithFilter = -1
		if (filterText === "")
			return
		eventLogProxy.filterText = filterText
		eventLogProxy.findIndexCorrespondingToFilter(indexAt(contentX, contentY), true, true)
	}
	onFindIndexWithFilter: forward => {
		if (filterText === "")
			return
		searchForward = forward
		eventLogProxy.findIndexCorrespondingToFilter(currentIndex, searchForward, false)
	}
	onSearchMessageByIdRequested: id => eventLogProxy.findChatMessageById(id)

	Connections {
		target: mainItem.chat ? mainItem.chat.core : null
		function onUnreadMessagesCountChanged() {
			mainItem._markReadAtEnd()
		}
	}
	Connections {
		target: mainItem.Window.window
		function onActiveChanged() {
			mainItem._markReadAtEnd()
		}
	}

	model: EventLogProxy {
		id: eventLogProxy
		objectName: "eventLogProxy"
		chatGui: mainItem.chat
		initialDisplayItems: 20
		displayItemsStep: 20
		onChatAboutToChange: mainItem.loading = true
		onModelAboutToBeReset: mainItem.loading = true
		onModelReset: mainItem.loading = false
		onEventInsertedByUser: index => mainItem.positionViewAtIndex(index, ListView.Beginning)
		onModelUpdated: {
			mainItem.loading = false
			const index = eventLogProxy.findFirstUnreadIndex()
			mainItem.positionViewAtIndex(index, ListView.Beginning)
			const last = mainItem.itemAtIndex(0)
			if (last)
				mainItem.lastItemVisible = last.isFullyVisible
			eventLogProxy.markIndexAsRead(index)
			mainItem._countBeforeMore = -2
			Qt.callLater(mainItem._loadMoreIfShort)
		}
		onIndexWithFilterFound: index => {
			if (index !== -1) {
				mainItem.currentIndex = index
				mainItem.positionViewAtIndex(index, ListView.Center)
				mainItem.requestHighlight(index)
				mainItem.lastIndexFoundWithFilter = index
			} else if (mainItem.lastIndexFoundWithFilter !== -1) {
				//: "Last result reached" / "First result reached"
				mainItem._showInfo(mainItem.searchForward ? qsTr("info_popup_last_result_message")
					: qsTr("info_popup_first_result_message"))
				mainItem.positionViewAtIndex(mainItem.lastIndexFoundWithFilter, ListView.Center)
				mainItem.requestHighlight(mainItem.lastIndexFoundWithFilter)
			} else {
				//: "No result found"
				mainItem._showInfo(qsTr("info_popup_no_result_message"))
			}
		}
		onFoundMessagById: index => {
			if (index === -1)
				return
			mainItem.currentIndex = index
			mainItem.positionViewAtIndex(index, ListView.Center)
			mainItem.requestHighlight(index)
		}
	}

	header: Control.Control {
		id: typingHeader
		objectName: "typingHeader"
		readonly property string composingName: mainItem.chat && mainItem.chat.core ? mainItem.chat.core.composingName : ""
		visible: composingName !== "" && composingName !== undefined
		width: mainItem.width
		height: visible ? composeLayout.implicitHeight + topPadding + bottomPadding : 0
		z: mainItem.z + 2
		topPadding: Utils.getSizeWithScreenRatio(5)
		bottomPadding: Utils.getSizeWithScreenRatio(5)
		background: Rectangle {
			color: mainItem.backgroundColor
		}
		contentItem: RowLayout {
			id: composeLayout
			Avatar {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
				_address: mainItem.chat && mainItem.chat.core ? mainItem.chat.core.composingAddress : ""
				displayPresence: false
				shadowEnabled: false
			}
			Text {
				objectName: "typingText"
				Layout.fillWidth: true
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
				//: "%1 is writing…"
				text: qsTr("chat_message_is_writing_info").arg(typingHeader.composingName)
			}
		}
	}

	footer: RowLayout {
		objectName: "encryptionFooter"
		width: mainItem.width
		visible: !!mainItem.chat && !mainItem.loading
		height: visible ? headerMessage.implicitHeight + headerMessage.Layout.topMargin + headerMessage.Layout.bottomMargin
			: Utils.getSizeWithScreenRatio(30)
		Control.Control {
			id: headerMessage
			objectName: "encryptionNotice"
			visible: mainItem.showEncryptedInfo
			Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
			Layout.topMargin: Utils.getSizeWithScreenRatio(mainItem._tall ? 30 : 50)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(30)
			Layout.maximumWidth: mainItem.width - 2 * Utils.getSizeWithScreenRatio(5)
			padding: Utils.getSizeWithScreenRatio(10)
			background: Rectangle {
				color: "transparent"
				border.width: Utils.getSizeWithScreenRatio(2)
				border.color: DefaultStyle.main2_200
				radius: Utils.getSizeWithScreenRatio(10)
			}
			contentItem: RowLayout {
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(23)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(23)
					imageSource: mainItem.isEncrypted ? AppIcons.lockSimple : AppIcons.lockSimpleOpen
					colorizationColor: mainItem.isEncrypted ? DefaultStyle.info_500_main : DefaultStyle.warning_700
				}
				ColumnLayout {
					spacing: Utils.getSizeWithScreenRatio(2)
					Text {
						Layout.fillWidth: true
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
						color: mainItem.isEncrypted ? DefaultStyle.info_500_main : DefaultStyle.warning_700
						//: "End to end encrypted chat" / "This conversation is not encrypted !"
						text: mainItem.isEncrypted ? qsTr("chat_message_list_encrypted_header_title")
							: qsTr("unencrypted_conversation_warning")
					}
					Text {
						Layout.fillWidth: true
						wrapMode: Text.WordWrap
						font.pixelSize: Typography.p3.pixelSize
						font.weight: Typography.p3.weight
						color: DefaultStyle.grey_400
						text: mainItem.isEncrypted ? qsTr("chat_message_list_encrypted_header_message")
							: qsTr("chat_message_list_not_encrypted_header_message")
					}
				}
			}
		}
	}

	delegate: DelegateChooser {
		role: "eventType"
		DelegateChoice {
			roleValue: "chatMessage"
			delegate: ChatMessage {
				id: chatMessageDelegate
				objectName: "chatMessage"
				required property int index
				required property var modelData
				readonly property int yoff: Math.round(y - mainItem.contentY)
				// A row resting on an edge of the view is wholly shown.
				readonly property bool isFullyVisible: yoff >= mainItem.y && yoff + height <= mainItem.y + mainItem.height
				readonly property var _previous: index >= 0 ? eventLogProxy.getEventAtIndex(index + 1) : null
				readonly property string previousFromAddress: _previous && _previous.core && _previous.core.chatMessageGui
					? _previous.core.chatMessageGui.core.fromAddress : ""
				readonly property var _next: index > 0 ? eventLogProxy.getEventAtIndex(index - 1) : null
				readonly property var nextChatMessage: _next && _next.core ? _next.core.chatMessageGui : null

				visible: !mainItem.loading
				width: mainItem.width
				maxWidth: Math.round(mainItem.width * 3 / 4)
				chat: mainItem.chat
				chatMessage: modelData && modelData.core ? modelData.core.chatMessageGui : null
				searchedTextPart: mainItem.filterText
				backgroundColor: isRemoteMessage ? DefaultStyle.main2_100 : DefaultStyle.main1_100
				isFirstMessage: previousFromAddress === "" || previousFromAddress !== fromAddress

				onIsFullyVisibleChanged: if (index === 0) mainItem.lastItemVisible = isFullyVisible
				Component.onCompleted: if (index === 0) mainItem.lastItemVisible = isFullyVisible
				onMessageDeletionRequested: {
					messageDeletionDialog.chatMessage = chatMessage
					messageDeletionDialog.open()
				}
				onMessageEditionRequested: mainItem.editMessageRequested(chatMessage)
				onShowReactionsForMessageRequested: mainItem.showReactionsForMessageRequested(chatMessage)
				onShowImdnStatusForMessageRequested: mainItem.showImdnStatusForMessageRequested(chatMessage)
				onReplyToMessageRequested: mainItem.replyToMessageRequested(chatMessage)
				onForwardMessageRequested: mainItem.forwardMessageRequested(chatMessage)
				onSearchMessageByIdRequested: id => mainItem.searchMessageByIdRequested(id)
				onEndOfVoiceRecordingReached: {
					if (nextChatMessage && nextChatMessage.core.isVoiceRecording)
						mainItem.requestAutoPlayVoiceRecording(index - 1)
				}
				Connections {
					target: mainItem
					function onRequestHighlight(indexToHighlight) {
						if (indexToHighlight === chatMessageDelegate.index)
							chatMessageDelegate.requestHighlight()
					}
					function onRequestAutoPlayVoiceRecording(indexToPlay) {
						if (indexToPlay === chatMessageDelegate.index)
							chatMessageDelegate.requestAutoPlayVoiceRecording()
					}
				}
				Connections {
					target: chatMessageDelegate.chatMessage ? chatMessageDelegate.chatMessage.core : null
					function onIsRetractedChanged() {
						const core = chatMessageDelegate.chatMessage.core
						if (core.isRetracted && core.isOutgoing)
							//: "Deleted" / "The message has been deleted"
							UtilsCpp.showInformationPopup(qsTr("info_toast_deleted_title"),
								qsTr("info_toast_deleted_message"), true)
					}
				}
			}
		}
		DelegateChoice {
			roleValue: "event"
			delegate: Item {
				id: eventDelegate
				required property int index
				required property var modelData
				readonly property int yoff: Math.round(y - mainItem.contentY)
				// A row resting on an edge of the view is wholly shown.
				readonly property bool isFullyVisible: yoff >= mainItem.y && yoff + height <= mainItem.y + mainItem.height
				readonly property bool showTopMargin: !mainItem.headerItem.visible && index === 0
				visible: !mainItem.loading
				width: mainItem.width
				height: (showTopMargin ? Utils.getSizeWithScreenRatio(30) : 0) + eventItem.implicitHeight
				onIsFullyVisibleChanged: if (index === 0) mainItem.lastItemVisible = isFullyVisible
				Event {
					id: eventItem
					anchors.top: parent.top
					anchors.topMargin: eventDelegate.showTopMargin ? Utils.getSizeWithScreenRatio(30) : 0
					width: parent.width
					eventLogGui: eventDelegate.modelData
				}
			}
		}
		DelegateChoice {
			roleValue: "ephemeralEvent"
			delegate: Item {
				id: ephemeralEventDelegate
				required property int index
				required property var modelData
				readonly property int yoff: Math.round(y - mainItem.contentY)
				// A row resting on an edge of the view is wholly shown.
				readonly property bool isFullyVisible: yoff >= mainItem.y && yoff + height <= mainItem.y + mainItem.height
				readonly property bool showTopMargin: !mainItem.headerItem.visible && index === 0
				visible: !mainItem.loading
				width: mainItem.width
				height: (showTopMargin ? Utils.getSizeWithScreenRatio(30) : 0) + ephemeralEventItem.height
				onIsFullyVisibleChanged: if (index === 0) mainItem.lastItemVisible = isFullyVisible
				EphemeralEvent {
					id: ephemeralEventItem
					anchors.centerIn: parent
					eventLogGui: ephemeralEventDelegate.modelData
				}
			}
		}
		// Call events have no row of their own here.
		DelegateChoice {
			roleValue: "callLog"
			delegate: Item {
				width: mainItem.width
				height: 0
			}
		}
	}

	Button {
		id: jumpButton
		objectName: "jumpButton"
		parent: mainItem
		anchors.bottom: parent.bottom
		anchors.right: parent.right
		anchors.bottomMargin: Utils.getSizeWithScreenRatio(18)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
		padding: Utils.getSizeWithScreenRatio(20)
		z: mainItem.z + 3
		visible: !mainItem.lastItemVisible && !mainItem.atYEnd
		icon.source: AppIcons.downArrow
		style: ButtonStyle.main
		onClicked: {
			const index = eventLogProxy.findFirstUnreadIndex()
			mainItem.positionViewAtIndex(index, ListView.Contain)
			eventLogProxy.markIndexAsRead(index)
		}
		UnreadNotification {
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(-5)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(-5)
			unread: mainItem.chat && mainItem.chat.core ? mainItem.chat.core.unreadMessagesCount : 0
		}
	}
	BusyIndicator {
		parent: mainItem
		anchors.centerIn: parent
		z: mainItem.z + 3
		visible: mainItem.loading
		width: mainItem.busyIndicatorSize
		height: visible ? mainItem.busyIndicatorSize : 0
		indicatorWidth: mainItem.busyIndicatorSize
		indicatorHeight: mainItem.busyIndicatorSize
		indicatorColor: DefaultStyle.main1_500_main
	}

	Dialog {
		id: messageDeletionDialog
		objectName: "messageDeletionDialog"
		property var chatMessage: null
		readonly property var messageCore: chatMessage ? chatMessage.core : null
		parent: mainItem.Window.window ? mainItem.Window.window.contentItem : mainItem
		width: Utils.getSizeWithScreenRatio(637)
		//: "Delete this message?"
		title: qsTr("conversation_dialog_delete_chat_message_title")
		buttons: [
			MediumButton {
				id: firstButtonId
				objectName: "deleteForMeButton"
				//: "For me"
				text: qsTr("conversation_dialog_delete_locally_label")
				style: ButtonStyle.main
				KeyNavigation.right: secondButtonId.visible ? secondButtonId : thirdButtonId
				KeyNavigation.left: thirdButtonId
				onClicked: {
					messageDeletionDialog.messageCore.lDelete()
					messageDeletionDialog.close()
				}
			},
			MediumButton {
				id: secondButtonId
				objectName: "deleteForEveryoneButton"
				visible: !!messageDeletionDialog.messageCore && messageDeletionDialog.messageCore.isOutgoing
					&& messageDeletionDialog.messageCore.isRetractable && !messageDeletionDialog.messageCore.isRetracted
				//: "For everyone"
				text: qsTr("conversation_dialog_delete_for_everyone_label")
				style: ButtonStyle.main
				KeyNavigation.right: thirdButtonId
				KeyNavigation.left: firstButtonId
				onClicked: {
					messageDeletionDialog.messageCore.lRetract()
					messageDeletionDialog.close()
				}
			},
			MediumButton {
				id: thirdButtonId
				objectName: "deleteCancelButton"
				//: "Cancel"
				text: qsTr("dialog_cancel")
				style: ButtonStyle.secondary
				KeyNavigation.right: firstButtonId
				KeyNavigation.left: secondButtonId.visible ? secondButtonId : firstButtonId
				onClicked: messageDeletionDialog.close()
			}
		]
	}
}
