import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The conversation of `chat` (none when null): a header row with the conversation's picture and
// title, then the conversation itself. While `call` is set the header row leaves the layout, so
// that the calls window can show it in its side panel's title row.
FocusScope {
	id: mainItem

	property var call: null
	property var chat: null
	property bool backButtonVisible: false
	readonly property var chatCore: chat && chat.core ? chat.core : null
	property alias callHeaderContent: headerRow

	signal backButtonPressed

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		Item {
			id: headerHolder

			Layout.fillWidth: true
			Layout.preferredHeight: mainItem.call ? 0 : headerRow.implicitHeight
			Layout.margins: mainItem.call ? 0 : Utils.getSizeWithScreenRatio(10)
			visible: !mainItem.call

			RowLayout {
				id: headerRow

				objectName: "chatHeaderRow"
				visible: !!mainItem.chatCore
				width: headerHolder.width
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(10)

				Button {
					objectName: "chatBackButton"
					visible: mainItem.backButtonVisible
					style: ButtonStyle.noBackground
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					onClicked: mainItem.backButtonPressed()
				}
				Avatar {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
					_address: mainItem.chatCore ? mainItem.chatCore.peerAddress : ""
					displayNameVal: mainItem.chatCore ? mainItem.chatCore.title : ""
					isConference: !!mainItem.chatCore && mainItem.chatCore.isGroupChat
				}
				Text {
					objectName: "chatTitle"
					Layout.fillWidth: true
					text: mainItem.chatCore ? mainItem.chatCore.title : ""
					textFormat: Text.PlainText
					maximumLineCount: 1
					elide: Text.ElideRight
					color: DefaultStyle.grey_1000
					font.pixelSize: Typography.h4.pixelSize
					font.weight: Typography.h4.weight
				}
			}
		}
		Item {
			objectName: "conversationArea"
			Layout.fillWidth: true
			Layout.fillHeight: true
		}
	}
}
