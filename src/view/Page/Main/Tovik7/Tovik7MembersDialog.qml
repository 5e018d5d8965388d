import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "Tovik7Team.js" as Team
import "Tovik7ChatTools.js" as Chat
import "Tovik7Messaging.js" as Messaging

// The open group's details: its name with "Rename", and its members ticked in the teammate list
// with "Save members". The page fills the selection from the room before opening and closes the
// dialog when the service reports the group updated.
Dialog {
	id: dialog

	// Member ids as text, the user's own included when the room lists it.
	property var selected: []
	property double clockTime: Date.now()
	property alias groupName: nameField
	readonly property var details: Tovik7.groupDetails || ({})
	readonly property bool busy: Tovik7.messageActionBusy === true
	readonly property bool canRename: details.canRename === true
	// Read only while the dialog shows, as the new group's list.
	readonly property var people: visible ? (Tovik7.users || []).filter(user => Team.eligible(user)) : []
	readonly property int teammates: selected.filter(id => id !== Messaging.text(Tovik7.currentUserId)).length

	// The group's name as last put in the field.
	property string reportedName: ""

	// The name shown is the group's as last reported: at each opening, whatever an earlier opening
	// left in the field, and when the reported name changes. The service announces every change of
	// its own (presence, typing…) as a change of the details too: the same name again leaves what
	// the user is typing alone.
	function syncName(force) {
		const name = Messaging.text(details.name);
		if (!force && name === reportedName)
			return;
		reportedName = name;
		nameField.text = name;
	}

	objectName: "tovik7MembersDialog"
	title: qsTr("Group details")
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(500, parent.width - 32) : 500
	height: parent ? Math.min(640, parent.height - 32) : 640
	modal: true
	padding: 20
	onAboutToShow: syncName(true)
	onDetailsChanged: syncName(false)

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

		RowLayout {
			Layout.fillWidth: true
			spacing: 10

			TextField {
				id: nameField
				objectName: "tovik7GroupName"
				Layout.fillWidth: true
				placeholderText: qsTr("Group name")
				maximumLength: 120
				selectByMouse: true
				padding: 12
				color: "#142B50"
				placeholderTextColor: "#62738F"
				enabled: dialog.canRename && !dialog.busy
				background: Rectangle {
					color: "white"
					radius: 9
					border.width: nameField.activeFocus ? 2 : 1
					border.color: nameField.activeFocus ? "#4053C8" : "#C8D3E6"
				}
			}
			Tovik7ActionButton {
				objectName: "tovik7RenameGroup"
				text: qsTr("Rename")
				enabled: dialog.canRename && nameField.text.trim() !== "" && !dialog.busy
				onClicked: Tovik7.renameGroup(nameField.text)
			}
		}
		Label {
			text: qsTr("Members")
			color: "#142B50"
			font.weight: Font.DemiBold
		}
		ListView {
			id: memberList
			objectName: "tovik7MembersList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			spacing: 4
			model: dialog.people
			ScrollBar.vertical: ScrollBar {}

			delegate: Tovik7TeamMember {
				required property var modelData
				readonly property string memberId: Messaging.text(modelData.id)

				objectName: "tovik7GroupDetailsMember-" + memberId
				width: memberList.width
				height: 72
				member: modelData
				messagingConnected: Tovik7.connected === true
				clockTime: dialog.clockTime
				selecting: true
				checked: dialog.selected.indexOf(memberId) >= 0
				onClicked: {
					dialog.selected = Chat.toggle(dialog.selected, memberId);
					// The row's own toggle broke the binding: the selection decides.
					checked = Qt.binding(() => dialog.selected.indexOf(memberId) >= 0);
				}
			}
		}
		RowLayout {
			Layout.alignment: Qt.AlignRight
			spacing: 10

			Tovik7ActionButton {
				objectName: "tovik7MembersCancel"
				primary: false
				text: qsTr("Cancel")
				enabled: !dialog.busy
				onClicked: dialog.close()
			}
			Tovik7ActionButton {
				objectName: "tovik7SaveMembers"
				text: dialog.busy ? qsTr("Saving…") : qsTr("Save members")
				enabled: Tovik7.connected === true && !dialog.busy && dialog.teammates >= 2
				onClicked: Tovik7.updateGroupMembers(dialog.selected)
			}
		}
	}
}
