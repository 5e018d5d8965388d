import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The status control of the account card. Its face shows the account's presence once the account
// is registered and its registration state otherwise; only a registered account opens the popup,
// which holds the presence chooser or the note editor and always opens on the chooser.
PopupButton {
	id: mainItem

	// Which face the popup shows: false the chooser, true the note editor.
	property bool editCustomStatus: false
	// An AccountGui: the card's account, handed down by the card.
	property var account
	readonly property var core: account ? account.core : null
	readonly property int registrationState: core ? core.registrationState : KestrovaEnums.RegistrationState.None
	readonly property bool isRegistered: registrationState === KestrovaEnums.RegistrationState.Ok
	readonly property bool registrationInProgress: registrationState === KestrovaEnums.RegistrationState.Progress
												   || registrationState === KestrovaEnums.RegistrationState.Refreshing
	// Connecting turns the icon one full turn per ten seconds; refreshing keeps it still.
	readonly property bool iconTurning: registrationState === KestrovaEnums.RegistrationState.Progress
	readonly property color barColor: !core ? "transparent"
		: isRegistered ? UtilsCpp.getPresenceBackgroundColor(core.presence)
		: registrationInProgress ? DefaultStyle.account_status_background_green
		: DefaultStyle.account_status_background_red
	readonly property url faceIcon: !core ? "" : isRegistered ? core.presenceIcon : core.registrationIcon
	readonly property string faceText: !core ? "" : isRegistered ? core.presenceStatus : core.humaneReadableRegistrationState
	readonly property color faceTextColor: !core ? "transparent" : isRegistered ? core.presenceColor : core.registrationColor

	enabled: isRegistered
	implicitWidth: statusText.implicitWidth + Utils.getSizeWithScreenRatio(50)
	implicitHeight: Utils.getSizeWithScreenRatio(24)
	shadowEnabled: false
	Accessible.name: faceText

	onEnabledChanged: if (!enabled)
		close()

	background: Rectangle {
		objectName: "statusBar"
		radius: Utils.getSizeWithScreenRatio(15)
		color: mainItem.barColor
		border.color: DefaultStyle.main2_900
		border.width: mainItem.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
	}
	contentItem: Item {
		Image {
			id: statusIcon
			objectName: "statusIcon"
			anchors.left: parent.left
			anchors.leftMargin: Utils.getSizeWithScreenRatio(8)
			anchors.verticalCenter: parent.verticalCenter
			width: Utils.getSizeWithScreenRatio(11)
			height: width
			sourceSize.width: width
			sourceSize.height: height
			smooth: false
			source: mainItem.faceIcon
			NumberAnimation on rotation {
				running: mainItem.iconTurning
				from: 0
				to: 360
				duration: 10000
				loops: Animation.Infinite
				onRunningChanged: if (!running)
					statusIcon.rotation = 0
			}
		}
		Text {
			id: statusText
			objectName: "statusText"
			anchors.centerIn: parent
			visible: !!mainItem.core
			text: mainItem.faceText
			maximumLineCount: 1
			horizontalAlignment: Text.AlignHCenter
			color: mainItem.faceTextColor
			font.pixelSize: Utils.getSizeWithScreenRatio(12)
			font.weight: Font.Light
		}
		EffectImage {
			anchors.right: parent.right
			anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
			anchors.verticalCenter: parent.verticalCenter
			width: Utils.getSizeWithScreenRatio(14)
			height: width
			imageSource: AppIcons.downArrow
			colorizationColor: DefaultStyle.main2_600
		}
	}

	popup.onOpened: popup.forceActiveFocus()
	popup.contentItem: Rectangle {
		objectName: "statusPopupContent"
		implicitWidth: Utils.getSizeWithScreenRatio(280)
		implicitHeight: Utils.getSizeWithScreenRatio(20) + (mainItem.editCustomStatus ? Utils.getSizeWithScreenRatio(240)
																					  : presence.implicitHeight)
		color: DefaultStyle.grey_0

		Presence {
			id: presence
			objectName: "presenceChooser"
			anchors.fill: parent
			anchors.margins: Utils.getSizeWithScreenRatio(20)
			visible: !mainItem.editCustomStatus
			accountGui: mainItem.account
			onSetCustomStatusClicked: mainItem.editCustomStatus = true
			onIsSet: mainItem.close()
		}
		PresenceSetCustomStatus {
			objectName: "customStatusEditor"
			anchors.fill: parent
			anchors.margins: Utils.getSizeWithScreenRatio(20)
			visible: mainItem.editCustomStatus
			accountGui: mainItem.account
			onIsSet: mainItem.close()
			// However the editor goes (a close of the popup included), the next opening shows the
			// chooser.
			onVisibleChanged: if (!visible)
				mainItem.editCustomStatus = false
		}
	}
}
