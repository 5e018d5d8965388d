import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Who read, received or did not get one sent message: a tab per delivery state (read, received,
// sent, error, with their counts) and the participants in the state of the current tab.
MessageInfosLayout {
	id: mainItem

	readonly property var messageCore: chatMessageGui && chatMessageGui.core ? chatMessageGui.core : null
	readonly property var singletons: messageCore ? messageCore.imdnStatusAsSingletons : []

	spacing: Utils.getSizeWithScreenRatio(25)
	//: "Message status"
	title: qsTr("message_details_status_title")
	tabbarModel: messageCore ? messageCore.imdnStatusListAsString : []
	listModel: ImdnStatusProxy {
		imdnStatusList: mainItem.messageCore ? mainItem.messageCore.imdnStatusList : []
		filter: {
			const entry = mainItem.singletons[mainItem.tabbar.currentIndex]
			return entry ? entry.state : KestrovaEnums.ChatMessageState.StateIdle
		}
	}
	listView.delegate: Item {
		id: row
		required property var modelData
		readonly property var contactObj: UtilsCpp.findFriendByAddress(modelData.address)
		readonly property var contact: contactObj && contactObj.value ? contactObj.value : null
		readonly property var nameObj: UtilsCpp.getDisplayName(modelData.address)
		width: ListView.view.width
		height: rowLayout.implicitHeight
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
				spacing: 0
				Text {
					objectName: "statusName"
					text: row.nameObj && row.nameObj.value ? row.nameObj.value : ""
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				Text {
					visible: !!row.contact
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignLeft
					text: row.contact ? row.contact.core.presenceStatus : ""
					color: row.contact ? row.contact.core.presenceColor : "transparent"
					font.pixelSize: Typography.p3.pixelSize
					font.weight: Typography.p3.weight
				}
			}
			Item {
				Layout.fillWidth: true
			}
			Text {
				objectName: "statusTime"
				text: UtilsCpp.isCurrentDay(row.modelData.lastUpdatedTime)
					? UtilsCpp.toTimeString(row.modelData.lastUpdatedTime, "hh:mm")
					: UtilsCpp.formatDate(row.modelData.lastUpdatedTime, true)
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
			}
		}
	}
}
