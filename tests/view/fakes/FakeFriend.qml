import QtQuick

// Stands in for a FriendGui: `core` holds the members of FriendCore the windows and forms read.
QtObject {
	property QtObject core: QtObject {
		property string fullName
		property string defaultAddress
		// [{label, address}]
		property var phoneNumbers: []
		// SIP addresses, then phone numbers: [{label, address}]
		property var allAddresses: []
	}
}
