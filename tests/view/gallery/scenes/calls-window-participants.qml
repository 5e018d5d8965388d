import QtQuick
import Kestrova
import "../../fakes"

// The calls window of a meeting with its participant panel open: "Participants (3)" and the
// share button in the title row, the rows with the administrator's controls and the button that
// adds participants.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function person(name, isMe, isAdmin) {
		const made = personComponent.createObject(scene)
		made.core.displayName = name
		made.core.sipAddress = "sip:" + name.split(" ")[0] + "@example.org"
		made.core.isMe = isMe
		made.core.isAdmin = isAdmin
		return made
	}

	function prepare(test) {
		window.showPanel(window.panelComponents.participantListPanel)
		const list = test.findChild(window.rightPanel, "participantListView")
		participants.model = [person("me myself", true, true), person("ada lovelace", false, true),
			person("grace hopper", false, false)]
		list.model = participants
		list.isMeAdmin = true
		const start = Date.now()
		return () => Date.now() - start > 800
	}

	width: 10
	height: 10

	Component {
		id: personComponent
		FakeParticipant {}
	}
	FakeParticipantProxy {
		id: participants
	}
	FakeConference {
		id: conference
	}
	FakeCall {
		id: call
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.StreamsRunning
			core.isStarted = true
			core.isConference = true
			core.conference = conference
			core.duration = 642
			core.quality = 4
		}
	}

	CallsWindow {
		id: window

		x: 300
		width: 1200
		height: 760
		visible: true
		call: call
	}
}
