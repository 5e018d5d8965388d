import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The Meetings page: the default display mode of meetings and whether past meetings are listed.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			//: "Display"
			title: qsTr("settings_meetings_display_title"),
			subTitle: "",
			contentComponent: displayComponent
		}
	]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	Component {
		id: displayComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			ColumnLayout {
				Layout.fillWidth: true
				spacing: 0

				Text {
					id: layoutTitle
					Layout.fillWidth: true
					//: "Default display mode"
					text: qsTr("settings_meetings_default_layout_title")
					font: Typography.p2l
					color: DefaultStyle.main2_600
					wrapMode: Text.WordWrap
				}
				Text {
					Layout.fillWidth: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(5)
					//: "How participants are displayed in meetings"
					text: qsTr("settings_meetings_default_layout_subtitle")
					font: Typography.p1
					color: DefaultStyle.main2_600
					wrapMode: Text.WordWrap
				}
				ComboSetting {
					objectName: "conferenceLayoutCombo"
					Layout.fillWidth: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(12)
					entries: SettingsCpp.conferenceLayouts
					propertyName: "conferenceLayout"
					propertyOwner: SettingsCpp
					textRole: "display_name"
					accessibleLabel: layoutTitle.text
				}
			}
			SwitchSetting {
				objectName: "showPastMeetingsSwitch"
				Layout.fillWidth: true
				//: "Show past meetings"
				titleText: qsTr("settings_meetings_show_past_meetings_title")
				//: "Display past meetings in the meeting list"
				subTitleText: qsTr("settings_meetings_show_past_meetings_subtitle")
				propertyName: "showPastMeetings"
				propertyOwner: SettingsCpp
			}
		}
	}
}
