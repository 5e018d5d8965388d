import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The reactions to one message: a tab for all of them and one per distinct reaction, each row
// with its author; a click on the user's own row withdraws it. Reaction texts come from peers:
// they are escaped before their emoji are drawn, in the rows and in the tab labels.
MessageInfosLayout {
	id: mainItem

	readonly property var messageCore: chatMessageGui && chatMessageGui.core ? chatMessageGui.core : null
	readonly property var singletons: messageCore ? messageCore.reactionsSingleton : []

	function richText(text) {
		return UtilsCpp.encodeEmojiToQmlRichFormat(Utils.escapeRichText(text))
	}

	spacing: Utils.getSizeWithScreenRatio(25)
	//: "Reactions"
	title: qsTr("message_details_reactions_title")
	tabbarModel: messageCore ? messageCore.reactionsSingletonAsStrings.map(label => richText(label)) : []
	listModel: EmojiProxy {
		reactions: mainItem.messageCore ? mainItem.messageCore.reactions : []
		// A tab past the rebuilt entries (its reaction was just withdrawn) shows every row.
		filter: {
			const entry = mainItem.tabbar.currentIndex > 0 ? mainItem.singletons[mainItem.tabbar.currentIndex - 1] : null
			return entry ? entry.body : ""
		}
	}
	listView.delegate: Item {
		id: row
		required property var modelData
		readonly property var contactObj: UtilsCpp.findFriendByAddress(modelData.address)
		readonly property var contact: contactObj && contactObj.value ? contactObj.value : null
		readonly property var nameObj: UtilsCpp.getDisplayName(modelData.address)
		readonly property var isMeObj: UtilsCpp.isMe(modelData.address)
		readonly property bool isOwn: !!isMeObj && isMeObj.value === true
		width: ListView.view.width
		height: rowLayout.implicitHeight
		MouseArea {
			objectName: "reactionArea"
			anchors.fill: parent
			hoverEnabled: true
			enabled: row.isOwn
			cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
			onClicked: mainItem.messageCore.lRemoveReaction()
		}
		RowLayout {
			id: rowLayout
			anchors.left: parent.left
			anchors.right: parent.right
			spacing: Utils.getSizeWithScreenRatio(16)
			Avatar {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				Layout.alignment: Qt.AlignHCenter
				contact: row.contact
				_address: row.modelData.address
			}
			ColumnLayout {
				Text {
					objectName: "reactionName"
					text: row.nameObj && row.nameObj.value ? row.nameObj.value : ""
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				Text {
					objectName: "deleteHint"
					visible: row.isOwn
					//: "Click to delete"
					text: qsTr("click_to_delete_reaction_info")
					color: DefaultStyle.main2_400
					font.pixelSize: Typography.p3.pixelSize
					font.weight: Typography.p3.weight
				}
			}
			Item {
				Layout.fillWidth: true
			}
			Text {
				objectName: "reactionBody"
				textFormat: Text.RichText
				text: mainItem.richText(row.modelData.body)
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.p3.weight
			}
		}
	}
}
