import QtQuick
import Kestrova

// The encryption panel of the calls window: the call's encryption, and the way to check the
// other party's code.
EncryptionSettings {
	// The calls window this panel belongs to.
	required property var window

	objectName: "encryptionPanel"
	call: window.call
	onEncryptionValidationRequested: window.zrtpValidation.open()
}
