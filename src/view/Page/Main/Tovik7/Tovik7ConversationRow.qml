import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7Team.js" as Team
import "Tovik7Messaging.js" as Messaging

// One team room or SMS party of the messaging directory: a tile, the name (a formatted number for
// a party), the latest message, its date and the unread pill; a check box while the directory's
// bar selects. The owner decides what a click does.
ItemDelegate {
	id: mainItem

	// The room or party map of the service.
	property var entry: ({})
	property bool sms: false
	// The room's label, or the party's number as stored.
	property string title: ""
	// The open conversation.
	property bool current: false
	property bool selecting: false
	property bool ticked: false
	property bool tickEnabled: true
	property string dateText: ""
	readonly property string unreadText: Messaging.unreadText(Messaging.unreadOf(entry))

	signal tickToggled

	text: title
	Accessible.name: title
	implicitWidth: 300
	implicitHeight: 104
	padding: 12
	clip: true
	hoverEnabled: true

	background: Rectangle {
		radius: 12
		color: mainItem.current ? "#142B50" : mainItem.hovered ? "#E5EBF8" : "white"
		border.width: 1
		border.color: mainItem.visualFocus ? "#4053C8" : mainItem.current ? "#142B50" : "#D7E0EF"
	}

	contentItem: RowLayout {
		spacing: 8

		CheckBox {
			id: check
			objectName: "tovik7ConversationCheck"
			visible: mainItem.selecting
			Layout.preferredWidth: 26
			Layout.preferredHeight: 28
			Layout.alignment: Qt.AlignTop
			padding: 0
			checked: mainItem.ticked
			enabled: mainItem.tickEnabled
			Accessible.name: qsTr("Select conversation")
			indicator: Rectangle {
				x: (check.width - width) / 2
				y: (check.height - height) / 2
				width: 20
				height: 20
				radius: 6
				color: check.checked ? "#4053C8" : "white"
				border.color: check.visualFocus || check.checked ? "#4053C8" : "#9EADC4"
				border.width: check.visualFocus ? 2 : 1
				opacity: check.enabled ? 1 : 0.5

				Label {
					anchors.centerIn: parent
					visible: check.checked
					text: "✓"
					color: "white"
					font.pixelSize: 14
					font.bold: true
				}
			}
			onClicked: {
				// The bar's selection decides; the box only shows it.
				checked = Qt.binding(() => mainItem.ticked);
				mainItem.tickToggled();
			}
		}
		Rectangle {
			Layout.preferredWidth: 40
			Layout.preferredHeight: 40
			Layout.alignment: Qt.AlignTop
			radius: 12
			color: mainItem.current ? "#4053C8" : "#E7ECFA"

			Label {
				objectName: "tovik7ConversationTile"
				anchors.centerIn: parent
				text: mainItem.sms ? "SMS" : (mainItem.title === "" ? "" : String.fromCodePoint(mainItem.title.codePointAt(0)).toUpperCase())
				textFormat: Text.PlainText
				color: mainItem.current ? "white" : "#4053C8"
				font.pixelSize: mainItem.sms ? 10 : 17
				font.bold: true
			}
		}
		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: 6

			Label {
				objectName: "tovik7ConversationName"
				Layout.fillWidth: true
				text: mainItem.sms ? Messaging.displayNumber(mainItem.title) : mainItem.title
				textFormat: Text.PlainText
				color: mainItem.current ? "white" : "#142B50"
				font.pixelSize: 15
				font.weight: Font.DemiBold
				maximumLineCount: 1
				elide: Text.ElideRight
			}
			Label {
				objectName: "tovik7ConversationPreview"
				Layout.fillWidth: true
				Layout.maximumHeight: 20
				text: Team.preview(mainItem.entry)
				textFormat: Text.PlainText
				color: mainItem.current ? "#D8E2FF" : "#526482"
				font.pixelSize: 13
				maximumLineCount: 1
				elide: Text.ElideRight
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: 8

				Label {
					objectName: "tovik7ConversationTime"
					Layout.fillWidth: true
					text: mainItem.dateText
					textFormat: Text.PlainText
					color: mainItem.current ? "#D8E2FF" : "#65738A"
					font.pixelSize: 10
					maximumLineCount: 1
					elide: Text.ElideRight
				}
				Label {
					objectName: "tovik7ConversationUnread"
					// Round for one digit, a pill for more.
					Layout.minimumWidth: implicitHeight
					horizontalAlignment: Text.AlignHCenter
					visible: mainItem.unreadText !== ""
					text: mainItem.unreadText
					color: "white"
					font.pixelSize: 11
					padding: 4
					background: Rectangle {
						color: "#4053C8"
						radius: 9
					}
				}
			}
		}
	}
}
