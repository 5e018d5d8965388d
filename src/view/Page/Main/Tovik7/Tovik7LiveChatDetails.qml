import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// What the website reported about the visitor, as the service words it. The rows are asked for
// when the dialog opens and when the page hands it another context while open.
Dialog {
	id: dialog

	property var page: null
	property var rows: []
	readonly property bool approximate: !!page && !!page.detailContext && !!page.detailContext.country
		&& !!page.detailContext.country.code

	function load() {
		rows = visible && page && page.service ? page.service.visitorDetails(page.detailContext, page.detailTimestamp) : [];
	}

	objectName: "livechatVisitorDetails"
	title: qsTr("Visitor details")
	modal: true
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	width: page ? Math.min(560, page.width - 32) : 560
	height: page ? Math.min(660, page.height - 40) : 660
	padding: 20
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onVisibleChanged: load()

	Connections {
		target: dialog.page
		function onDetailContextChanged() {
			if (dialog.visible)
				dialog.load();
		}
		function onDetailTimestampChanged() {
			if (dialog.visible)
				dialog.load();
		}
	}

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
		elide: Text.ElideRight
	}
	contentItem: ColumnLayout {
		spacing: 12
		ScrollView {
			id: scroller
			objectName: "livechatDetailScroll"
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			contentWidth: availableWidth
			// Shown at rest while rows lie below the fold: a list cut at a row's label would look as
			// if that row had no value.
			ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

			Column {
				width: scroller.availableWidth
				spacing: 12
				Repeater {
					objectName: "livechatDetailRows"
					model: dialog.rows
					Column {
						id: detailRow
						required property var modelData
						width: parent.width
						spacing: 3
						Tovik7ServiceLabel {
							width: parent.width
							text: String(detailRow.modelData.label)
							color: "#71829D"
							font.pixelSize: 11
							wrapMode: Text.Wrap
						}
						TextEdit {
							objectName: "livechatDetailValue"
							width: parent.width
							text: String(detailRow.modelData.value)
							textFormat: TextEdit.PlainText
							readOnly: true
							selectByMouse: true
							wrapMode: TextEdit.Wrap
							color: "#142B50"
							font.pixelSize: 13
						}
					}
				}
			}
		}
		Tovik7ServiceLabel {
			objectName: "livechatLocationNote"
			Layout.fillWidth: true
			visible: dialog.approximate
			text: qsTr("Location is approximate. VPNs and mobile networks can show a different city.")
			color: "#71829D"
			font.pixelSize: 11
			wrapMode: Text.Wrap
		}
		RowLayout {
			Layout.fillWidth: true
			Item {
				Layout.fillWidth: true
			}
			Tovik7LiveChatButton {
				objectName: "livechatDetailsClose"
				text: qsTr("Close")
				onClicked: dialog.close()
			}
		}
	}
}
