import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The Calls page: audio and behaviour switches, the command run on each incoming call (written at
// once, never run from here), the ringtone and the devices. Everything else is a draft of the
// settings until Save.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			title: "",
			subTitle: "",
			contentComponent: generalParametersComponent
		},
		{
			//: "Devices"
			title: qsTr("settings_call_devices_title"),
			//: "You can change the audio output devices, microphone, and camera."
			subTitle: qsTr("settings_call_devices_subtitle"),
			contentComponent: multiMediaParametersComponent
		}
	]

	// Whether the page has drawn a frame since it last showed: its devices form follows that frame.
	property bool devicesDue: false

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()
	onVisibleChanged: if (!visible) devicesDue = false

	// The frame the shown page prepares; what is called later runs once it is handed to the renderer.
	Connections {
		target: mainItem.visible && !mainItem.devicesDue ? mainItem.Window.window : null
		function onAfterAnimating() {
			Qt.callLater(() => mainItem.devicesDue = mainItem.visible)
		}
	}

	Component {
		id: generalParametersComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			SwitchSetting {
				objectName: "echoCancellationSwitch"
				Layout.fillWidth: true
				//: "Echo canceller"
				titleText: qsTr("settings_calls_echo_canceller_title")
				//: "Prevents echo from being heard by your correspondent"
				subTitleText: qsTr("settings_calls_echo_canceller_subtitle")
				propertyName: "echoCancellationEnabled"
				propertyOwner: SettingsCpp
			}
			SwitchSetting {
				objectName: "noiseSuppressionSwitch"
				Layout.fillWidth: true
				//: "Noise suppression"
				titleText: qsTr("settings_calls_noise_suppressor_title")
				//: "Cleans up unwanted background noise"
				subTitleText: qsTr("settings_calls_noise_suppressor_subtitle")
				propertyName: "noiseSuppressionEnabled"
				propertyOwner: SettingsCpp
			}
			SwitchSetting {
				objectName: "automaticRecordingSwitch"
				Layout.fillWidth: true
				visible: !SettingsCpp.disableCallRecordings
				//: "Enable automatic call recording"
				titleText: qsTr("settings_calls_auto_record_title")
				propertyName: "automaticallyRecordCallsEnabled"
				propertyOwner: SettingsCpp
			}
			SwitchSetting {
				objectName: "autoAnswerSwitch"
				Layout.fillWidth: true
				//: "Automatically answer incoming calls"
				titleText: qsTr("settings_calls_auto_answer_title")
				//: "Incoming calls will be answered automatically"
				subTitleText: qsTr("settings_calls_auto_answer_subtitle")
				propertyName: "autoAnswerEnabled"
				propertyOwner: SettingsCpp
			}
			SwitchSetting {
				objectName: "callViewInBackgroundSwitch"
				Layout.fillWidth: true
				//: "Keep the call view in background"
				titleText: qsTr("settings_calls_call_view_in_background_title")
				//: "The call window will not be brought to the foreground"
				subTitleText: qsTr("settings_calls_call_view_in_background_subtitle")
				propertyName: "keepCallViewInBackground"
				propertyOwner: SettingsCpp
			}
			SwitchSetting {
				objectName: "tonesSwitch"
				Layout.fillWidth: true
				//: "Tones"
				titleText: qsTr("settings_call_enable_tones_title")
				//: "Enable tones"
				subTitleText: qsTr("settings_call_enable_tones_subtitle")
				propertyName: "callToneIndicationsEnabled"
				propertyOwner: SettingsCpp
			}
			// Plain text written to the settings 200 ms after typing stops; nothing here runs it. A
			// placeholder that would let a caller choose what runs is refused.
			DecoratedTextField {
				objectName: "commandLineField"
				Layout.fillWidth: true
				visible: !SettingsCpp.disableCommandLine
				//: "Command Line to run upon incoming call"
				title: qsTr("settings_calls_command_line_title")
				useTitleAsPlaceHolder: false
				//: "command \"https://example.org/incoming?phone=$1&displayName=$2\""
				placeHolder: qsTr("settings_calls_command_line_title_place_holder")
				propertyName: "commandLine"
				propertyOwner: SettingsCpp
				toValidate: true
				isValid: text => UtilsCpp.commandLineRefusal(text) === 0
				// One sentence per refusal of the line, in the order UtilsCpp numbers them.
				formatErrorMessage: ["",
					//: "The program (first word) cannot contain $1 or $2: a caller would choose what runs"
					qsTr("settings_calls_command_line_error_program_placeholder"),
					//: "$1 and $2 cannot stand where they would choose what runs: in the words of env, sudo and the like, in a shell's options, or where a shell's script starts a command or writes a file"
					qsTr("settings_calls_command_line_error_launch_placeholder")][UtilsCpp.commandLineRefusal(text)]
			}
			RingtoneSetting {
				objectName: "ringtoneSetting"
				Layout.fillWidth: true
				settings: SettingsCpp
			}
		}
	}

	Component {
		id: multiMediaParametersComponent

		// The form holds the microphone test while it lives: it is made only while this page is
		// shown, not while the settings tab sits hidden behind another tab. It is made after the
		// page's first frame: it sits below the switches, and its choosers and meter would otherwise
		// delay every show of the tab. It is made in one go, not a little at a time: Qt 6.4 cannot
		// let go of a form it is still making (a tab left then deleted its parts one by one, and a
		// combo box read a part already deleted: the program crashed).
		Loader {
			objectName: "devicesLoader"
			active: mainItem.visible && mainItem.devicesDue
			sourceComponent: MultimediaSettings {
				ringerDevicesVisible: true
				backgroundVisible: false
				spacing: Utils.getSizeWithScreenRatio(20)
			}
		}
	}
}
