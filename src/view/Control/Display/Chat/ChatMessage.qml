import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import ConstantsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// One message of a SIP conversation: sender line, forward and reply headers with the quote, the
// avatar, the bubble with its contents and footer (countdown, edit mark, time, delivery mark),
// the reactions pill and, under the pointer, the options menu and the reaction chooser. Actions
// that need more than the message leave as signals for the message list.
Control.Control {
	id: mainItem

	property var chatMessage: null
	property var chat: null
	property string searchedTextPart: ""
	property color backgroundColor
	property bool isFirstMessage: false
	property real maxWidth: parent ? parent.width : Utils.getSizeWithScreenRatio(300)

	readonly property var messageCore: chatMessage ? chatMessage.core : null
	property string ownReaction: messageCore ? messageCore.ownReaction : ""
	property string fromAddress: messageCore ? messageCore.fromAddress : ""
	property bool isRemoteMessage: messageCore ? messageCore.isRemoteMessage : false
	property bool isFromChatGroup: messageCore ? messageCore.isFromChatGroup : false
	property bool isReply: messageCore ? messageCore.isReply : false
	property bool isForward: messageCore ? messageCore.isForward : false
	property string replyText: messageCore ? messageCore.replyText : ""
	property string replyMessageId: messageCore ? messageCore.replyMessageId : ""
	property int msgState: messageCore ? messageCore.messageState : KestrovaEnums.ChatMessageState.StateIdle
	readonly property bool isRetracted: !!messageCore && messageCore.isRetracted
	readonly property var reactions: messageCore && messageCore.reactionsSingleton ? messageCore.reactionsSingleton : []
	readonly property real avatarWidth: Utils.getSizeWithScreenRatio(26)
	readonly property real headerIndent: isFromChatGroup ? Utils.getSizeWithScreenRatio(9) + avatarWidth : 0

	signal messageDeletionRequested()
	signal messageEditionRequested()
	signal showReactionsForMessageRequested()
	signal showImdnStatusForMessageRequested()
	signal replyToMessageRequested()
	signal forwardMessageRequested()
	signal searchMessageByIdRequested(string id)
	signal endOfVoiceRecordingReached()
	signal requestAutoPlayVoiceRecording()

	// Flashes the bubble; a request while it flashes keeps the first end.
	function requestHighlight() {
		highlight.opacity = 0.8
		if (!highlightTimer.running)
			highlightTimer.start()
	}
	function handleDefaultMouseEvent(event) {
		if (event && event.button === Qt.RightButton)
			optionsMenu.open()
	}
	// The same emoji again withdraws the user's reaction; another one replaces it.
	function toggleReaction(emoji) {
		if (!messageCore || !emoji)
			return
		if (emoji === ownReaction)
			messageCore.lRemoveReaction()
		else
			messageCore.lSendReaction(emoji)
	}
	function copy() {
		const selection = contentView.selectedText
		const text = selection !== "" ? selection : (messageCore ? messageCore.text : "")
		if (UtilsCpp.copyToClipboard(text))
			//: "Copied" / "in clipboard"
			UtilsCpp.showInformationPopup(qsTr("chat_message_copied_to_clipboard_title"),
				qsTr("chat_message_copied_to_clipboard_toast"))
	}
	// The delivery mark of an own message: an icon, "busy" for the spinner, or "".
	function deliveryMark(state) {
		switch (state) {
		case KestrovaEnums.ChatMessageState.StateIdle:
		case KestrovaEnums.ChatMessageState.StatePendingDelivery:
			return AppIcons.hourglass
		case KestrovaEnums.ChatMessageState.StateInProgress:
		case KestrovaEnums.ChatMessageState.StateFileTransferInProgress:
			return "busy"
		case KestrovaEnums.ChatMessageState.StateDelivered:
			return AppIcons.envelope
		case KestrovaEnums.ChatMessageState.StateDeliveredToUser:
			return AppIcons.check
		case KestrovaEnums.ChatMessageState.StateDisplayed:
			return AppIcons.checks
		case KestrovaEnums.ChatMessageState.StateNotDelivered:
			return AppIcons.warningCircle
		default:
			return ""
		}
	}

	onRequestAutoPlayVoiceRecording: contentView.requestAutoPlayVoiceRecording()

	hoverEnabled: true
	leftPadding: isRemoteMessage ? Utils.getSizeWithScreenRatio(5) : 0
	rightPadding: 0
	topPadding: 0
	bottomPadding: 0
	background: Item {}

	contentItem: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(5)

		Text {
			id: senderLine
			objectName: "senderLine"
			visible: mainItem.isFromChatGroup && mainItem.isRemoteMessage && mainItem.isFirstMessage
				&& !replyHeader.visible
			Layout.leftMargin: mainItem.headerIndent
			Layout.alignment: Qt.AlignTop
			text: mainItem.messageCore ? mainItem.messageCore.fromName : ""
			color: DefaultStyle.main2_500_main
			font: Typography.p4
		}
		RowLayout {
			id: forwardHeader
			objectName: "forwardHeader"
			visible: mainItem.isForward
			spacing: Utils.getSizeWithScreenRatio(8)
			Layout.leftMargin: mainItem.isRemoteMessage ? mainItem.headerIndent : 0
			Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
				imageSource: AppIcons.forward
				colorizationColor: DefaultStyle.main2_500_main
			}
			Text {
				//: "Forwarded"
				text: qsTr("chat_message_forwarded")
				color: DefaultStyle.main2_600
				font: Typography.p4
			}
		}
		ColumnLayout {
			id: replyHeader
			objectName: "replyHeader"
			visible: mainItem.isReply
			spacing: Utils.getSizeWithScreenRatio(5)
			Layout.leftMargin: mainItem.isRemoteMessage ? mainItem.headerIndent : 0
			Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
			RowLayout {
				spacing: Utils.getSizeWithScreenRatio(8)
				layoutDirection: mainItem.isRemoteMessage ? Qt.LeftToRight : Qt.RightToLeft
				Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
					imageSource: AppIcons.reply
					colorizationColor: DefaultStyle.main2_500_main
				}
				Text {
					objectName: "replyLabel"
					readonly property string fromName: mainItem.messageCore ? mainItem.messageCore.fromName : ""
					readonly property string repliedToName: mainItem.messageCore && mainItem.messageCore.repliedToName
						? mainItem.messageCore.repliedToName : ""
					text: mainItem.isRemoteMessage
						//: "%1 replied to %2" / "%1 replied to"
						? (repliedToName !== "" ? Utils.formatText(qsTr("chat_message_remote_replied_to"), [fromName, repliedToName])
							: qsTr("chat_message_remote_replied").arg(fromName))
						//: "You replied to %1" / "You replied"
						: (repliedToName !== "" ? qsTr("chat_message_user_replied_to").arg(repliedToName)
							: qsTr("chat_message_user_replied"))
					color: DefaultStyle.main2_600
					font: Typography.p4
				}
			}
			Control.Control {
				id: quote
				objectName: "replyQuote"
				visible: mainItem.replyText !== ""
				Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
				Layout.maximumWidth: mainItem.maxWidth - mainItem.avatarWidth
				topPadding: Utils.getSizeWithScreenRatio(12)
				bottomPadding: Utils.getSizeWithScreenRatio(19)
				leftPadding: Utils.getSizeWithScreenRatio(18)
				rightPadding: Utils.getSizeWithScreenRatio(18)
				background: Rectangle {
					color: DefaultStyle.grey_200
					radius: Utils.getSizeWithScreenRatio(16)
				}
				contentItem: Text {
					text: mainItem.replyText
					color: DefaultStyle.main2_800
					font: Typography.p1
					wrapMode: Text.Wrap
				}
				HandCursorMouseArea {
					anchors.fill: parent
					onClicked: mainItem.searchMessageByIdRequested(mainItem.replyMessageId)
				}
			}
		}
		RowLayout {
			id: bubbleRow
			objectName: "bubbleRow"
			spacing: 0
			z: 1
			layoutDirection: mainItem.isRemoteMessage ? Qt.LeftToRight : Qt.RightToLeft
			Layout.fillWidth: true
			Layout.topMargin: quote.visible && replyHeader.visible ? Utils.getSizeWithScreenRatio(-20) : 0

			Avatar {
				id: avatar
				objectName: "avatar"
				visible: mainItem.isRemoteMessage && mainItem.isFromChatGroup
				Layout.preferredWidth: 26
				Layout.preferredHeight: 26
				Layout.alignment: Qt.AlignTop
				width: 26
				height: 26
				_address: mainItem.fromAddress
			}
			Item {
				id: bubbleContainer
				objectName: "bubbleContainer"
				Layout.leftMargin: mainItem.isFromChatGroup ? Utils.getSizeWithScreenRatio(9) : 0
				Layout.preferredWidth: bubble.implicitWidth
				Layout.preferredHeight: bubble.implicitHeight + (reactionsPill.visible
					? reactionsPill.implicitHeight - Utils.getSizeWithScreenRatio(6) : 0)
				Layout.alignment: Qt.AlignTop

				Control.Control {
					id: bubble
					objectName: "bubble"
					width: implicitWidth
					height: implicitHeight
					topPadding: Utils.getSizeWithScreenRatio(12)
					bottomPadding: Utils.getSizeWithScreenRatio(6)
					leftPadding: Utils.getSizeWithScreenRatio(18)
					rightPadding: Utils.getSizeWithScreenRatio(18)

					background: Item {
						objectName: "bubbleBackground"
						visible: !contentView.isOnlyEmojis
						Rectangle {
							anchors.fill: parent
							color: mainItem.backgroundColor
							radius: Utils.getSizeWithScreenRatio(16)
						}
						Rectangle {
							objectName: "squaredCorner"
							visible: mainItem.isFirstMessage
							color: mainItem.backgroundColor
							width: Utils.getSizeWithScreenRatio(parent.width / 4)
							height: Utils.getSizeWithScreenRatio(parent.height / 4)
							anchors.top: mainItem.isRemoteMessage ? parent.top : undefined
							anchors.left: mainItem.isRemoteMessage ? parent.left : undefined
							anchors.bottom: mainItem.isRemoteMessage ? undefined : parent.bottom
							anchors.right: mainItem.isRemoteMessage ? undefined : parent.right
						}
						Rectangle {
							id: highlight
							objectName: "highlight"
							anchors.fill: parent
							radius: Utils.getSizeWithScreenRatio(16)
							color: Qt.lighter(mainItem.backgroundColor, 2)
							border.color: mainItem.backgroundColor
							border.width: Utils.getSizeWithScreenRatio(2)
							opacity: 0
							Behavior on opacity {
								NumberAnimation {
									duration: 300
									easing.type: Easing.InOutQuad
								}
							}
						}
					}
					// Sized by the bubble, from the contents' widths, each capped by maxWidth: a width of
					// its own here fought the bubble's and kept a long text on one line, past the bubble,
					// once the list narrowed after the message was made.
					contentItem: ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(5)
						Text {
							objectName: "retractedNotice"
							visible: mainItem.isRetracted
							Layout.fillWidth: true
							// The mirror's own notice, not peer text.
							text: mainItem.messageCore ? mainItem.messageCore.text : ""
							textFormat: Text.RichText
							font: Typography.p1i
							color: DefaultStyle.info_800_main
						}
						ChatMessageContent {
							id: contentView
							objectName: "contentView"
							visible: !mainItem.isRetracted
							Layout.fillWidth: true
							Layout.maximumWidth: mainItem.maxWidth - bubble.leftPadding - bubble.rightPadding
							chatMessageGui: mainItem.chatMessage
							searchedTextPart: mainItem.searchedTextPart
							maxWidth: mainItem.maxWidth - bubble.leftPadding - bubble.rightPadding
							onMouseEvent: event => mainItem.handleDefaultMouseEvent(event)
							onEndOfVoiceRecordingReached: mainItem.endOfVoiceRecordingReached()
						}
						RowLayout {
							id: footer
							objectName: "footer"
							spacing: Utils.getSizeWithScreenRatio(7)
							layoutDirection: mainItem.isRemoteMessage ? Qt.RightToLeft : Qt.LeftToRight
							Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
							RowLayout {
								objectName: "ephemeralGroup"
								visible: !!mainItem.messageCore && mainItem.messageCore.isEphemeral
								spacing: Utils.getSizeWithScreenRatio(3)
								layoutDirection: Qt.LeftToRight
								Text {
									objectName: "ephemeralCountdown"
									text: parent.visible ? UtilsCpp.formatDuration(mainItem.messageCore.ephemeralDuration * 1000) : ""
									color: DefaultStyle.main2_500_main
									font: Typography.p3
								}
								EffectImage {
									Layout.preferredWidth: 14
									Layout.preferredHeight: 14
									imageSource: AppIcons.clockCountDown
									colorizationColor: DefaultStyle.main2_500_main
								}
							}
							RowLayout {
								objectName: "timeGroup"
								Layout.alignment: Qt.AlignVCenter
								layoutDirection: Qt.LeftToRight
								spacing: mainItem.isRemoteMessage && !editedLabel.visible ? 0 : Utils.getSizeWithScreenRatio(5)
								Text {
									id: editedLabel
									objectName: "editedLabel"
									visible: !!mainItem.messageCore && mainItem.messageCore.isEdited
									//: "Edited"
									text: qsTr("conversation_message_edited_label")
									color: DefaultStyle.main2_500_main
									font: Typography.p3
								}
								Text {
									objectName: "time"
									text: mainItem.messageCore ? UtilsCpp.formatDate(mainItem.messageCore.timestamp, true, false, "dd/MM") : ""
									color: DefaultStyle.main2_500_main
									font: Typography.p3
								}
								Item {
									objectName: "deliveryMark"
									readonly property string mark: mainItem.isRemoteMessage ? "" : mainItem.deliveryMark(mainItem.msgState)
									visible: mark !== ""
									Layout.preferredWidth: 14
									Layout.preferredHeight: 14
									EffectImage {
										objectName: "deliveryIcon"
										anchors.fill: parent
										visible: parent.mark !== "" && parent.mark !== "busy"
										imageSource: visible ? parent.mark : ""
										colorizationColor: DefaultStyle.main1_500_main
									}
									BusyIndicator {
										objectName: "deliveryBusy"
										anchors.fill: parent
										visible: parent.mark === "busy"
										indicatorWidth: 14
										indicatorHeight: 14
										indicatorColor: DefaultStyle.main1_500_main
									}
								}
							}
						}
					}
					MouseArea {
						anchors.fill: parent
						acceptedButtons: Qt.RightButton
						onClicked: mouse => mainItem.handleDefaultMouseEvent(mouse)
					}
				}
				Button {
					id: reactionsPill
					objectName: "reactionsPill"
					visible: mainItem.reactions.length > 0
					anchors.top: bubble.bottom
					anchors.topMargin: Utils.getSizeWithScreenRatio(-6)
					anchors.left: mainItem.isRemoteMessage ? undefined : bubble.left
					anchors.right: mainItem.isRemoteMessage ? bubble.right : undefined
					padding: Utils.getSizeWithScreenRatio(8)
					background: Rectangle {
						color: DefaultStyle.grey_100
						border.color: DefaultStyle.grey_0
						border.width: Utils.getSizeWithScreenRatio(2)
						radius: Utils.getSizeWithScreenRatio(20)
					}
					contentItem: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(6)
						Repeater {
							model: mainItem.reactions
							delegate: RowLayout {
								spacing: Utils.getSizeWithScreenRatio(3)
								Text {
									objectName: "reactionBody"
									// Peer text: escaped before the emoji are turned into pictures.
									text: UtilsCpp.encodeEmojiToQmlRichFormat(Utils.escapeRichText(modelData.body))
									textFormat: Text.RichText
									font.pixelSize: Utils.getSizeWithScreenRatio(15)
									font.weight: Font.Normal
								}
								Text {
									objectName: "reactionCount"
									visible: modelData.count > 1
									text: modelData.count
									font: Typography.p4
									Layout.alignment: Qt.AlignBottom
								}
							}
						}
					}
					onClicked: mainItem.showReactionsForMessageRequested()
				}
			}
			RowLayout {
				id: hoverActions
				objectName: "hoverActions"
				Layout.leftMargin: Utils.getSizeWithScreenRatio(8)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
				Layout.alignment: Qt.AlignVCenter
				spacing: Utils.getSizeWithScreenRatio(7)
				layoutDirection: mainItem.isRemoteMessage ? Qt.LeftToRight : Qt.RightToLeft
				// Shown under the pointer, and to a keyboard user on the button that has the focus.
				opacity: mainItem.hovered || optionsMenu.hovered || reactionButton.hovered || optionsMenu.popup.visible
					|| reactionButton.popup.visible || optionsMenu.activeFocus || reactionButton.activeFocus ? 1 : 0

				PopupButton {
					id: optionsMenu
					objectName: "optionsMenu"
					popup.padding: 0
					popup.contentItem: ColumnLayout {
						objectName: "optionsEntries"
						spacing: 0
						IconLabelButton {
							objectName: "resendEntry"
							visible: mainItem.msgState === KestrovaEnums.ChatMessageState.StateNotDelivered
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							//: "Re-send"
							text: qsTr("chat_message_send_again")
							icon.source: AppIcons.chatTeardropText
							// The menu stays open.
							onClicked: mainItem.messageCore.lSend(false)
						}
						IconLabelButton {
							objectName: "receptionInfoEntry"
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							//: "Reception info"
							text: qsTr("chat_message_reception_info")
							icon.source: AppIcons.chatTeardropText
							onClicked: {
								mainItem.showImdnStatusForMessageRequested()
								optionsMenu.close()
							}
						}
						IconLabelButton {
							objectName: "editEntry"
							visible: !!mainItem.messageCore && mainItem.messageCore.isEditable
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							//: "Edit"
							text: qsTr("menu_edit_chat_message")
							icon.source: AppIcons.pencil
							onClicked: {
								mainItem.messageEditionRequested()
								optionsMenu.close()
							}
						}
						IconLabelButton {
							objectName: "replyEntry"
							visible: !mainItem.isRetracted
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							//: "Reply"
							text: qsTr("chat_message_reply")
							icon.source: AppIcons.reply
							onClicked: {
								mainItem.replyToMessageRequested()
								optionsMenu.close()
							}
						}
						IconLabelButton {
							objectName: "copyEntry"
							visible: !mainItem.isRetracted
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							//: "Copy selection" / "Copy"
							text: contentView.selectedText !== "" ? qsTr("chat_message_copy_selection")
								: qsTr("chat_message_copy")
							icon.source: AppIcons.copy
							onClicked: {
								mainItem.copy()
								optionsMenu.close()
							}
						}
						IconLabelButton {
							objectName: "forwardEntry"
							visible: !mainItem.isRetracted
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							//: "Forward"
							text: qsTr("chat_message_forward")
							icon.source: AppIcons.forward
							onClicked: {
								mainItem.forwardMessageRequested()
								optionsMenu.close()
							}
						}
						Rectangle {
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
							color: DefaultStyle.main2_400
						}
						IconLabelButton {
							objectName: "deleteEntry"
							inverseLayout: true
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							style: ButtonStyle.hoveredBackgroundRed
							//: "Delete"
							text: qsTr("chat_message_delete")
							icon.source: AppIcons.trashCan
							onClicked: {
								mainItem.messageDeletionRequested()
								optionsMenu.close()
							}
						}
					}
				}
				PopupButton {
					id: reactionButton
					objectName: "reactionButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.smiley
					popup.contentItem: RowLayout {
						objectName: "reactionChoices"
						Repeater {
							model: ConstantsCpp.reactionsList
							delegate: Button {
								objectName: "reactionChoice"
								readonly property string emoji: modelData
								style: ButtonStyle.noBackground
								text: UtilsCpp.encodeEmojiToQmlRichFormat(modelData)
								textFormat: Text.RichText
								background: Rectangle {
									radius: height / 2
									color: DefaultStyle.grey_200
									visible: parent.emoji === mainItem.ownReaction
								}
								onClicked: {
									mainItem.toggleReaction(emoji)
									reactionButton.close()
								}
							}
						}
						PopupButton {
							id: emojiButton
							objectName: "emojiPickerButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.plusCircle
							popup.width: Utils.getSizeWithScreenRatio(393)
							popup.height: Utils.getSizeWithScreenRatio(291)
							// The catalogue is read only once the picker opens.
							popup.contentItem: Loader {
								active: emojiButton.popup.visible
								sourceComponent: EmojiPicker {
									objectName: "emojiPicker"
									onEmojiClicked: emoji => {
										if (mainItem.chatMessage)
											mainItem.toggleReaction(emoji)
										emojiButton.close()
										reactionButton.close()
									}
								}
							}
						}
					}
				}
			}
			Item {
				Layout.fillWidth: true
			}
		}
	}

	Timer {
		id: highlightTimer
		interval: 1000
		onTriggered: highlight.opacity = 0
	}
}
