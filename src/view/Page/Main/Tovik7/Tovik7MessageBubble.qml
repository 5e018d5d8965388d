import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7Messaging.js" as Messaging

// One message of the open team chat or SMS conversation: the day heading, the bubble with the
// sender, the text, the attachments and the delivery state, then the row of reactions and actions.
// Everything shown is derived from the record and the service; the page does what the signals ask.
Item {
	id: mainItem

	required property var message
	property bool sms: false
	property bool selected: false
	property bool selecting: false
	property string dateLabel: ""
	property string dayLabel: ""

	readonly property bool outgoing: sms ? text(message.dir) !== "i" : text(message.from) === text(Tovik7.currentUserId)
	readonly property var media: Tovik7.attachmentLinks(message.files === undefined || message.files === null ? "" : message.files)
	readonly property var badges: Tovik7.reactionBadges(message)
	readonly property string messageId: text(message.id)
	readonly property string body: text(message.msg)
	// The delivery state of a sent message; a received one has none.
	readonly property string delivery: !outgoing ? ""
		: message.pending === true ? "Sending…"
		: message.unconfirmed === true ? "Awaiting confirmation"
		: Tovik7.receiptStatus(statusCode, sms)
	readonly property int statusCode: {
		const value = Number(message.status === undefined || message.status === null ? 0 : message.status);
		// Anything but a whole int tells nothing: the int property would wrap 2^32 + 99 onto "Failed".
		return Number.isInteger(value) && Math.abs(value) <= 2147483647 ? value : -1;
	}
	readonly property bool failed: statusCode === 99
	readonly property bool busy: Tovik7.messageActionBusy === true

	signal react
	signal action(string name)
	signal preview(var items, int index)

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}
	// The service's reaction requests come with a later part of it; until then none is pending.
	function reactionPending() {
		return typeof Tovik7.reactionPending === "function" && Tovik7.reactionPending(messageId) === true;
	}
	function menuEntries() {
		const pending = reactionPending();
		return [
			{ key: "reply", label: "Reply", icon: "arrow-elbow-left" },
			{ key: "copy", label: "Copy", icon: "copy", enabled: body !== "" },
			{ key: "forward", label: "Forward", icon: "arrow-right" },
			{ key: "select", label: "Select", icon: "check-square-offset" },
			{ key: "reaction", label: "Check reaction", icon: "arrow-clockwise", visible: pending, enabled: !busy },
			{ key: "discardReaction", label: "Discard reaction", icon: "x",
				visible: pending && typeof Tovik7.discardReaction === "function", enabled: !busy },
			{ key: "delete", label: "Delete for me", icon: "trash-simple", danger: true, enabled: !busy }
		];
	}
	// The menu is made on its first opening: a conversation shows many rows, few of them opened.
	function rebuildMenu() {
		if (actionMenu.item)
			actionMenu.item.actions = menuEntries();
	}
	function openMenu() {
		actionMenu.active = true;
		rebuildMenu();
		actionMenu.item.showFor(mainItem);
	}
	function person(id) {
		return text(id) === text(Tovik7.currentUserId) ? "You" : Tovik7.personName(id);
	}

	implicitHeight: column.height + 6
	height: implicitHeight
	onMessageChanged: rebuildMenu()

	Connections {
		target: Tovik7
		ignoreUnknownSignals: true
		function onChanged() {
			mainItem.rebuildMenu();
		}
	}

	Rectangle {
		objectName: "tovik7MessageHighlight"
		anchors.fill: parent
		radius: 12
		color: mainItem.selected ? "#E9EEFF" : "transparent"
	}

	Column {
		id: column
		width: mainItem.width
		spacing: 5

		Label {
			objectName: "tovik7DayHeading"
			width: parent.width
			visible: mainItem.dayLabel !== ""
			topPadding: 10
			bottomPadding: 12
			horizontalAlignment: Text.AlignHCenter
			text: mainItem.dayLabel
			textFormat: Text.PlainText
			color: "#65738A"
			font.pixelSize: 12
			font.weight: Font.DemiBold
		}

		Rectangle {
			id: bubble
			objectName: "tovik7Bubble-" + mainItem.messageId

			readonly property real least: mainItem.media.length > 0 ? 304 : 220
			readonly property color ink: mainItem.outgoing ? "white" : "#142B50"
			readonly property color faint: mainItem.outgoing ? "#C3D1ED" : "#526482"

			x: mainItem.outgoing ? parent.width - width : 0
			width: mainItem.body === "" ? Math.min(mainItem.width - 20, least)
				: Math.min(mainItem.width - 20, Math.max(least, Math.min(messageText.implicitWidth + 32, 0.8 * mainItem.width)))
			height: content.height + 24
			radius: 14
			color: mainItem.outgoing ? "#142B50" : "#EDF2F9"
			border.width: mainItem.selected ? 2 : 0
			border.color: "#4053C8"

			Column {
				id: content
				x: 12
				y: 12
				width: parent.width - 24
				spacing: 7

				Label {
					objectName: "tovik7MessageSender"
					width: parent.width
					visible: !mainItem.sms
					text: mainItem.outgoing ? "You" : Tovik7.personName(mainItem.message.from)
					textFormat: Text.PlainText
					color: mainItem.outgoing ? "#D8E2FF" : "#4053C8"
					font.pixelSize: 12
					font.weight: Font.DemiBold
					elide: Text.ElideRight
				}
				// Its implicit width is the text's natural one, unwrapped whatever its width: the
				// bubble's width follows it.
				TextEdit {
					id: messageText
					objectName: "tovik7MessageText-" + mainItem.messageId
					width: parent.width
					visible: mainItem.body !== ""
					readOnly: true
					selectByMouse: true
					textFormat: TextEdit.RichText
					wrapMode: TextEdit.Wrap
					text: mainItem.body === "" ? "" : Tovik7.emojiText(mainItem.body, 23)
					color: bubble.ink
					selectionColor: "#4053C8"
					selectedTextColor: "white"
					font.pixelSize: 15
					Accessible.role: Accessible.StaticText
					Accessible.name: mainItem.body
				}
				Repeater {
					model: mainItem.media
					delegate: AbstractButton {
						id: tile

						required property var modelData
						required property int index
						readonly property string kind: mainItem.text(modelData.kind)
						readonly property string name: mainItem.text(modelData.name)

						objectName: "tovik7SentAttachment-" + index
						width: content.width
						height: kind === "image" ? 180 : 68
						Accessible.name: "Preview " + name
						onClicked: mainItem.preview(mainItem.media, index)

						background: Rectangle {
							color: "#F5F7FC"
							radius: 10
							border.color: "#CBD5E7"
						}
						contentItem: ColumnLayout {
							spacing: 4

							Image {
								objectName: "tovik7AttachmentThumbnail"
								Layout.fillWidth: true
								Layout.fillHeight: true
								Layout.margins: 6
								Layout.bottomMargin: 0
								visible: tile.kind === "image"
								// Through the service's attachment pictures, never the engine's own network.
								source: tile.kind === "image" ? mainItem.text(tile.modelData.image) : ""
								asynchronous: true
								autoTransform: true
								sourceSize.width: 560
								sourceSize.height: 360
								fillMode: Image.PreserveAspectFit
							}
							RowLayout {
								Layout.fillWidth: true
								Layout.fillHeight: tile.kind !== "image"
								Layout.bottomMargin: tile.kind === "image" ? 6 : 0
								spacing: 0

								Label {
									visible: tile.kind === "video" || tile.kind === "audio"
									leftPadding: 8
									text: "▶"
									color: "#4053C8"
									font.pixelSize: 22
								}
								Label {
									objectName: "tovik7AttachmentName"
									Layout.fillWidth: true
									padding: 8
									text: tile.name
									textFormat: Text.PlainText
									color: "#142B50"
									font.pixelSize: 12
									maximumLineCount: 1
									elide: Text.ElideMiddle
								}
							}
						}
					}
				}
				Label {
					objectName: "tovik7MessageNumber"
					width: parent.width
					visible: mainItem.sms && mainItem.text(mainItem.message.did) !== ""
					// The business number in the form the conversation's header gives numbers.
					text: (mainItem.outgoing ? "From " : "To ") + Messaging.displayNumber(mainItem.message.did)
					textFormat: Text.PlainText
					wrapMode: Text.Wrap
					color: bubble.faint
					font.pixelSize: 11
				}
				Label {
					objectName: "tovik7MessageDate-" + mainItem.messageId
					width: parent.width
					text: mainItem.outgoing ? mainItem.dateLabel + "  ·  " + mainItem.delivery : mainItem.dateLabel
					textFormat: Text.PlainText
					wrapMode: Text.Wrap
					color: mainItem.failed ? (mainItem.outgoing ? "#FFBDC7" : "#A12C42") : bubble.faint
					font.pixelSize: 11
				}
			}

			// Right presses only: the left ones still select the text.
			MouseArea {
				anchors.fill: parent
				acceptedButtons: Qt.RightButton
				onClicked: mainItem.openMenu()
			}
		}

		Flow {
			id: actionRow
			objectName: "tovik7MessageActionRow"
			width: parent.width
			spacing: 5
			layoutDirection: mainItem.outgoing ? Qt.RightToLeft : Qt.LeftToRight

			RoundButton {
				objectName: "tovik7React-" + mainItem.messageId
				picture: "qrc:/data/tovik7-emoji/reaction.svg"
				pictureSize: 19
				lit: hovered || activeFocus
				Accessible.name: "Add reaction"
				ToolTip.visible: hovered
				ToolTip.text: "Add reaction"
				onClicked: mainItem.react()
			}
			RoundButton {
				objectName: "tovik7MessageActions-" + mainItem.messageId
				picture: "qrc:/data/tovik7-emoji/more.svg"
				pictureSize: 20
				lit: hovered
				Accessible.name: "Message actions"
				onClicked: mainItem.openMenu()
			}
			RoundButton {
				objectName: "tovik7SelectMessage-" + mainItem.messageId
				visible: mainItem.selecting
				lit: hovered
				text: mainItem.selected ? "✓" : "○"
				Accessible.name: mainItem.selected ? "Deselect message" : "Select message"
				onClicked: mainItem.action("select")
			}
			Repeater {
				model: mainItem.badges
				delegate: AbstractButton {
					id: badge

					required property var modelData
					readonly property bool mine: modelData.mine === true
					readonly property string emoji: mainItem.text(modelData.emoji)
					readonly property string people: Array.prototype.map.call(modelData.users || [], id => mainItem.person(id)).join(", ")

					objectName: "tovik7Reaction-" + emoji
					width: 54
					height: 30
					hoverEnabled: true
					Accessible.name: emoji + ", " + mainItem.text(modelData.count) + " reactions" + (mine ? ", including yours" : "")
					onClicked: Tovik7.setReaction(mainItem.messageId, emoji)

					PlainToolTip {
						objectName: "tovik7ReactionPeople"
						visible: badge.hovered
						text: badge.people
					}

					background: Rectangle {
						radius: 15
						color: badge.mine ? "#E8EDFF" : "#F3F5F9"
						border.color: badge.mine ? "#A9B7EC" : "#E0E5EF"
					}
					contentItem: Item {
						Row {
							anchors.centerIn: parent
							spacing: 4

							Image {
								anchors.verticalCenter: parent.verticalCenter
								width: 20
								height: 20
								source: Tovik7.emojiImage(badge.emoji)
								sourceSize.width: 40
								sourceSize.height: 40
								fillMode: Image.PreserveAspectFit
							}
							Label {
								anchors.verticalCenter: parent.verticalCenter
								text: mainItem.text(badge.modelData.count)
								color: "#405373"
								font.pixelSize: 12
							}
						}
					}
				}
			}
		}
	}

	Loader {
		id: actionMenu
		active: false
		sourceComponent: OrvelleActionMenu {
			objectName: "tovik7MessageMenu"
			heading: "Message actions"
			onChosen: key => {
				switch (key) {
				case "reaction":
					Tovik7.retryReaction(mainItem.messageId);
					break;
				case "discardReaction":
					Tovik7.discardReaction(mainItem.messageId);
					break;
				default:
					mainItem.action(key);
				}
			}
		}
	}

	// Names come from the directory: shown as they are, never as markup.
	component PlainToolTip: ToolTip {
		id: tip

		contentItem: Text {
			text: tip.text
			textFormat: Text.PlainText
			font: tip.font
			wrapMode: Text.Wrap
			color: tip.palette.toolTipText
		}
	}

	// The round 30 px buttons of the action row: a picture or a glyph, a light fill while lit.
	component RoundButton: AbstractButton {
		id: round

		property string picture: ""
		property int pictureSize: 20
		property bool lit: false

		width: 30
		height: 30
		hoverEnabled: true

		background: Rectangle {
			radius: 15
			color: round.lit ? "#EDF1F9" : "transparent"
		}
		contentItem: Item {
			Image {
				anchors.centerIn: parent
				visible: round.picture !== ""
				width: round.pictureSize
				height: round.pictureSize
				source: round.picture
				sourceSize.width: round.pictureSize * 2
				sourceSize.height: round.pictureSize * 2
				fillMode: Image.PreserveAspectFit
			}
			Label {
				anchors.centerIn: parent
				visible: round.picture === ""
				text: round.text
				color: "#4053C8"
				font.pixelSize: 16
			}
		}
	}
}
