import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The conversation panel of the calls window: the call's conversation, whose header row takes the
// side panel's title row.
Control.Control {
	id: chatBody

	// The calls window this panel belongs to.
	required property var window

	property alias chatView: chatView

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
		Keys.onEscapePressed: event => {
			window.rightPanel.visible = false
			event.accepted = true
		}
	}
}
