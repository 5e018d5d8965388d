import QtQuick
import Kestrova
import "../../fakes"

// The calls window's side forms on a grey panel: the layout card with "Grid" marked, the same
// card while the call is paused, and the encryption card of a ZRTP call with its five algorithm
// lines and validation button, beside that of an unencrypted call.
Rectangle {
	width: 1000
	height: 520
	color: DefaultStyle.grey_100

	FakeCall {
		id: gridCall
	}
	FakeCall {
		id: pausedCall
		Component.onCompleted: {
			core.paused = true
			core.conferenceVideoLayout = KestrovaEnums.ConferenceLayout.ActiveSpeaker
		}
	}
	FakeCall {
		id: zrtpCall
		Component.onCompleted: {
			core.encryption = KestrovaEnums.MediaEncryption.Zrtp
			core.encryptionString = "ZRTP"
			core.zrtpStats = {
				cipherAlgo: "AES-256",
				keyAgreementAlgo: "X25519",
				hashAlgo: "SHA-384",
				authenticationAlgo: "HMAC-SHA1-80",
				sasAlgo: "Base32",
				isPostQuantum: false
			}
		}
	}
	FakeCall {
		id: plainCall
		Component.onCompleted: core.encryptionString = "None"
	}

	ChangeLayoutForm {
		x: 10
		y: 20
		width: 300
		call: gridCall
	}
	ChangeLayoutForm {
		x: 10
		y: 200
		width: 300
		call: pausedCall
	}
	EncryptionSettings {
		x: 330
		y: 20
		width: 320
		height: 480
		call: zrtpCall
	}
	EncryptionSettings {
		x: 670
		y: 20
		width: 320
		height: 480
		call: plainCall
	}
}
