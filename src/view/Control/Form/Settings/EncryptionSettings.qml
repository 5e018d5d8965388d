import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// How the media of one call are encrypted: the encryption's name and, for ZRTP, the five
// algorithms the key exchange settled on, with a button that asks for the verification of the
// short authentication string (ZRTP calls outside a conference only). It changes nothing itself.
ColumnLayout {
	id: mainItem

	property var call

	readonly property bool isZrtp: !!call && call.core.encryption === KestrovaEnums.MediaEncryption.Zrtp
	readonly property bool isPostQuantum: isZrtp && call.core.zrtpStats.isPostQuantum === true

	signal encryptionValidationRequested

	spacing: 0

	component Line: Text {
		Layout.alignment: Qt.AlignHCenter
		horizontalAlignment: Text.AlignHCenter
		font.pixelSize: Utils.getSizeWithScreenRatio(12)
		font.weight: Utils.getSizeWithScreenRatio(500)
	}

	RoundedPane {
		objectName: "card"
		Layout.fillWidth: true
		backgroundColor: DefaultStyle.grey_0
		leftPadding: Utils.getSizeWithScreenRatio(16)
		rightPadding: Utils.getSizeWithScreenRatio(16)
		topPadding: Utils.getSizeWithScreenRatio(13)
		bottomPadding: Utils.getSizeWithScreenRatio(13)

		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(12)
			Text {
				Layout.alignment: Qt.AlignHCenter
				text: qsTr("call_stats_media_encryption_title")
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Typography.p2.weight
			}
			ColumnLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(7)
				// %2 marks a post-quantum key agreement; a catalogue without %2 shows none.
				Line {
					objectName: "encryptionLine"
					text: qsTr("call_stats_media_encryption").replace("%1", mainItem.call ? mainItem.call.core.encryptionString : "")
							.replace("%2", mainItem.isPostQuantum ? qsTr("call_stats_media_encryption_post_quantum_mark") : "")
				}
				ColumnLayout {
					objectName: "zrtpLines"
					Layout.alignment: Qt.AlignHCenter
					visible: mainItem.isZrtp
					spacing: Utils.getSizeWithScreenRatio(7)
					Line {
						text: qsTr("call_stats_zrtp_cipher_algo").replace("%1", mainItem.isZrtp ? mainItem.call.core.zrtpStats.cipherAlgo : "")
					}
					Line {
						text: qsTr("call_stats_zrtp_key_agreement_algo").replace("%1", mainItem.isZrtp ? mainItem.call.core.zrtpStats.keyAgreementAlgo : "")
					}
					Line {
						text: qsTr("call_stats_zrtp_hash_algo").replace("%1", mainItem.isZrtp ? mainItem.call.core.zrtpStats.hashAlgo : "")
					}
					Line {
						text: qsTr("call_stats_zrtp_auth_tag_algo").replace("%1", mainItem.isZrtp ? mainItem.call.core.zrtpStats.authenticationAlgo : "")
					}
					Line {
						text: qsTr("call_stats_zrtp_sas_algo").replace("%1", mainItem.isZrtp ? mainItem.call.core.zrtpStats.sasAlgo : "")
					}
				}
			}
		}
	}
	Item {
		Layout.fillHeight: true
	}
	Button {
		objectName: "validationButton"
		Layout.fillWidth: true
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(13)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		visible: mainItem.isZrtp && !mainItem.call.core.conference
		style: ButtonStyle.main
		text: qsTr("call_zrtp_validation_button_label")
		onClicked: mainItem.encryptionValidationRequested()
	}
}
