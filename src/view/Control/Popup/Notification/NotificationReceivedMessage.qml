import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The desktop window of new messages in a chat room: a dark card with the room, for a group the
// sender, and two lines of the message. A click opens the room in the main window; the small
// cross only closes. Every window of the room closes once the room is opened from any of them.
Notification {
	id: mainItem

	function dataValue(key, fallback) {
		return notificationData && notificationData[key] !== undefined && notificationData[key] !== null
				? notificationData[key] : fallback
	}

	readonly property var chat: dataValue("chat", null)
	readonly property string avatarUri: dataValue("avatarUri", "")
	readonly property string chatRoomName: dataValue("chatRoomName", "")
	// The sender's name, for the sender line; the picture is found from the sender's address.
	readonly property string remoteAddress: dataValue("remoteAddress", "")
	readonly property string senderAddress: dataValue("senderAddress", "")
	readonly property bool isGroupChat: dataValue("isGroupChat", false)
	readonly property string message: dataValue("message", "")
	readonly property var contactLookup: senderAddress.length > 0 ? UtilsCpp.findFriendByAddress(senderAddress) : null

	radius: Utils.getSizeWithScreenRatio(10)
	backgroundColor: DefaultStyle.grey_600
	backgroundOpacity: 0.8
	overriddenWidth: Utils.getSizeWithScreenRatio(400)
	// The popup keeps within its window: its own height would stay at the window's first one.
	overriddenHeight: content.implicitHeight

	Connections {
		target: mainItem.chat ? mainItem.chat.core : null
		enabled: !!mainItem.chat
		function onMessageOpen() {
			mainItem.close()
		}
	}

	Popup {
		id: content

		objectName: "content"
		visible: mainItem.visible
		x: 0
		y: 0
		width: mainItem.overriddenWidth
		leftPadding: Utils.getSizeWithScreenRatio(18)
		rightPadding: Utils.getSizeWithScreenRatio(18)
		topPadding: Utils.getSizeWithScreenRatio(32)
		bottomPadding: Utils.getSizeWithScreenRatio(18)
		closePolicy: Control.Popup.NoAutoClose

		background: Item {
			RowLayout {
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(9)
				anchors.horizontalCenter: parent.horizontalCenter
				spacing: Utils.getSizeWithScreenRatio(4)

				Image {
					objectName: "logo"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
					source: AppIcons.logo
					sourceSize.width: 48
					sourceSize.height: 48
					fillMode: Image.PreserveAspectFit
				}
				Text {
					text: "Orvelle"
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Typography.b3.weight
					font.capitalization: Font.Capitalize
				}
			}
			MouseArea {
				objectName: "clickArea"
				anchors.fill: parent
				cursorShape: Qt.PointingHandCursor
				onClicked: {
					UtilsCpp.openChat(mainItem.chat)
					mainItem.close()
				}
			}
			// Above the click area; it acts on the press, so the release opens nothing.
			Button {
				objectName: "closeButton"
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(9)
				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(12)
				width: Utils.getSizeWithScreenRatio(14)
				height: Utils.getSizeWithScreenRatio(14)
				padding: 0
				style: ButtonStyle.noBackground
				icon.source: AppIcons.closeX
				icon.width: Utils.getSizeWithScreenRatio(14)
				icon.height: Utils.getSizeWithScreenRatio(14)
				contentImageColor: DefaultStyle.grey_0
				hoveredImageColor: DefaultStyle.grey_0
				pressedImageColor: DefaultStyle.grey_0
				onPressed: mainItem.close()
			}
		}

		// Plain positioning: a text's own width binding (its one-line width) would undo a layout's.
		contentItem: Item {
			implicitHeight: Math.max(avatar.height, texts.implicitHeight)

			Avatar {
				id: avatar

				objectName: "avatar"
				width: Utils.getSizeWithScreenRatio(60)
				height: Utils.getSizeWithScreenRatio(60)
				_address: mainItem.senderAddress
				contact: mainItem.contactLookup && mainItem.contactLookup.value ? mainItem.contactLookup.value : null
				displayNameVal: mainItem.avatarUri
			}
			Column {
				id: texts

				anchors.left: avatar.right
				anchors.leftMargin: Utils.getSizeWithScreenRatio(14)
				anchors.right: parent.right
				spacing: 0

				Text {
					objectName: "roomName"
					width: parent.width
					text: mainItem.chatRoomName
					color: DefaultStyle.grey_100
					font.pixelSize: Typography.h4.pixelSize
					font.weight: Typography.h4.weight
					font.capitalization: Font.Capitalize
					maximumLineCount: 1
					wrapMode: Text.NoWrap
					elide: Text.ElideRight
				}
				Text {
					objectName: "senderName"
					width: parent.width
					visible: mainItem.isGroupChat
					text: mainItem.remoteAddress
					color: DefaultStyle.main2_100
					font.pixelSize: Typography.p4.pixelSize
					font.weight: Typography.p4.weight
					maximumLineCount: 1
					wrapMode: Text.NoWrap
					elide: Text.ElideRight
				}
				Text {
					objectName: "message"
					width: parent.width
					text: mainItem.message
					color: DefaultStyle.grey_300
					font.pixelSize: Typography.p1s.pixelSize
					font.weight: Typography.p1s.weight
					maximumLineCount: 2
					wrapMode: Text.Wrap
					elide: Text.ElideRight
				}
			}
		}
	}
}
