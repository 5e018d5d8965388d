import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "Tovik7Team.js" as Team
import "Tovik7ChatTools.js" as Chat
import "Tovik7Messaging.js" as Messaging

// Teammates for a new group conversation, ticked in order. The service checks the choice, makes
// the group and opens it; the page closes the dialog when the service reports the group created.
// While the service creates it nothing closes the dialog and nothing in it can change.
Dialog {
	id: dialog

	// Teammate ids as text, in the order they were ticked; never the user's own.
	property var selected: []
	property double clockTime: Date.now()
	readonly property bool creating: Tovik7.creatingGroup === true
	// Read only while the dialog shows: each change of the service hands over the whole team again,
	// which a closed dialog need not walk.
	readonly property var filteredPeople: {
		if (!visible)
			return [];
		const query = search.text.trim().toLowerCase();
		return (Tovik7.users || []).filter(user => Team.eligible(user) && Team.name(user).toLowerCase().indexOf(query) >= 0);
	}
	readonly property string hint: !visible ? "" : (Tovik7.users || []).length < 2
		? qsTr("A group needs at least two teammates. You can start a direct chat from the team list.")
		: selected.length > 0 ? qsTr("%1 selected · %2 members including you").arg(selected.length).arg(selected.length + 1)
		: qsTr("Choose at least two teammates. You’re included automatically.")

	// Drops ticked teammates who left the directory or can no longer join groups; never while the
	// service creates the group from this very selection.
	function pruneSelection() {
		if (selected.length === 0)
			return;
		const users = Tovik7.users || [];
		const kept = selected.filter(id => users.some(user => Messaging.text(user.id) === id && Team.eligible(user)));
		if (kept.length < selected.length && !creating)
			selected = kept;
	}
	function toggle(id) {
		selected = Chat.toggle(selected, id);
		Tovik7.clearGroupError();
	}

	objectName: "tovik7GroupDialog"
	title: qsTr("New group conversation")
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(540, parent.width - 32) : 540
	height: parent ? Math.min(implicitContentHeight + 48, parent.height - 32) : implicitContentHeight + 48
	modal: true
	padding: 24
	header: null
	footer: null
	closePolicy: creating ? Popup.NoAutoClose : Popup.CloseOnEscape
	onAboutToShow: {
		selected = [];
		search.clear();
		Tovik7.clearGroupError();
	}
	onOpened: search.forceActiveFocus()

	T.Overlay.modal: Rectangle {
		color: "#80101F3A"
	}
	background: Rectangle {
		color: "white"
		radius: 18
		border.color: "#CCD7EA"
	}

	contentItem: ColumnLayout {
		spacing: 16

		RowLayout {
			Layout.fillWidth: true
			spacing: 14

			Rectangle {
				Layout.preferredWidth: 42
				Layout.preferredHeight: 42
				Layout.alignment: Qt.AlignTop
				radius: 12
				color: "#EAF0FF"

				Image {
					anchors.centerIn: parent
					width: 24
					height: 24
					source: "image://internal/users-three.svg?color=%234053C8"
					sourceSize.width: 24
					sourceSize.height: 24
				}
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 4

				Label {
					Layout.fillWidth: true
					text: dialog.title
					color: "#142B50"
					font.pixelSize: 21
					font.weight: Font.DemiBold
					wrapMode: Text.WordWrap
				}
				Label {
					Layout.fillWidth: true
					text: qsTr("Bring your teammates together.")
					color: "#586B88"
					font.pixelSize: 13
					wrapMode: Text.WordWrap
				}
			}
		}
		TextField {
			id: search
			objectName: "tovik7GroupSearch"
			Layout.fillWidth: true
			Layout.preferredHeight: 46
			padding: 13
			font.pixelSize: 14
			color: "#142B50"
			placeholderText: qsTr("Search teammates")
			placeholderTextColor: "#62738F"
			Accessible.name: placeholderText
			selectByMouse: true
			enabled: !dialog.creating
			background: Rectangle {
				color: "#F6F8FC"
				radius: 9
				border.width: search.activeFocus ? 2 : 1
				border.color: search.activeFocus ? "#4053C8" : "#CFD9EA"
			}
		}
		Label {
			objectName: "tovik7GroupHint"
			Layout.fillWidth: true
			text: dialog.hint
			color: "#586B88"
			font.pixelSize: 13
			wrapMode: Text.WordWrap
		}
		ListView {
			id: people
			objectName: "tovik7GroupPeople"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.preferredHeight: Math.min(300, Math.max(90, count * 84 - 8))
			clip: true
			spacing: 8
			model: dialog.filteredPeople
			ScrollBar.vertical: ScrollBar {}

			delegate: Tovik7TeamMember {
				required property var modelData
				readonly property string memberId: Messaging.text(modelData.id)

				objectName: "tovik7GroupMember-" + memberId
				width: people.width
				height: 76
				member: modelData
				selecting: true
				messagingConnected: Tovik7.connected === true
				clockTime: dialog.clockTime
				checked: dialog.selected.indexOf(memberId) >= 0
				enabled: !dialog.creating
				onClicked: {
					dialog.toggle(memberId);
					// The row's own toggle broke the binding: the selection decides.
					checked = Qt.binding(() => dialog.selected.indexOf(memberId) >= 0);
				}
			}

			Label {
				objectName: "tovik7GroupNoPeople"
				anchors.centerIn: parent
				width: parent.width - 32
				visible: people.count === 0
				text: (Tovik7.users || []).length > 0 ? qsTr("No teammates match your search.") : qsTr("No teammates are available yet.")
				horizontalAlignment: Text.AlignHCenter
				color: "#586B88"
				font.pixelSize: 14
				wrapMode: Text.WordWrap
			}
		}
		Label {
			objectName: "tovik7GroupError"
			readonly property string error: Messaging.text(Tovik7.groupError)
			Layout.fillWidth: true
			visible: error !== "" || Tovik7.connected !== true
			text: error !== "" ? error : qsTr("Messaging disconnected. Your selection is kept while we reconnect.")
			textFormat: Text.PlainText
			color: "#A12C42"
			font.pixelSize: 13
			wrapMode: Text.WordWrap
			padding: 12
			Accessible.role: Accessible.AlertMessage
			Accessible.name: text
			background: Rectangle {
				color: "#FFF1F3"
				radius: 9
			}
		}
		Rectangle {
			Layout.fillWidth: true
			Layout.preferredHeight: 1
			color: "#E2E8F2"
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 12

			Tovik7ActionButton {
				objectName: "tovik7GroupCancel"
				primary: false
				text: qsTr("Cancel")
				enabled: !dialog.creating
				onClicked: dialog.close()
			}
			Item {
				Layout.fillWidth: true
			}
			Tovik7ActionButton {
				objectName: "tovik7GroupCreate"
				text: dialog.creating ? qsTr("Creating…") : qsTr("Create group")
				enabled: Tovik7.connected === true && !dialog.creating && dialog.selected.length >= 2
				onClicked: Tovik7.createGroup(dialog.selected)
			}
		}
	}
}
