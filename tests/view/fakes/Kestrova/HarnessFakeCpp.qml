pragma Singleton
import QtQuick
import ".."

// Keeps the singleton-fake mechanism tested: no singleton of the program has this name.
Recorder {
	property string errorMessage: ""
	property int registrationState: 0

	function login(username, password) {
		errorMessage = ""
		record("login", arguments)
	}
}
