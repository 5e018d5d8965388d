pragma Singleton
import QtQuick
import "../../../view/fakes"

// The plain SIP login's registration state.
Recorder {
	property int registrationState: 0
}
