pragma Singleton
import QtQuick

// Colours of the program's style. Members that C++ reads by name (Utils) are colour texts.
QtObject {
	// Presence and account status.
	property var account_status_green: "#2A7050"
	property var account_status_yellow: "#776208"
	property var account_status_red: "#B03A3A"
	property var account_status_grey: "#37475A"
	property var account_status_background_green: "#E4F4EC"
	property var account_status_background_yellow: "#F8F1D4"
	property var account_status_background_red: "#FBE9E9"
	property var account_status_background_grey: "#E9EDF1"

	// Surfaces and text of the windows.
	property var main1_500_main: "#4053C8"
	property var main2_000: "#F4F6FC"
	property var main2_100: "#E8ECF5"
	property var main2_600: "#4E6074"
	property var main2_900: "#142B50"
	property var grey_0: "#FFFFFF"

	// Registration indicator of an account.
	property var success_500_main: "#4FAE80"
	property var main2_500_main: "#6C7A87"
	property var warning_600: "#DBB820"
	property var danger_500_main: "#DD5F5F"
}
