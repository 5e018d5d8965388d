import QtQuick
import Kestrova
import "../../fakes"

// The incoming-call window on a light desktop: logo and name, the caller's initials, the name
// and "Incoming call", a green Accept and a red Decline.
Item {
	readonly property Item shotItem: window.contentItem

	width: 10
	height: 10

	FakeCall {
		id: call
	}
	NotificationReceivedCall {
		id: window

		x: 400
		y: 200
		visible: true
		// No compositor under the screenshot: a desktop colour stands in for the transparency.
		color: DefaultStyle.grey_200
		notificationData: ({ call: call, displayName: "Ada Lovelace" })
	}
}
