import QtQml

// The call-forward choice being edited, apart from the settings until Save. The stored text is
// "" (off), exactly "voicemail" (the voicemail box) or a number or SIP address. The kind and the
// address are kept while forwarding is off, so switching it back on restores them.
QtObject {
	id: draft

	property string savedDestination: ""
	property bool forwarding: false
	property bool voicemail: true
	// As typed, untrimmed.
	property string address: ""
	property bool loading: true
	readonly property string destination: !forwarding ? "" : voicemail ? "voicemail" : address.trim()
	readonly property bool valid: !forwarding || voicemail || address.trim().length > 0
	// The first test catches forwarding switched on with a blank address over an empty stored text.
	readonly property bool dirty: !loading
								  && (forwarding !== (savedDestination.length > 0) || destination !== savedDestination)

	// Reloads the draft from a stored text (a string, or empty, null or undefined).
	function reset(value) {
		loading = true
		savedDestination = value === undefined || value === null ? "" : String(value).trim()
		forwarding = savedDestination.length > 0
		voicemail = !forwarding || savedDestination === "voicemail"
		address = voicemail ? "" : savedDestination
		loading = false
	}
}
