import QtQuick
import QtTest
import Kestrova

TestCase {
	name: "Style"
	when: windowShown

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

	function test_singletonsCarryTheMembersReadByName() {
		compare(DefaultStyle.account_status_green, "#2A7050")
		compare(DefaultStyle.danger_500_main, "#DD5F5F")
		compare(AppIcons.registrationError, "image://internal/registration_error.svg")
	}

	function test_providerAnswersThroughTheEngine() {
		tryCompare(tinted, "status", Image.Ready)
		compare(tinted.implicitWidth, 24)
		// A missing icon still completes, with the warning circle at its own size.
		tryCompare(missing, "status", Image.Ready)
		compare(missing.implicitWidth, 24)
	}
}
