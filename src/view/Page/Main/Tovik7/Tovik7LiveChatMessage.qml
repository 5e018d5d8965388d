import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7LiveChat.js" as LiveChat

// One message of the open live chat conversation: the agent's own on the right, everything else
// on the left; private notes and activity in the system colours. Images show as thumbnails,
// other files as a document line; a visitor's message shows what the website reported about them.
Item {
	id: mainItem

	property var page: null
	property var message: ({})
	readonly property var service: page ? page.service : null
	readonly property string messageId: LiveChat.text(message.id)
	readonly property bool mine: message.direction === "outgoing"
	readonly property bool system: message.private === true || message.direction === "note"
	readonly property string content: LiveChat.text(message.content)
	readonly property string senderName: LiveChat.text(message.sender ? message.sender.name : "")
	readonly property var attachments: message.attachments || []
	readonly property bool visitorContext: !mine && !system && LiveChat.text(message.contextLine) !== ""
	readonly property color bubbleColor: system ? "#F5F1E8" : mine ? "#EAF0FC" : "#F2F5FA"
	// Copy feedback: "Copied" until 1800 ms after the last copy that reached the clipboard.
	property bool copied: false
	readonly property color iconColor: copied ? "#20815B" : "#71829D"

	// The image attachment at that index asks for its menu at a point of the given item.
	signal imageMenuRequested(string id, int index, var item, real x, real y)

	height: column.implicitHeight + 24

	Timer {
		id: copyReset
		interval: 1800
		onTriggered: mainItem.copied = false
	}

	Rectangle {
		id: bubble
		objectName: "livechatBubble"
		width: Math.min(mainItem.width, 620)
		height: mainItem.height
		x: mainItem.mine ? mainItem.width - width : 0
		radius: 12
		color: mainItem.bubbleColor
		border.color: mainItem.system ? "#E8DDC7" : "transparent"

		ColumnLayout {
			id: column
			x: 12
			y: 12
			width: parent.width - 24
			spacing: 8

			Tovik7ServiceLabel {
				objectName: "livechatSender"
				Layout.fillWidth: true
				visible: text !== ""
				// A private note names its author: notes come from teammates as well as from the agent.
				text: !mainItem.system ? mainItem.senderName : mainItem.message.private !== true ? qsTr("Activity")
					: mainItem.senderName !== "" ? qsTr("Private note · %1").arg(mainItem.senderName) : qsTr("Private note")
				color: "#60718C"
				font.pixelSize: 11
				elide: Text.ElideRight
			}
			TextEdit {
				objectName: "livechatMessageText"
				Layout.fillWidth: true
				visible: mainItem.content !== ""
				text: mainItem.content
				textFormat: TextEdit.PlainText
				readOnly: true
				selectByMouse: true
				wrapMode: TextEdit.Wrap
				color: "#142B50"
				selectionColor: "#C9D4F4"
				selectedTextColor: "#142B50"
				font.pixelSize: 14
			}
			RowLayout {
				objectName: "livechatMessageTimestamp"
				Layout.fillWidth: true
				spacing: 8
				Tovik7ServiceLabel {
					objectName: "livechatMessageDate"
					text: Tovik7.messageDate(LiveChat.text(mainItem.message.createdAt))
					color: "#71829D"
					font.pixelSize: 10
				}
				Tovik7ServiceLabel {
					objectName: "livechatReceipt"
					visible: mainItem.mine && !!mainItem.page && mainItem.page.state.readReceipts !== false
					text: {
						const delivery = LiveChat.text(mainItem.message.deliveryStatus);
						return Tovik7.providerReceipt(delivery !== "" ? delivery : LiveChat.text(mainItem.message.status));
					}
					color: "#60718C"
					font.pixelSize: 10
				}
				Item {
					Layout.fillWidth: true
				}
			}
			// A count, not the list: a renewed state with the same attachments keeps the blocks.
			Repeater {
				model: mainItem.attachments.length

				ColumnLayout {
					id: block

					required property int index
					readonly property var file: mainItem.attachments[index] || ({})
					readonly property bool isImage: LiveChat.text(file.mime).startsWith("image/")
					readonly property string key: mainItem.messageId + ":" + index
					readonly property string local: {
						const media = mainItem.page && mainItem.page.state.media ? mainItem.page.state.media : ({});
						return LiveChat.text(media[key]);
					}
					readonly property string name: LiveChat.text(file.name)

					function act(action) {
						mainItem.service.attachment(mainItem.messageId, index, action);
					}

					Layout.fillWidth: true
					spacing: 6
					Component.onCompleted: {
						if (isImage && mainItem.service)
							act("thumbnail");
					}

					Button {
						id: photo
						objectName: "livechatPhoto"
						visible: block.isImage
						Layout.fillWidth: true
						// From the column's width, which no layout sets: a layout does not take back a
						// preferred height that follows the width it is giving the item itself.
						Layout.preferredHeight: Math.min(260, 0.75 * column.width)
						padding: 0
						Accessible.name: qsTr("Open image %1").arg(block.name)
						onClicked: block.act("preview")
						background: Rectangle {
							radius: 8
							color: "#E0E7F3"
						}
						contentItem: Image {
							source: block.isImage ? block.local : ""
							fillMode: Image.PreserveAspectFit
							asynchronous: true
							sourceSize.width: 640
							sourceSize.height: 480
						}
						TapHandler {
							acceptedButtons: Qt.RightButton
							onTapped: eventPoint => mainItem.imageMenuRequested(mainItem.messageId, block.index, photo,
								eventPoint.position.x, eventPoint.position.y)
						}
					}
					Tovik7ServiceLabel {
						objectName: "livechatImageLoading"
						visible: block.isImage && block.local === ""
						text: qsTr("Loading image…")
						color: "#71829D"
						font.pixelSize: 11
					}
					RowLayout {
						Layout.fillWidth: true
						spacing: 4
						OrvelleIconButton {
							objectName: "livechatOpenDocument"
							visible: !block.isImage
							glyph: "arrow-square-out"
							label: qsTr("Open document")
							onClicked: block.act("preview")
						}
						// As wide as the name (elided when the row is short): a document's name opens it
						// as the button beside it does, and the row's empty end does not.
						Tovik7ServiceLabel {
							objectName: "livechatAttachmentName"
							Layout.fillWidth: true
							Layout.maximumWidth: implicitWidth
							text: block.name !== "" ? block.name : qsTr("Attachment")
							color: "#60718C"
							font.pixelSize: 11
							elide: Text.ElideMiddle
							MouseArea {
								anchors.fill: parent
								enabled: !block.isImage
								cursorShape: Qt.PointingHandCursor
								onClicked: block.act("preview")
							}
						}
						Item {
							Layout.fillWidth: true
						}
						OrvelleIconButton {
							objectName: "livechatSaveAttachment"
							glyph: "download-simple"
							label: qsTr("Save as")
							onClicked: block.act("save")
						}
						OrvelleIconButton {
							objectName: "livechatCopyImage"
							visible: block.isImage
							glyph: "copy"
							label: qsTr("Copy image")
							onClicked: block.act("copy")
						}
					}
				}
			}
			Flow {
				id: flow
				objectName: "livechatMetadata"
				Layout.fillWidth: true
				visible: mainItem.visitorContext
				spacing: 12

				Row {
					height: 18
					spacing: 6
					// Only a flag the emoji catalogue draws: one it lacks would leave a gap.
					Image {
						readonly property string picture: Tovik7.emojiImage(LiveChat.text(mainItem.message.countryFlag))
						objectName: "livechatFlag"
						width: 20
						height: 18
						visible: picture !== ""
						source: picture
						fillMode: Image.PreserveAspectFit
					}
					Tovik7ServiceLabel {
						objectName: "livechatContext"
						height: 18
						width: Math.min(implicitWidth, Math.max(90, flow.width * 0.48))
						text: LiveChat.text(mainItem.message.location) || LiveChat.text(mainItem.message.contextSummary) || qsTr("Visitor")
						color: "#60718C"
						font.pixelSize: 11
						verticalAlignment: Text.AlignVCenter
						elide: Text.ElideRight
					}
				}
				Tovik7ServiceLabel {
					objectName: "livechatIp"
					height: 18
					width: Math.min(implicitWidth, flow.width)
					visible: LiveChat.text(mainItem.message.ipAddress) !== ""
					text: qsTr("IP %1").arg(LiveChat.text(mainItem.message.ipAddress))
					color: "#60718C"
					font.pixelSize: 11
					verticalAlignment: Text.AlignVCenter
					elide: Text.ElideMiddle
				}
				Tovik7ServiceLabel {
					readonly property string entryPage: mainItem.message.context ? LiveChat.text(mainItem.message.context.entryPage) : ""
					objectName: "livechatEntryPage"
					height: 18
					width: Math.min(implicitWidth, flow.width)
					visible: entryPage !== ""
					text: qsTr("Entry page: %1").arg(entryPage)
					color: "#60718C"
					font.pixelSize: 11
					verticalAlignment: Text.AlignVCenter
					elide: Text.ElideMiddle
				}
			}
			RowLayout {
				objectName: "livechatMessageActions"
				Layout.fillWidth: true
				visible: detail.visible || copy.visible
				spacing: 6
				Item {
					Layout.fillWidth: true
				}
				Button {
					id: detail
					objectName: "livechatDetails"
					visible: mainItem.visitorContext
					implicitHeight: 28
					leftPadding: 8
					rightPadding: 8
					topPadding: 0
					bottomPadding: 0
					hoverEnabled: true
					text: qsTr("Detail")
					Accessible.name: text
					onClicked: mainItem.page.showDetails(mainItem.message.context || ({}), LiveChat.text(mainItem.message.createdAt))
					contentItem: Tovik7ServiceLabel {
						text: detail.text
						color: "#526989"
						font.pixelSize: 11
						verticalAlignment: Text.AlignVCenter
					}
					background: Rectangle {
						radius: 6
						color: detail.hovered ? "#E1E8F3" : "transparent"
						border.color: detail.visualFocus ? "#4053C8" : "transparent"
					}
				}
				Button {
					id: copy
					objectName: "livechatCopyMessage"
					visible: mainItem.content !== ""
					implicitWidth: 30
					implicitHeight: 28
					padding: 2
					hoverEnabled: true
					Accessible.name: mainItem.copied ? qsTr("Copied") : qsTr("Copy message")
					ToolTip.visible: hovered
					ToolTip.delay: 500
					ToolTip.text: Accessible.name
					onClicked: {
						mainItem.copied = Tovik7.copyText(mainItem.content) === true;
						if (mainItem.copied)
							copyReset.restart();
					}
					background: Rectangle {
						id: copyFill
						radius: 6
						color: mainItem.copied ? "#E3F3EB" : copy.hovered ? "#E1E8F3" : "transparent"
						border.color: copy.visualFocus ? "#4053C8" : "transparent"
					}
					// Two sheets, the front one covering the back one's corner.
					contentItem: Item {
						Rectangle {
							x: 4
							y: 2
							width: 11
							height: 13
							radius: 2
							color: "transparent"
							border.width: 1.3
							border.color: mainItem.iconColor
						}
						Rectangle {
							x: 8
							y: 6
							width: 11
							height: 13
							radius: 2
							color: copyFill.color.a > 0 ? copyFill.color : mainItem.bubbleColor
							border.width: 1.3
							border.color: mainItem.iconColor
						}
					}
				}
			}
		}
	}
}
