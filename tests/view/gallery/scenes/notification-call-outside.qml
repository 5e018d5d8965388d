import QtQuick
import Kestrova
import "../../fakes"

// The incoming-call window of a caller the user keeps no contact for, at an internationalised
// host: the address reached, its host in ASCII with its own form beside it, and the name the
// caller gave under it in quotes; Accept and Decline.
Item {
	readonly property Item shotItem: window.contentItem

	width: 10
	height: 10

	FakeCall {
		id: call
		Component.onCompleted: core.remoteAddress = "sip:info@xn--bcher-kva.example"
	}
	NotificationReceivedCall {
		id: window

		x: 400
		y: 200
		visible: true
		// No compositor under the screenshot: a desktop colour stands in for the transparency.
		color: DefaultStyle.grey_200
		notificationData: ({
				call: call,
				displayName: "info@xn--bcher-kva.example (bücher.example)",
				claimedName: "Bücher Info"
			})
	}
}
