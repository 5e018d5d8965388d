import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Ringer, speakers, microphone and camera with the two volumes and a live microphone meter.
// In the settings page every change only edits the settings draft, which the page saves or
// undoes. With a call (or when forced, from the waiting room) the form is live: device choices
// also go to the telephony core at once, and volume moves go only there; the draft then follows
// the core's echo. The ringer is never live. Each form holds one reference on the microphone
// test for its whole life.
ColumnLayout {
	id: mainItem

	property var call: null
	property bool forceUpdatingDeviceWithoutSaving: false
	property bool ringerDevicesVisible: false
	property bool backgroundVisible: true
	property alias speakerVolume: speakerVolume.value
	property alias micVolume: microVolume.value
	property string speakerDevice: outputAudioDeviceCBox.currentText
	property string microDevice: inputAudioDeviceCBox.currentText

	readonly property bool live: !!call || forceUpdatingDeviceWithoutSaving

	spacing: Utils.getSizeWithScreenRatio(40)

	// A titled block of the card: icon and title, then the section's own items.
	component Section: ColumnLayout {
		property alias iconSource: sectionIcon.imageSource
		property alias title: sectionTitle.text
		property alias titleColor: sectionTitle.color

		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(12)

		RowLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(8)
			EffectImage {
				id: sectionIcon
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				imageWidth: Utils.getSizeWithScreenRatio(24)
				imageHeight: Utils.getSizeWithScreenRatio(24)
				colorizationColor: DefaultStyle.main1_500_main
			}
			Text {
				id: sectionTitle
				Layout.fillWidth: true
				font: Typography.p2l
			}
		}
	}

	component DeviceChooser: ComboSetting {
		property string sectionName

		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
		propertyOwner: SettingsCpp
		oneLine: true
		accessibleLabel: qsTr("choose_something_accessible_name").arg(sectionName)
	}

	component VolumeSlider: Slider {
		property string sectionName

		Layout.fillWidth: true
		from: 0.0
		to: 1.0
		Accessible.name: qsTr("device_volume_accessible_name").arg(sectionName)
	}

	RoundedPane {
		id: card
		objectName: "card"
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredHeight: contentItem.implicitHeight + topPadding + bottomPadding
		background.visible: mainItem.backgroundVisible
		padding: mainItem.backgroundVisible ? Utils.getSizeWithScreenRatio(25) : 0

		contentItem: ColumnLayout {
			spacing: mainItem.spacing

			// One reference on the microphone test, and fresh device lists, before the meter runs.
			Component.onCompleted: {
				SettingsCpp.accessCallSettings()
				audioTestSliderTimer.start()
			}

			Section {
				id: ringerSection
				objectName: "ringerSection"
				visible: mainItem.ringerDevicesVisible
				iconSource: AppIcons.bellRinger
				title: qsTr("multimedia_settings_ringer_title")
				titleColor: DefaultStyle.main2_600

				// The ringer only edits the draft: the core takes it when the page saves.
				DeviceChooser {
					objectName: "ringerDevicesCbox"
					Layout.topMargin: Utils.getSizeWithScreenRatio(12)
					sectionName: ringerSection.title
					entries: SettingsCpp.ringerDevices
					propertyName: "ringerDevice"
					textRole: "display_name"

					// Until a device is chosen for it, the ringer rings on the speakers' device:
					// the chooser shows that one rather than nothing.
					function indexForCurrentValue() {
						const list = entries
						const ringer = SettingsCpp.ringerDevice
						const value = ringer && ringer.id ? ringer : SettingsCpp.playbackDevice
						if (value === undefined || value === null)
							return -1
						return Utils.findIndex(list, entry => Utils.equalObject(entry, value))
					}
				}
				Item {
					Layout.fillHeight: true
				}
			}

			Section {
				id: speakerSection
				objectName: "speakerSection"
				iconSource: AppIcons.speaker
				title: qsTr("multimedia_settings_speaker_title")

				DeviceChooser {
					id: outputAudioDeviceCBox
					objectName: "outputAudioDeviceCBox"
					sectionName: speakerSection.title
					entries: SettingsCpp.playbackDevices
					propertyName: "playbackDevice"
					textRole: "display_name"
					onActivated: {
						if (mainItem.live)
							SettingsCpp.lSetPlaybackDevice(currentValue)
					}
				}
				VolumeSlider {
					id: speakerVolume
					objectName: "speakerVolume"
					sectionName: speakerSection.title
					value: SettingsCpp.playbackGain
					onMoved: {
						if (mainItem.live)
							SettingsCpp.lSetPlaybackGain(value)
						else
							SettingsCpp.playbackGain = value
					}
				}
			}

			Section {
				id: microphoneSection
				objectName: "microphoneSection"
				iconSource: AppIcons.microphone
				title: qsTr("multimedia_settings_microphone_title")

				DeviceChooser {
					id: inputAudioDeviceCBox
					objectName: "inputAudioDeviceCBox"
					sectionName: microphoneSection.title
					entries: SettingsCpp.captureDevices
					propertyName: "captureDevice"
					textRole: "display_name"
					onActivated: {
						if (mainItem.live)
							SettingsCpp.lSetCaptureDevice(currentValue)
					}
				}
				VolumeSlider {
					id: microVolume
					objectName: "microVolume"
					sectionName: microphoneSection.title
					value: SettingsCpp.captureGain
					onMoved: {
						if (mainItem.live)
							SettingsCpp.lSetCaptureGain(value)
						else
							SettingsCpp.captureGain = value
					}
				}
				// The level the microphone hears, from the test or the running call.
				Slider {
					id: audioTestSlider
					objectName: "audioTestSlider"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
					enabled: false
					from: 0.0
					to: 1.0
					value: 0

					handle: Item {
						visible: false
					}
					background: Rectangle {
						objectName: "meterTrack"
						x: audioTestSlider.leftPadding
						y: audioTestSlider.topPadding + audioTestSlider.availableHeight / 2 - height / 2
						implicitWidth: Utils.getSizeWithScreenRatio(200)
						implicitHeight: Utils.getSizeWithScreenRatio(10)
						width: audioTestSlider.availableWidth
						height: implicitHeight
						radius: Utils.getSizeWithScreenRatio(2)
						color: DefaultStyle.grey_850

						Rectangle {
							objectName: "meterFill"
							width: audioTestSlider.value * parent.width
							height: parent.height
							radius: parent.radius
							gradient: Gradient {
								orientation: Gradient.Horizontal
								GradientStop {
									position: 0.0
									color: DefaultStyle.vue_meter_light_green
								}
								GradientStop {
									position: 1.0
									color: DefaultStyle.vue_meter_dark_green
								}
							}
						}
					}
				}
			}

			Section {
				id: cameraSection
				objectName: "cameraSection"
				visible: SettingsCpp.videoEnabled
				iconSource: AppIcons.videoCamera
				title: qsTr("multimedia_settings_camera_title")

				DeviceChooser {
					id: videoDevicesCbox
					objectName: "videoDevicesCbox"
					sectionName: cameraSection.title
					entries: SettingsCpp.videoDevices
					propertyName: "videoDevice"
					textFormatter: value => Utils.deviceDisplayName(value)
					onActivated: {
						if (mainItem.live)
							SettingsCpp.lSetVideoDevice(currentValue)
					}
				}
			}
		}
	}
	Item {
		Layout.fillHeight: true
	}

	// Asks for the level; the answer comes back as micVolumeChanged. Not awaited.
	Timer {
		id: audioTestSliderTimer
		objectName: "audioTestSliderTimer"
		interval: 50
		repeat: true
		onTriggered: SettingsCpp.updateMicVolume()
	}
	Connections {
		target: SettingsCpp
		function onMicVolumeChanged(volume) {
			audioTestSlider.value = volume
		}
	}
	Component.onDestruction: {
		audioTestSliderTimer.stop()
		SettingsCpp.closeCallSettings()
	}
}
