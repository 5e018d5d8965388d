import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A conversation's shared medias (a grid of squares) or documents (one row each). The busy
// indicator shows until the file list has been loaded, then the files or the empty text.
MessageInfosLayout {
	id: mainItem

	property var chatGui: null
	property int filter: ChatMessageFileProxy.FilterContentType.All
	property bool showAsSquare: false
	readonly property alias loading: grid.loading

	spacing: Utils.getSizeWithScreenRatio(25)
	tabbar.visible: false

	GridView {
		id: grid
		objectName: "sharedFilesGrid"
		property bool loading: true
		readonly property bool documents: mainItem.filter === ChatMessageFileProxy.FilterContentType.Documents
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.preferredHeight: contentHeight
		clip: true
		cellWidth: documents ? width : Math.round(width / 4)
		cellHeight: documents ? Utils.getSizeWithScreenRatio(69) : Math.round(width / 4)
		model: ChatMessageFileProxy {
			chat: mainItem.chatGui
			filterType: mainItem.filter
			onModelAboutToBeReset: grid.loading = true
			onModelReset: grid.loading = false
		}
		delegate: Item {
			required property var modelData
			width: grid.cellWidth
			height: grid.cellHeight
			FileView {
				objectName: "sharedFile"
				anchors.centerIn: parent
				width: grid.cellWidth - Utils.getSizeWithScreenRatio(2)
				height: grid.cellHeight - Utils.getSizeWithScreenRatio(2)
				contentGui: parent.modelData
				showAsSquare: mainItem.showAsSquare
			}
		}
		BusyIndicator {
			objectName: "sharedFilesBusy"
			anchors.centerIn: parent
			visible: grid.loading
		}
		Text {
			objectName: "noSharedFiles"
			anchors.centerIn: parent
			visible: !grid.loading && grid.count === 0
			font: Typography.p2l
			text: mainItem.filter === ChatMessageFileProxy.FilterContentType.Medias
				//: "No media"
				? qsTr("no_shared_medias")
				//: "No document"
				: qsTr("no_shared_documents")
		}
	}
	Item {
		Layout.fillHeight: true
	}
}
