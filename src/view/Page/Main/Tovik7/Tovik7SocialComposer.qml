import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The composer of the open social conversation: the delivery and reply notices, the quote and
// the attachment of the draft, the text box and the row of Attach, Templates, emoji, the
// platform's limits and Send. The draft lives in the service; the text box shows it and hands
// every edit back once.
ColumnLayout {
	id: mainItem

	// The page: its service, state, thread, threadId and composerCursor.
	property var host: null
	// The file dialog, the template library and the emoji picker the buttons open.
	property var attachDialog: null
	property var templatesDialog: null
	property var emojiPicker: null
	readonly property alias textArea: area

	readonly property var service: host ? host.service : null
	readonly property var serviceState: host && host.state ? host.state : ({})
	readonly property bool sending: serviceState.sending === true
	readonly property bool editable: serviceState.composerEnabled === true && !sending
	readonly property string fileName: text(serviceState.fileName)
	readonly property string platform: host && host.thread ? text(host.thread.platform) : ""

	// The user sends: the page shows the newest messages from here on.
	signal sendRequested

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}
	function send() {
		sendRequested();
		service.send();
	}

	visible: !!host && text(host.threadId) !== ""
	spacing: 9

	RowLayout {
		objectName: "socialDeliveryNotice"
		Layout.fillWidth: true
		visible: mainItem.serviceState.unresolved === true || mainItem.text(mainItem.serviceState.sendNotice) !== ""
		spacing: 9

		Tovik7ServiceLabel {
			objectName: "socialDeliveryNoticeText"
			Layout.fillWidth: true
			text: mainItem.text(mainItem.serviceState.sendNotice) !== "" ? mainItem.text(mainItem.serviceState.sendNotice)
				: qsTr("Delivery is unconfirmed. Check before sending again.")
			color: "#80600E"
			font.pixelSize: 12
			wrapMode: Text.WordWrap
		}
		Tovik7SocialButton {
			objectName: "socialCheckDelivery"
			visible: mainItem.serviceState.unresolved === true
			enabled: !mainItem.sending
			text: qsTr("Check delivery")
			onClicked: mainItem.service.checkDelivery()
		}
	}

	Tovik7ServiceLabel {
		objectName: "socialReplyNotice"
		Layout.fillWidth: true
		visible: text !== ""
		text: mainItem.text(mainItem.serviceState.replyNotice)
		color: "#6D7188"
		font.pixelSize: 12
		wrapMode: Text.WordWrap
	}

	RowLayout {
		objectName: "socialQuote"
		Layout.fillWidth: true
		visible: mainItem.text(mainItem.serviceState.quote) !== ""
		spacing: 9

		Tovik7ServiceLabel {
			objectName: "socialQuoteText"
			Layout.fillWidth: true
			text: qsTr("Replying to %1").arg(mainItem.text(mainItem.serviceState.quote))
			color: "#526A8B"
			font.pixelSize: 12
			elide: Text.ElideRight
		}
		Tovik7SocialButton {
			objectName: "socialCancelReply"
			text: qsTr("Cancel reply")
			onClicked: mainItem.service.clearQuote()
		}
	}

	RowLayout {
		objectName: "socialAttachment"
		Layout.fillWidth: true
		visible: mainItem.fileName !== ""
		spacing: 9

		Image {
			objectName: "socialAttachmentThumbnail"
			Layout.preferredWidth: 56
			Layout.preferredHeight: 56
			visible: !mainItem.fileName.toLowerCase().endsWith(".mp4")
			source: visible ? mainItem.text(mainItem.serviceState.file) : ""
			asynchronous: true
			sourceSize.width: 112
			sourceSize.height: 112
			fillMode: Image.PreserveAspectFit
		}
		Tovik7ServiceLabel {
			objectName: "socialAttachmentName"
			Layout.fillWidth: true
			text: mainItem.fileName
			font.pixelSize: 12
			elide: Text.ElideRight
		}
		Tovik7SocialButton {
			objectName: "socialRemoveAttachment"
			enabled: !mainItem.sending
			text: qsTr("Remove")
			onClicked: mainItem.service.removeFile()
		}
	}

	ProgressBar {
		objectName: "socialUploadProgress"
		Layout.fillWidth: true
		visible: mainItem.sending && mainItem.fileName !== ""
		from: 0
		to: 1
		value: Number(mainItem.serviceState.uploadProgress || 0)
	}

	Rectangle {
		objectName: "socialComposerFrame"
		Layout.fillWidth: true
		Layout.preferredHeight: Math.min(160, Math.max(82, area.contentHeight + 24))
		radius: 12
		color: "white"
		border.color: area.activeFocus ? "#7B91D7" : "#D0DAEB"

		ScrollView {
			id: composerScroll
			anchors.fill: parent
			anchors.margins: 8
			contentWidth: availableWidth

			TextArea {
				id: area
				objectName: "socialComposer"
				width: composerScroll.availableWidth
				enabled: mainItem.editable
				text: mainItem.text(mainItem.serviceState.draft)
				placeholderText: qsTr("Write a message…")
				placeholderTextColor: "#73839C"
				color: "#142B50"
				font.pixelSize: 14
				textFormat: TextEdit.PlainText
				wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
				selectByMouse: true
				background: null
				// Only the user's edits go back: a draft the service published equals the text.
				onTextChanged: {
					if (mainItem.service && text !== mainItem.text(mainItem.serviceState.draft))
						mainItem.service.draft(text);
				}
				Keys.onPressed: event => {
					if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
						return;
					event.accepted = true;
					// A line break with Shift, Alt or Meta, which the text area alone gives only with Shift.
					if (event.modifiers & (Qt.ShiftModifier | Qt.AltModifier | Qt.MetaModifier)) {
						if (area.selectedText !== "")
							area.remove(area.selectionStart, area.selectionEnd);
						area.insert(area.cursorPosition, "\n");
						return;
					}
					if (mainItem.serviceState.canSend === true)
						mainItem.send();
				}
			}
		}
	}

	RowLayout {
		Layout.fillWidth: true
		spacing: 9

		Tovik7SocialButton {
			objectName: "socialAttach"
			enabled: mainItem.editable
			text: qsTr("Attach")
			onClicked: mainItem.attachDialog.open()
		}
		Tovik7SocialButton {
			objectName: "socialOpenTemplates"
			enabled: mainItem.editable
			text: qsTr("Templates")
			onClicked: {
				mainItem.host.composerCursor = area.cursorPosition;
				mainItem.templatesDialog.openLibrary();
			}
		}
		Button {
			id: emojiButton
			objectName: "socialComposerEmoji"
			implicitWidth: 36
			implicitHeight: 34
			enabled: mainItem.editable
			hoverEnabled: true
			Accessible.name: qsTr("Choose emoji")
			onClicked: mainItem.emojiPicker.showFor("")

			background: Rectangle {
				radius: 8
				color: emojiButton.hovered ? "#E7EDF8" : "transparent"
				border.width: emojiButton.activeFocus ? 2 : 0
				border.color: "#4053C8"
			}
			contentItem: Item {
				Image {
					anchors.centerIn: parent
					width: 22
					height: 22
					opacity: emojiButton.enabled ? 1 : 0.45
					source: "qrc:/data/tovik7-emoji/reaction.svg"
					sourceSize.width: 22
					sourceSize.height: 22
					fillMode: Image.PreserveAspectFit
				}
			}
		}
		Tovik7ServiceLabel {
			objectName: "socialLimits"
			Layout.fillWidth: true
			text: mainItem.platform === "tiktok" ? qsTr("JPG / PNG · 3 MB") : qsTr("JPG / PNG / MP4 · 25 MB")
			color: "#73839C"
			font.pixelSize: 10
			elide: Text.ElideRight
		}
		Tovik7SocialButton {
			objectName: "socialSend"
			primary: true
			enabled: mainItem.serviceState.canSend === true
			text: mainItem.sending ? qsTr("Sending…") : qsTr("Send")
			onClicked: mainItem.send()
		}
	}
}
