import QtQuick
import Kestrova
import SettingsCpp

// The Settings tab: the program's families of settings. Its back arrow leaves at once (the main
// layout saves pending edits). It does not mark the settings saved when it is created: edits
// pending then would never be written; only a save that succeeded does.
AbstractSettingsMenu {
	id: mainItem

	layoutsPath: "qrc:/qt/qml/Kestrova/view/Page/Layout/Settings"
	//: "Settings"
	titleText: qsTr("settings_title")
	families: [
		//: "Calls"
		{ title: qsTr("settings_calls_title"), layout: "CallSettingsLayout" },
		//: "Call forward"
		{ title: qsTr("settings_call_forward"), layout: "CallForwardSettingsLayout", visible: !SettingsCpp.disableCallForward },
		//: "Conversations"
		{ title: qsTr("settings_conversations_title"), layout: "ChatSettingsLayout", visible: !SettingsCpp.disableChatFeature },
		//: "Contacts"
		{ title: qsTr("settings_contacts_title"), layout: "ContactsSettingsLayout" },
		//: "Meetings"
		{ title: qsTr("settings_meetings_title"), layout: "MeetingsSettingsLayout", visible: !SettingsCpp.disableMeetingsFeature },
		//: "Network"
		{ title: qsTr("settings_network_title"), layout: "NetworkSettingsLayout" },
		//: "Advanced parameters"
		{ title: qsTr("settings_advanced_title"), layout: "AdvancedSettingsLayout" },
		{ title: "AI Integration", layout: "Tovik7AssistantSettingsLayout" },
		{ title: "About Orvelle", layout: "Tovik7AboutSettingsLayout" }
	]

	onGoBackRequested: mainItem.goBack()
}
