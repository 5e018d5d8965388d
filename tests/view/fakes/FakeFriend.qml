import QtQuick

// Stands in for a FriendGui: `core` holds the members of FriendCore the windows, forms and the
// avatar read.
QtObject {
	property QtObject core: QtObject {
		property string fullName
		property string defaultAddress
		// [{label, address}]
		property var phoneNumbers: []
		// SIP addresses, then phone numbers: [{label, address}]
		property var allAddresses: []
		property string pictureUri
		// What the avatar shows of it: here every picture the test gives.
		property string shownPictureUri: pictureUri
		// [{name, address, securityLevel}]
		property var devices: []
		property int verifiedDeviceCount: 0
		property url presenceIcon
		property string presenceNote
		property bool isAppFriend: false
		property string presenceStatus
		property color presenceColor
	}
}
