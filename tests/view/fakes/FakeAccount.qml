import QtQuick
import Kestrova
import UtilsCpp

// Stands in for an AccountGui: `core` holds the members of AccountCore the call tiles, the
// avatar and the account views read. The registration's icon, colour and text follow the state
// as the real account maps them, the presence's through UtilsCpp. Requests are recorded:
// `lSetRegisterEnabled`, `resetToAutomaticPresence` and the writes of `presence` and
// `presenceNote` (a write of the same note, which the real account ignores, records nothing).
// What the account reports back a test sets with report(), which records nothing.
Recorder {
	id: account

	property bool reporting: false

	// Sets core members as the account's model would report them, e.g. { presence: …, explicitPresence: … }.
	function report(values) {
		reporting = true
		for (const key in values)
			core[key] = values[key]
		reporting = false
	}

	property QtObject core: QtObject {
		property string identityAddress: "sip:me@example.org"
		property string displayName: "Margaret Hamilton"
		property string pictureUri
		property int registrationState: KestrovaEnums.RegistrationState.Ok
		readonly property bool unregistered: registrationState === KestrovaEnums.RegistrationState.None
											 || registrationState === KestrovaEnums.RegistrationState.Cleared
		readonly property bool connecting: registrationState === KestrovaEnums.RegistrationState.Progress
										   || registrationState === KestrovaEnums.RegistrationState.Refreshing
		readonly property bool failed: registrationState === KestrovaEnums.RegistrationState.Failed
		property url registrationIcon: unregistered ? AppIcons.registrationDeactivated
									 : connecting ? AppIcons.registrationProgress : failed ? AppIcons.registrationError : ""
		property color registrationColor: unregistered ? DefaultStyle.warning_600
										: connecting ? DefaultStyle.main2_500_main
										: failed ? DefaultStyle.danger_500_main : DefaultStyle.success_500_main
		property string humaneReadableRegistrationState: {
			if (unregistered)
				return "Disabled"
			switch (registrationState) {
			case KestrovaEnums.RegistrationState.Progress:
				return "Connecting…"
			case KestrovaEnums.RegistrationState.Refreshing:
				return "Refreshing…"
			case KestrovaEnums.RegistrationState.Failed:
				return "Error"
			case KestrovaEnums.RegistrationState.Ok:
				return "Connected"
			}
			return " "
		}
		property int presence: KestrovaEnums.Presence.Online
		property int explicitPresence: KestrovaEnums.Presence.Undefined
		property url presenceIcon: UtilsCpp.getPresenceIcon(presence)
		property color presenceColor: UtilsCpp.getPresenceColor(presence)
		property string presenceStatus: UtilsCpp.getPresenceStatus(presence)
		property string presenceNote
		property int maxPresenceNoteSize: 140
		property bool publishEnabled: true
		property int unreadNotifications: 0
		property string voicemailAddress
		property int voicemailCount: 0
		property bool showMwi: false

		signal lSetRegisterEnabled(bool enabled)

		function resetToAutomaticPresence() {
			account.record("resetToAutomaticPresence", [])
		}

		onLSetRegisterEnabled: enabled => account.record("lSetRegisterEnabled", [enabled])
		onPresenceChanged: if (!account.reporting)
			account.record("presence", [presence])
		onPresenceNoteChanged: if (!account.reporting)
			account.record("presenceNote", [presenceNote])
	}
}
