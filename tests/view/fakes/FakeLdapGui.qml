import QtQuick

// Stands in for an LdapGui: `core` holds the directory's members and records save(),
// remove() and undo(); a test turns `saved` to drive the page's toasts.
QtObject {
	property Recorder core: Recorder {
		property bool enabled: true
		property bool saved: false
		property string serverUrl
		property string bindDn
		property string password
		property bool tls: true
		property string baseObject
		property string filter
		property int limit: 50
		property int timeout: 5
		property int delay: 2000
		property int minCharacters: 0
		property string nameAttribute
		property string sipAttribute
		property string sipDomain
		property bool debug: false
		property bool passwordDropped: false

		onEnabledChanged: saved = false

		function isValid() {
			return serverUrl.length > 0 && baseObject.length > 0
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
