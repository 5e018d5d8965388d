pragma Singleton
import QtQuick
import ".."

// Stands in for the SIP login singleton until the program registers it.
Recorder {
	property string errorMessage: ""
	property int registrationState: 0

	function login(username, password) {
		errorMessage = ""
		record("login", arguments)
	}
}
