import QtQuick
import Kestrova
import "../../fakes"

// The security check of a ZRTP call in its three states side by side: blue to verify, yellow to
// verify again after a cache mismatch, red after a wrong code.
Rectangle {
	id: scene

	function prepare(test) {
		for (const dialog of [verify, mismatch, failed])
			dialog.open()
		return () => verify.opened && mismatch.opened && failed.opened
	}

	width: 1440
	height: 780
	color: DefaultStyle.grey_100

	component ZrtpCall: FakeCall {
		property bool mismatch: false
		Component.onCompleted: {
			core.localToken = "4F"
			core.remoteTokens = ["X7", "4F", "9Q", "B3"]
			core.isMismatch = mismatch
		}
	}
	component Slot: Item {
		width: scene.width / 3
		height: scene.height
	}

	ZrtpCall {
		id: plainCall
	}
	ZrtpCall {
		id: mismatchCall
		mismatch: true
	}
	Row {
		Slot {
			ZrtpAuthenticationDialog {
				id: verify
				dim: false
				call: plainCall
			}
		}
		Slot {
			ZrtpAuthenticationDialog {
				id: mismatch
				dim: false
				call: mismatchCall
			}
		}
		Slot {
			ZrtpAuthenticationDialog {
				id: failed
				dim: false
				call: mismatchCall
				securityError: true
			}
		}
	}
}
