import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The Call forward page: forwarding on or off, to the voicemail box or to a number or SIP
// address. It edits a draft, written into the settings (and saved with them) only by Save.
// The destination is stored and shown; forwarding itself is the service's.
AbstractSettingsLayout {
	id: mainItem

	readonly property alias draft: draft

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			title: "",
			subTitle: "",
			contentComponent: forwardComponent
		}
	]

	onSave: {
		if (!draft.valid) {
			const window = UtilsCpp.getMainWindow()
			if (window)
				//: "A number or SIP address is mandatory"
				window.showInformationPopup("", qsTr("settings_call_forward_address_cannot_be_empty"), false)
			return
		}
		SettingsCpp.callForwardToAddress = draft.destination
		SettingsCpp.save()
		draft.reset(SettingsCpp.callForwardToAddress)
	}
	onUndo: {
		SettingsCpp.undo()
		draft.reset(SettingsCpp.callForwardToAddress)
	}

	Tovik7CallForwardDraft {
		id: draft
		// Leaving with the back arrow then saves the other pending settings (not the draft).
		onDirtyChanged: if (dirty)
							SettingsCpp.isSaved = false
	}

	Component.onCompleted: draft.reset(SettingsCpp.callForwardToAddress)

	Component {
		id: forwardComponent

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)

			SwitchSetting {
				objectName: "orvelleCallForwardEnabled"
				Layout.fillWidth: true
				//: "Forward calls"
				titleText: qsTr("settings_call_forward_activate_title")
				//: "Forward calls to voicemail or a Number / SIP Address / number"
				subTitleText: qsTr("settings_call_forward_activate_subtitle")
				propertyName: "forwarding"
				propertyOwner: draft
			}
			Text {
				objectName: "destinationLabel"
				Layout.fillWidth: true
				visible: draft.forwarding
				//: "Forward calls to:"
				text: qsTr("settings_call_forward_destination_choose")
				font.pixelSize: Typography.p2l.pixelSize
				font.weight: Typography.p2l.weight
			}
			ComboBox {
				objectName: "orvelleCallForwardDestination"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
				visible: draft.forwarding
				oneLine: true
				//: "Voicemail"
				model: [qsTr("settings_call_forward_to_voicemail"),
					//: "Number / SIP Address"
					qsTr("settings_call_forward_to_sipaddress")]
				currentIndex: draft.voicemail ? 0 : 1
				accessibleLabel: qsTr("settings_call_forward_destination_choose")
				onActivated: index => {
					draft.voicemail = index === 0
					currentIndex = Qt.binding(() => draft.voicemail ? 0 : 1)
				}
			}
			ColumnLayout {
				objectName: "addressBlock"
				Layout.fillWidth: true
				visible: draft.forwarding && !draft.voicemail
				spacing: Utils.getSizeWithScreenRatio(8)

				Text {
					Layout.fillWidth: true
					//: "Number / SIP Address:"
					text: qsTr("settings_call_forward_sipaddress_title")
					font: Typography.p1
					color: DefaultStyle.main2_600
				}
				Control.TextField {
					id: addressField
					objectName: "orvelleCallForwardAddress"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
					leftPadding: Utils.getSizeWithScreenRatio(15)
					rightPadding: Utils.getSizeWithScreenRatio(15)
					selectByMouse: true
					text: draft.address
					//: "John.doe"
					placeholderText: qsTr("settings_call_forward_sipaddress_placeholder")
					placeholderTextColor: DefaultStyle.placeholders
					color: DefaultStyle.main2_600
					font: Typography.p1
					Accessible.name: qsTr("settings_call_forward_sipaddress_title")
					onTextEdited: draft.address = text
					// A reset after Save shows the stored address, whatever the field held.
					Connections {
						target: draft
						function onAddressChanged() {
							if (addressField.text !== draft.address)
								addressField.text = draft.address
						}
					}
					background: Rectangle {
						radius: 8
						color: DefaultStyle.grey_100
						border.color: addressField.activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.grey_200
					}
				}
			}
		}
	}
}
