import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The bar above the composer: the message answered or edited, and the files of the next message
// as tiles with their remove buttons. Shown while there is either.
Control.Control {
	id: mainItem

	property var message: null
	property bool replyingToMessage: false
	property bool editingMessage: false
	property ChatMessageContentProxy contents: ChatMessageContentProxy {
		filterType: ChatMessageContentProxy.FilterContentType.File
	}

	signal closeRequested()

	visible: selectedFiles.count > 0 || replyingToMessage || editingMessage
	topPadding: Utils.getSizeWithScreenRatio(12)
	bottomPadding: Utils.getSizeWithScreenRatio(12)
	leftPadding: Utils.getSizeWithScreenRatio(19)
	rightPadding: Utils.getSizeWithScreenRatio(19)

	background: Item {
		Rectangle {
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.top: parent.top
			height: parent.height / 2
			color: DefaultStyle.grey_0
			border.width: Utils.getSizeWithScreenRatio(2)
			border.color: DefaultStyle.main2_100
		}
		Rectangle {
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			anchors.leftMargin: Utils.getSizeWithScreenRatio(2)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(2)
			height: parent.height * 2 / 3
		}
	}

	contentItem: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(5)
		ColumnLayout {
			id: replyLayout
			objectName: "replyLayout"
			spacing: 0
			visible: !!mainItem.message && (mainItem.replyingToMessage || mainItem.editingMessage)
			Text {
				objectName: "replyHeader"
				Layout.fillWidth: true
				readonly property string name: mainItem.message && mainItem.message.core ? mainItem.message.core.fromName : ""
				textFormat: Text.RichText
				//: "Reply to %1" / "Message beeing edited"
				text: mainItem.replyingToMessage
					? (mainItem.message ? qsTr("reply_to_label").arg(UtilsCpp.boldTextPart(Utils.escapeRichText(name),
						Utils.escapeRichText(name))) : "")
					: qsTr("conversation_editing_message_title")
				color: DefaultStyle.main2_500_main
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
			}
			Text {
				objectName: "quotedText"
				Layout.fillWidth: true
				text: mainItem.message && mainItem.message.core ? mainItem.message.core.text : ""
				textFormat: Text.PlainText
				color: DefaultStyle.main2_400
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
			}
		}
		Rectangle {
			Layout.fillWidth: true
			Layout.preferredHeight: 1
			color: DefaultStyle.main2_300
			visible: replyLayout.visible && selectedFiles.visible
		}
		ListView {
			id: selectedFiles
			objectName: "selectedFiles"
			visible: count > 0
			orientation: ListView.Horizontal
			spacing: Utils.getSizeWithScreenRatio(16)
			Layout.fillWidth: true
			Layout.preferredHeight: visible ? Utils.getSizeWithScreenRatio(104) : 0
			clip: true
			model: mainItem.contents
			Control.ScrollBar.horizontal: selectedFilesScrollbar
			delegate: Item {
				width: Utils.getSizeWithScreenRatio(80)
				height: Utils.getSizeWithScreenRatio(80)
				FileView {
					anchors.left: parent.left
					anchors.bottom: parent.bottom
					width: Utils.getSizeWithScreenRatio(69)
					height: Utils.getSizeWithScreenRatio(69)
					contentGui: modelData
				}
				RoundButton {
					objectName: "removeFileButton"
					anchors.top: parent.top
					anchors.right: parent.right
					icon.source: AppIcons.closeX
					icon.width: Utils.getSizeWithScreenRatio(12)
					icon.height: Utils.getSizeWithScreenRatio(12)
					style: ButtonStyle.numericPad
					shadowEnabled: true
					padding: Utils.getSizeWithScreenRatio(3)
					onClicked: mainItem.contents.removeContent(modelData)
				}
			}
		}
	}
	ScrollBar {
		id: selectedFilesScrollbar
		visible: selectedFiles.visible
		active: true
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.bottom: parent.bottom
	}
	// Over the strip's scroll bar.
	Button {
		objectName: "closeButton"
		z: 1
		anchors.top: parent.top
		anchors.right: parent.right
		anchors.topMargin: mainItem.topPadding
		anchors.rightMargin: mainItem.rightPadding
		icon.source: AppIcons.closeX
		style: ButtonStyle.noBackground
		onClicked: mainItem.closeRequested()
	}
}
