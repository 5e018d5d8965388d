import QtQuick
import Kestrova
import "../../fakes"

// The participants of a conference as its administrator sees them: the label on every row, a
// switch (on for the other administrator) and a remove button on the others' rows, none on the
// user's own, and the button that adds participants below the rows.
Rectangle {
	id: scene

	width: 560
	height: 420
	color: DefaultStyle.grey_0

	function person(name, isMe, isAdmin) {
		const made = personComponent.createObject(scene)
		made.core.displayName = name
		made.core.sipAddress = "sip:" + name.split(" ")[0] + "@example.org"
		made.core.isMe = isMe
		made.core.isAdmin = isAdmin
		return made
	}

	Component {
		id: personComponent
		FakeParticipant {}
	}
	FakeParticipantProxy {
		id: participants
	}

	Component.onCompleted: {
		participants.model = [person("me myself", true, true), person("ada lovelace", false, true),
			person("grace hopper", false, false), person("linus pauling", false, false)]
		list.model = participants
	}

	ParticipantListView {
		id: list
		x: 30
		y: 30
		width: 500
	}
}
