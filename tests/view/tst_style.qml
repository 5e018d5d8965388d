import QtQuick
import QtQuick.Window
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Run on three screen shapes (ctest view, view_1024x768, view_1080x1920): the tables below are
// keyed by the screen the run has.
TestCase {
	name: "Style"
	when: windowShown

	readonly property string screenKey: Screen.width + "x" + Screen.height
	// Scaled sizes: nominal → expected, per screen.
	readonly property var expectations: ({
			"1920x1080": {
				dp: 0.98,
				sizes: [[0, 0], [10, 10], [25, 25], [30, 29], [50, 49], [0.4, 1], [-25, -24], [-0.4, -1]],
				fileView: [5, 7, 8, 9]
			},
			"1024x768": {
				dp: 0.888,
				sizes: [[0, 0], [14, 12], [50, 44], [0.4, 1], [-25, -22]],
				fileView: [4, 6, 7, 8]
			},
			"1080x1920": {
				dp: 0.3746,
				sizes: [[0, 0], [10, 4], [50, 19], [1, 1], [-1, -1], [-25, -9]],
				fileView: [2, 3, 3, 3]
			}
		})

	Image {
		id: tinted
		sourceSize: Qt.size(24, 24)
		source: AppIcons.presenceOnline + "?color=" + encodeURIComponent(DefaultStyle.account_status_green)
	}
	Image {
		id: missing
		sourceSize: Qt.size(40, 40)
		source: "image://internal/no-such-icon.svg"
	}

	function expected() {
		const entry = expectations[screenKey]
		verify(entry, "no expectations for a screen of " + screenKey)
		return entry
	}

	function test_screenRatioFollowsTheScreenShape() {
		fuzzyCompare(DefaultStyle.dp, expected().dp, 0.0005)
		verify(DefaultStyle.dp <= DefaultStyle.maxDp)
		// Handed to the application for native drawing.
		fuzzyCompare(TestProbe.screenRatio(), DefaultStyle.dp, 1e-6)
	}

	function test_sizesFollowTheRatio() {
		for (const [nominal, scaled] of expected().sizes)
			compare(Utils.getSizeWithScreenRatio(nominal), scaled, "nominal " + nominal)
	}

	function test_fileViewScaledMembers() {
		compare([FileViewStyle.extension.radius, FileViewStyle.name.pointSize, FileViewStyle.download.pointSize,
				 FileViewStyle.extension.text.pointSize], expected().fileView)
		compare(FileViewStyle.extension.background.color, DefaultStyle.grey_0)
		compare(FileViewStyle.download.icon, AppIcons.download)
		compare(FileViewStyle.status.bar.height, 6)
	}

	function test_typography_data() {
		return [
			{ tag: "h1", size: 36, weight: Font.ExtraBold },
			{ tag: "h2", size: 29, weight: Font.ExtraBold },
			{ tag: "h3", size: 22, weight: Font.ExtraBold },
			{ tag: "h4", size: 16, weight: Font.ExtraBold },
			{ tag: "h3m", size: 16, weight: Font.Bold },
			{ tag: "b1", size: 18, weight: Font.DemiBold },
			{ tag: "b2", size: 15, weight: Font.DemiBold },
			{ tag: "b3", size: 13, weight: Font.DemiBold },
			{ tag: "p1", size: 14, weight: Font.Normal },
			{ tag: "p1s", size: 13, weight: Font.Normal },
			{ tag: "p2", size: 13, weight: Font.Bold },
			{ tag: "p2l", size: 14, weight: Font.Bold },
			{ tag: "p3", size: 12, weight: Font.Light },
			{ tag: "p4", size: 10, weight: Font.Light },
			{ tag: "p1i", size: 14, weight: Font.Normal, italic: true },
			{ tag: "emoji", size: 60, weight: Font.ExtraBold }
		]
	}

	function test_typography(data) {
		const font = Typography[data.tag]
		compare(font.family, "Noto Sans")
		compare(font.pixelSize, Utils.getSizeWithScreenRatio(data.size))
		compare(font.weight, data.weight)
		compare(font.italic, data.italic === true)
	}

	function test_accentScaleIsTheNavyTheme() {
		compare(Object.keys(Themes.themes), ["navy"])
		const navy = Themes.themes.navy
		compare(Object.keys(navy).sort(), ["main100", "main200", "main300", "main500", "main600", "main700"])
		for (const level of ["100", "200", "300", "600", "700"])
			compare(DefaultStyle["main1_" + level], navy["main" + level], level)
		compare(DefaultStyle.main1_500_main, navy.main500)
		compare(navy.main500, "#4053C8")
	}

	function test_palette() {
		compare(DefaultStyle.main2_0, "#FAFEFF")
		compare(DefaultStyle.main2_900, "#2D3648")
		compare(DefaultStyle.main2_000, undefined)
		compare(DefaultStyle.success_700, "#377d71")
		compare(DefaultStyle.grey_1000, "#000000")
		compare([DefaultStyle.defaultWidth, DefaultStyle.defaultHeight, DefaultStyle.maxDp], [1512, 1007, 0.98])
		compare([DefaultStyle.defaultFont, DefaultStyle.emojiFont, DefaultStyle.flagFont],
				["Noto Sans", "Noto Color Emoji", "Noto Color Emoji"])
	}

	function test_singletonsCarryTheMembersReadByName() {
		compare(DefaultStyle.account_status_green, "#2A7050")
		compare(DefaultStyle.danger_500_main, "#DD5F5F")
		compare(AppIcons.registrationError, "image://internal/registration_error.svg")
	}

	// Every icon of the style is a picture of the provider, not its fallback.
	function test_iconsExist() {
		for (const name of ["busyIndicator", "check", "verticalDots", "downArrow", "rightArrow", "endCall", "phone",
				"info", "playFill", "pauseFill", "stopFill", "recordFill", "download", "file", "fileImage",
				"filePlus", "musicNotes", "eyeShow", "eyeHide", "magnifier", "dialer", "closeX",
				"backspaceFill", "leftArrow", "layout", "pip", "waveform", "bellRinger", "speaker",
				"microphone", "videoCamera", "usersThreeFilled", "calvenmoor", "detective", "checkSquareOffset",
				"copyright", "welcomeKestrovaLogo", "welcomeLock", "welcomeOpenSource", "loginImage", "chiffrement", "verif_page_image", "lock",
				"interoperable", "pause", "microphoneSlash", "shareNetwork", "slide", "clock", "globe", "note",
				"userRectangle", "calendarPlus", "calendar"]) {
			const path = AppIcons[name].replace("image://internal/", ":/data/image/")
			verify(TestProbe.resourceExists(path), name + " → " + path)
		}
	}

	function test_providerAnswersThroughTheEngine() {
		tryCompare(tinted, "status", Image.Ready, TestProbe.waitLimit(5000))
		compare(tinted.implicitWidth, 24)
		// A missing icon still completes, with the warning circle at its own size.
		tryCompare(missing, "status", Image.Ready, TestProbe.waitLimit(5000))
		compare(missing.implicitWidth, 24)
	}
}
