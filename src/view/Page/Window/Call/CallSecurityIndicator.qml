import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The encryption of the calls window's shown call or meeting as an icon and a text; a click on
// the text shows or hides the encryption panel.
RowLayout {
	id: mainItem

	required property var window

	readonly property var callCore: window.callCore
	// Icon, tint and text of the first matching case.
	readonly property var look: {
		const E = KestrovaEnums.MediaEncryption
		if (!callCore)
			return { icon: "", color: DefaultStyle.info_500_main, text: "", busy: false }
		if (callCore.conference) {
			return {
				icon: AppIcons.lockKey,
				color: DefaultStyle.info_500_main,
				text: callCore.conferenceSecurityLevel === KestrovaEnums.ConferenceSecurityLevel.EndToEnd
					  //: "End to end encrypted meeting"
					  ? qsTr("conference_end_to_end_encrypted")
					  //: "Point to point encrypted meeting"
					  : qsTr("conference_srtp_point_to_point_encrypted"),
				busy: false
			}
		}
		switch (callCore.encryption) {
		case E.Srtp:
			//: "Point-to-point encrypted call"
			return { icon: AppIcons.lockSimple, color: DefaultStyle.info_500_main,
				text: qsTr("call_srtp_point_to_point_encrypted"), busy: false }
		case E.Zrtp:
			if (callCore.isMismatch || !callCore.tokenVerified)
				//: "Validation required"
				return { icon: AppIcons.warningCircle, color: DefaultStyle.warning_600,
					text: qsTr("call_zrtp_sas_validation_required"), busy: false }
			//: "End-to-end encrypted call"
			return { icon: AppIcons.lockKey, color: DefaultStyle.info_500_main,
				text: qsTr("call_zrtp_end_to_end_encrypted"), busy: false }
		case E.Dtls:
			//: "Waiting for encryption"
			return { icon: AppIcons.lockSimpleOpen, color: DefaultStyle.main1_700,
				text: qsTr("call_waiting_for_encryption_info"), busy: true }
		}
		return { icon: "", color: DefaultStyle.main1_700, text: "", busy: false }
	}

	objectName: "securityIndicator"
	spacing: Utils.getSizeWithScreenRatio(5)
	visible: !!callCore && callCore.isStarted && callCore.encryption !== KestrovaEnums.MediaEncryption.None
			 && callCore.state !== KestrovaEnums.CallState.End && callCore.state !== KestrovaEnums.CallState.Released

	BusyIndicator {
		objectName: "securityBusyIndicator"
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(15)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(15)
		indicatorWidth: Utils.getSizeWithScreenRatio(15)
		indicatorColor: DefaultStyle.main1_700
		visible: mainItem.look.busy
	}
	EffectImage {
		objectName: "securityIcon"
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(15)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(15)
		imageSource: mainItem.look.icon
		colorizationColor: mainItem.look.color
		visible: !!mainItem.callCore
	}
	Text {
		objectName: "securityText"
		text: mainItem.look.text
		color: mainItem.look.color
		font.pixelSize: Utils.getSizeWithScreenRatio(12)
		font.weight: 400

		MouseArea {
			objectName: "securityTextArea"
			anchors.fill: parent
			hoverEnabled: true
			cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
			onClicked: {
				const panel = mainItem.window.rightPanel
				if (panel.visible && mainItem.window.loadedPanelName() === "encryptionPanel")
					panel.visible = false
				else
					mainItem.window.showPanel(mainItem.window.panelComponents["encryptionPanel"])
			}
		}
	}
	Item {
		Layout.fillWidth: true
	}
}
