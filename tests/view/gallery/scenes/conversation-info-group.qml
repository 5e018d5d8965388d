import QtQuick
import Kestrova
import "../../fakes"

// The information panel of a group whose user is an admin: the avatar, the subject with its
// pencil, Call, Mute and Schedule a meeting, the participants card with the admins marked, the
// medias and documents, and the other actions ending in a red "Delete history".
Rectangle {
	id: scene

	width: 420
	height: 1000
	color: DefaultStyle.grey_0

	function person(name, isAdmin) {
		const made = personComponent.createObject(scene)
		made.core.displayName = name
		made.core.sipAddress = "sip:" + name.split(" ")[0] + "@example.org"
		made.core.isAdmin = isAdmin
		return made
	}

	Component {
		id: personComponent
		FakeParticipant {}
	}
	FakeChat {
		id: chat
	}

	Component.onCompleted: {
		chat.core.title = "Workshop crew"
		chat.core.isGroupChat = true
		chat.core.meAdmin = true
		chat.core.peerAddress = "sip:conference-factory@example.org"
		const people = [person("ada lovelace", true), person("grace hopper", false), person("me myself", true)]
		chat.core.participants = people
		chat.core.participantsAddresses = people.map(p => p.core.sipAddress)
		infos.chatGui = chat
	}

	ConversationInfos {
		id: infos
		x: 17
		y: 39
		width: 370
		height: 950
	}
}
