import QtQuick
import Kestrova
import "../../fakes"

// The calls window's waiting room for a meeting: the preview tile with the account's avatar,
// the camera, microphone and settings toggles, "Join :" and the subject, "Join" and "Cancel";
// the header shows the meeting icon and subject.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		window.setupConference(meeting)
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	FakeConference {
		id: meeting
		Component.onCompleted: core.subject = "Quarterly review"
	}

	CallsWindow {
		id: window

		x: 300
		width: 1020
		height: 700
		visible: true
	}
}
