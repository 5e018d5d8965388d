import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic

// One row of the social message list: the day separator, the bubble with the sender, the text,
// the attachments and the time line, then the actions row with the reactions. The row reads its
// record and the page's view state; what it asks for goes to the service or opens the page's
// popups.
Column {
	id: mainItem

	required property var modelData
	required property int index
	// The page: its service, state, selection, menu targets, pick() and activeReactions().
	property var host: null
	property var imageMenu: null
	property var messageMenu: null
	property var emojiPicker: null
	// How long a photo may take before it offers a retry.
	property int photoTimeout: 15000

	readonly property var service: host ? host.service : null
	readonly property var serviceState: host && host.state ? host.state : ({})
	readonly property bool outgoing: direction === "outbound" || direction === "outgoing"
	readonly property string direction: text(modelData.direction)
	readonly property bool available: modelData.unavailable !== true
	readonly property string mid: text(modelData.id)
	readonly property var attachments: modelData.attachments ? Array.prototype.slice.call(modelData.attachments) : []
	readonly property bool selecting: !!host && host.selecting === true
	readonly property bool busy: serviceState.actionBusy === true
	// Function answers of the service, read again with every new state.
	readonly property bool reactionPending: {
		serviceState;
		return !!service && service.reactionPending(mid) === true;
	}
	readonly property bool canReact: {
		serviceState;
		return !!service && available && service.canReact(modelData) === true;
	}
	readonly property string day: Tovik7.messageDay(text(modelData.createdAt))
	readonly property bool newDay: {
		if (index <= 0)
			return true;
		const list = serviceState.messages || [];
		const previous = list[index - 1];
		return !previous || Tovik7.messageDay(text(previous.createdAt)) !== day;
	}
	readonly property string receipt: {
		if (!outgoing)
			return "";
		const status = text(modelData.deliveryStatus) !== "" ? text(modelData.deliveryStatus) : text(modelData.status);
		return Tovik7.providerReceipt(status);
	}
	// The bubble's width rule over the row's width W: 344 for attachments without text, else the
	// larger of 240 and 0.76 W; never wider than W, or W − 48 beside the checkbox.
	readonly property real bubbleWidth: {
		const preferred = text(modelData.text).trim() === "" && attachments.length > 0 ? 344 : Math.max(240, 0.76 * width);
		return Math.min(preferred, selecting ? width - 48 : width);
	}

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}

	objectName: "socialMessage-" + mid
	spacing: 6

	Tovik7ServiceLabel {
		objectName: "socialDaySeparator"
		width: parent.width
		visible: mainItem.newDay
		topPadding: 8
		bottomPadding: 8
		horizontalAlignment: Text.AlignHCenter
		text: mainItem.day
		color: "#667993"
		font.pixelSize: 11
	}

	Row {
		objectName: "socialBubbleRow"
		width: parent.width
		spacing: 8
		layoutDirection: mainItem.outgoing ? Qt.RightToLeft : Qt.LeftToRight

		CheckBox {
			id: check
			objectName: "socialSelectMessage"

			readonly property bool picked: mainItem.host !== null && (mainItem.host.selected || []).indexOf(mainItem.mid) >= 0

			anchors.verticalCenter: bubble.verticalCenter
			visible: mainItem.selecting
			checked: picked
			Accessible.name: qsTr("Select message")
			onClicked: {
				mainItem.host.pick(mainItem.mid);
				checked = Qt.binding(() => check.picked);
			}
		}

		Rectangle {
			id: bubble
			objectName: "socialBubble"
			width: mainItem.bubbleWidth
			height: content.implicitHeight + 24
			radius: 14
			color: mainItem.outgoing ? "#EAF0FB" : "white"
			border.color: mainItem.outgoing ? "#DCE5F7" : "#E1E7F0"

			Column {
				id: content
				x: 12
				y: 12
				width: parent.width - 24
				spacing: 8

				Tovik7ServiceLabel {
					objectName: "socialMessageSender"
					width: parent.width
					text: mainItem.outgoing ? qsTr("You")
						: mainItem.text(mainItem.modelData.senderName) !== "" ? mainItem.text(mainItem.modelData.senderName)
						: mainItem.text(mainItem.serviceState.title)
					color: "#536A8B"
					font.pixelSize: 11
					font.weight: Font.DemiBold
					elide: Text.ElideRight
				}
				Label {
					objectName: "socialMessageText"
					width: parent.width
					visible: text !== ""
					// The service escapes the text; only its emoji pictures are markup.
					textFormat: Text.RichText
					text: !mainItem.available ? qsTr("Content unavailable")
						: mainItem.text(mainItem.modelData.text) === "" ? "" : Tovik7.emojiText(mainItem.text(mainItem.modelData.text), 22)
					wrapMode: Text.WrapAtWordBoundaryOrAnywhere
					color: "#142B50"
					font.pixelSize: 14
				}
				Repeater {
					model: mainItem.available ? mainItem.attachments : []
					delegate: Tovik7SocialAttachment {
						objectName: "socialMessageAttachment-" + mainItem.text(modelData.index)
						width: content.width
						message: mainItem
					}
				}
				Tovik7ServiceLabel {
					objectName: "socialMessageTime"
					width: parent.width
					text: Tovik7.messageDate(mainItem.text(mainItem.modelData.createdAt)) + (mainItem.receipt !== "" ? " · " + mainItem.receipt : "")
					color: "#637895"
					font.pixelSize: 10
					wrapMode: Text.WordWrap
				}
			}
		}
	}

	Row {
		objectName: "socialMessageActionRow"
		x: mainItem.outgoing ? parent.width - width : 0
		spacing: 6

		PictureButton {
			objectName: "socialReact"
			visible: mainItem.available && mainItem.canReact
			enabled: !mainItem.busy && !mainItem.reactionPending
			picture: "qrc:/data/tovik7-emoji/reaction.svg"
			Accessible.name: qsTr("React to message")
			onClicked: mainItem.emojiPicker.showFor(mainItem.mid)
		}
		PictureButton {
			id: options
			objectName: "socialMessageOptions"
			picture: "qrc:/data/tovik7-emoji/more.svg"
			Accessible.name: qsTr("Message options")
			onClicked: {
				mainItem.host.actionMessage = mainItem.modelData;
				mainItem.messageMenu.showFor(options);
			}
		}
		Repeater {
			model: mainItem.host ? mainItem.host.activeReactions(mainItem.modelData) : []
			delegate: AbstractButton {
				id: chip

				required property var modelData
				readonly property bool mine: modelData.mine === true

				objectName: mine ? "socialOwnReaction" : "socialParticipantReaction"
				width: 36
				height: 28
				enabled: mine && !mainItem.busy
				Accessible.name: mine ? qsTr("Your reaction") : qsTr("Participant reaction")
				onClicked: mainItem.service.react(mainItem.mid, mainItem.text(modelData.emoji))

				background: Rectangle {
					radius: 14
					color: chip.mine ? "#E5ECFF" : "#F0F3F8"
					border.color: chip.mine ? "#A8B9EF" : "#D8E0EC"
				}
				contentItem: Item {
					Image {
						anchors.centerIn: parent
						width: 22
						height: 22
						source: Tovik7.emojiImage(mainItem.text(chip.modelData.emoji))
						sourceSize.width: 22
						sourceSize.height: 22
						fillMode: Image.PreserveAspectFit
					}
				}
			}
		}
		Tovik7SocialButton {
			objectName: "socialCheckReaction"
			visible: mainItem.reactionPending
			enabled: !mainItem.busy
			text: qsTr("Check saved reaction")
			onClicked: mainItem.service.retryReaction(mainItem.mid)
		}
	}

	// The 30 × 28 buttons of the actions row: one picture drawn at 20 × 20.
	component PictureButton: AbstractButton {
		id: pictureButton

		property string picture: ""

		width: 30
		height: 28
		hoverEnabled: true
		opacity: enabled ? 1 : 0.45

		background: Rectangle {
			radius: 8
			color: pictureButton.hovered ? "#E8EDFA" : "transparent"
			border.width: pictureButton.activeFocus ? 2 : 0
			border.color: "#4053C8"
		}
		contentItem: Item {
			Image {
				anchors.centerIn: parent
				width: 20
				height: 20
				source: pictureButton.picture
				sourceSize.width: 20
				sourceSize.height: 20
				fillMode: Image.PreserveAspectFit
			}
		}
	}
}
