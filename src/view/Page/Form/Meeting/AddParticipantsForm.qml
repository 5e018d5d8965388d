import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Picks the participants of a group call, a group chat or a meeting: a strip of the picked
// participants with their count, a contact search, and the contact list where a click picks or
// drops a contact. The list holds the selection; `selectedParticipants` copies it one event
// later, and a selection the host writes reaches the list's check marks.
FocusScope {
	id: mainItem

	//: "Find contacts"
	property string placeHolderText: qsTr("search_bar_search_contacts_placeholder")
	// SIP addresses, in the order they were picked.
	property var selectedParticipants: []
	readonly property int selectedParticipantsCount: selectedParticipants.length
	// A meeting whose participants are picked from the start (taken once).
	property var conferenceInfoGui: null
	property color searchBarColor: DefaultStyle.grey_100
	property color searchBarBorderColor: "transparent"
	property int participantscSrollBarRightMargin: Utils.getSizeWithScreenRatio(8)
	property alias searchBar: searchBar
	property alias contactList: contactList
	property alias participantsStrip: participantList

	function clearSelectedParticipants() {
		contactList.selectedContacts = []
	}

	function copySelection() {
		selectedParticipants = contactList.selectedContacts
	}

	// A selection the host writes reaches the list (whose own writes ended the binding below).
	onSelectedParticipantsChanged: {
		// Before the list is made, its binding takes the selection.
		const listed = contactList ? contactList.selectedContacts : undefined
		if (listed && (listed.length !== selectedParticipants.length
					   || listed.some((address, i) => address !== selectedParticipants[i])))
			contactList.selectedContacts = selectedParticipants
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(15)

		GridView {
			id: participantList
			objectName: "participantsStrip"

			Layout.fillWidth: true
			Layout.preferredHeight: Math.min(contentHeight, mainItem.height / 3)
			clip: true
			model: mainItem.selectedParticipants
			cellWidth: Utils.getSizeWithScreenRatio(68)
			cellHeight: Utils.getSizeWithScreenRatio(80)
			flow: GridView.FlowLeftToRight
			boundsBehavior: Flickable.StopAtBounds

			Keys.onPressed: event => {
				if (event.key === Qt.Key_Up && currentIndex <= 0) {
					const previous = nextItemInFocusChain(false)
					if (previous)
						previous.forceActiveFocus(Qt.BacktabFocusReason)
					event.accepted = true
				}
			}

			header: ColumnLayout {
				width: participantList.width
				spacing: 0

				Text {
					objectName: "selectedCount"
					Layout.fillWidth: true
					visible: mainItem.selectedParticipantsCount > 0
					//: "%1 selected participant(s)"
					text: qsTr("add_participant_selected_count", "", mainItem.selectedParticipantsCount)
						.arg(mainItem.selectedParticipantsCount)
					horizontalAlignment: Text.AlignLeft
					maximumLineCount: 1
					elide: Text.ElideRight
					color: DefaultStyle.grey_1000
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Font.Light
				}
				Item {
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
					visible: mainItem.selectedParticipantsCount > 0
				}
			}

			delegate: Item {
				id: cell

				required property var modelData
				required property int index
				readonly property var displayNameObj: UtilsCpp.getDisplayName(modelData)
				readonly property string displayName: displayNameObj ? displayNameObj.value || "" : ""

				objectName: "participantCell" + index
				width: participantList.cellWidth
				height: participantList.cellHeight

				ColumnLayout {
					anchors.left: parent.left
					spacing: Utils.getSizeWithScreenRatio(4)

					Avatar {
						id: avatar
						objectName: "participantAvatar"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(50)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
						_address: cell.modelData
						shadowEnabled: false
						secured: friendSecurityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified

						Button {
							objectName: "removeParticipantButton"
							anchors.top: parent.top
							anchors.right: parent.right
							width: Utils.getSizeWithScreenRatio(17)
							height: Utils.getSizeWithScreenRatio(17)
							padding: 0
							leftPadding: 0
							rightPadding: 0
							topPadding: 0
							bottomPadding: 0
							style: ButtonStyle.whiteSelected
							shadowEnabled: true
							icon.source: AppIcons.closeX
							icon.width: Utils.getSizeWithScreenRatio(12)
							icon.height: Utils.getSizeWithScreenRatio(12)
							//: "Remove participant %1"
							Accessible.name: qsTr("remove_participant_accessible_name").arg(cell.displayName)
							onClicked: contactList.removeSelectedContactByAddress(cell.modelData)
						}
					}
					Text {
						objectName: "participantName"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(50)
						text: cell.displayName
						maximumLineCount: 1
						clip: true
						wrapMode: Text.WrapAnywhere
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.p3.pixelSize
						font.weight: Typography.p3.weight
						font.capitalization: Font.Capitalize
					}
				}
			}

			Control.ScrollBar.vertical: ScrollBar {
				objectName: "stripScrollBar"
				anchors.right: parent.right
				anchors.rightMargin: mainItem.participantscSrollBarRightMargin
				active: true
				interactive: true
				policy: Control.ScrollBar.AsNeeded
				visible: participantList.height < participantList.contentHeight
			}
		}

		SearchBar {
			id: searchBar
			objectName: "participantSearchBar"
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			Layout.topMargin: Utils.getSizeWithScreenRatio(6)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(28)
			focus: participantList.count === 0
			placeholderText: mainItem.placeHolderText
			color: mainItem.searchBarColor
			borderColor: mainItem.searchBarBorderColor
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Up) {
					if (participantList.count > 0) {
						participantList.forceActiveFocus(Qt.BacktabFocusReason)
					} else {
						const previous = mainItem.nextItemInFocusChain(false)
						if (previous)
							previous.forceActiveFocus(Qt.BacktabFocusReason)
					}
					event.accepted = true
				} else if (event.key === Qt.Key_Down) {
					contactList.forceActiveFocus(Qt.TabFocusReason)
					event.accepted = true
				}
			}
		}

		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: Utils.getSizeWithScreenRatio(15)

			Text {
				objectName: "emptyText"
				Layout.alignment: Qt.AlignHCenter
				Layout.topMargin: Utils.getSizeWithScreenRatio(137)
				visible: !contactList.loading && !contactList.haveContacts
				text: searchBar.text.length !== 0
					  //: "No result found…"
					  ? qsTr("list_filter_no_result_found")
					  //: "No contact for the moment"
					  : qsTr("contact_list_empty")
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			AllContactListView {
				id: contactList
				objectName: "participantList"
				Layout.fillWidth: true
				Layout.fillHeight: true
				itemsRightMargin: Utils.getSizeWithScreenRatio(28)
				multiSelectionEnabled: true
				showContactMenu: false
				showMe: false
				confInfoGui: mainItem.conferenceInfoGui
				selectedContacts: mainItem.selectedParticipants
				searchBarText: searchBar.text
				// A copy one event later: hosts see the selection once the list has settled.
				onSelectedContactsChanged: Qt.callLater(mainItem.copySelection)
				onContactAddedToSelection: address => contactList.addContactToSelection(address)
				onContactRemovedFromSelection: address => contactList.removeSelectedContactByAddress(address)
			}
		}
	}
}
