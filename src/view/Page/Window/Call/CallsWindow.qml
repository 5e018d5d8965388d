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

	// Hands the shown call to a contact, an address or another running call, after a
	// confirmation on this window.
	Component {
		id: callTransferPanel
		Control.Control {
			id: transferPanel

			// Asks before the blind or attended transfer; `action` runs on confirmation only.
			function confirmTransfer(targetName, action) {
				//: "Confirm transfer"
				mainWindow.showConfirmationLambdaPopup(qsTr("call_transfer_confirm_dialog_tittle"),
													   //: "You are going to transfer %1 to %2."
													   qsTr("call_transfer_confirm_dialog_message").arg(
														   mainWindow.callCore ? mainWindow.callCore.remoteName : "").arg(
														   targetName), "", confirmed => {
															   if (confirmed)
															   action()
														   })
			}

			objectName: "callTransferPanel"
			height: rightPanel.contentItemHeight
			padding: 0
			contentItem: NewCallForm {
				id: transferForm

				objectName: "transferForm"
				startGroupButtonVisible: false
				displayCurrentCalls: true
				searchBarColor: DefaultStyle.grey_0
				searchBarBorderColor: DefaultStyle.grey_200
				searchBarRightMaring: 0
				numPadPopup: transferPad
				Keys.onEscapePressed: event => {
					rightPanel.visible = false
					event.accepted = true
				}
				onContactClicked: contact => {
					if (!contact || !contact.core)
						return
					const shownCall = mainWindow.call
					transferPanel.confirmTransfer(contact.core.fullName,
												  () => mainWindow.transferCallToContact(shownCall, contact, transferForm))
				}
				onTransferCallToAnotherRequested: dest => {
					if (!dest || !dest.core)
						return
					const shownCall = mainWindow.call
					const destAddress = dest.core.remoteAddress
					transferPanel.confirmTransfer(dest.core.remoteName, () => {
						if (shownCall && shownCall.core)
							shownCall.core.lTransferCallToAnother(destAddress)
					})
				}
			}

			NumericPadPopup {
				id: transferPad

				objectName: "transferNumericPad"
				parent: numericPadContainer
				width: parent ? parent.width : 0
				roundedBottom: true
				lastRowVisible: false
				visible: false
				Component.onCompleted: numericPadContainer.height = height
				onHeightChanged: numericPadContainer.height = height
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
	// Places another call: a contact of the form, or the number typed or dialled on the pad.
	Component {
		id: newCallPanel
		Control.Control {
			id: newCallBody

			// The number as typed, not as of the search bar's last pause; read before the panel
			// (and the form with it) goes.
			function placeTypedCall() {
				const searchBar = newCallForm.searchBar
				searchBar.flush()
				const address = searchBar.text
				if (address.length === 0)
					return
				rightPanel.visible = false
				UtilsCpp.createCall(address)
			}

			objectName: "newCallPanel"
			height: rightPanel.contentItemHeight
			padding: 0
			contentItem: NewCallForm {
				id: newCallForm

				objectName: "newCallForm"
				startGroupButtonVisible: false
				displayCurrentCalls: false
				searchBarColor: DefaultStyle.grey_0
				searchBarBorderColor: DefaultStyle.grey_200
				numPadPopup: newCallPad
				onContactClicked: contact => mainWindow.startCallWithContact(contact, false, rightPanel)
			}

			NumericPadPopup {
				id: newCallPad

				objectName: "newCallNumericPad"
				parent: numericPadContainer
				width: parent ? parent.width : 0
				roundedBottom: true
				visible: false
				onLaunchCall: newCallBody.placeTypedCall()
				Component.onCompleted: numericPadContainer.height = height
				onHeightChanged: numericPadContainer.height = height
			}

			// The new call has become the shown one.
			Connections {
				target: mainWindow
				function onCallChanged() {
					rightPanel.visible = false
				}
			}
		}
	}
	// Sends tones on the current call; the display shows what was sent since the dialer opened.
	Component {
		id: dialerPanel
		Control.Control {
			objectName: "dialerPanel"
			height: rightPanel.contentItemHeight
			padding: 0
			Keys.onEscapePressed: event => {
				rightPanel.visible = false
				event.accepted = true
			}
			contentItem: FocusScope {
				ColumnLayout {
					anchors.fill: parent
					spacing: Utils.getSizeWithScreenRatio(41)

					Item {
						Layout.fillHeight: true
					}
					SearchBar {
						id: dialerDisplay

						objectName: "dialerDisplay"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
						magnifierVisible: false
						color: DefaultStyle.grey_0
						borderColor: DefaultStyle.grey_200
						placeholderText: ""
						enabled: false
						numericPadPopup: dialerPad
						Component.onCompleted: numericPadButton.visible = false
					}
					NumericPad {
						id: dialerPad

						objectName: "dialerPad"
						Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
						Layout.bottomMargin: Utils.getSizeWithScreenRatio(18)
						currentCall: callsModel.currentCall
						lastRowVisible: false
					}
				}

				// Keys of the number pad typed anywhere in the window, and Backspace; the main
				// row's digits are not tones.
				Connections {
					target: mainWindow
					function onKeyPressedOnDialer(event) {
						if (event.key === Qt.Key_Backspace) {
							dialerPad.wipe()
							event.accepted = true
						} else if (event.modifiers & Qt.KeypadModifier) {
							dialerPad.handleKeyPadEvent(event)
						}
					}
				}
			}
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
	// The call's conversation; its header row takes the side panel's title row.
	Component {
		id: chatPanel
		Control.Control {
			id: chatBody

			property alias chatView: chatView

			objectName: "chatPanel"
			height: rightPanel.contentItemHeight
			padding: 0
			Component.onCompleted: {
				rightPanel.customHeaderButtons = [chatView.callHeaderContent]
				rightPanel.headerStack.height = Qt.binding(() => chatView.callHeaderContent.height)
				chatView.forceActiveFocus()
			}
			// The title row of the next body is as high as its own content again.
			Component.onDestruction: rightPanel.headerStack.height = Qt.binding(() => rightPanel.headerStack.implicitHeight)
			contentItem: SelectedChatView {
				id: chatView

				objectName: "chatView"
				call: mainWindow.call
				chat: mainWindow.chat
				Keys.onEscapePressed: event => {
					rightPanel.visible = false
					event.accepted = true
				}
			}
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
	// The meeting's participants, and a second page to add some: the side panel's header shows
	// the title row over the list and the back-and-validate row over the add page.
	Component {
		id: participantListPanel
		Control.Control {
			property alias participantsStack: participantsStack

			objectName: "participantListPanel"
			height: rightPanel.contentItemHeight
			padding: 0
			Keys.onEscapePressed: event => {
				rightPanel.visible = false
				event.accepted = true
			}
			contentItem: Control.StackView {
				id: participantsStack

				// The addresses picked on the add page.
				property var selectedParticipants: []

				objectName: "participantsStack"
				initialItem: participantListPage
				pushEnter: null
				pushExit: null
				popEnter: null
				popExit: null
				onCurrentItemChanged: {
					rightPanel.headerStack.currentIndex = Math.max(0, depth - 1)
					if (!currentItem || currentItem.objectName !== "addParticipantsPage")
						rightPanel.headerSubtitleText = ""
				}

				Connections {
					target: rightPanel
					function onReturnRequested() {
						participantsStack.pop()
					}
					function onValidateRequested() {
						const listPage = participantsStack.get(0)
						if (listPage && listPage.participantList.model)
							listPage.participantList.model.addAddresses(participantsStack.selectedParticipants)
						participantsStack.pop()
					}
				}
			}

			Connections {
				target: mainWindow
				function onConferenceChanged() {
					if (!mainWindow.conference)
						rightPanel.visible = false
				}
			}

			Component {
				id: participantListPage
				Item {
					id: listPage

					property alias participantList: participantList
					property var shareButton: null

					function showTitleRow() {
						if (!shareButton)
							shareButton = shareLinkButtonComponent.createObject(listPage)
						rightPanel.customHeaderButtons = [shareButton]
						//: "Participants (%1)"
						rightPanel.headerTitleText = qsTr("conference_participants_list_title").arg(participantList.count)
					}

					objectName: "participantListPage"
					Control.StackView.onActivated: showTitleRow()

					ParticipantListView {
						id: participantList

						objectName: "participantListView"
						width: parent.width
						rightMargin: 0
						call: mainWindow.call
						onAddParticipantRequested: participantsStack.push(addParticipantsPage)
						onCountChanged: {
							if (listPage.Control.StackView.status === Control.StackView.Active)
								listPage.showTitleRow()
						}
					}
				}
			}

			Component {
				id: addParticipantsPage
				AddParticipantsForm {
					objectName: "addParticipantsPage"
					searchBar.color: DefaultStyle.grey_0
					searchBar.borderColor: DefaultStyle.grey_200
					function showSelection() {
						participantsStack.selectedParticipants = selectedParticipants
						//: "%n selected participant(s)"
						rightPanel.headerSubtitleText = qsTr("group_call_participant_selected", "",
															 selectedParticipantsCount)
					}
					Control.StackView.onActivated: {
						//: "Add participants"
						rightPanel.headerTitleText = qsTr("meeting_schedule_add_participants_title")
						showSelection()
					}
					onSelectedParticipantsCountChanged: showSelection()
				}
			}
		}
	}
	// Puts the meeting's address on the clipboard.
	Component {
		id: shareLinkButtonComponent
		PopupButton {
			id: shareButton

			objectName: "shareLinkButton"
			popup.contentItem: IconLabelButton {
				objectName: "shareLinkEntry"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.shareNetwork
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				textSize: Utils.getSizeWithScreenRatio(14)
				//: "Share meeting link"
				text: qsTr("conference_share_link_title")
				onClicked: {
					shareButton.close()
					mainWindow.shareMeetingLink()
				}
			}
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
										   : headerItem.statisticsButton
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
						// Established, back to the header: the bar is not a ring of its own.
						KeyNavigation.tab: mainWindow.startingCall
										   ? (acceptCallButton.visible ? acceptCallButton
																	   : videoCameraButton.visible && videoCameraButton.enabled
																		 ? videoCameraButton : audioMicrophoneButton)
										   : headerItem.statisticsButton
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
