import QtQuick

// Stands in for a CarddavGui: `core` holds the address book's members and records save(),
// remove() and undo(); a test emits `syncStarted()` and `saved(success, message)`.
QtObject {
	property Recorder core: Recorder {
		property string displayName
		property string uri
		property string username
		property string password
		property string realm
		property bool storeNewFriendsInIt: false
		property bool passwordDropped: false

		signal syncStarted
		signal saved(bool success, string message)

		function isValid() {
			return displayName.length > 0 && uri.length > 0
		}
		function save() {
			record("save", [])
		}
		function remove() {
			record("remove", [])
		}
		function undo() {
			record("undo", [])
		}
	}
}
