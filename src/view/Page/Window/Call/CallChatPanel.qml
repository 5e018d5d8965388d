import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The conversation panel of the calls window: the call's conversation, whose header row takes the
// side panel's title row. Where the user cannot write, the panel says why: no conversation yet
// (the window obtains it once the call's media run), or one that takes no message; an empty
// conversation invites the first message.
Control.Control {
	id: chatBody

	// The calls window this panel belongs to.
	required property var window

	property alias chatView: chatView
	readonly property var chatCore: window.chat && window.chat.core ? window.chat.core : null
	readonly property bool callConnected: [KestrovaEnums.CallState.StreamsRunning, KestrovaEnums.CallState.Pausing,
		KestrovaEnums.CallState.Paused, KestrovaEnums.CallState.Resuming, KestrovaEnums.CallState.PausedByRemote,
		KestrovaEnums.CallState.UpdatedByRemote, KestrovaEnums.CallState.Updating].indexOf(window.callState) >= 0
	// Why the user cannot write here; empty when they can.
	readonly property string notice: !chatCore ? (callConnected
												  //: "No conversation is open for this call."
												  ? qsTr("call_chat_unavailable")
												  //: "The conversation opens once the call is connected."
												  : qsTr("call_chat_waiting_for_connection"))
											   : chatCore.isReadOnly
												 //: "This conversation cannot take new messages."
												 ? qsTr("call_chat_read_only") : ""

	objectName: "chatPanel"
	height: window.rightPanel.contentItemHeight
	padding: 0
	Component.onCompleted: {
		window.rightPanel.customHeaderButtons = [chatView.callHeaderContent]
		window.rightPanel.headerStack.height = Qt.binding(() => chatView.callHeaderContent.height)
		chatView.forceActiveFocus()
	}
	// The title row of the next body is as high as its own content again (the binding outlives this
	// panel: it holds the frame itself).
	Component.onDestruction: {
		const frame = window.rightPanel
		frame.headerStack.height = Qt.binding(() => frame.headerStack.implicitHeight)
	}
	contentItem: SelectedChatView {
		id: chatView

		objectName: "chatView"
		call: window.call
		chat: window.chat
		// Without a conversation its composer would take text that goes nowhere.
		enabled: !!chatBody.chatCore
		Keys.onEscapePressed: event => {
			window.rightPanel.visible = false
			event.accepted = true
		}
	}

	// No conversation: the notice in its place, on the panel's own background.
	Rectangle {
		objectName: "noConversation"
		anchors.fill: parent
		visible: !chatBody.chatCore
		color: DefaultStyle.grey_100

		Text {
			objectName: "noConversationText"
			anchors.centerIn: parent
			width: parent.width - 2 * Utils.getSizeWithScreenRatio(30)
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.WordWrap
			text: chatBody.notice
			color: DefaultStyle.main2_600
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
		}
	}
	// A conversation that takes no message has no composer: the notice in its place.
	Text {
		objectName: "readOnlyNotice"
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		anchors.margins: Utils.getSizeWithScreenRatio(20)
		visible: !!chatBody.chatCore && chatBody.chatCore.isReadOnly
		horizontalAlignment: Text.AlignHCenter
		wrapMode: Text.WordWrap
		text: chatBody.notice
		color: DefaultStyle.main2_600
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
	}
	// A conversation without a message yet: where to write the first.
	Text {
		objectName: "firstMessageHint"
		anchors.centerIn: parent
		width: parent.width - 2 * Utils.getSizeWithScreenRatio(30)
		visible: !!chatBody.chatCore && !chatBody.chatCore.isReadOnly && !chatBody.chatCore.lastMessage
				 && !chatView.messagesLoading
		horizontalAlignment: Text.AlignHCenter
		wrapMode: Text.WordWrap
		//: "No message yet: write the first one below."
		text: qsTr("call_chat_first_message_hint")
		color: DefaultStyle.main2_500_main
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
	}
}
