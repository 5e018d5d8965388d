import QtQuick
import Kestrova
import SettingsCpp
import "../../fakes"

// The information panel of a group whose user is an admin: the avatar, the subject with its
// pencil, Call, Mute and Schedule a meeting, the participants card with the admins marked, the
// medias and documents, and the other actions ending in a red "Delete history" (the list is
// scrolled to its end, which the panel's height does not reach).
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

	property bool meetingsWereDisabled: false

	Component.onDestruction: SettingsCpp.disableMeetingsFeature = meetingsWereDisabled

	function prepare(test) {
		const area = test.findChild(infos, "infosScrollArea")
		return () => {
			if (area.contentHeight <= area.height)
				return false
			area.contentY = area.contentHeight - area.height
			return true
		}
	}

	Component.onCompleted: {
		meetingsWereDisabled = SettingsCpp.disableMeetingsFeature
		SettingsCpp.disableMeetingsFeature = false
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
