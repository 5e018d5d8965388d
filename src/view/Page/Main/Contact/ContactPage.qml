import QtQuick
import QtQuick.Controls.Basic

// The Contacts tab. Its list and forms come with the contact pages; it keeps what it was asked
// to show: the contact to select and the new-contact form's name and address.
Item {
	id: mainItem

	// Setting an address selects the contact with that address.
	property string initialFriendToDisplay: ""
	// {name, address} of the new-contact form while it is open, else null.
	property var newContact: null

	function createContact(name, address) {
		newContact = {
			"name": name,
			"address": address
		};
	}

	onVisibleChanged: if (!visible) {
		newContact = null;
		initialFriendToDisplay = "";
	}

	Label {
		anchors.centerIn: parent
		text: "Contacts"
		color: "#66738B"
		font.pixelSize: 16
	}
}
