import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The participant panel of the calls window: the meeting's participants, and a second page to add
// some; the side panel's header shows the title row over the list and the back-and-validate row
// over the add page.
Control.Control {
	// The calls window this panel belongs to.
	required property var window

	property alias participantsStack: participantsStack

	objectName: "participantListPanel"
	height: window.rightPanel.contentItemHeight
	padding: 0
	Keys.onEscapePressed: event => {
		window.rightPanel.visible = false
		event.accepted = true
	}
	contentItem: Control.StackView {
		id: participantsStack

		// The addresses picked on the add page.
		property var selectedParticipants: []

		objectName: "participantsStack"
		initialItem: participantListPage
		pushEnter: null
		pushExit: null
		popEnter: null
		popExit: null
		onCurrentItemChanged: {
			window.rightPanel.headerStack.currentIndex = Math.max(0, depth - 1)
			if (!currentItem || currentItem.objectName !== "addParticipantsPage")
				window.rightPanel.headerSubtitleText = ""
		}

		Connections {
			target: window.rightPanel
			function onReturnRequested() {
				participantsStack.pop()
			}
			function onValidateRequested() {
				const listPage = participantsStack.get(0)
				if (listPage && listPage.participantList.model)
					listPage.participantList.model.addAddresses(participantsStack.selectedParticipants)
				participantsStack.pop()
			}
		}
	}

	Connections {
		target: window
		function onConferenceChanged() {
			if (!window.conference)
				window.rightPanel.visible = false
		}
	}

	Component {
		id: participantListPage
		Item {
			id: listPage

			property alias participantList: participantList
			property var shareButton: null

			function showTitleRow() {
				if (!shareButton)
					shareButton = shareLinkButtonComponent.createObject(listPage)
				window.rightPanel.customHeaderButtons = [shareButton]
				//: "Participants (%1)"
				window.rightPanel.headerTitleText = qsTr("conference_participants_list_title").arg(participantList.count)
			}

			objectName: "participantListPage"
			Control.StackView.onActivated: showTitleRow()

			ParticipantListView {
				id: participantList

				objectName: "participantListView"
				width: parent.width
				rightMargin: 0
				call: window.call
				onAddParticipantRequested: participantsStack.push(addParticipantsPage)
				onCountChanged: {
					if (listPage.Control.StackView.status === Control.StackView.Active)
						listPage.showTitleRow()
				}
			}
		}
	}

	Component {
		id: addParticipantsPage
		AddParticipantsForm {
			objectName: "addParticipantsPage"
			searchBar.color: DefaultStyle.grey_0
			searchBar.borderColor: DefaultStyle.grey_200
			function showSelection() {
				participantsStack.selectedParticipants = selectedParticipants
				//: "%n selected participant(s)"
				window.rightPanel.headerSubtitleText = qsTr("group_call_participant_selected", "",
													 selectedParticipantsCount)
			}
			Control.StackView.onActivated: {
				//: "Add participants"
				window.rightPanel.headerTitleText = qsTr("meeting_schedule_add_participants_title")
				showSelection()
			}
			onSelectedParticipantsCountChanged: showSelection()
		}
	}

	// Puts the meeting's address on the clipboard.
	Component {
		id: shareLinkButtonComponent
		PopupButton {
			id: shareButton

			objectName: "shareLinkButton"
			popup.contentItem: IconLabelButton {
				objectName: "shareLinkEntry"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.shareNetwork
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				textSize: Utils.getSizeWithScreenRatio(14)
				//: "Share meeting link"
				text: qsTr("conference_share_link_title")
				onClicked: {
					shareButton.close()
					window.shareMeetingLink()
				}
			}
		}
	}
}
