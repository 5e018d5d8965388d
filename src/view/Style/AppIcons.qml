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
	property string logo: "image://internal/orvelle-app-icon.svg"
	property string profile: "image://internal/user.svg"
	property string usersThree: "image://internal/users-three.svg"
	property string videoconference: "image://internal/video-conference.svg"

	// Contacts.
	property string presenceNote: "image://internal/note-pencil.svg"
	property string chatTeardropText: "image://internal/chat-teardrop-text.svg"
	property string heart: "image://internal/heart.svg"
	property string heartFill: "image://internal/heart-fill.svg"
	property string trashCan: "image://internal/trash-simple.svg"

	// Pages and windows.
	property string noItemImage: "image://internal/no-item.svg"
	property string splashscreenLogo: "image://internal/splashscreen-logo.svg"
	property string detective: "image://internal/detective.svg"
	property string license: "image://internal/license.svg"
	property string world: "image://internal/world.svg"
	property string debug: "image://internal/wrench.svg"
	// Sign-in pages.
	property string calvenmoor: "image://internal/calvenmoor.svg"
	property string checkSquareOffset: "image://internal/check-square-offset.svg"
	property string copyright: "image://internal/copyright.svg"
	property string welcomeKestrovaLogo: "image://internal/welcome-logo.svg"
	property string welcomeLock: "image://internal/welcome-lock.svg"
	property string welcomeOpenSource: "image://internal/welcome-open-source.svg"
	property string loginImage: "image://internal/login-image.svg"
	property string chiffrement: "image://internal/chiffrement.svg"
	property string interoperable: "image://internal/interoperable.svg"
	property string verif_page_image: "image://internal/verif-page-image.svg"
	property string lock: "image://internal/lock.svg"

	// Controls.
	property string busyIndicator: "image://internal/busy-indicator.svg"
	property string check: "image://internal/check.svg"
	property string info: "image://internal/info.svg"
	property string verticalDots: "image://internal/dots-three-vertical.svg"
	property string closeX: "image://internal/x.svg"
	property string magnifier: "image://internal/magnifying-glass.svg"
	property string eyeShow: "image://internal/eye-slash.svg"
	property string eyeHide: "image://internal/eye.svg"
	property string leftArrow: "image://internal/caret-left.svg"
	property string rightArrow: "image://internal/caret-right.svg"
	property string downArrow: "image://internal/caret-down.svg"
	property string upArrow: "image://internal/caret-up.svg"
	property string plusCircle: "image://internal/plus-circle.svg"
	property string backspaceFill: "image://internal/backspace-fill.svg"
	property string smiley: "image://internal/smiley.svg"
	property string smileySad: "image://internal/smiley-sad.svg"

	// Calls and devices.
	property string phone: "image://internal/phone.svg"
	property string endCall: "image://internal/phone-disconnect.svg"
	property string dialer: "image://internal/numpad.svg"
	property string usersThreeFilled: "image://internal/users-three-filled.svg"
	property string layout: "image://internal/layout.svg"
	property string pip: "image://internal/picture-in-picture.svg"
	property string speaker: "image://internal/speaker-high.svg"
	property string microphone: "image://internal/microphone.svg"
	property string videoCamera: "image://internal/video-camera.svg"
	property string bellRinger: "image://internal/bell-ringing.svg"
	property string waveform: "image://internal/waveform.svg"
	property string pause: "image://internal/pause.svg"
	property string microphoneSlash: "image://internal/microphone-slash.svg"
	property string shareNetwork: "image://internal/share-network.svg"

	// Media and files.
	property string playFill: "image://internal/play-fill.svg"
	property string pauseFill: "image://internal/pause-fill.svg"
	property string stopFill: "image://internal/stop-filled.svg"
	property string recordFill: "image://internal/record-fill.svg"
	property string musicNotes: "image://internal/music-notes.svg"
	property string download: "image://internal/download-simple.svg"
	property string file: "image://internal/file.svg"
	property string fileImage: "image://internal/file-image.svg"
	property string filePlus: "image://internal/file-plus.svg"
}
