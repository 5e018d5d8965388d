import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The SIP parameters of one account, edited in the account's mirror until Save. A value the
// account refuses on saving shows its own error; "Changes saved" follows only a save where
// every value was taken, and the rows then show the stored values.
AbstractSettingsLayout {
	id: mainItem

	property alias account: mainItem.model
	// Whether a value of the save under way was refused.
	property bool refusedDuringSave: false

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			//: "Settings"
			title: qsTr("settings_title"),
			subTitle: "",
			contentComponent: voicemailComponent
		},
		{
			//: "Account settings"
			title: qsTr("settings_account_title"),
			subTitle: "",
			contentComponent: connectionComponent
		}
	]

	onSave: {
		refusedDuringSave = false
		account.core.save()
	}
	onUndo: account.core.undo()

	Connections {
		target: mainItem.account ? mainItem.account.core : null
		function onIsSavedChanged() {
			console.info("saved changed", mainItem.account.core.isSaved)
			if (mainItem.account.core.isSaved && !mainItem.refusedDuringSave)
				//: "Success"
				UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
											  //: "Changes saved"
											  qsTr("contact_editor_saved_changes_toast"), true)
			mainItem.refusedDuringSave = false
		}
		function onSetValueFailed(error) {
			if (error.length === 0)
				return
			mainItem.refusedDuringSave = true
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), error, false)
		}
	}

	// A text row of one parameter; it takes the mirror's value whenever that changes.
	component ParameterField: DecoratedTextField {
		id: field
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.account
		toValidate: true

		Connections {
			target: mainItem.account ? mainItem.account.core : null
			ignoreUnknownSignals: true
			function onIsSavedChanged() {
				field.follow()
			}
		}
		Component.onCompleted: {
			const core = mainItem.account ? mainItem.account.core : null
			if (core && core[field.propertyName + "Changed"])
				core[field.propertyName + "Changed"].connect(field.follow)
		}
		Component.onDestruction: {
			const core = mainItem.account ? mainItem.account.core : null
			if (core && core[field.propertyName + "Changed"])
				core[field.propertyName + "Changed"].disconnect(field.follow)
		}
		// An empty field counts as equal to 0 or to an empty value.
		function follow() {
			const value = field.value
			const shown = value ? String(value) : ""
			if (field.text !== shown)
				field.text = shown
		}
	}
	component ParameterSwitch: SwitchSetting {
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.account
	}

	Component {
		id: voicemailComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			ParameterField {
				objectName: "mwiServerAddressField"
				//: "Voicemail server URI"
				title: qsTr("account_settings_mwi_uri_title")
				//: "Address of the MWI server that sends SIP notifications to display new voicemail indicators"
				tooltip: qsTr("mwi_server_address_tooltip")
				propertyName: "mwiServerAddress"
				// The telephony core cannot handle an address ending with a dot.
				isValid: function (text) {
					return text.length === 0 || !text.endsWith(".")
				}
			}
			ParameterField {
				objectName: "voicemailAddressField"
				//: "Voicemail URI"
				title: qsTr("account_settings_voicemail_uri_title")
				//: "SIP address dialed when clicking the voicemail button"
				tooltip: qsTr("voicemail_address_tooltip")
				propertyName: "voicemailAddress"
			}
		}
	}

	Component {
		id: connectionComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			ParameterField {
				objectName: "registrarUriField"
				//: "Registrar URI"
				title: qsTr("account_settings_registrar_uri_title")
				propertyName: "registrarUri"
			}
			ParameterField {
				objectName: "outboundProxyUriField"
				//: "Outbound SIP Proxy URI"
				title: qsTr("account_settings_sip_proxy_url_title")
				//: "If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it."
				tooltip: qsTr("login_proxy_server_url_tooltip")
				propertyName: "outboundProxyUri"
			}
			ParameterField {
				objectName: "stunServerField"
				//: "STUN server address"
				title: qsTr("account_settings_stun_server_url_title")
				propertyName: "stunServer"
			}
			ParameterSwitch {
				objectName: "iceSwitch"
				//: "Enable ICE"
				titleText: qsTr("account_settings_enable_ice_title")
				propertyName: "iceEnabled"
			}
			ParameterSwitch {
				objectName: "avpfSwitch"
				//: "AVPF"
				titleText: qsTr("account_settings_avpf_title")
				propertyName: "avpfEnabled"
			}
			ParameterSwitch {
				objectName: "bundleModeSwitch"
				//: "Bundle mode"
				titleText: qsTr("account_settings_bundle_mode_title")
				propertyName: "bundleModeEnabled"
			}
			ParameterField {
				objectName: "expireField"
				//: "Expiration (in seconds)"
				title: qsTr("account_settings_expire_title")
				propertyName: "expire"
				canBeEmpty: false
				isValid: function (text) {
					return text.trim().length > 0 && isFinite(Number(text))
				}
			}
			ParameterField {
				objectName: "conferenceFactoryAddressField"
				//: "Conference factory URI"
				title: qsTr("account_settings_conference_factory_uri_title")
				propertyName: "conferenceFactoryAddress"
			}
			ParameterField {
				objectName: "audioVideoConferenceFactoryAddressField"
				//: "Video conference factory uri"
				title: qsTr("account_settings_audio_video_conference_factory_uri_title")
				propertyName: "audioVideoConferenceFactoryAddress"
			}
			ParameterField {
				objectName: "limeServerUrlField"
				//: "Lime server URL"
				title: qsTr("account_settings_lime_server_url_title")
				propertyName: "limeServerUrl"
			}
			ParameterField {
				objectName: "ccmpServerUrlField"
				//: "CCMP server URL"
				title: qsTr("account_settings_ccmp_server_url_title")
				propertyName: "ccmpServerUrl"
			}
		}
	}
}
