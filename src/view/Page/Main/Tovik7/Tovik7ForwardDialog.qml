import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "Tovik7Messaging.js" as Messaging

// Where the page's forwarded messages go: a team room, an SMS party or a typed number. It only
// chooses; the page checks the destination's draft and either closes the dialog or leaves its
// refusal in notice.
Dialog {
	id: dialog

	property string notice: ""
	// The page's names for a room and a number.
	property var roomLabel: room => Tovik7.roomTitle(room)
	property var displayNumber: number => Messaging.text(number)
	readonly property bool sms: forwardTabs.currentIndex === 1
	readonly property var destinations: {
		const query = forwardSearch.text.toLowerCase();
		if (sms)
			return (Tovik7.smsParties || []).filter(party => Messaging.text(party.phone).toLowerCase().indexOf(query) >= 0)
				.map(party => ({ target: Messaging.text(party.phone), label: dialog.displayNumber(party.phone) }));
		return (Tovik7.rooms || []).map(room => ({ target: Messaging.text(room.id), label: dialog.roomLabel(room) }))
			.filter(entry => entry.label.toLowerCase().indexOf(query) >= 0);
	}

	signal destinationChosen(bool sms, string target, string title)

	objectName: "tovik7ForwardDialog"
	title: qsTr("Forward to a conversation")
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(480, parent.width - 32) : 480
	height: parent ? Math.min(560, parent.height - 32) : 560
	modal: true
	padding: 20
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onOpened: {
		notice = "";
		forwardSearch.clear();
	}

	T.Overlay.modal: Rectangle {
		color: "#50142B50"
	}
	background: Rectangle {
		color: "white"
		radius: 14
		border.color: "#CBD5E7"
	}
	header: Label {
		text: dialog.title
		padding: 20
		bottomPadding: 4
		color: "#142B50"
		font.pixelSize: 18
		font.weight: Font.DemiBold
	}

	contentItem: ColumnLayout {
		spacing: 12

		Label {
			Layout.fillWidth: true
			text: qsTr("Choose a destination, then review the draft before sending.")
			color: "#526482"
			wrapMode: Text.WordWrap
		}
		TextField {
			id: forwardSearch
			objectName: "tovik7ForwardSearch"
			Layout.fillWidth: true
			padding: 12
			color: "#142B50"
			placeholderText: qsTr("Find a conversation or phone number")
			placeholderTextColor: "#62738F"
			selectByMouse: true
			background: Rectangle {
				color: "white"
				radius: 9
				border.width: forwardSearch.activeFocus ? 2 : 1
				border.color: forwardSearch.activeFocus ? "#4053C8" : "#C8D3E6"
			}
		}
		TabBar {
			id: forwardTabs
			objectName: "tovik7ForwardTabs"
			Layout.fillWidth: true

			background: null

			ForwardTab {
				objectName: "tovik7ForwardTeamTab"
				text: qsTr("Team chat")
			}
			ForwardTab {
				objectName: "tovik7ForwardSmsTab"
				text: qsTr("SMS")
			}
		}
		ListView {
			id: destinationList
			objectName: "tovik7ForwardList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			spacing: 4
			model: dialog.destinations
			ScrollBar.vertical: ScrollBar {}

			delegate: ItemDelegate {
				required property var modelData
				required property int index

				objectName: "tovik7ForwardDestination-" + index
				width: destinationList.width
				height: 48
				text: modelData.label
				contentItem: Label {
					text: parent.text
					textFormat: Text.PlainText
					color: "#142B50"
					elide: Text.ElideRight
					verticalAlignment: Text.AlignVCenter
				}
				onClicked: dialog.destinationChosen(dialog.sms, modelData.target, modelData.label)
			}
		}
		Tovik7ActionButton {
			objectName: "tovik7ForwardToNumber"
			Layout.fillWidth: true
			visible: dialog.sms && Messaging.digitCount(forwardSearch.text) >= 3
			text: qsTr("Use this phone number")
			onClicked: dialog.destinationChosen(true, forwardSearch.text, forwardSearch.text)
		}
		Label {
			objectName: "tovik7ForwardNotice"
			Layout.fillWidth: true
			visible: dialog.notice !== ""
			text: dialog.notice
			textFormat: Text.PlainText
			color: "#A12C42"
			wrapMode: Text.WordWrap
		}
		Tovik7ActionButton {
			objectName: "tovik7ForwardCancel"
			Layout.alignment: Qt.AlignRight
			primary: false
			text: qsTr("Cancel")
			onClicked: dialog.close()
		}
	}

	// The current tab underlined in the accent colour.
	component ForwardTab: TabButton {
		id: tab

		contentItem: Label {
			text: tab.text
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			color: tab.checked ? "#4053C8" : "#526482"
			font.weight: tab.checked ? Font.DemiBold : Font.Normal
		}
		background: Rectangle {
			implicitHeight: 40
			color: tab.checked ? "#EDF1FA" : "white"
			Rectangle {
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				height: tab.checked ? 2 : 1
				color: tab.checked ? "#4053C8" : "#D7E0EF"
			}
		}
	}
}
