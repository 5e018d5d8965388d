import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7LiveChat.js" as LiveChat

// The reply box of the open live chat conversation. The draft, the chosen file and a saved reply
// whose delivery is unconfirmed belong to the service; the box shows them and asks for changes.
Rectangle {
	id: mainItem

	property var page: null
	readonly property var service: page ? page.service : null
	readonly property var chat: page ? page.state : ({})
	readonly property bool composerEnabled: chat.composerEnabled === true
	readonly property alias textArea: composer

	signal attachRequested
	signal templatesRequested
	signal emojiRequested

	// Return or Enter sends; with Shift, Alt or Meta held it is a line break. Control (Command on
	// macOS) does not count.
	function keyPressed(event) {
		if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
			return;
		if (event.modifiers & Qt.ShiftModifier)
			return;
		event.accepted = true;
		// The text area makes no line of these itself.
		if (event.modifiers & (Qt.AltModifier | Qt.MetaModifier)) {
			const at = composer.selectionStart;
			composer.remove(at, composer.selectionEnd);
			composer.insert(at, "\n");
			return;
		}
		if (chat.canSend === true)
			service.send();
	}

	implicitHeight: column.implicitHeight + 28
	color: "#F8FAFD"
	border.color: "#E1E8F3"

	ColumnLayout {
		id: column
		anchors.fill: parent
		anchors.margins: 14
		spacing: 10

		RowLayout {
			objectName: "livechatAttachmentRow"
			Layout.fillWidth: true
			visible: LiveChat.text(mainItem.chat.fileName) !== ""
			spacing: 10
			Image {
				objectName: "livechatAttachmentPreview"
				readonly property bool image: LiveChat.text(mainItem.chat.fileMime).startsWith("image/")
				visible: image
				Layout.preferredWidth: 60
				Layout.preferredHeight: 60
				source: image ? LiveChat.text(mainItem.chat.file) : ""
				sourceSize.width: 120
				sourceSize.height: 120
				fillMode: Image.PreserveAspectFit
				asynchronous: true
			}
			Tovik7ServiceLabel {
				objectName: "livechatAttachmentFile"
				Layout.fillWidth: true
				text: LiveChat.text(mainItem.chat.fileName)
				elide: Text.ElideMiddle
			}
			Tovik7LiveChatButton {
				objectName: "livechatRemoveFile"
				text: qsTr("Remove")
				enabled: mainItem.composerEnabled
				onClicked: mainItem.service.removeFile()
			}
		}
		RowLayout {
			objectName: "livechatPendingRow"
			Layout.fillWidth: true
			visible: mainItem.chat.pending === true
			spacing: 10
			Tovik7ServiceLabel {
				objectName: "livechatPending"
				Layout.fillWidth: true
				text: mainItem.chat.sending === true ? qsTr("Sending your saved reply…") : qsTr("Delivery unconfirmed")
				color: "#8B6431"
				font.pixelSize: 12
				wrapMode: Text.Wrap
			}
			Tovik7LiveChatButton {
				objectName: "livechatRetry"
				text: qsTr("Retry saved reply")
				enabled: mainItem.chat.sending !== true
				onClicked: mainItem.service.retrySend()
			}
		}
		ScrollView {
			objectName: "livechatComposerScroll"
			Layout.fillWidth: true
			Layout.preferredHeight: Math.max(64, Math.min(140, composer.implicitHeight))
			clip: true

			TextArea {
				id: composer
				objectName: "livechatComposer"
				placeholderText: qsTr("Reply to this visitor…")
				placeholderTextColor: "#71829D"
				color: "#142B50"
				wrapMode: TextEdit.Wrap
				selectByMouse: true
				padding: 12
				enabled: mainItem.composerEnabled
				text: LiveChat.text(mainItem.chat.draft)
				// What the agent typed goes to the service; what came from it does not go back.
				onTextChanged: {
					if (activeFocus && text !== LiveChat.text(mainItem.chat.draft))
						mainItem.service.draft(text);
				}
				Keys.onPressed: event => mainItem.keyPressed(event)
				background: Rectangle {
					radius: 8
					color: "white"
					border.color: composer.activeFocus ? "#4053C8" : "#CCD7E9"
				}
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 8
			Tovik7LiveChatButton {
				objectName: "livechatAttach"
				visible: mainItem.chat.canAttach === true
				enabled: mainItem.composerEnabled
				text: qsTr("Attach")
				onClicked: mainItem.attachRequested()
			}
			Tovik7LiveChatButton {
				objectName: "livechatOpenTemplates"
				enabled: mainItem.composerEnabled
				text: qsTr("Templates")
				onClicked: mainItem.templatesRequested()
			}
			Button {
				objectName: "livechatEmoji"
				implicitWidth: 38
				implicitHeight: 38
				padding: 8
				enabled: mainItem.composerEnabled
				Accessible.name: qsTr("Choose emoji")
				onClicked: mainItem.emojiRequested()
				background: null
				contentItem: Image {
					source: "qrc:/data/tovik7-emoji/reaction.svg"
					sourceSize.width: 22
					sourceSize.height: 22
					fillMode: Image.PreserveAspectFit
					opacity: parent.enabled ? 1 : 0.5
				}
			}
			Tovik7ServiceLabel {
				objectName: "livechatLimits"
				Layout.minimumWidth: 0
				visible: mainItem.chat.canAttach === true
				text: qsTr("PNG, JPEG, WebP or PDF · up to 5 MB")
				color: "#71829D"
				font.pixelSize: 10
				elide: Text.ElideRight
			}
			Item {
				Layout.fillWidth: true
			}
			Tovik7LiveChatButton {
				objectName: "livechatSend"
				primary: true
				text: mainItem.chat.sending === true ? qsTr("Sending…") : qsTr("Send")
				enabled: mainItem.chat.canSend === true
				onClicked: mainItem.service.send()
			}
		}
	}
}
