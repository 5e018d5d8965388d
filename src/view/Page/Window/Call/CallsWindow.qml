import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.Basic as Control
import Kestrova
import DesktopToolsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The calls window: one call or meeting at a time (`call`, set by the shell and by the window
// itself as the call list moves on), in a column of a header, a middle row (the call layout or
// the meeting's waiting room beside a side panel) and the control bar. It follows the shown
// call's state, reports transfers, joins meetings from the waiting room, asks before a close
// would end running calls and closes itself a little after the last call ended.
AbstractWindow {
	id: mainWindow

	property var call: null
	readonly property var callCore: call && call.core ? call.core : null
	readonly property var conference: callCore && callCore.conference ? callCore.conference : null
	readonly property bool isConference: !!callCore && callCore.isConference
	property var chatObj
	readonly property var chat: chatObj && chatObj.value ? chatObj.value : null
	readonly property int conferenceLayout: callCore ? callCore.conferenceVideoLayout : 0
	readonly property bool cameraEnabled: !!callCore && callCore.cameraEnabled
	readonly property bool remoteVideoEnabled: !!callCore && callCore.remoteVideoEnabled
	property bool callTerminatedByUser: false
	readonly property int callState: callCore ? callCore.state : KestrovaEnums.CallState.Idle
	readonly property int transferState: callCore ? callCore.transferState : KestrovaEnums.CallState.Idle
	readonly property bool startingCall: callState === KestrovaEnums.CallState.OutgoingInit
										 || callState === KestrovaEnums.CallState.OutgoingProgress
										 || callState === KestrovaEnums.CallState.OutgoingRinging
										 || callState === KestrovaEnums.CallState.OutgoingEarlyMedia
										 || callState === KestrovaEnums.CallState.IncomingReceived
	readonly property var firstButtonInBottomTab: startingCall ? bottomButtonsLayout.endCallButton
															   : bottomButtonsLayout.videoCameraButton.visible
																 && bottomButtonsLayout.videoCameraButton.enabled
																 ? bottomButtonsLayout.videoCameraButton
																 : bottomButtonsLayout.audioMicrophoneButton
	readonly property var lastButtonInBottomTab: startingCall
												 ? (Utils.getLastFocusableItemInItem(bottomButtonsLayout.controlCallButtons) || null)
												 : bottomButtonsLayout.endCallButton
	readonly property alias callsModel: callsModel
	readonly property alias autoCloseWindow: autoCloseWindow
	readonly property alias terminateAllCallsDialog: terminateAllCallsDialog
	readonly property alias middleItemStackView: middleItemStackView
	readonly property alias rightPanel: rightPanel
	readonly property alias numericPadContainer: rightPanel.numericPadContainer
	readonly property alias bottomButtonsLayout: bottomButtonsLayout
	readonly property alias headerItem: headerItem
	readonly property alias zrtpValidation: zrtpValidation
	readonly property alias zrtpValidationToast: zrtpValidationToast
	readonly property alias autoCloseZrtpToast: autoCloseZrtpToast
	// The side-panel bodies by the name the host knows them by.
	readonly property var panelComponents: ({
			"callTransferPanel": callTransferPanel,
			"newCallPanel": newCallPanel,
			"dialerPanel": dialerPanel,
			"changeLayoutPanel": changeLayoutPanel,
			"callListPanel": callListPanel,
			"chatPanel": chatPanel,
			"settingsPanel": settingsPanel,
			"screencastPanel": screencastPanel,
			"participantListPanel": participantListPanel,
			"encryptionPanel": encryptionPanel,
			"statsPanel": statsPanel
		})
	readonly property bool inWaitingRoom: !!middleItemStackView.currentItem
										 && middleItemStackView.currentItem.objectName === "waitingRoom"

	signal keyPressedOnDialer(var event)
	signal setUpConferenceRequested(var conferenceInfo)

	function changeLayout(layoutIndex) {
		if (layoutIndex === 0) {
			console.info("Set Grid layout")
			call.core.lSetConferenceVideoLayout(KestrovaEnums.ConferenceLayout.Grid)
		} else if (layoutIndex === 1) {
			console.info("Set AS layout")
			call.core.lSetConferenceVideoLayout(KestrovaEnums.ConferenceLayout.ActiveSpeaker)
		} else {
			console.info("Set audio-only layout", layoutIndex)
			call.core.lSetConferenceVideoLayout(KestrovaEnums.ConferenceLayout.AudioOnly)
		}
	}

	function endCall(callToFinish) {
		if (callToFinish && callToFinish.core)
			callToFinish.core.lTerminate()
		else if (!callsModel.haveCall)
			UtilsCpp.closeCallsWindow()
	}

	// `call` here is the ended call, when one is given.
	function callEnded(call) {
		if (call && call.core && call.core.state === KestrovaEnums.CallState.Error)
			showInCallItem()
		if (!callsModel.haveCall) {
			if (call && call.core && call.core.isConference) {
				UtilsCpp.closeCallsWindow()
			} else {
				bottomButtonsLayout.setButtonsEnabled(false)
				autoCloseWindow.restart()
			}
		} else {
			if (inWaitingRoom)
				showInCallItem()
			// After the reaction to the state that brought us here, not inside it.
			Qt.callLater(() => mainWindow.call = callsModel.currentCall)
		}
	}

	function setupConference(conferenceInfo) {
		middleItemStackView.replace(waitingRoomComponent)
		setUpConferenceRequested(conferenceInfo)
	}

	function joinConference(uri, options) {
		if (!uri || uri.length === 0) {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  //: "Meeting could not start due to URI error."
										  qsTr("conference_error_empty_uri"), false, mainWindow)
			return
		}
		UtilsCpp.createCall(uri, options)
	}

	function cancelJoinConference() {
		if (!callsModel.haveCall)
			UtilsCpp.closeCallsWindow()
		else
			mainWindow.call = callsModel.currentCall
		showInCallItem()
	}

	// Ends the call placed for the meeting at `uri`; until the core reports it, the shown call
	// may be another live call, which stays.
	function cancelAfterJoin(uri) {
		for (let i = 0; i < callsModel.rowCount(); ++i) {
			const candidate = callsModel.getAt(i)
			if (candidate && candidate.core && candidate.core.remoteAddress === uri) {
				endCall(candidate)
				return
			}
		}
		if (call && call.core && call.core.remoteAddress === uri)
			endCall(call)
		else if (!callsModel.haveCall)
			UtilsCpp.closeCallsWindow()
	}

	// "Copied" only when the clipboard took the address.
	function shareMeetingLink() {
		const conferenceCore = conference && conference.core ? conference.core : null
		if (!conferenceCore)
			return
		if (UtilsCpp.copyToClipboard(conferenceCore.uri)) {
			//: "Copied"
			showInformationPopup(qsTr("copied"),
								 //: "Meeting link has been copied to the clipboard"
								 qsTr("information_popup_meeting_address_copied_to_clipboard"), true)
		} else {
			//: "Error"
			showInformationPopup(qsTr("information_popup_error_title"),
								 //: "The meeting link could not be copied to the clipboard"
								 qsTr("information_popup_meeting_address_copy_failed"), false)
		}
	}

	function showInCallItem() {
		middleItemStackView.replace(inCallComponent)
	}

	// Ends every call of the core: through the shown call, or, when the window shows none (a
	// meeting's waiting room opened while another call rang), through the first listed call.
	function terminateAllCalls() {
		const first = call && call.core ? call : callsModel.getAt(0)
		if (first && first.core)
			first.core.lTerminateAllCalls()
	}

	// The shell's request to end every call before the program quits: the question a close asks,
	// answered on the request (1 once the calls were asked to end, 0 otherwise). A request still
	// waiting is refused by the next one.
	function askToEndCalls(request) {
		terminateAllCallsDialog.answerRequest(0)
		terminateAllCallsDialog.request = request
		terminateAllCallsDialog.quitting = true
		if (inWaitingRoom)
			showInCallItem()
		terminateAllCallsDialog.open()
	}

	function onCallStateReaction() {
		switch (callState) {
		case KestrovaEnums.CallState.Connected:
			if (callCore.encryption === KestrovaEnums.MediaEncryption.Zrtp && !isConference
					&& (!callCore.tokenVerified || callCore.isMismatch))
				zrtpValidation.open()
			if (!middleItemStackView.currentItem || middleItemStackView.currentItem.objectName !== "inCallItem")
				showInCallItem()
			break
		case KestrovaEnums.CallState.StreamsRunning:
			if (!chat && (!conference || conference.core.isChatEnabled))
				mainWindow.chatObj = UtilsCpp.getCurrentCallChat(mainWindow.call)
			break
		case KestrovaEnums.CallState.Error:
		case KestrovaEnums.CallState.End:
			zrtpValidation.close()
			callEnded(mainWindow.call)
			break
		}
	}

	function onSecurityUpdatedReaction() {
		if (!callCore || callCore.encryption !== KestrovaEnums.MediaEncryption.Zrtp) {
			zrtpValidation.close()
		} else if (callCore.tokenVerified) {
			zrtpValidation.close()
			zrtpValidationToast.open()
		} else {
			zrtpValidation.open()
		}
	}

	// After each code check: a failed one turns the dialog into the security alert.
	function onTokenVerifiedReaction() {
		if (!zrtpValidation.isTokenVerified)
			zrtpValidation.securityError = true
		else
			zrtpValidation.close()
	}

	function onTransferStateReaction() {
		console.info("Transfer state:", transferState)
		let window
		switch (transferState) {
		case KestrovaEnums.CallState.OutgoingInit:
			window = UtilsCpp.getOrCreateCallsWindow()
			if (!window)
				return
			//: "Transfer in progress, please wait"
			window.showLoadingPopup(qsTr("call_transfer_in_progress_toast"))
			break
		case KestrovaEnums.CallState.Error:
		case KestrovaEnums.CallState.End:
		case KestrovaEnums.CallState.Released:
		case KestrovaEnums.CallState.Connected:
			window = UtilsCpp.getOrCreateCallsWindow()
			if (window)
				window.closeLoadingPopup()
			if (transferState === KestrovaEnums.CallState.Error) {
				//: "Error"
				UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
											  //: "Transfer failed"
											  qsTr("call_transfer_failed_toast"), false, mainWindow)
			} else if (transferState === KestrovaEnums.CallState.Connected) {
				const main = UtilsCpp.getMainWindow()
				UtilsCpp.smartShowWindow(main)
				if (main)
					main.transferCallSucceed()
			}
			break
		}
	}

	// Shows `component` in the side panel; the previous body goes, even for the same panel.
	function showPanel(component, properties) {
		rightPanel.visible = true
		rightPanel.replace(component, properties)
	}

	// The panel of a toggle button: shown when it becomes checked, hidden when it is unchecked.
	function togglePanel(button, component) {
		if (button.checked)
			showPanel(component)
		else
			rightPanel.visible = false
	}

	function loadedPanelName() {
		const item = rightPanel.contentLoader.item
		return item ? item.objectName : ""
	}

	title: "Orvelle · Call"
	flags: Qt.Window
	color: DefaultStyle.grey_0
	minimumWidth: Utils.getSizeWithScreenRatio(1020)
	minimumHeight: Utils.getSizeWithScreenRatio(700)

	onCallStateChanged: {
		onCallStateReaction()
		bottomButtonsLayout.refreshLayout()
	}
	// The alert of an earlier call's failed check is not the next call's.
	onCallChanged: {
		zrtpValidation.securityError = false
		bottomButtonsLayout.refreshLayout()
	}
	onTransferStateChanged: onTransferStateReaction()
	onClosing: close => {
		DesktopToolsCpp.screenSaverStatus = true
		if (callsModel.haveCall) {
			close.accepted = false
			terminateAllCallsDialog.askAboutClose()
		}
		if (inWaitingRoom)
			showInCallItem()
	}

	CallProxy {
		id: callsModel

		sourceModel: AppCpp.calls
		onCurrentCallChanged: {
			if (currentCall)
				mainWindow.call = currentCall
		}
		onHaveCallChanged: {
			if (haveCall) {
				bottomButtonsLayout.setButtonsEnabled(true)
			} else {
				terminateAllCallsDialog.withdraw()
				mainWindow.callEnded()
			}
		}
	}

	Connections {
		target: mainWindow.callCore
		ignoreUnknownSignals: true
		function onSecurityUpdated() {
			mainWindow.onSecurityUpdatedReaction()
		}
		function onTokenVerified() {
			mainWindow.onTokenVerifiedReaction()
		}
	}

	ZrtpAuthenticationDialog {
		id: zrtpValidation

		objectName: "zrtpValidation"
		call: mainWindow.call
	}

	Timer {
		id: autoCloseZrtpToast

		objectName: "autoCloseZrtpToast"
		interval: 4000
		onTriggered: zrtpValidationToast.y = -zrtpValidationToast.height * 2
	}

	// "Device trusted", slid in below the top edge for a few seconds after a right code.
	ZrtpValidationToast {
		id: zrtpValidationToast

		window: mainWindow
	}

	Timer {
		id: autoCloseWindow

		objectName: "autoCloseWindow"
		interval: mainWindow.callTerminatedByUser ? 1500 : 2500
		repeat: false
		onTriggered: UtilsCpp.closeCallsWindow()
	}

	Dialog {
		id: terminateAllCallsDialog

		// The request this question answers, if any: the shell's (askToEndCalls), or this
		// window's own close when it quits the program (closeQuitRequest).
		property var request: null
		// The close asked about quits the program (a quit, or the close of the last window shown).
		property bool quitting: false

		function answerRequest(value) {
			const pending = request
			request = null
			if (pending)
				pending.result(value)
		}

		// The question of this window's own close; closed again meanwhile, the question stands.
		// A close while the shell's question (a quit) is up is that question's Cancel, and asks
		// nothing more. The last window shown, with no tray to bring one back, takes the program
		// with it, and a no to that is a quit refused.
		function askAboutClose() {
			if (visible) {
				if (request && request !== closeQuitRequest)
					close()
				return
			}
			quitting = AppCpp.closingWindowQuits(mainWindow)
			request = quitting ? closeQuitRequest : null
			open()
		}

		// No call is left to end: the question goes, and the close or the quit it asked about
		// goes on, as it would have gone without a call.
		function withdraw() {
			if (!visible)
				return
			const pending = request
			request = null
			close()
			if (pending && pending !== closeQuitRequest)
				pending.result(1)
			else
				mainWindow.close()
		}

		objectName: "terminateAllCallsDialog"
		width: Utils.getSizeWithScreenRatio(278)
		//: "End all current calls ?"
		title: qsTr("call_close_window_dialog_title")
		text: quitting
			  //: "Orvelle is about to quit. This will end all current calls."
			  ? qsTr("call_quit_dialog_message")
			  //: "The window is about to be closed. This will end all current calls."
			  : qsTr("call_close_window_dialog_message")
		onAccepted: {
			mainWindow.callTerminatedByUser = true
			mainWindow.terminateAllCalls()
			answerRequest(1)
		}
		onClosed: answerRequest(0)
	}

	// The request of this window's own close when it quits the program: after a no the shell
	// shows the program again, or the window's close after the last call would quit unasked.
	QtObject {
		id: closeQuitRequest

		function result(answer) {
			if (!answer)
				AppCpp.keepRunningShown()
		}
	}

	// The side-panel bodies, each a file of its own that reaches this window through `window`.
	Component {
		id: callTransferPanel
		CallTransferPanel {
			window: mainWindow
		}
	}
	Component {
		id: newCallPanel
		NewCallPanel {
			window: mainWindow
		}
	}
	Component {
		id: dialerPanel
		DialerPanel {
			window: mainWindow
		}
	}
	Component {
		id: changeLayoutPanel
		ChangeLayoutPanel {
			window: mainWindow
		}
	}
	Component {
		id: callListPanel
		CallListPanel {
			window: mainWindow
		}
	}
	Component {
		id: chatPanel
		CallChatPanel {
			window: mainWindow
		}
	}
	Component {
		id: settingsPanel
		CallDeviceSettingsPanel {
			window: mainWindow
		}
	}
	Component {
		id: screencastPanel
		ScreencastPanel {
			window: mainWindow
		}
	}
	Component {
		id: participantListPanel
		ParticipantListPanel {
			window: mainWindow
		}
	}
	Component {
		id: encryptionPanel
		EncryptionPanel {
			window: mainWindow
		}
	}
	Component {
		id: statsPanel
		StatisticsPanel {
			window: mainWindow
		}
	}

	Component {
		id: inCallComponent

		BackgroundLoader {
			objectName: "inCallItem"
			sourceComponent: Item {
				property alias callLayout: callLayout

				CallLayout {
					id: callLayout

					objectName: "callLayout"
					anchors.fill: parent
					anchors.leftMargin: Utils.getSizeWithScreenRatio(20)
					anchors.topMargin: Utils.getSizeWithScreenRatio(10)
					anchors.rightMargin: rightPanel.visible ? 0 : Utils.getSizeWithScreenRatio(10)
					call: mainWindow.call
					callTerminatedByUser: mainWindow.callTerminatedByUser
				}
			}
		}
	}

	Component {
		id: waitingRoomComponent

		Item {
			objectName: "waitingRoom"

			property alias waitingRoom: waitingRoom

			WaitingRoom {
				id: waitingRoom

				objectName: "waitingRoomItem"
				anchors.centerIn: parent
				onSettingsButtonCheckedChanged: {
					if (settingsButtonChecked)
						mainWindow.showPanel(settingsPanel, {
							"forceUpdatingDeviceWithoutSaving": true
						})
					else
						rightPanel.visible = false
				}
				onJoinConfRequested: uri => mainWindow.joinConference(uri, {
					"microEnabled": waitingRoom.microEnabled,
					"localVideoEnabled": waitingRoom.localVideoEnabled
				})
				onCancelJoiningRequested: mainWindow.cancelJoinConference()
				onCancelAfterJoinRequested: mainWindow.cancelAfterJoin(conferenceInfo && conferenceInfo.core
																	   ? conferenceInfo.core.uri : "")

				Connections {
					target: mainWindow
					function onSetUpConferenceRequested(conferenceInfo) {
						waitingRoom.conferenceInfo = conferenceInfo
					}
				}
				Connections {
					target: rightPanel
					function onVisibleChanged() {
						if (!rightPanel.visible)
							waitingRoom.settingsButtonChecked = false
					}
				}
			}
		}
	}

	// Watches the keys the focused items leave; never consumes them.
	FocusScope {
		anchors.fill: parent
		focus: true
		Keys.onPressed: event => {
			if (mainWindow.loadedPanelName() === "dialerPanel")
				mainWindow.keyPressedOnDialer(event)
			if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Return) && mainWindow.isFullscreen)
				mainWindow.showNormal()
			event.accepted = false
		}

		ColumnLayout {
			anchors.fill: parent
			anchors.topMargin: Utils.getSizeWithScreenRatio(10)
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
			spacing: Utils.getSizeWithScreenRatio(10)

			CallHeader {
				id: headerItem

				window: mainWindow
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(20)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
				Layout.topMargin: Utils.getSizeWithScreenRatio(10)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				Layout.minimumHeight: Utils.getSizeWithScreenRatio(25)
			}

			RowLayout {
				objectName: "middleRow"
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(23)

				Control.StackView {
					id: middleItemStackView

					objectName: "middleItemStackView"
					Layout.fillWidth: true
					Layout.fillHeight: true
					initialItem: inCallComponent
					pushEnter: null
					pushExit: null
					popEnter: null
					popExit: null
					replaceEnter: null
					replaceExit: null
				}

				CallSidePanel {
					id: rightPanel

					window: mainWindow
					Layout.fillHeight: true
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(393)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
					Layout.topMargin: Utils.getSizeWithScreenRatio(10)
				}
			}

			CallControlBar {
				id: bottomButtonsLayout

				window: mainWindow
				Layout.alignment: Qt.AlignHCenter
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(20)
			}
		}
	}
}
