import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Verifies a ZRTP call by comparing short codes with the other party: the user's own code, the
// other side's candidates as round buttons, "No match" and "Skip". The header tells the state:
// blue to verify, yellow to verify again after a cache mismatch, red after a failed check. Its
// owner opens it and sets securityError; the dialog only forwards choices to the call and waits
// for the call's result. In the error state nothing dismisses it but hanging up.
Dialog {
	id: mainItem

	property var call: null
	property bool isTokenVerified: call && call.core ? call.core.tokenVerified : false
	property bool isCaseMismatch: call && call.core ? call.core.isMismatch : false
	property bool securityError: false

	readonly property string localToken: call && call.core ? call.core.localToken : ""
	readonly property var remoteTokens: call && call.core ? call.core.remoteTokens : []
	readonly property color headerColor: securityError ? DefaultStyle.danger_500_main
													   : isCaseMismatch ? DefaultStyle.warning_600 : DefaultStyle.info_500_main
	readonly property real headerHeight: Utils.getSizeWithScreenRatio(85)

	modal: true
	closePolicy: Control.Popup.NoAutoClose
	closeOnEscape: !securityError
	width: Utils.getSizeWithScreenRatio(436)
	leftPadding: 0
	rightPadding: 0
	topPadding: Utils.getSizeWithScreenRatio(85 + 24)
	bottomPadding: Utils.getSizeWithScreenRatio(24)

	onCallChanged: {
		if (!call)
			close()
	}

	background: Item {
		Rectangle {
			id: header

			objectName: "header"
			anchors.fill: parent
			color: mainItem.headerColor
			radius: mainItem.radius

			ColumnLayout {
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(18)
				anchors.horizontalCenter: parent.horizontalCenter
				spacing: 0

				RowLayout {
					Layout.alignment: Qt.AlignHCenter
					spacing: Utils.getSizeWithScreenRatio(14)

					EffectImage {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						Layout.alignment: Qt.AlignHCenter
						imageSource: AppIcons.trustedWhite
					}
					EffectImage {
						objectName: "warningIcon"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						visible: mainItem.securityError
						imageSource: AppIcons.shieldWarning
						colorizationColor: DefaultStyle.main2_700
					}
				}
				Text {
					Layout.alignment: Qt.AlignHCenter
					//: "Security check"
					text: qsTr("call_dialog_zrtp_validate_trust_title")
					color: DefaultStyle.grey_0
					font.pixelSize: Typography.p2l.pixelSize
					font.weight: Typography.p2l.weight
					horizontalAlignment: Text.AlignHCenter
				}
			}
		}
		Rectangle {
			objectName: "card"
			y: Math.round(mainItem.headerHeight)
			width: parent.width
			height: Math.round(parent.height - mainItem.headerHeight)
			color: DefaultStyle.grey_0
			radius: mainItem.radius
		}
		ShadowEffect {
			anchors.fill: header
			source: header
			shadowColor: DefaultStyle.grey_900
			shadowBlur: 0.1
			shadowOpacity: 0.1
			z: -1
		}
	}

	SmallButton {
		objectName: "skipButton"
		// Over the header, yet in the content: a modal popup lets no press reach its background.
		parent: mainItem.contentItem
		y: Utils.getSizeWithScreenRatio(10) - mainItem.topPadding
		z: 1
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(17)
		visible: !mainItem.securityError
		style: ButtonStyle.noBackground
		underline: true
		textColor: DefaultStyle.grey_0
		hoveredTextColor: DefaultStyle.grey_100
		pressedTextColor: DefaultStyle.grey_200
		//: "Skip"
		text: qsTr("call_zrtp_sas_validation_skip")
		onClicked: {
			if (mainItem.call)
				mainItem.call.core.lSkipZrtpAuthentication()
			mainItem.close()
		}
	}

	content: [
		ColumnLayout {
			objectName: "verificationColumn"
			Layout.alignment: Qt.AlignHCenter
			Layout.fillWidth: true
			visible: !mainItem.securityError
			spacing: Utils.getSizeWithScreenRatio(20)

			ColumnLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(10)

				Text {
					objectName: "message"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(343)
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					wrapMode: Text.WordWrap
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
					text: !mainItem.isTokenVerified && mainItem.isCaseMismatch
						  //: "To ensure encryption, we need to re-authenticate your contact's device. Exchange your codes:"
						  ? qsTr("call_dialog_zrtp_validate_trust_warning_message")
						  //: "To ensure encryption, we need to authenticate your contact's device. Please exchange your codes:"
						  : qsTr("call_dialog_zrtp_validate_trust_message")
				}
				ColumnLayout {
					Layout.alignment: Qt.AlignHCenter
					spacing: 0

					Text {
						Layout.alignment: Qt.AlignHCenter
						//: "Your code :"
						text: qsTr("call_dialog_zrtp_validate_trust_local_code_label")
						font.pixelSize: Utils.getSizeWithScreenRatio(14)
					}
					Text {
						objectName: "localToken"
						Layout.alignment: Qt.AlignHCenter
						text: mainItem.localToken
						font.pixelSize: Typography.b1.pixelSize
						font.weight: Typography.b1.weight
					}
				}
			}
			Rectangle {
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(233)
				color: "transparent"
				border.color: DefaultStyle.main2_200
				border.width: Utils.getSizeWithScreenRatio(1)
				radius: Utils.getSizeWithScreenRatio(15)

				ColumnLayout {
					anchors.top: parent.top
					anchors.topMargin: Utils.getSizeWithScreenRatio(10)
					anchors.horizontalCenter: parent.horizontalCenter
					spacing: Utils.getSizeWithScreenRatio(10)

					Text {
						Layout.alignment: Qt.AlignHCenter
						//: "Corresponding code :"
						text: qsTr("call_dialog_zrtp_validate_trust_remote_code_label")
						font.pixelSize: Utils.getSizeWithScreenRatio(14)
					}
					GridLayout {
						objectName: "tokenGrid"
						Layout.alignment: Qt.AlignHCenter
						columns: 2
						rowSpacing: Utils.getSizeWithScreenRatio(32)
						columnSpacing: Utils.getSizeWithScreenRatio(32)

						Repeater {
							model: mainItem.remoteTokens

							Button {
								required property var modelData

								objectName: "token"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(70)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(70)
								radius: Utils.getSizeWithScreenRatio(71)
								color: DefaultStyle.grey_0
								shadowEnabled: true
								textColor: DefaultStyle.main2_600
								hoveredTextColor: DefaultStyle.main2_600
								pressedTextColor: DefaultStyle.main2_600
								textSize: Utils.getSizeWithScreenRatio(32)
								textWeight: 400
								text: modelData
								// The codes are the call's proof against a listener in the middle:
								// never logged.
								onClicked: {
									if (mainItem.call)
										mainItem.call.core.lCheckAuthenticationTokenSelected(text)
								}
							}
						}
					}
				}
			}
		},
		ColumnLayout {
			objectName: "errorColumn"
			Layout.fillWidth: true
			visible: mainItem.securityError
			spacing: 0

			Text {
				Layout.fillWidth: true
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(303)
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.WordWrap
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				//: "The provided code does not match."
				text: qsTr("call_dialog_zrtp_validate_trust_letters_do_not_match_text")
			}
			Text {
				Layout.fillWidth: true
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(303)
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.WordWrap
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				//: "The confidentiality of your call may be compromised!"
				text: qsTr("call_dialog_zrtp_security_alert_message")
			}
		}
	]

	buttons: [
		ColumnLayout {
			Layout.alignment: Qt.AlignHCenter

			MediumButton {
				objectName: "noMatchButton"
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(247)
				visible: !mainItem.securityError
				color: DefaultStyle.grey_0
				borderColor: DefaultStyle.danger_500_main
				textColor: DefaultStyle.danger_500_main
				hoveredTextColor: DefaultStyle.danger_500_main
				pressedTextColor: DefaultStyle.danger_500_main
				//: "No match"
				text: qsTr("call_dialog_zrtp_validate_trust_letters_do_not_match")
				onClicked: {
					if (mainItem.call)
						mainItem.call.core.lCheckAuthenticationTokenSelected(" ")
				}
			}
			MediumButton {
				objectName: "hangUpButton"
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(247)
				visible: mainItem.securityError
				style: ButtonStyle.phoneRed
				spacing: Utils.getSizeWithScreenRatio(15)
				//: "Hang up"
				text: qsTr("call_action_hang_up")
				onClicked: {
					if (mainItem.call)
						mainItem.call.core.lTerminate()
				}
			}
		}
	]
}
