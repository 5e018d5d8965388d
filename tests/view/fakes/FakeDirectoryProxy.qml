import QtQuick

// The LDAP or CardDAV list model as the contacts settings page reads it: a FakeListProxy that
// records updateView() and resets when the test sets `model`.
FakeListProxy {
	property Recorder recorder: Recorder {}

	function updateView() {
		recorder.record("updateView", [])
	}
}
