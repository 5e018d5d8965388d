import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import QtQuick.Dialogs
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The composer at the foot of a conversation: text with emoji, files from a dialog or dropped,
// and the voice face that records, sends or drops a voice message. Text messages leave as
// sendMessage() and files as dropped(paths): the owner sends them.
Control.Control {
	id: mainItem

	property string text: ""
	property var textArea
	property int selectedFilesCount: 0
	property bool dropEnabled: true
	property bool callOngoing: false
	property bool isEditing: false
	property bool textAreaHeightSetByUser: false
	property var chat: null
	readonly property bool recordingVoice: stack.depth > 1
	readonly property real _verticalPaddings: topPadding + bottomPadding + Utils.getSizeWithScreenRatio(24)

	signal sendMessage()
	signal dropped(var files)
	signal focusTextArea()

	// Keeps local files only, as paths decoded from their URLs ("a%23b.png" is "a#b.png").
	function _emitFiles(files) {
		const paths = []
		for (let i = 0; i < files.length; ++i) {
			const url = String(files[i])
			if (url.startsWith("file:"))
				paths.push(Utils.getSystemPathFromUri(url))
		}
		if (paths.length > 0)
			dropped(paths)
	}
	// One conversation, whichever handle shows it.
	function sameChat(one, other) {
		if (!one || !other || !one.core || !other.core)
			return one === other
		return one === other || one.core.identifier === other.core.identifier
	}
	// Sends, then clears the field once the owner's handlers have read it.
	function _send() {
		sendMessage()
		textAreaHeightSetByUser = false
		if (textArea)
			textArea.clear()
		text = ""
	}
	function _fitText(contentHeight) {
		const room = height - _verticalPaddings
		if (contentHeight > room && contentHeight < Utils.getSizeWithScreenRatio(100))
			height = contentHeight + _verticalPaddings
		if (textAreaHeightSetByUser)
			return
		if (contentHeight < height - _verticalPaddings)
			height = contentHeight + _verticalPaddings
	}

	leftPadding: Utils.getSizeWithScreenRatio(15)
	rightPadding: Utils.getSizeWithScreenRatio(15)
	topPadding: Utils.getSizeWithScreenRatio(16)
	bottomPadding: Utils.getSizeWithScreenRatio(16)
	implicitHeight: Utils.getSizeWithScreenRatio(79)
	background: Rectangle {
		color: DefaultStyle.grey_100
	}

	onFocusTextArea: if (visible && textArea) textArea.forceActiveFocus()
	onTextChanged: if (textArea && textArea.text !== text) textArea.text = text
	// A voice message stays with the conversation it was recorded in: shown another one, the
	// composer drops it as its cancel button does, rather than send it where the user now looks
	// or, made already, to the conversation left.
	onChatChanged: if (stack.depth > 1 && stack.currentItem && !sameChat(stack.currentItem.chat, chat)) stack.currentItem.drop()

	FileDialog {
		id: fileDialog
		fileMode: FileDialog.OpenFiles
		onAccepted: mainItem._emitFiles(selectedFiles)
	}

	contentItem: Control.StackView {
		id: stack
		objectName: "faces"
		initialItem: textAreaComp
		onHeightChanged: mainItem.height = height + mainItem.topPadding + mainItem.bottomPadding
	}

	Component {
		id: textAreaComp
		RowLayout {
			objectName: "textFace"
			spacing: Utils.getSizeWithScreenRatio(16)
			PopupButton {
				id: emojiButton
				objectName: "emojiButton"
				visible: !mainItem.isEditing
				style: ButtonStyle.noBackground
				icon.source: popup.visible ? AppIcons.closeX : AppIcons.smiley
				popup.width: Utils.getSizeWithScreenRatio(393)
				popup.height: Utils.getSizeWithScreenRatio(291)
				popupY: -popup.height
				popup.contentItem: EmojiPicker {
					id: emojiPicker
					editor: textField
				}
				Connections {
					target: emojiButton.popup
					function onOpened() {
						emojiPicker.forceActiveFocus()
					}
					function onClosed() {
						emojiPicker.clearSearchField()
					}
				}
			}
			BigButton {
				objectName: "attachButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.paperclip
				onClicked: fileDialog.open()
			}
			Control.Control {
				id: inputField
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignVCenter
				Layout.preferredHeight: mainItem.height - mainItem.topPadding - mainItem.bottomPadding
				leftPadding: Utils.getSizeWithScreenRatio(24)
				rightPadding: Utils.getSizeWithScreenRatio(20)
				topPadding: Utils.getSizeWithScreenRatio(12)
				bottomPadding: Utils.getSizeWithScreenRatio(12)
				background: Rectangle {
					radius: Utils.getSizeWithScreenRatio(35)
					color: DefaultStyle.grey_0
					MouseArea {
						anchors.fill: parent
						cursorShape: Qt.IBeamCursor
						onPressed: textField.forceActiveFocus()
					}
				}
				contentItem: RowLayout {
					width: inputField.width - inputField.leftPadding - inputField.rightPadding
					Flickable {
						id: scroller
						Layout.fillWidth: true
						Layout.fillHeight: true
						Layout.alignment: Qt.AlignVCenter
						// The field's own paddings included, so that its last line is not cut.
						contentHeight: textField.implicitHeight
						clip: true
						boundsBehavior: Flickable.StopAtBounds

						function ensureVisible(r) {
							if (contentX >= r.x)
								contentX = r.x
							else if (contentX + width <= r.x + r.width)
								contentX = r.x + r.width - width
							if (contentY >= r.y)
								contentY = r.y
							else if (contentY + height <= r.y + r.height)
								contentY = r.y + r.height - height
						}

						TextArea {
							id: textField
							objectName: "textField"
							width: scroller.width
							height: implicitHeight
							textFormat: TextEdit.PlainText
							wrapMode: TextEdit.Wrap
							color: DefaultStyle.main2_700
							//: "Say something…"
							placeholderText: qsTr("chat_view_send_area_placeholder_text")
							placeholderTextColor: DefaultStyle.main2_400
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
							KeyNavigation.tab: microphoneButton.visible ? microphoneButton : sendButton
							Component.onCompleted: {
								mainItem.textArea = textField
								text = mainItem.text
							}
							onTextChanged: if (mainItem.text !== text) mainItem.text = text
							onImplicitHeightChanged: mainItem._fitText(implicitHeight)
							onCursorRectangleChanged: scroller.ensureVisible(cursorRectangle)
							Keys.onPressed: event => {
								if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
										&& !(event.modifiers & Qt.ShiftModifier)) {
									event.accepted = true
									mainItem._send()
								}
							}
						}
					}
					RowLayout {
						spacing: 0
						Layout.preferredHeight: Math.max(microphoneButton.height, sendButton.height)
						BigButton {
							id: microphoneButton
							objectName: "microphoneButton"
							visible: !mainItem.callOngoing && textField.text.length === 0
								&& mainItem.selectedFilesCount === 0 && !mainItem.isEditing
							style: ButtonStyle.noBackground
							hoverEnabled: true
							icon.source: AppIcons.microphone
							Layout.preferredWidth: visible ? implicitWidth : 0
							onClicked: stack.push(voiceMessageRecordComp)
						}
						BigButton {
							id: sendButton
							objectName: "sendButton"
							visible: textField.text.length > 0 || mainItem.selectedFilesCount > 0
							style: ButtonStyle.noBackgroundOrange
							icon.source: mainItem.isEditing ? AppIcons.pencil : AppIcons.paperPlaneRight
							Layout.preferredWidth: visible ? implicitWidth : 0
							onClicked: mainItem._send()
						}
					}
				}
			}
		}
	}

	Component {
		id: voiceMessageRecordComp
		RowLayout {
			id: voiceFace
			objectName: "voiceFace"
			property bool sendVoiceRecordingOnCreated: false
			// The conversation the recording is for, taken once: the composer may show another later.
			property var chat: null
			spacing: Utils.getSizeWithScreenRatio(16)
			Component.onCompleted: {
				chat = mainItem.chat
				const stripHeight = Utils.getSizeWithScreenRatio(48)
				stack.height = stack.height >= stripHeight ? stripHeight : stack.height
			}
			// Closes the face; a message made of the recording goes, unsent.
			function drop() {
				if (recorderStrip.chatMessage && chat)
					chat.core.lDeleteMessage(recorderStrip.chatMessage)
				stack.pop()
			}
			RoundButton {
				objectName: "voiceCancelButton"
				style: ButtonStyle.player
				shadowEnabled: true
				padding: Utils.getSizeWithScreenRatio(4)
				icon.source: AppIcons.closeX
				icon.width: Utils.getSizeWithScreenRatio(22)
				icon.height: Utils.getSizeWithScreenRatio(22)
				width: Utils.getSizeWithScreenRatio(30)
				Layout.preferredWidth: width
				Layout.preferredHeight: width
				onClicked: voiceFace.drop()
			}
			ChatAudioContent {
				id: recorderStrip
				objectName: "recorderStrip"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(48)
				recording: true
				chatMessageContentGui: chatMessage ? chatMessage.core.getVoiceRecordingContent() : null
				onVoiceRecordingMessageCreationRequested: recorderGui => {
					chatMessageObj = UtilsCpp.createVoiceRecordingMessage(recorderGui, voiceFace.chat)
				}
				onChatMessageChanged: {
					if (chatMessage && voiceFace.sendVoiceRecordingOnCreated) {
						chatMessage.core.lSend()
						voiceFace.sendVoiceRecordingOnCreated = false
						stack.pop()
					}
				}
			}
			BigButton {
				objectName: "voiceSendButton"
				style: ButtonStyle.noBackgroundOrange
				icon.source: AppIcons.paperPlaneRight
				icon.width: Utils.getSizeWithScreenRatio(22)
				icon.height: Utils.getSizeWithScreenRatio(22)
				onClicked: {
					if (recorderStrip.chatMessage) {
						recorderStrip.chatMessage.core.lSend()
						stack.pop()
					} else {
						voiceFace.sendVoiceRecordingOnCreated = true
						recorderStrip.stopRecording()
					}
				}
			}
		}
	}

	Rectangle {
		id: dropOverlay
		objectName: "dropOverlay"
		anchors.fill: parent
		visible: dropArea.state === "hover"
		color: DefaultStyle.main2_0
		radius: Utils.getSizeWithScreenRatio(20)
		EffectImage {
			anchors.centerIn: parent
			width: Utils.getSizeWithScreenRatio(37)
			height: Utils.getSizeWithScreenRatio(37)
			imageSource: AppIcons.filePlus
			colorizationColor: DefaultStyle.main2_500_main
		}
		DashRectangle {
			anchors.fill: parent
			radius: dropOverlay.radius
			color: DefaultStyle.main2_500_main
		}
	}
	DropArea {
		id: dropArea
		objectName: "dropArea"
		anchors.fill: parent
		enabled: mainItem.dropEnabled
		keys: ["text/uri-list"]
		states: State {
			name: "hover"
		}
		onEntered: state = "hover"
		onExited: state = ""
		onDropped: drop => {
			state = ""
			if (drop.hasUrls)
				mainItem._emitFiles(drop.urls)
		}
	}
}
