import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Picks the participants of a group call, a group chat or a meeting: a contact search and the
// list of contacts, each chosen contact's address added to `selectedParticipants` (chosen again,
// removed). Focus goes to the search bar.
FocusScope {
	id: mainItem

	// SIP addresses, in the order they were chosen.
	property var selectedParticipants: []
	readonly property int selectedParticipantsCount: selectedParticipants.length
	property alias searchBar: searchBar
	property alias contactList: contactList

	function toggle(address) {
		if (!address)
			return
		const index = selectedParticipants.indexOf(address)
		selectedParticipants = index < 0 ? selectedParticipants.concat([address])
										 : selectedParticipants.filter(a => a !== address)
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(18)

		SearchBar {
			id: searchBar
			objectName: "participantSearchBar"
			Layout.fillWidth: true
			focus: true
			//: "Find contact"
			placeholderText: qsTr("search_bar_look_for_contact_text")
			KeyNavigation.down: contactList
		}
		AllContactListView {
			id: contactList
			objectName: "participantList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			showContactMenu: false
			searchBarText: searchBar.text
			onContactSelected: contact => mainItem.toggle(contact && contact.core ? contact.core.defaultAddress : "")
		}
	}
}
