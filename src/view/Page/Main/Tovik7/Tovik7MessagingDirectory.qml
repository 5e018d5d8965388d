import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.qmlmodels
import "Tovik7Team.js" as Team
import "Tovik7Messaging.js" as Messaging

// The messaging page's directory: rooms and teammates, or SMS parties, with the filter, the new
// conversation buttons and the multi-select bar. The page keeps the rows of each tab in step with
// the service; this panel shows them and reports what the user picks.
Rectangle {
	id: directory

	property bool sms: false
	// The tab's conversations (rooms or SMS parties), as the service lists them.
	property var conversations: []
	// The rows of each tab, and the entries they name by key.
	property var teamModel: null
	property var smsModel: null
	property var roomsByKey: ({})
	property var partiesByKey: ({})
	property var membersByKey: ({})
	property string selectedTarget: ""
	property double presenceClock: Date.now()
	property var roomLabel: room => Messaging.text(room ? room.name : "")

	readonly property alias filterText: filter.text
	readonly property alias selection: conversationSelection

	signal roomChosen(var id, string title)
	signal smsChosen(string number)
	signal newSmsRequested
	signal newGroupRequested

	// Another tab or filter lists other rows: they show from the top.
	function showFromTop() {
		(sms ? smsList : teamList).positionViewAtBeginning();
	}

	objectName: "tovik7Directory"
	color: "#F1F4FB"

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 12

		Label {
			text: directory.sms ? qsTr("Text messages") : qsTr("Team chat")
			color: "#142B50"
			font.pixelSize: 24
			font.weight: Font.DemiBold
		}
		Label {
			Layout.bottomMargin: 6
			text: directory.sms ? qsTr("Your business conversations") : qsTr("Stay connected with your team")
			color: "#526482"
			font.pixelSize: 13
		}
		Tovik7MessagingField {
			id: filter
			objectName: "tovik7Filter"
			Layout.fillWidth: true
			Layout.preferredHeight: 46
			font.pixelSize: 14
			placeholderText: directory.sms ? qsTr("Search or enter a phone number") : qsTr("Find a conversation or teammate")
			Accessible.name: placeholderText
			// A number typed here opens its text conversation.
			onAccepted: {
				if (directory.sms && text.trim() !== "")
					directory.smsChosen(text);
			}
		}
		Tovik7ActionButton {
			objectName: "tovik7NewSms"
			Layout.fillWidth: true
			visible: directory.sms
			enabled: Tovik7.connected
			text: qsTr("+ New text message")
			onClicked: {
				if (filter.text.trim() !== "")
					directory.smsChosen(filter.text);
				else
					directory.newSmsRequested();
			}
		}
		Tovik7ActionButton {
			objectName: "tovik7NewGroup"
			Layout.fillWidth: true
			visible: !directory.sms
			enabled: Tovik7.connected
			text: qsTr("+ New group conversation")
			onClicked: directory.newGroupRequested()
		}
		Label {
			objectName: "tovik7Connecting"
			Layout.fillWidth: true
			visible: !Tovik7.connected
			text: qsTr("Connecting to messaging…")
			color: "#66738B"
			wrapMode: Text.Wrap
		}
		OrvelleConversationSelection {
			id: conversationSelection
			objectName: "conversationSelection"
			Layout.fillWidth: true
			available: Tovik7.connected && !Tovik7.messageActionBusy && !Tovik7.sending
			ids: Messaging.filteredKeys(directory.conversations, directory.sms, filter.text, room => directory.roomLabel(room))
			scope: Messaging.text(Tovik7.lineIdentity) + ":" + (directory.sms ? "true" : "false") + ":" + filter.text
			moreAvailable: false
			controller: Tovik7.conversationBatch || null
			batch: controller && controller.state ? controller.state : { busy: false, error: "" }
			onRequested: (action, ids) => {
				if (Tovik7.conversationAction)
					Tovik7.conversationAction(ids, action, directory.sms);
			}
			onRefreshRequested: Tovik7.refresh()
		}
		// One list per tab, each with its rows and the delegates it made: a change of tab shows
		// the other list as it stands instead of making the rows in sight anew.
		DirectoryList {
			id: teamList
			objectName: "tovik7TeamDirectory"
			visible: !directory.sms
			model: directory.teamModel
		}
		DirectoryList {
			id: smsList
			objectName: "tovik7SmsDirectory"
			visible: directory.sms
			model: directory.smsModel
		}
	}

	// A tab's directory list, under the filter.
	component DirectoryList: ListView {
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.topMargin: 8
		clip: true
		spacing: 8
		boundsBehavior: Flickable.StopAtBounds
		ScrollBar.vertical: ScrollBar {}
		delegate: directoryDelegate
		footer: directoryFooter
	}
	// The directory lists' rows: a conversation, the teammates' heading or a teammate.
	DelegateChooser {
		id: directoryDelegate
		role: "kind"
		DelegateChoice {
			roleValue: "conversation"
			delegate: Tovik7ConversationRow {
				required property string key
				readonly property bool smsRow: key.startsWith("sms:")
				readonly property string conversationKey: key.slice(key.indexOf(":") + 1)
				readonly property var modelData: (smsRow ? directory.partiesByKey[conversationKey] : directory.roomsByKey[conversationKey]) || ({})

				objectName: "tovik7Conversation-" + conversationKey
				width: ListView.view.width
				entry: modelData
				sms: smsRow
				title: smsRow ? conversationKey : directory.roomLabel(modelData)
				current: Messaging.isOpen(modelData, smsRow, directory.selectedTarget)
				selecting: conversationSelection.selecting
				ticked: conversationSelection.selected.indexOf(conversationKey) >= 0
				tickEnabled: !conversationSelection.busy
				dateText: (directory.presenceClock, Tovik7.messageDate(Messaging.text(modelData.latest)))
				onTickToggled: conversationSelection.toggle(conversationKey)
				onClicked: {
					if (conversationSelection.selecting)
						conversationSelection.toggle(conversationKey);
					else if (smsRow)
						directory.smsChosen(conversationKey);
					else
						directory.roomChosen(modelData.id, title);
				}
			}
		}
		DelegateChoice {
			roleValue: "heading"
			delegate: Item {
				width: ListView.view.width
				implicitHeight: heading.implicitHeight + heading.y + 4

				Label {
					id: heading
					objectName: "tovik7TeamMembersHeading"
					y: 16
					width: parent.width
					text: qsTr("TEAM MEMBERS · %1").arg((Tovik7.users || []).length)
					color: "#526482"
					font.pixelSize: 11
					font.letterSpacing: 1
				}
			}
		}
		DelegateChoice {
			roleValue: "member"
			delegate: Tovik7TeamMember {
				required property string key
				readonly property string memberKey: key.slice(key.indexOf(":") + 1)
				readonly property var modelData: directory.membersByKey[memberKey] || ({})

				objectName: "tovik7TeamMember-" + memberKey
				width: ListView.view.width
				member: modelData
				messagingConnected: Tovik7.connected
				clockTime: directory.presenceClock
				enabled: Tovik7.connected
				onClicked: Tovik7.openPerson(Messaging.text(modelData.id), Team.name(modelData))
			}
		}
	}
	// Under each directory list: the notice of a tab without conversations.
	Component {
		id: directoryFooter
		Label {
			objectName: "tovik7DirectoryEmpty"
			width: ListView.view.width
			visible: Tovik7.connected && directory.conversations.length === 0
			height: visible ? implicitHeight + topPadding : 0
			topPadding: 8
			text: directory.sms ? qsTr("No text conversations yet.") : qsTr("Choose a teammate to start chatting.")
			color: "#66738B"
			wrapMode: Text.Wrap
		}
	}
}
