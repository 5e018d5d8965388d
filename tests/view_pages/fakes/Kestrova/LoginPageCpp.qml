pragma Singleton
import QtQuick
import "../../../view/fakes"

// The plain SIP login: its state and error text, set by the tests; logins recorded.
Recorder {
	property int registrationState: 0
	property string errorMessage: ""
	property bool badIds: false

	function login(username, password, displayName, domain, transportType, registrarUri, outboundProxyAddress,
			connectionId) {
		record("login", [username, password, displayName, domain, transportType, registrarUri,
				outboundProxyAddress, connectionId]);
	}

	// Back to no attempt, nothing recorded.
	function reset() {
		registrationState = 0;
		errorMessage = "";
		badIds = false;
		clear();
	}
}
