import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The open conversation's header: its title with the search and options buttons, the search
// field, and the bar of the selected messages. The page does what the user asks for.
ColumnLayout {
	id: header

	property string title: ""
	property bool searchShown: false
	property int selectedCount: 0

	readonly property alias searchField: messageSearchField

	signal searchToggled
	// The options button, to show the conversation's menu under it.
	signal menuRequested(Item button)
	signal forwardSelectedRequested
	signal deleteSelectedRequested
	signal selectionCancelled

	spacing: 14

	RowLayout {
		Layout.fillWidth: true
		spacing: 10

		Label {
			objectName: "tovik7ConversationTitle"
			Layout.fillWidth: true
			text: header.title
			textFormat: Text.PlainText
			color: "#142B50"
			font.pixelSize: 24
			font.weight: Font.DemiBold
			elide: Text.ElideRight
		}
		Tovik7ActionButton {
			objectName: "tovik7SearchMessages"
			primary: false
			text: qsTr("Search")
			Accessible.name: qsTr("Search messages")
			onClicked: header.searchToggled()
		}
		ToolButton {
			id: conversationMenuButton
			objectName: "tovik7ConversationMenu"
			implicitWidth: 38
			implicitHeight: 38
			hoverEnabled: true
			Accessible.name: qsTr("Conversation options")
			onClicked: header.menuRequested(conversationMenuButton)
			contentItem: Image {
				source: "qrc:/data/tovik7-emoji/more.svg"
				sourceSize.width: 22
				sourceSize.height: 22
				fillMode: Image.PreserveAspectFit
			}
			background: Rectangle {
				radius: 10
				color: conversationMenuButton.hovered ? "#EDF1F9" : "transparent"
			}
		}
	}
	TextField {
		id: messageSearchField
		objectName: "tovik7MessageSearch"
		Layout.fillWidth: true
		Layout.preferredHeight: 40
		visible: header.searchShown
		placeholderText: qsTr("Find in loaded messages")
		Accessible.name: placeholderText
		selectByMouse: true
		color: "#142B50"
		background: Rectangle {
			color: "#F5F7FC"
			radius: 8
			border.color: "#C8D3E6"
		}
	}
	RowLayout {
		objectName: "tovik7SelectionBar"
		Layout.fillWidth: true
		visible: header.selectedCount > 0
		spacing: 6

		Label {
			objectName: "tovik7SelectionCount"
			Layout.fillWidth: true
			text: qsTr("%1 selected").arg(header.selectedCount)
			color: "#4053C8"
		}
		OrvelleIconButton {
			objectName: "tovik7ForwardSelected"
			glyph: "arrow-right"
			label: qsTr("Forward selected messages")
			onClicked: header.forwardSelectedRequested()
		}
		OrvelleIconButton {
			objectName: "tovik7DeleteSelected"
			glyph: "trash-simple"
			label: qsTr("Delete selected messages")
			danger: true
			enabled: Tovik7.messageActionBusy !== true
			onClicked: header.deleteSelectedRequested()
		}
		ToolButton {
			objectName: "tovik7CancelSelection"
			text: "×"
			font.pixelSize: 20
			Accessible.name: qsTr("Cancel selection")
			onClicked: header.selectionCancelled()
		}
	}
}
