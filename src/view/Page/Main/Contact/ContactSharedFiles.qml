import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The media or the documents exchanged with one contact: those of the one-to-one room with its
// default address, looked up (and made when missing) each time the contact or address changes.
MainRightPanel {
	id: mainItem

	// A FriendGui.
	property var contact: null
	property int filter: ChatMessageFileProxy.FilterContentType.All
	property string title: filter === ChatMessageFileProxy.FilterContentType.Medias ? qsTr("contact_shared_medias_title")
																				   : qsTr("contact_shared_documents_title")
	readonly property string contactAddress: contact ? contact.core.defaultAddress : ""
	property var chatObj: null
	readonly property var chatGui: chatObj && chatObj.value ? chatObj.value : null

	signal close

	function lookUpChat() {
		chatObj = contact ? UtilsCpp.getChatForAddress(contactAddress) : null;
	}

	onContactChanged: lookUpChat()
	onContactAddressChanged: lookUpChat()
	Component.onCompleted: lookUpChat()

	contentTopPadding: Utils.getSizeWithScreenRatio(24)
	headerContentItem: RowLayout {
		Text {
			objectName: "sharedFilesTitle"
			text: mainItem.title
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: Typography.h4.weight
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			objectName: "closeButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
			style: ButtonStyle.noBackground
			padding: 0
			horizontalPadding: 0
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			Accessible.name: qsTr("close_accessible_name").arg(mainItem.title)
			onClicked: mainItem.close()
		}
	}
	content: MessageSharedFilesInfos {
		objectName: "sharedFilesInfos"
		showTitle: false
		chatGui: mainItem.chatGui
		filter: mainItem.filter
		showAsSquare: mainItem.filter === ChatMessageFileProxy.FilterContentType.Medias
	}
}
