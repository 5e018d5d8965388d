import QtQuick

// Stands in for an AccountGui: `core` holds the members of AccountCore the call tiles read.
QtObject {
	property QtObject core: QtObject {
		property string identityAddress: "sip:me@example.org"
		property string displayName: "Margaret Hamilton"
	}
}
