import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The ongoing calls, one row each: avatar, name, whether the call is ongoing, paused or ringing in,
// and per row a pause/resume button (an answer button for a call ringing in) and a hang-up button.
// As a transfer-target list it leaves out the current call and offers a transfer button on the
// rows that can take a transfer.
ListView {
	id: mainItem

	property bool isTransferList: false
	property string currentRemoteAddress: AppCpp.calls && AppCpp.calls.currentCall && AppCpp.calls.currentCall.core
										  ? AppCpp.calls.currentCall.core.remoteAddress : ""

	signal transferCallToAnotherRequested(CallGui dest)

	readonly property real rowHeight: Utils.getSizeWithScreenRatio(45)

	// Rows are all of one height: the embedder's pane follows the calls at once, where the view's
	// count and content height wait for its next layout after a removal.
	implicitHeight: callProxy.count > 0 ? callProxy.count * rowHeight + (callProxy.count - 1) * spacing : 0
	spacing: Utils.getSizeWithScreenRatio(15)
	clip: true

	model: CallProxy {
		id: callProxy
		sourceModel: AppCpp.calls
		showCurrentCall: !mainItem.isTransferList
	}

	delegate: RowLayout {
		id: callRow

		required property var modelData
		required property int index
		readonly property var callCore: modelData ? modelData.core : null
		readonly property int callState: callCore ? callCore.state : KestrovaEnums.CallState.Idle
		readonly property var remoteNameObj: callCore ? UtilsCpp.getDisplayName(callCore.remoteAddress) : null
		// The party as the rest of the program names it (its contact, else the name it gave): the
		// address alone names a caller by its user name.
		readonly property string callName: callCore && callCore.isConference && !SettingsCpp.disableMeetingsFeature
											&& callCore.conference && callCore.conference.core
											? callCore.conference.core.subject
											: callCore && callCore.remoteName ? callCore.remoteName
																			  : remoteNameObj ? remoteNameObj.value || "" : ""
		readonly property bool remotePaused: callState === KestrovaEnums.CallState.PausedByRemote
		// A call nobody has answered yet: not ongoing, and answered from here.
		readonly property bool ringingIn: callState === KestrovaEnums.CallState.IncomingReceived
										  || callState === KestrovaEnums.CallState.PushIncomingReceived
										  || callState === KestrovaEnums.CallState.IncomingEarlyMedia
		readonly property bool settingUp: [KestrovaEnums.CallState.IncomingReceived,
			KestrovaEnums.CallState.PushIncomingReceived, KestrovaEnums.CallState.OutgoingInit,
			KestrovaEnums.CallState.OutgoingProgress, KestrovaEnums.CallState.OutgoingRinging,
			KestrovaEnums.CallState.OutgoingEarlyMedia, KestrovaEnums.CallState.IncomingEarlyMedia].indexOf(
			callState) >= 0

		objectName: "callRow" + index
		width: mainItem.width
		height: mainItem.rowHeight
		spacing: Utils.getSizeWithScreenRatio(8)

		Avatar {
			id: avatar
			objectName: "avatar"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			call: callRow.modelData
			// The initials of the name beside it.
			displayNameVal: callRow.callName
			isConference: callRow.callCore ? callRow.callCore.isConference : false
			secured: securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
		}
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 0

			Text {
				objectName: "callName"
				Layout.fillWidth: true
				text: callRow.callName
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				// A long address is drawn smaller first, then loses its middle, so that its host stays
				// in sight. One line without a line count: only a single line elides in its middle.
				wrapMode: Text.NoWrap
				elide: Text.ElideMiddle
				fontSizeMode: Text.HorizontalFit
				minimumPixelSize: Utils.getSizeWithScreenRatio(10)
			}
			Text {
				objectName: "callState"
				readonly property string kind: callRow.callCore && callRow.callCore.isConference
												? qsTr("meeting") : qsTr("call")
				Layout.fillWidth: true
				Layout.rightMargin: Utils.getSizeWithScreenRatio(2)
				text: callRow.ringingIn
					  //: "Incoming call"
					  ? qsTr("call_audio_incoming")
					  : (callRow.callState === KestrovaEnums.CallState.Paused || callRow.remotePaused
						 ? qsTr("paused_call_or_meeting") : qsTr("ongoing_call_or_meeting")).arg(kind)
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
				wrapMode: Text.NoWrap
			}
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			id: transferButton
			objectName: "transferButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			Layout.alignment: Qt.AlignVCenter
			visible: mainItem.isTransferList && !!callRow.callCore
					 && callRow.callCore.remoteAddress !== mainItem.currentRemoteAddress && !callRow.settingUp
			style: ButtonStyle.noBackground
			padding: 0
			icon.source: AppIcons.transferCall
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			Accessible.name: qsTr("transfer_call_name_accessible_name").arg(callRow.callName)
			onClicked: mainItem.transferCallToAnotherRequested(callRow.modelData)
		}
		Button {
			id: pauseButton
			objectName: "pauseButton"
			readonly property bool pausedByUser: callRow.callState === KestrovaEnums.CallState.Paused
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			Layout.alignment: Qt.AlignVCenter
			visible: !mainItem.isTransferList && !callRow.ringingIn
			enabled: !callRow.remotePaused
			padding: Utils.getSizeWithScreenRatio(5)
			horizontalPadding: padding
			radius: Utils.getSizeWithScreenRatio(28)
			color: pausedByUser ? DefaultStyle.success_500_main : DefaultStyle.grey_500
			contentImageColor: DefaultStyle.grey_0
			icon.source: pausedByUser ? AppIcons.play : AppIcons.pause
			icon.width: Utils.getSizeWithScreenRatio(18)
			icon.height: Utils.getSizeWithScreenRatio(18)
			Accessible.name: (pausedByUser ? qsTr("resume_call_name_accessible_name")
										   : qsTr("pause_call_name_accessible_name")).arg(callRow.callName)
			KeyNavigation.right: endCallButton
			KeyNavigation.left: endCallButton
			onClicked: callRow.callCore.lSetPaused(!callRow.callCore.paused)
		}
		Button {
			id: answerButton
			objectName: "answerButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(38)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			Layout.alignment: Qt.AlignVCenter
			visible: !mainItem.isTransferList && callRow.ringingIn
			style: ButtonStyle.phoneGreen
			padding: 0
			horizontalPadding: 0
			icon.width: Utils.getSizeWithScreenRatio(18)
			icon.height: Utils.getSizeWithScreenRatio(18)
			//: "Accept %1 call"
			Accessible.name: qsTr("accept_call_name_accessible_name").arg(callRow.callName)
			KeyNavigation.right: endCallButton
			KeyNavigation.left: endCallButton
			// As from the call's desktop alert: the calls window shows it, and it is answered
			// without video.
			onClicked: {
				UtilsCpp.openCallsWindow(callRow.modelData)
				callRow.callCore.lAccept(false)
			}
		}
		Button {
			id: endCallButton
			objectName: "endCallButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(38)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			Layout.alignment: Qt.AlignVCenter
			style: ButtonStyle.phoneRed
			padding: 0
			horizontalPadding: 0
			contentImageColor: DefaultStyle.grey_0
			icon.source: AppIcons.endCall
			icon.width: Utils.getSizeWithScreenRatio(18)
			icon.height: Utils.getSizeWithScreenRatio(18)
			Accessible.name: qsTr("end_call_name_accessible_name").arg(callRow.callName)
			KeyNavigation.left: callRow.ringingIn ? answerButton : pauseButton
			KeyNavigation.right: callRow.ringingIn ? answerButton : pauseButton
			onClicked: {
				// The calls window tells a hang-up of the user's from one of the other side's.
				if (typeof mainWindow !== "undefined" && mainWindow && typeof mainWindow.endCall === "function") {
					mainWindow.callTerminatedByUser = true
					mainWindow.endCall(callRow.modelData)
				} else {
					callRow.callCore.lTerminate()
				}
			}
		}
	}
}
