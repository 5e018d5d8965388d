import QtQuick
import Kestrova
import SettingsCpp

// The security page a host may offer in a settings menu: "Encrypt all files". The flag is stored
// with the settings; nothing encrypts files in this program.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			title: "",
			subTitle: "",
			contentComponent: vfsComponent
		}
	]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	Component {
		id: vfsComponent

		SwitchSetting {
			objectName: "vfsSwitch"
			//: "Encrypt all files"
			titleText: qsTr("settings_security_enable_vfs_title")
			//: "Warning: once enabled it can't be disabled!"
			subTitleText: qsTr("settings_security_enable_vfs_subtitle")
			propertyName: "vfsEnabled"
			propertyOwner: SettingsCpp
		}
	}
}
