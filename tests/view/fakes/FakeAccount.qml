import QtQuick
import Kestrova

// Stands in for an AccountGui: `core` holds the members of AccountCore the call tiles, the
// avatar and the account views read. The registration icon follows the state as the real
// account maps it.
QtObject {
	property QtObject core: QtObject {
		property string identityAddress: "sip:me@example.org"
		property string displayName: "Margaret Hamilton"
		property string pictureUri
		property int registrationState: KestrovaEnums.RegistrationState.Ok
		property url registrationIcon: {
			switch (registrationState) {
			case KestrovaEnums.RegistrationState.None:
			case KestrovaEnums.RegistrationState.Cleared:
				return AppIcons.registrationDeactivated
			case KestrovaEnums.RegistrationState.Progress:
			case KestrovaEnums.RegistrationState.Refreshing:
				return AppIcons.registrationProgress
			case KestrovaEnums.RegistrationState.Failed:
				return AppIcons.registrationError
			}
			return ""
		}
		property url presenceIcon: AppIcons.presenceOnline
	}
}
