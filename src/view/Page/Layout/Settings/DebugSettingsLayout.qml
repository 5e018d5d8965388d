import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The troubleshooting page: the versions of the program, of the telephony core and of Qt, the
// trace switches (saved with the other settings) and the deletion of the collected traces.
AbstractSettingsLayout {
	id: mainItem

	readonly property alias deleteLogsDialog: deleteLogsDialog

	contentModel: [
		{
			title: "",
			subTitle: "",
			contentComponent: versionsComponent
		},
		{
			title: "",
			subTitle: "",
			contentComponent: logsComponent
		}
	]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	Dialog {
		id: deleteLogsDialog
		objectName: "deleteLogsDialog"
		//: "Debug traces will be deleted. Do you wish to continue?"
		text: qsTr("settings_debug_clean_logs_message")
		onAccepted: SettingsCpp.cleanLogs()
	}

	// Shows its texts only: no pointer, no keyboard, no tool tip.
	component VersionRow: HelpIconLabelButton {
		Layout.fillWidth: true
		enabled: false
		activeFocusOnTab: false
		iconSize: Utils.getSizeWithScreenRatio(24)
		shadowEnabled: false
	}

	Component {
		id: versionsComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			VersionRow {
				objectName: "appVersionRow"
				iconSource: AppIcons.appWindow
				//: "App version"
				title: qsTr("settings_debug_app_version_title")
				subTitle: AppCpp.applicationVersion + " (" + AppCpp.gitBranchName + ")"
			}
			VersionRow {
				objectName: "sdkVersionRow"
				iconSource: AppIcons.resourcePackage
				//: "SDK version"
				title: qsTr("settings_debug_sdk_version_title")
				subTitle: AppCpp.sdkVersion
			}
			VersionRow {
				objectName: "qtVersionRow"
				iconSource: AppIcons.qtLogo
				//: "Qt Version"
				title: qsTr("settings_debug_qt_version_title")
				subTitle: AppCpp.qtVersion
			}
		}
	}

	Component {
		id: logsComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			SwitchSetting {
				objectName: "logsEnabledSwitch"
				Layout.fillWidth: true
				//: "Enable debug traces"
				titleText: qsTr("settings_debug_enable_logs_title")
				propertyName: "logsEnabled"
				propertyOwner: SettingsCpp
			}
			SwitchSetting {
				objectName: "fullLogsEnabledSwitch"
				Layout.fillWidth: true
				//: "Enable full logs"
				titleText: qsTr("settings_debug_enable_full_logs_title")
				propertyName: "fullLogsEnabled"
				propertyOwner: SettingsCpp
			}
			MediumButton {
				objectName: "deleteLogsButton"
				Layout.alignment: Qt.AlignRight
				style: ButtonStyle.tertiary
				//: "Delete debug traces"
				text: qsTr("settings_debug_delete_logs_title")
				onClicked: deleteLogsDialog.open()
			}
		}
	}
}
