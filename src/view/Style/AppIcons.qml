pragma Singleton
import QtQuick

// Icon addresses of the internal image provider; C++ reads some of them by name (Utils).
QtObject {
	property string presenceOnline: "image://internal/presence_online.svg"
	property string presenceBusy: "image://internal/presence_busy.svg"
	property string presenceDoNotDisturb: "image://internal/presence_do_not_disturb.svg"
	property string presenceOffline: "image://internal/presence_offline.svg"
	property string presenceAway: "image://internal/presence_away.svg"

	property string registrationDeactivated: "image://internal/registration_deactivated.svg"
	property string registrationProgress: "image://internal/registration_progress.svg"
	property string registrationError: "image://internal/registration_error.svg"

	property string trusted: "image://internal/trusted.svg"
	property string trustedWhite: "image://internal/trusted-white.svg"
	property string notTrusted: "image://internal/not-trusted.svg"
	property string shieldWarning: "image://internal/shield-warning.svg"
	property string warningCircle: "image://internal/warning-circle.svg"
}
