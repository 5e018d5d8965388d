import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The Advanced page: auto start, remote provisioning (applied at once, stored nowhere), media
// encryption, the codecs and the frame counter. A codec toggle joins the settings' unsaved state
// and reaches the telephony core only once a save of the settings has succeeded.
AbstractSettingsLayout {
	id: mainItem

	// Hands the address to the command channel, or says why it is no address.
	function applyProvisioning(url) {
		if (!UtilsCpp.isValidURL(url)) {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  //: "Invalid url format"
										  qsTr("settings_advanced_invalid_url_message"), false)
			return
		}
		UtilsCpp.useFetchConfig(url)
	}

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			//: "System"
			title: qsTr("settings_system_title"),
			subTitle: "",
			contentComponent: systemComponent
		},
		{
			//: "Remote provisioning"
			title: qsTr("settings_remote_provisioning_title"),
			subTitle: "",
			contentComponent: remoteProvisioningComponent,
			hideTopSeparator: true
		},
		{
			//: "Security / Encryption"
			title: qsTr("settings_security_title"),
			subTitle: "",
			contentComponent: securityComponent
		},
		{
			//: "Audio codecs"
			title: qsTr("settings_advanced_audio_codecs_title"),
			subTitle: "",
			contentComponent: audioCodecsComponent
		},
		{
			//: "Video codecs"
			title: qsTr("settings_advanced_video_codecs_title"),
			subTitle: "",
			contentComponent: videoCodecsComponent
		},
		{
			title: "",
			subTitle: "",
			contentComponent: hideFpsComponent
		}
	]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	// One codec row: its switch edits the codec, which is written only after a successful save.
	component CodecRow: SwitchSetting {
		required property var modelData

		width: ListView.view ? ListView.view.width : implicitWidth
		// At least 32 high: a title over its subtitle needs more.
		height: Math.max(Utils.getSizeWithScreenRatio(32), implicitHeight)
		titleText: Utils.capitalizeFirstLetter(modelData.core.mimeType)
		propertyOwnerGui: modelData
		propertyName: "enabled"

		Connections {
			target: modelData.core
			function onChanged() {
				SettingsCpp.isSaved = false
			}
		}
		Connections {
			target: SettingsCpp
			function onIsSavedChanged(saved) {
				if (saved)
					modelData.core.save()
			}
		}
	}

	component CodecList: ListView {
		Layout.fillWidth: true
		Layout.preferredHeight: contentHeight
		implicitHeight: contentHeight
		spacing: Utils.getSizeWithScreenRatio(20)
		interactive: false
	}

	Component {
		id: systemComponent

		SwitchSetting {
			objectName: "autoStartSwitch"
			//: "Auto start %1"
			titleText: qsTr("settings_advanced_auto_start_title").arg(applicationName)
			propertyName: "autoStart"
			propertyOwner: SettingsCpp
		}
	}

	Component {
		id: remoteProvisioningComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(6)

			DecoratedTextField {
				id: provisioningField
				objectName: "provisioningField"
				Layout.fillWidth: true
				//: "Remote provisioning URL"
				title: qsTr("settings_advanced_remote_provisioning_url")
				toValidate: true
			}
			SmallButton {
				objectName: "provisioningButton"
				Layout.alignment: Qt.AlignRight
				Layout.topMargin: -Utils.getSizeWithScreenRatio(20)
				style: ButtonStyle.tertiary
				//: "Download and apply"
				text: qsTr("settings_advanced_download_apply_remote_provisioning")
				//: "Download and apply remote provisioning"
				Accessible.name: qsTr("download_apply_remote_provisioning_accessible_name")
				onClicked: mainItem.applyProvisioning(provisioningField.text)
			}
		}
	}

	Component {
		id: securityComponent

		ColumnLayout {
			spacing: 0

			Text {
				id: encryptionTitle
				Layout.fillWidth: true
				//: "Media encryption"
				text: qsTr("settings_advanced_media_encryption_title")
				font: Typography.p2l
				color: DefaultStyle.main2_600
			}
			ComboSetting {
				objectName: "mediaEncryptionCombo"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(5)
				entries: SettingsCpp.mediaEncryptions
				propertyName: "mediaEncryption"
				propertyOwner: SettingsCpp
				textRole: "display_name"
				accessibleLabel: encryptionTitle.text
			}
			SwitchSetting {
				objectName: "mediaEncryptionMandatorySwitch"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(20)
				//: "Mandatory media encryption"
				titleText: qsTr("settings_advanced_media_encryption_mandatory_title")
				propertyName: "mediaEncryptionMandatory"
				propertyOwner: SettingsCpp
			}
		}
	}

	Component {
		id: audioCodecsComponent

		CodecList {
			objectName: "audioCodecList"
			model: PayloadTypeProxy {
				filterType: PayloadTypeProxy.Audio | PayloadTypeProxy.NotDownloadable
			}
			delegate: CodecRow {
				subTitleText: modelData.core.clockRate + " Hz"
			}
		}
	}

	Component {
		id: videoCodecsComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			CodecList {
				objectName: "videoCodecList"
				model: PayloadTypeProxy {
					id: videoProxy
					filterType: PayloadTypeProxy.Video | PayloadTypeProxy.NotDownloadable
				}
				delegate: CodecRow {
					subTitleText: modelData.core.encoderDescription
				}
			}
			CodecList {
				objectName: "downloadableVideoCodecList"
				visible: count > 0
				model: PayloadTypeProxy {
					id: downloadableProxy
					filterType: PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable
				}
				// Bound to nothing: the switch asks to install the codec.
				delegate: SwitchSetting {
					id: downloadableRow
					required property var modelData

					width: ListView.view ? ListView.view.width : implicitWidth
					height: Math.max(Utils.getSizeWithScreenRatio(32), implicitHeight)
					titleText: Utils.capitalizeFirstLetter(modelData.core.mimeType)
					subTitleText: modelData.core.encoderDescription
					onToggled: {
						if (!checked)
							return
						Utils.openCodecOnlineInstallerDialog(UtilsCpp.getMainWindow(), modelData.core, () => {
																 downloadableRow.checked = false
															 }, () => {
																 videoProxy.reload()
																 downloadableProxy.reload()
															 }, () => {
																 downloadableRow.checked = false
															 })
					}
				}
			}
		}
	}

	Component {
		id: hideFpsComponent

		SwitchSetting {
			objectName: "hideFpsSwitch"
			//: "Hide FPS"
			titleText: qsTr("settings_advanced_hide_fps_title")
			propertyName: "hideFps"
			propertyOwner: SettingsCpp
		}
	}
}
