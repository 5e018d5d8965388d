import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.Basic as Control
import Kestrova
import DesktopToolsCpp
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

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
	readonly property var firstButtonInBottomTab: startingCall ? endCallButton
															   : videoCameraButton.visible && videoCameraButton.enabled
																 ? videoCameraButton : audioMicrophoneButton
	readonly property var lastButtonInBottomTab: startingCall ? Utils.getLastFocusableItemInItem(controlCallButtons)
															  : endCallButton
	readonly property alias callsModel: callsModel
	readonly property alias autoCloseWindow: autoCloseWindow
	readonly property alias terminateAllCallsDialog: terminateAllCallsDialog
	readonly property alias middleItemStackView: middleItemStackView
	readonly property alias rightPanel: rightPanel
	readonly property alias numericPadContainer: numericPadContainer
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
			terminateAllCallsDialog.open()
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
			if (haveCall)
				bottomButtonsLayout.setButtonsEnabled(true)
			else
				mainWindow.callEnded()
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
	Control.Control {
		id: zrtpValidationToast

		function open() {
			if (mainWindow.isConference)
				return
			y = headerItem.height / 2
			autoCloseZrtpToast.restart()
		}

		objectName: "zrtpValidationToast"
		parent: mainWindow.contentItem
		anchors.horizontalCenter: parent.horizontalCenter
		y: -height * 2
		z: 1
		clip: true
		topPadding: Utils.getSizeWithScreenRatio(8)
		bottomPadding: Utils.getSizeWithScreenRatio(8)
		leftPadding: Utils.getSizeWithScreenRatio(50)
		rightPadding: Utils.getSizeWithScreenRatio(50)

		Behavior on y {
			NumberAnimation {
				duration: 1000
			}
		}

		background: Rectangle {
			color: DefaultStyle.grey_0
			border.color: DefaultStyle.info_500_main
			border.width: Utils.getSizeWithScreenRatio(1)
			radius: Utils.getSizeWithScreenRatio(50)
		}
		contentItem: RowLayout {
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				Layout.fillWidth: true
				imageSource: AppIcons.trusted
				fillMode: Image.PreserveAspectFit
			}
			Text {
				Layout.fillWidth: true
				//: "Device trusted"
				text: qsTr("call_can_be_trusted_toast")
				color: DefaultStyle.info_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
			}
		}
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

		objectName: "terminateAllCallsDialog"
		width: Utils.getSizeWithScreenRatio(278)
		//: "End all current calls ?"
		title: qsTr("call_close_window_dialog_title")
		//: "The window is about to be closed. This will end all current calls."
		text: qsTr("call_close_window_dialog_message")
		onAccepted: {
			mainWindow.callTerminatedByUser = true
			mainWindow.terminateAllCalls()
		}
	}

	// The round toggle of the control bar.
	component CallControl: CheckableButton {
		style: ButtonStyle.callControl
		pressedColor: DefaultStyle.main1_500_main
		hoveredColor: checked ? DefaultStyle.main1_600 : DefaultStyle.main1_200
		width: Utils.getSizeWithScreenRatio(55)
		height: Utils.getSizeWithScreenRatio(55)
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		Accessible.name: Control.ToolTip.text
	}

	// An entry of the more-options menu; Up and Down move through the visible entries.
	component MenuEntry: IconLabelButton {
		property int index
		property color entryColor: DefaultStyle.main2_500_main

		Layout.fillWidth: true
		style: ButtonStyle.noBackground
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		textColor: entryColor
		hoveredTextColor: entryColor
		contentImageColor: entryColor
		hoveredImageColor: entryColor
		activeFocusOnTab: true
		Keys.onUpPressed: {
			const item = parent.popupButton.getPreviousItem(index)
			if (item)
				item.forceActiveFocus(Qt.BacktabFocusReason)
		}
		Keys.onDownPressed: {
			const item = parent.popupButton.getNextItem(index)
			if (item)
				item.forceActiveFocus(Qt.TabFocusReason)
		}
	}

	// A side-panel body until its own form comes: an empty item named as the host knows it.
	component PanelBody: Item {
		implicitHeight: Utils.getSizeWithScreenRatio(100)
	}

	Component {
		id: callTransferPanel
		PanelBody {
			objectName: "callTransferPanel"
		}
	}
	Component {
		id: newCallPanel
		PanelBody {
			objectName: "newCallPanel"
		}
	}
	Component {
		id: dialerPanel
		PanelBody {
			objectName: "dialerPanel"
		}
	}
	Component {
		id: changeLayoutPanel
		ChangeLayoutForm {
			objectName: "changeLayoutPanel"
			call: mainWindow.call
			onChangeLayoutRequested: index => mainWindow.changeLayout(index)
			Keys.onEscapePressed: event => {
				rightPanel.visible = false
				event.accepted = true
			}

			Connections {
				target: mainWindow
				function onConferenceChanged() {
					if (mainWindow.conference)
						rightPanel.visible = false
				}
			}
		}
	}
	Component {
		id: callListPanel
		ColumnLayout {
			objectName: "callListPanel"
			spacing: 0
			height: rightPanel.contentItemHeight
			Keys.onEscapePressed: event => {
				rightPanel.visible = false
				event.accepted = true
			}
			Component.onCompleted: rightPanel.customHeaderButtons = [mergeButtonComponent.createObject(this)]

			RoundedPane {
				Layout.fillWidth: true
				Layout.maximumHeight: rightPanel.contentItemHeight
				Layout.topMargin: Utils.getSizeWithScreenRatio(15)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(16)
				Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
				leftPadding: Utils.getSizeWithScreenRatio(16)
				rightPadding: Utils.getSizeWithScreenRatio(6)
				topPadding: Utils.getSizeWithScreenRatio(15)
				bottomPadding: Utils.getSizeWithScreenRatio(16)
				visible: callList.contentHeight > 0
				contentItem: CallListView {
					id: callList

					objectName: "panelCallList"
					implicitHeight: contentHeight
				}
			}
			Item {
				Layout.fillHeight: true
			}
		}
	}
	// Merges every running call into one meeting; offered with two calls or more and no meeting
	// the user does not run.
	Component {
		id: mergeButtonComponent
		PopupButton {
			id: mergeButton

			objectName: "mergeCallsButton"
			visible: callsModel.count >= 2 && !callsModel.haveNonAdminMeeting
			popup.contentItem: IconLabelButton {
				objectName: "mergeAllCallsEntry"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.arrowsMerge
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				textSize: Utils.getSizeWithScreenRatio(14)
				//: "Merge all calls"
				text: qsTr("Merger tous les appels")
				onClicked: {
					callsModel.lMergeAll()
					mergeButton.close()
				}
			}
		}
	}
	Component {
		id: chatPanel
		PanelBody {
			objectName: "chatPanel"
		}
	}
	Component {
		id: settingsPanel
		MultimediaSettings {
			objectName: "settingsPanel"
			height: childrenRect.height
			call: mainWindow.call
			Keys.onEscapePressed: event => {
				rightPanel.visible = false
				event.accepted = true
			}
		}
	}
	Component {
		id: screencastPanel
		Control.Control {
			objectName: "screencastPanel"
			Keys.onEscapePressed: event => {
				rightPanel.visible = false
				event.accepted = true
			}
			contentItem: ScreencastSettings {
				objectName: "screencastSettings"
				anchors.topMargin: Utils.getSizeWithScreenRatio(16)
				call: mainWindow.call
				// Sharing that starts from this panel closes it; one opened while sharing stays.
				onIsLocalScreenSharingChanged: {
					if (isLocalScreenSharing)
						rightPanel.visible = false
				}
			}

			Connections {
				target: mainWindow
				function onConferenceChanged() {
					if (mainWindow.conference)
						rightPanel.visible = false
				}
			}
		}
	}
	Component {
		id: participantListPanel
		PanelBody {
			objectName: "participantListPanel"
		}
	}
	Component {
		id: encryptionPanel
		EncryptionSettings {
			objectName: "encryptionPanel"
			call: mainWindow.call
			onEncryptionValidationRequested: zrtpValidation.open()
		}
	}
	Component {
		id: statsPanel
		CallStatistics {
			objectName: "statsPanel"
			call: mainWindow.call
		}
	}

	Component {
		id: inCallComponent

		Loader {
			objectName: "inCallItem"
			asynchronous: true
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

				CallSettingsPanel {
					id: rightPanel

					// Empties the header's button row and the loader, loads component and hands
					// it the given properties.
					// The empty loader between two bodies is not a hidden panel: the toggle that
					// asked for the new body stays checked.
					property bool replacing: false

					function replace(component, properties) {
						customHeaderButtons = []
						replacing = true
						contentLoader.sourceComponent = undefined
						replacing = false
						contentLoader.sourceComponent = component
						const item = contentLoader.item
						if (item && properties) {
							for (const key in properties)
								item[key] = properties[key]
						}
					}

					// The title, the header mode, the toggles and the focus chain follow the
					// loaded body.
					function followLoadedPanel() {
						const item = contentLoader.item
						const name = item ? item.objectName : ""
						if (replacing)
							return
						if (item) {
							switch (name) {
							case "callTransferPanel":
								//: "Transfer %1 to…"
								headerTitleText = qsTr("call_transfer_current_call_title").arg(
											mainWindow.callCore ? mainWindow.callCore.remoteName : "")
								break
							case "newCallPanel":
								//: "New call"
								headerTitleText = qsTr("call_action_start_new_call")
								break
							case "dialerPanel":
								//: "Dialer"
								headerTitleText = qsTr("call_action_show_dialer")
								break
							case "changeLayoutPanel":
								//: "Change layout"
								headerTitleText = qsTr("call_action_change_layout")
								break
							case "callListPanel":
								//: "Call list"
								headerTitleText = qsTr("call_action_go_to_calls_list")
								break
							case "chatPanel":
								headerTitleText = ""
								break
							case "settingsPanel":
								//: "Settings"
								headerTitleText = qsTr("call_action_go_to_settings")
								break
							case "screencastPanel":
								//: "Share your screen"
								headerTitleText = qsTr("conference_action_screen_sharing")
								break
							case "encryptionPanel":
								//: "Encryption"
								headerTitleText = qsTr("call_encryption_title")
								break
							case "statsPanel":
								//: "Statistics"
								headerTitleText = qsTr("call_stats_title")
								break
							}
						}
						if (name !== "participantListPanel")
							headerStack.currentIndex = 0
						const toggles = [[transferCallButton, "callTransferPanel"], [newCallButton, "newCallPanel"],
										 [callListButton, "callListPanel"], [screencastPanelButton, "screencastPanel"],
										 [chatPanelButton, "chatPanel"], [participantListButton, "participantListPanel"]]
						for (const [button, panel] of toggles) {
							if (name !== panel)
								button.checked = false
						}
						if (!item)
							return
						const first = Utils.getFirstFocusableItemInItem(item)
						firstContentFocusableItem = first ? first : mainWindow.firstButtonInBottomTab
						const last = Utils.getLastFocusableItemInItem(item)
						if (last)
							last.KeyNavigation.tab = mainWindow.firstButtonInBottomTab
					}

					objectName: "rightPanel"
					Layout.fillHeight: true
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(393)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
					Layout.topMargin: Utils.getSizeWithScreenRatio(10)
					visible: false
					//: "Add"
					headerValidateButtonText: qsTr("add")
					leftPadding: mainWindow.loadedPanelName() === "chatPanel" ? 0 : Utils.getSizeWithScreenRatio(17)
					rightPadding: mainWindow.loadedPanelName() === "chatPanel" ? 0 : Utils.getSizeWithScreenRatio(5)
					KeyNavigation.tab: {
						const next = nextItemInFocusChain(true)
						return next && Utils.isDescendant(next, rightPanel) ? next : videoCameraButton
					}
					onVisibleChanged: {
						if (!visible)
							contentLoader.sourceComponent = undefined
					}
					Keys.onEscapePressed: event => {
						const name = mainWindow.loadedPanelName()
						if (name === "newCallPanel" || name === "encryptionPanel" || name === "statsPanel") {
							event.accepted = false
							return
						}
						rightPanel.visible = false
						event.accepted = true
					}

					Connections {
						target: rightPanel.contentLoader
						function onItemChanged() {
							rightPanel.followLoadedPanel()
						}
					}

					Item {
						id: numericPadContainer

						objectName: "numericPadContainer"
						parent: rightPanel
						anchors.bottom: parent.bottom
						anchors.left: parent.left
						anchors.right: parent.right
						height: childrenRect.height
						z: 1
					}
				}
			}

			// A positioner rather than a layout: it places the groups again at once when the
			// direction and the shown groups change together.
			Row {
				id: bottomButtonsLayout

				objectName: "bottomButtonsLayout"
				property bool moreOptionsButtonVisibility: true
				// The bar shows while the middle area shows the call.
				readonly property bool shown: !!middleItemStackView.currentItem
											  && middleItemStackView.currentItem.objectName === "inCallItem"

				function refreshLayout() {
					const state = mainWindow.callState
					if (state === KestrovaEnums.CallState.Connected || state === KestrovaEnums.CallState.StreamsRunning
							|| state === KestrovaEnums.CallState.Paused
							|| state === KestrovaEnums.CallState.PausedByRemote) {
						connectedCallButtons.visible = shown
						moreOptionsButtonVisibility = shown
						layoutDirection = Qt.RightToLeft
					} else if (state === KestrovaEnums.CallState.OutgoingInit
							   || state === KestrovaEnums.CallState.IncomingReceived) {
						connectedCallButtons.visible = false
						moreOptionsButtonVisibility = false
						layoutDirection = Qt.LeftToRight
					}
				}

				function setButtonsEnabled(enabled) {
					endButtons.enabled = enabled
					connectedCallButtons.enabled = enabled
					controlCallButtons.enabled = enabled
				}

				Layout.alignment: Qt.AlignHCenter
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(20)
				visible: shown
				spacing: Utils.getSizeWithScreenRatio(58)
				layoutDirection: Qt.LeftToRight

				RowLayout {
					id: endButtons

					objectName: "endButtons"
					spacing: Utils.getSizeWithScreenRatio(10)
					layoutDirection: Qt.LeftToRight

					BigButton {
						id: acceptCallButton

						objectName: "acceptCallButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(75)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
						radius: Utils.getSizeWithScreenRatio(71)
						style: ButtonStyle.phoneGreenLightBorder
						icon.source: AppIcons.phone
						icon.width: Utils.getSizeWithScreenRatio(32)
						icon.height: Utils.getSizeWithScreenRatio(32)
						visible: mainWindow.callState === KestrovaEnums.CallState.IncomingReceived
						//: "Accept the call"
						Control.ToolTip.text: qsTr("call_action_accept_call")
						Accessible.name: Control.ToolTip.text
						KeyNavigation.tab: mainWindow.startingCall
										   ? (videoCameraButton.visible && videoCameraButton.enabled
											  ? videoCameraButton : audioMicrophoneButton)
										   : null
						KeyNavigation.backtab: endCallButton
						onClicked: mainWindow.call.core.lAccept(false)
					}
					BigButton {
						id: endCallButton

						objectName: "endCallButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(75)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
						radius: Utils.getSizeWithScreenRatio(71)
						style: ButtonStyle.phoneRedLightBorder
						icon.source: AppIcons.endCall
						icon.width: Utils.getSizeWithScreenRatio(32)
						icon.height: Utils.getSizeWithScreenRatio(32)
						focus: true
						//: "End call"
						Control.ToolTip.text: qsTr("call_action_end_call")
						Accessible.name: Control.ToolTip.text
						KeyNavigation.tab: mainWindow.startingCall
										   ? (acceptCallButton.visible ? acceptCallButton
																	   : videoCameraButton.visible && videoCameraButton.enabled
																		 ? videoCameraButton : audioMicrophoneButton)
										   : null
						KeyNavigation.backtab: mainWindow.startingCall
											   ? (rightPanel.visible && Utils.getLastFocusableItemInItem(rightPanel)
												  ? Utils.getLastFocusableItemInItem(rightPanel) : nextItemInFocusChain(false))
											   : callListButton
						onClicked: {
							mainWindow.callTerminatedByUser = true
							mainWindow.endCall(mainWindow.call)
						}
					}
				}

				RowLayout {
					id: connectedCallButtons

					objectName: "connectedCallButtons"
					spacing: Utils.getSizeWithScreenRatio(10)
					layoutDirection: Qt.LeftToRight
					visible: false

					CallControl {
						id: pauseButton

						objectName: "pauseButton"
						enabled: !!mainWindow.conference || mainWindow.callState !== KestrovaEnums.CallState.PausedByRemote
						checked: (!!mainWindow.call && mainWindow.callState === KestrovaEnums.CallState.Paused)
								 || mainWindow.callState === KestrovaEnums.CallState.Pausing
								 || (!mainWindow.conference && mainWindow.callState === KestrovaEnums.CallState.PausedByRemote)
						iconUrl: enabled && checked ? AppIcons.play : AppIcons.phonePause
						color: DefaultStyle.main1_100
						Control.ToolTip.text: checked
											  //: "Resume call"
											  ? qsTr("call_action_resume_call")
											  //: "Pause call"
											  : qsTr("call_action_pause_call")
						KeyNavigation.backtab: moreOptionsButton
						onClicked: {
							mainWindow.callCore.lSetPaused(!mainWindow.callCore.paused)
							// The state decides, not the click.
							checked = Qt.binding(() => (!!mainWindow.call
														&& mainWindow.callState === KestrovaEnums.CallState.Paused)
												 || mainWindow.callState === KestrovaEnums.CallState.Pausing
												 || (!mainWindow.conference
													 && mainWindow.callState === KestrovaEnums.CallState.PausedByRemote))
						}
					}
					CallControl {
						id: transferCallButton

						objectName: "transferCallButton"
						visible: !mainWindow.conference
						iconUrl: AppIcons.transferCall
						contentImageColor: DefaultStyle.main1_700
						//: "Transfer call"
						Control.ToolTip.text: qsTr("call_action_transfer_call")
						onToggled: mainWindow.togglePanel(transferCallButton, callTransferPanel)
					}
					CallControl {
						id: newCallButton

						objectName: "newCallButton"
						iconUrl: AppIcons.newCall
						//: "Start new call"
						Control.ToolTip.text: qsTr("call_action_start_new_call_hint")
						onToggled: mainWindow.togglePanel(newCallButton, newCallPanel)
					}
					CallControl {
						id: callListButton

						objectName: "callListButton"
						iconUrl: AppIcons.callList
						//: "View call list"
						Control.ToolTip.text: qsTr("call_display_call_list_hint")
						KeyNavigation.tab: mainWindow.startingCall ? null : endCallButton
						onToggled: mainWindow.togglePanel(callListButton, callListPanel)
					}
				}

				RowLayout {
					id: controlCallButtons

					objectName: "controlCallButtons"
					spacing: Utils.getSizeWithScreenRatio(10)
					layoutDirection: Qt.LeftToRight

					CallControl {
						id: videoCameraButton

						readonly property bool cameraOff: !mainWindow.cameraEnabled

						objectName: "videoCameraButton"
						visible: SettingsCpp.videoEnabled
						enabled: mainWindow.callState === KestrovaEnums.CallState.Connected
								 || mainWindow.callState === KestrovaEnums.CallState.StreamsRunning
						checked: cameraOff
						iconUrl: AppIcons.videoCamera
						checkedIconUrl: AppIcons.videoCameraSlash
						Control.ToolTip.text: mainWindow.cameraEnabled
											  //: "Turn off video"
											  ? qsTr("call_deactivate_video_hint")
											  //: "Enable video"
											  : qsTr("call_activate_video_hint")
						onClicked: {
							mainWindow.callCore.lSetCameraEnabled(!mainWindow.callCore.cameraEnabled)
							checked = Qt.binding(() => videoCameraButton.cameraOff)
						}
					}
					CallControl {
						id: audioMicrophoneButton

						objectName: "audioMicrophoneButton"
						checked: !!mainWindow.callCore && mainWindow.callCore.microphoneMuted
						iconUrl: AppIcons.microphone
						checkedIconUrl: AppIcons.microphoneSlash
						Control.ToolTip.text: checked
											  //: "Activate microphone"
											  ? qsTr("call_activate_microphone")
											  //: "Mute microphone"
											  : qsTr("call_deactivate_microphone")
						KeyNavigation.backtab: videoCameraButton.visible && videoCameraButton.enabled
											   ? videoCameraButton : nextItemInFocusChain(false)
						onClicked: {
							if (mainWindow.callCore)
								mainWindow.callCore.lSetMicrophoneMuted(!mainWindow.callCore.microphoneMuted)
							checked = Qt.binding(() => !!mainWindow.callCore && mainWindow.callCore.microphoneMuted)
						}
					}
					CallControl {
						id: screencastPanelButton

						objectName: "screencastPanelButton"
						visible: !!mainWindow.conference
						iconUrl: AppIcons.screencast
						//: "Share screen…"
						Control.ToolTip.text: qsTr("call_share_screen_hint")
						onToggled: mainWindow.togglePanel(screencastPanelButton, screencastPanel)
					}
					CallControl {
						id: chatPanelButton

						objectName: "chatPanelButton"
						visible: !SettingsCpp.disableChatFeature
								 && (!mainWindow.conference || !!mainWindow.conference.core.isChatEnabled)
						iconUrl: AppIcons.chatTeardropText
						//: "Open conversation…"
						Control.ToolTip.text: qsTr("call_open_chat_hint")
						KeyNavigation.tab: mainWindow.conference ? participantListButton : moreOptionsButton
						onToggled: mainWindow.togglePanel(chatPanelButton, chatPanel)

						UnreadNotification {
							objectName: "chatUnreadBadge"
							anchors.top: parent.top
							anchors.right: parent.right
							unread: mainWindow.chat && mainWindow.chat.core ? mainWindow.chat.core.unreadMessagesCount : 0
						}
					}
					CallControl {
						id: participantListButton

						objectName: "participantListButton"
						visible: !!mainWindow.conference
						iconUrl: AppIcons.usersTwo
						//: "Manage participants"
						Control.ToolTip.text: qsTr("call_manage_participants_hint")
						onToggled: mainWindow.togglePanel(participantListButton, participantListPanel)
					}
					PopupButton {
						id: moreOptionsButton

						objectName: "moreOptionsButton"
						visible: bottomButtonsLayout.moreOptionsButtonVisibility
						style: ButtonStyle.callControl
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
						icon.width: Utils.getSizeWithScreenRatio(32)
						icon.height: Utils.getSizeWithScreenRatio(32)
						contentImageColor: popup.visible ? DefaultStyle.grey_0 : DefaultStyle.main1_700
						popupY: -(popup.height + popup.padding)
						//: "More options…"
						popUpTitle: qsTr("call_more_options_hint")
						Control.ToolTip.text: popUpTitle
						KeyNavigation.tab: connectedCallButtons.visible ? pauseButton : null
						popup.topPadding: Utils.getSizeWithScreenRatio(20)
						popup.bottomPadding: Utils.getSizeWithScreenRatio(20)
						popup.leftPadding: Utils.getSizeWithScreenRatio(10)
						popup.rightPadding: Utils.getSizeWithScreenRatio(10)

						popup.contentItem: ColumnLayout {
							readonly property var popupButton: moreOptionsButton

							objectName: "moreOptionsMenu"
							spacing: Utils.getSizeWithScreenRatio(5)

							MenuEntry {
								objectName: "layoutEntry"
								index: 0
								visible: !!mainWindow.conference
								icon.source: AppIcons.layout
								//: "Change layout"
								text: qsTr("call_action_change_conference_layout")
								onClicked: {
									mainWindow.showPanel(changeLayoutPanel)
									moreOptionsButton.close()
								}
							}
							MenuEntry {
								id: fullScreenEntry

								objectName: "fullScreenEntry"
								index: 1
								checkable: true
								checked: mainWindow.isFullscreen
								icon.source: AppIcons.fullscreen
								//: "Full screen mode"
								text: qsTr("call_action_full_screen")
								onToggled: {
									if (checked)
										mainWindow.showFullScreen()
									else
										mainWindow.showNormal()
									checked = Qt.binding(() => mainWindow.isFullscreen)
									moreOptionsButton.close()
								}
							}
							MenuEntry {
								objectName: "dialerEntry"
								index: 2
								icon.source: AppIcons.dialer
								//: "Dialer"
								text: qsTr("call_action_show_dialer")
								onClicked: {
									mainWindow.showPanel(dialerPanel)
									moreOptionsButton.close()
								}
							}
							MenuEntry {
								id: recordingEntry

								readonly property bool recording: !!mainWindow.callCore && mainWindow.callCore.recording

								objectName: "recordingEntry"
								index: 3
								visible: !!mainWindow.call && !mainWindow.conference && !SettingsCpp.disableCallRecordings
								enabled: !!mainWindow.callCore && mainWindow.callCore.recordable
								checkable: true
								checked: recording
								icon.source: AppIcons.recordFill
								entryColor: recording ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
								text: recording
									  //: "End recording"
									  ? qsTr("call_action_stop_recording")
									  //: "Record call"
									  : qsTr("call_action_record")
								onToggled: {
									if (mainWindow.callCore) {
										if (recording)
											mainWindow.callCore.lStopRecording()
										else
											mainWindow.callCore.lStartRecording()
									}
									checked = Qt.binding(() => recordingEntry.recording)
								}
							}
							MenuEntry {
								id: speakerEntry

								readonly property bool muted: !mainWindow.callCore || mainWindow.callCore.speakerMuted

								objectName: "speakerEntry"
								index: 4
								checkable: true
								icon.source: muted ? AppIcons.speakerSlash : AppIcons.speaker
								entryColor: muted ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
								text: muted
									  //: "Activate speaker"
									  ? qsTr("call_activate_speaker_hint")
									  //: "Mute speaker"
									  : qsTr("call_deactivate_speaker_hint")
								onCheckedChanged: {
									if (mainWindow.callCore)
										mainWindow.callCore.lSetSpeakerMuted(!mainWindow.callCore.speakerMuted)
								}
							}
							MenuEntry {
								objectName: "settingsEntry"
								index: 5
								icon.source: AppIcons.settings
								//: "Settings"
								text: qsTr("call_action_go_to_settings")
								onClicked: {
									mainWindow.showPanel(settingsPanel)
									moreOptionsButton.close()
								}
							}
						}
					}
				}
			}
		}
	}
}
