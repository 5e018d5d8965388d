import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp

// The Network page: IPv6.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			//: "Network"
			title: qsTr("settings_network_title"),
			subTitle: "",
			contentComponent: networkComponent
		}
	]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	Component {
		id: networkComponent

		SwitchSetting {
			objectName: "ipv6Switch"
			//: "Enable IPv6"
			titleText: qsTr("settings_network_allow_ipv6")
			propertyName: "ipv6Enabled"
			propertyOwner: SettingsCpp
		}
	}
}
