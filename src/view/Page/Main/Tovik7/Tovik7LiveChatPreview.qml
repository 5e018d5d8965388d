import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// An image of the conversation, full size, with copy and save. Closing it unloads the image.
Dialog {
	id: dialog

	property var page: null
	property url source: ""
	property string fileName: ""

	objectName: "livechatPreview"
	title: fileName
	modal: true
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	width: page ? Math.min(page.width - 40, 900) : 900
	height: page ? Math.min(page.height - 40, 720) : 720
	padding: 20
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onClosed: source = ""

	background: Rectangle {
		radius: 12
		color: "white"
		border.color: "#CCD7E9"
	}
	header: Tovik7ServiceLabel {
		text: dialog.title
		padding: 20
		bottomPadding: 0
		font.pixelSize: 17
		font.weight: Font.DemiBold
		elide: Text.ElideMiddle
	}
	contentItem: ColumnLayout {
		spacing: 12
		Image {
			objectName: "livechatPreviewImage"
			Layout.fillWidth: true
			Layout.fillHeight: true
			source: dialog.source
			fillMode: Image.PreserveAspectFit
			asynchronous: true
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 6
			Item {
				Layout.fillWidth: true
			}
			OrvelleIconButton {
				objectName: "livechatPreviewCopy"
				glyph: "copy"
				label: qsTr("Copy image")
				onClicked: dialog.page.service.copyImage(dialog.source)
			}
			OrvelleIconButton {
				objectName: "livechatPreviewSave"
				glyph: "download-simple"
				label: qsTr("Save as")
				onClicked: dialog.page.saveAs(dialog.source, dialog.fileName)
			}
			Tovik7LiveChatButton {
				objectName: "livechatPreviewClose"
				text: qsTr("Close")
				onClicked: dialog.close()
			}
		}
	}
}
