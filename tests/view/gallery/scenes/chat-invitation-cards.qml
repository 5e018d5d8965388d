import QtQuick
import Kestrova
import SettingsCpp
import "../../fakes"

// Meeting invitations in messages (no page shows them yet): an updated meeting with its
// description, participants and Join; a cancelled one without Join; a new one with neither
// description nor participants, a single card with four rounded corners; an update sent by
// someone who is not its organiser, the line that says so above the meeting.
Rectangle {
	width: 560
	height: 900
	color: DefaultStyle.main2_100

	// Join shows only while meetings are on; the runner's settings have them off.
	property bool meetingsDisabled: SettingsCpp.disableMeetingsFeature
	function prepare(test) {
		SettingsCpp.disableMeetingsFeature = false
	}
	Component.onDestruction: SettingsCpp.disableMeetingsFeature = meetingsDisabled

	FakeInvitationInfo {
		id: updated
		offset: 7200
		Component.onCompleted: {
			core.state = KestrovaEnums.ConferenceInfoState.Updated
			core.subject = "Quarterly planning with the design and support teams"
			core.description = "We go through the roadmap, then the support backlog. Notes: https://wiki.example.org/q3"
			core.participantCount = 6
		}
	}
	FakeInvitationInfo {
		id: cancelled
		offset: -18000
		Component.onCompleted: {
			core.state = KestrovaEnums.ConferenceInfoState.Cancelled
			core.subject = "Release retrospective"
			core.participantCount = 1
		}
	}
	FakeInvitationInfo {
		id: fresh
		offset: 19800
		Component.onCompleted: core.subject = "Coffee with Priya"
	}
	Column {
		x: 30
		y: 30
		spacing: 30
		ChatMessageInvitationBubble {
			conferenceInfoGui: updated
		}
		ChatMessageInvitationBubble {
			conferenceInfoGui: cancelled
		}
		ChatMessageInvitationBubble {
			conferenceInfoGui: fresh
		}
		ChatMessageInvitationBubble {
			conferenceInfoGui: updated
			unconfirmedSender: "sip:eve@evil.example"
		}
	}
}
