import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import CustomControls 1.0
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The card of one SIP account: avatar, name and address, the status control (presence once
// registered, else the registration state, a click on which asks to register), the unread badge,
// the voicemail indicator and the settings button. Everything shown is the account's own.
Control.Control {
	id: mainItem

	// An AccountGui.
	property var account: null
	readonly property var core: account ? account.core : null
	property var style
	property bool isSelected: false
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	readonly property color defaultBackgroundColor: styleValue("color", "normal") || DefaultStyle.grey_0
	readonly property color hoveredBackgroundColor: styleValue("color", "hovered") || defaultBackgroundColor
	readonly property color selectedBackgroundColor: styleValue("color", "selected") || defaultBackgroundColor
	readonly property color defaultBorderColor: styleValue("borderColor", "normal") || "transparent"
	readonly property color hoveredBorderColor: styleValue("borderColor", "hovered") || defaultBorderColor
	readonly property color selectedBorderColor: styleValue("borderColor", "selected") || defaultBorderColor
	readonly property color keyboardFocusedBorderColor: styleValue("borderColor", "keybaordFocused") || DefaultStyle.main2_900

	readonly property alias statusPopup: statusPopup

	signal avatarClicked
	signal backgroundClicked
	signal edit

	function styleValue(group, state) {
		const values = style ? style[group] : undefined
		return values && values[state] ? values[state] : undefined
	}

	// A call to the voicemail, or the reason there is none: the indicator also shows for a
	// message-waiting indication alone.
	function callVoicemail() {
		if (core.voicemailAddress.length > 0) {
			UtilsCpp.createCall(core.voicemailAddress)
		} else {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  //: "The voicemail URI is not defined."
										  qsTr("information_popup_voicemail_address_undefined_message"), false)
		}
	}

	activeFocusOnTab: true
	hoverEnabled: true
	padding: Utils.getSizeWithScreenRatio(10)
	leftPadding: Utils.getSizeWithScreenRatio(8)
	rightPadding: Utils.getSizeWithScreenRatio(8)

	background: Rectangle {
		objectName: "cardBackground"
		radius: Utils.getSizeWithScreenRatio(10)
		color: mainItem.isSelected ? mainItem.selectedBackgroundColor
								   : mainItem.hovered ? mainItem.hoveredBackgroundColor : mainItem.defaultBackgroundColor
		border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
											 : mainItem.isSelected ? mainItem.selectedBorderColor
																   : mainItem.hovered ? mainItem.hoveredBorderColor
																					  : mainItem.defaultBorderColor
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth

		MouseArea {
			objectName: "backgroundArea"
			anchors.fill: parent
			onClicked: mainItem.backgroundClicked()
		}
	}

	contentItem: RowLayout {
		spacing: 0

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(10)

			Button {
				id: avatarButton
				objectName: "avatarButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				color: "transparent"
				padding: 0
				radius: width / 2
				Accessible.name: mainItem.core ? mainItem.core.displayName || mainItem.core.identityAddress : ""
				contentItem: Item {
					Avatar {
						anchors.fill: parent
						account: mainItem.account
					}
					Rectangle {
						objectName: "avatarFocusRing"
						anchors.fill: parent
						visible: avatarButton.keyboardFocus
						color: "transparent"
						radius: width / 2
						border.width: Utils.getSizeWithScreenRatio(3)
						border.color: DefaultStyle.main2_900
					}
				}
				onClicked: mainItem.avatarClicked()
			}
			Item {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(200)
				Layout.fillHeight: true
				Layout.rightMargin: Utils.getSizeWithScreenRatio(10)

				ContactDescription {
					objectName: "description"
					anchors.fill: parent
					account: mainItem.account
				}
			}
		}
		Item {
			objectName: "statusArea"
			Layout.minimumWidth: Utils.getSizeWithScreenRatio(86)
			Layout.maximumWidth: Utils.getSizeWithScreenRatio(150)
			Layout.preferredWidth: statusPopup.implicitWidth
			Layout.preferredHeight: statusPopup.implicitHeight

			ContactStatusPopup {
				id: statusPopup
				objectName: "statusPopup"
				anchors.verticalCenter: parent.verticalCenter
				width: Math.min(implicitWidth, parent.width)
				visible: !!mainItem.core && mainItem.core.publishEnabled
				account: mainItem.account
			}
			// An unregistered account: a click asks for its registration.
			MouseArea {
				objectName: "registerArea"
				anchors.fill: statusPopup
				enabled: !statusPopup.enabled && statusPopup.visible
				cursorShape: Qt.PointingHandCursor
				onClicked: mainItem.core.lSetRegisterEnabled(true)
			}
		}
		Item {
			objectName: "unreadBadge"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(26)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(26)
			Layout.fillHeight: true
			Layout.leftMargin: Utils.getSizeWithScreenRatio(40)
			visible: !!mainItem.core && mainItem.core.unreadNotifications > 0

			Rectangle {
				id: unreadCircle
				anchors.verticalCenter: parent.verticalCenter
				width: Utils.getSizeWithScreenRatio(26)
				height: width
				radius: width / 2
				color: DefaultStyle.danger_500_main
				border.width: Utils.getSizeWithScreenRatio(2)
				border.color: DefaultStyle.grey_0

				Text {
					objectName: "unreadCount"
					anchors.fill: parent
					anchors.margins: Utils.getSizeWithScreenRatio(2)
					text: !mainItem.core ? "" : mainItem.core.unreadNotifications >= 100 ? "99+"
																					  : String(mainItem.core.unreadNotifications)
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					color: DefaultStyle.grey_0
					font.pixelSize: 11
					font.weight: 700
					fontSizeMode: Text.Fit
					minimumPixelSize: 5
				}
			}
			ShadowEffect {
				anchors.fill: unreadCircle
				source: unreadCircle
				z: -1
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.15
			}
		}
		Voicemail {
			objectName: "voicemail"
			Layout.leftMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(26)
			scaleFactor: 0.7
			visible: !!mainItem.core && (mainItem.core.voicemailAddress.length > 0 || mainItem.core.showMwi)
			showMwi: !!mainItem.core && mainItem.core.showMwi
			voicemailCount: mainItem.core ? mainItem.core.voicemailCount : 0
			onClicked: mainItem.callVoicemail()
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			// The name the account list's tests click.
			objectName: "editButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
			visible: !SettingsCpp.hideAccountSettings
			style: ButtonStyle.noBackground
			padding: 0
			icon.source: AppIcons.manageProfile
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Account settings of %1"
			Accessible.name: qsTr("account_settings_name_accessible_name").arg(
								 mainItem.core ? mainItem.core.displayName || mainItem.core.identityAddress : "")
			onClicked: mainItem.edit()
		}
	}
}
