import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The control bar of the calls window: accept and end, the connected call's pause, transfer, new
// call and call list, the camera, microphone, sharing, conversation and participants, and the
// more-options menu. Its groups are arranged by the shown call's state; the side panel's toggles
// open their bodies through the window.
Row {
	id: mainItem

	// The calls window this bar belongs to.
	required property var window
	property bool moreOptionsButtonVisibility: true
	// The bar shows while the middle area shows the call.
	readonly property bool shown: !!window.middleItemStackView.currentItem
								  && window.middleItemStackView.currentItem.objectName === "inCallItem"
	// The calls ringing in other than the shown one.
	readonly property int waitingCalls: {
		let count = 0
		for (let i = 0; i < ringingCalls.count; ++i) {
			const entry = ringingCalls.objectAt(i)
			if (entry && entry.waiting)
				++count
		}
		return count
	}
	readonly property alias endButtons: endButtons
	readonly property alias acceptCallButton: acceptCallButton
	readonly property alias endCallButton: endCallButton
	readonly property alias connectedCallButtons: connectedCallButtons
	readonly property alias pauseButton: pauseButton
	readonly property alias transferCallButton: transferCallButton
	readonly property alias newCallButton: newCallButton
	readonly property alias callListButton: callListButton
	readonly property alias controlCallButtons: controlCallButtons
	readonly property alias videoCameraButton: videoCameraButton
	readonly property alias audioMicrophoneButton: audioMicrophoneButton
	readonly property alias screencastPanelButton: screencastPanelButton
	readonly property alias chatPanelButton: chatPanelButton
	readonly property alias participantListButton: participantListButton
	readonly property alias moreOptionsButton: moreOptionsButton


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

	function refreshLayout() {
		const state = window.callState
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

	objectName: "bottomButtonsLayout"
	visible: shown

	Instantiator {
		id: ringingCalls

		model: CallProxy {
			sourceModel: AppCpp.calls
		}
		delegate: QtObject {
			required property var modelData
			readonly property var core: modelData ? modelData.core : null
			// Ringing in as the call list shows it: a call woken by a push notification too.
			readonly property bool waiting: !!core && core !== mainItem.window.callCore
											&& (core.state === KestrovaEnums.CallState.IncomingReceived
												|| core.state === KestrovaEnums.CallState.PushIncomingReceived
												|| core.state === KestrovaEnums.CallState.IncomingEarlyMedia)
		}
	}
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
			visible: window.callState === KestrovaEnums.CallState.IncomingReceived
			//: "Accept the call"
			Control.ToolTip.text: qsTr("call_action_accept_call")
			Accessible.name: Control.ToolTip.text
			KeyNavigation.tab: window.startingCall
							   ? (videoCameraButton.visible && videoCameraButton.enabled
								  ? videoCameraButton : audioMicrophoneButton)
							   : window.headerItem.statisticsButton
			KeyNavigation.backtab: endCallButton
			onClicked: window.call.core.lAccept(false)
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
			KeyNavigation.tab: window.startingCall
							   ? (acceptCallButton.visible ? acceptCallButton
														   : videoCameraButton.visible && videoCameraButton.enabled
															 ? videoCameraButton : audioMicrophoneButton)
							   : window.headerItem.statisticsButton
			KeyNavigation.backtab: window.startingCall
								   ? (window.rightPanel.visible && Utils.getLastFocusableItemInItem(window.rightPanel)
									  ? Utils.getLastFocusableItemInItem(window.rightPanel) : nextItemInFocusChain(false))
								   : callListButton
			onClicked: {
				window.callTerminatedByUser = true
				window.endCall(window.call)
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
			enabled: !!window.conference || window.callState !== KestrovaEnums.CallState.PausedByRemote
			checked: (!!window.call && window.callState === KestrovaEnums.CallState.Paused)
					 || window.callState === KestrovaEnums.CallState.Pausing
					 || (!window.conference && window.callState === KestrovaEnums.CallState.PausedByRemote)
			iconUrl: enabled && checked ? AppIcons.play : AppIcons.phonePause
			color: DefaultStyle.main1_100
			Control.ToolTip.text: checked
								  //: "Resume call"
								  ? qsTr("call_action_resume_call")
								  //: "Pause call"
								  : qsTr("call_action_pause_call")
			KeyNavigation.backtab: moreOptionsButton
			onClicked: {
				window.callCore.lSetPaused(!window.callCore.paused)
				// The state decides, not the click.
				checked = Qt.binding(() => (!!window.call
											&& window.callState === KestrovaEnums.CallState.Paused)
									 || window.callState === KestrovaEnums.CallState.Pausing
									 || (!window.conference
										 && window.callState === KestrovaEnums.CallState.PausedByRemote))
			}
		}
		CallControl {
			id: transferCallButton

			objectName: "transferCallButton"
			visible: !window.conference
			iconUrl: AppIcons.transferCall
			contentImageColor: DefaultStyle.main1_700
			//: "Transfer call"
			Control.ToolTip.text: qsTr("call_action_transfer_call")
			onToggled: window.togglePanel(transferCallButton, window.panelComponents.callTransferPanel)
		}
		CallControl {
			id: newCallButton

			objectName: "newCallButton"
			iconUrl: AppIcons.newCall
			//: "Start new call"
			Control.ToolTip.text: qsTr("call_action_start_new_call_hint")
			onToggled: window.togglePanel(newCallButton, window.panelComponents.newCallPanel)
		}
		CallControl {
			id: callListButton

			objectName: "callListButton"
			iconUrl: AppIcons.callList
			//: "View call list"
			Control.ToolTip.text: qsTr("call_display_call_list_hint")
			KeyNavigation.tab: window.startingCall ? null : endCallButton
			onToggled: window.togglePanel(callListButton, window.panelComponents.callListPanel)

			// Calls ringing in beside the shown one: the window itself tells of them, where they
			// are answered (the desktop alert may be hidden, and goes before the caller does).
			UnreadNotification {
				objectName: "waitingCallsBadge"
				anchors.top: parent.top
				anchors.right: parent.right
				unread: mainItem.waitingCalls
				//: "Waiting calls"
				badgeType: qsTr("call_waiting_calls_badge")
				activeFocusOnTab: false
			}
		}
	}

	RowLayout {
		id: controlCallButtons

		objectName: "controlCallButtons"
		spacing: Utils.getSizeWithScreenRatio(10)
		layoutDirection: Qt.LeftToRight

		CallControl {
			id: videoCameraButton

			readonly property bool cameraOff: !window.cameraEnabled

			objectName: "videoCameraButton"
			visible: SettingsCpp.videoEnabled
			enabled: window.callState === KestrovaEnums.CallState.Connected
					 || window.callState === KestrovaEnums.CallState.StreamsRunning
			checked: cameraOff
			iconUrl: AppIcons.videoCamera
			checkedIconUrl: AppIcons.videoCameraSlash
			Control.ToolTip.text: window.cameraEnabled
								  //: "Turn off video"
								  ? qsTr("call_deactivate_video_hint")
								  //: "Enable video"
								  : qsTr("call_activate_video_hint")
			onClicked: {
				window.callCore.lSetCameraEnabled(!window.callCore.cameraEnabled)
				checked = Qt.binding(() => videoCameraButton.cameraOff)
			}
		}
		CallControl {
			id: audioMicrophoneButton

			objectName: "audioMicrophoneButton"
			checked: !!window.callCore && window.callCore.microphoneMuted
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
				if (window.callCore)
					window.callCore.lSetMicrophoneMuted(!window.callCore.microphoneMuted)
				checked = Qt.binding(() => !!window.callCore && window.callCore.microphoneMuted)
			}
		}
		CallControl {
			id: screencastPanelButton

			objectName: "screencastPanelButton"
			visible: !!window.conference
			iconUrl: AppIcons.screencast
			//: "Share screen…"
			Control.ToolTip.text: qsTr("call_share_screen_hint")
			onToggled: window.togglePanel(screencastPanelButton, window.panelComponents.screencastPanel)
		}
		CallControl {
			id: chatPanelButton

			objectName: "chatPanelButton"
			visible: !SettingsCpp.disableChatFeature
					 && (!window.conference || !!window.conference.core.isChatEnabled)
			iconUrl: AppIcons.chatTeardropText
			//: "Open conversation…"
			Control.ToolTip.text: qsTr("call_open_chat_hint")
			KeyNavigation.tab: window.conference ? participantListButton : moreOptionsButton
			onToggled: window.togglePanel(chatPanelButton, window.panelComponents.chatPanel)

			UnreadNotification {
				objectName: "chatUnreadBadge"
				anchors.top: parent.top
				anchors.right: parent.right
				unread: window.chat && window.chat.core ? window.chat.core.unreadMessagesCount : 0
			}
		}
		CallControl {
			id: participantListButton

			objectName: "participantListButton"
			visible: !!window.conference
			iconUrl: AppIcons.usersTwo
			//: "Manage participants"
			Control.ToolTip.text: qsTr("call_manage_participants_hint")
			onToggled: window.togglePanel(participantListButton, window.panelComponents.participantListPanel)
		}
		PopupButton {
			id: moreOptionsButton

			objectName: "moreOptionsButton"
			visible: mainItem.moreOptionsButtonVisibility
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
					visible: !!window.conference
					icon.source: AppIcons.layout
					//: "Change layout"
					text: qsTr("call_action_change_conference_layout")
					onClicked: {
						window.showPanel(window.panelComponents.changeLayoutPanel)
						moreOptionsButton.close()
					}
				}
				MenuEntry {
					id: fullScreenEntry

					objectName: "fullScreenEntry"
					index: 1
					checkable: true
					checked: window.isFullscreen
					icon.source: AppIcons.fullscreen
					//: "Full screen mode"
					text: qsTr("call_action_full_screen")
					onToggled: {
						if (checked)
							window.showFullScreen()
						else
							window.showNormal()
						checked = Qt.binding(() => window.isFullscreen)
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
						window.showPanel(window.panelComponents.dialerPanel)
						moreOptionsButton.close()
					}
				}
				MenuEntry {
					id: recordingEntry

					readonly property bool recording: !!window.callCore && window.callCore.recording

					objectName: "recordingEntry"
					index: 3
					visible: !!window.call && !window.conference && !SettingsCpp.disableCallRecordings
					enabled: !!window.callCore && window.callCore.recordable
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
						if (window.callCore) {
							if (recording)
								window.callCore.lStopRecording()
							else
								window.callCore.lStartRecording()
						}
						checked = Qt.binding(() => recordingEntry.recording)
					}
				}
				MenuEntry {
					id: speakerEntry

					readonly property bool muted: !window.callCore || window.callCore.speakerMuted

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
						if (window.callCore)
							window.callCore.lSetSpeakerMuted(!window.callCore.speakerMuted)
					}
				}
				MenuEntry {
					objectName: "settingsEntry"
					index: 5
					icon.source: AppIcons.settings
					//: "Settings"
					text: qsTr("call_action_go_to_settings")
					onClicked: {
						window.showPanel(window.panelComponents.settingsPanel)
						moreOptionsButton.close()
					}
				}
			}
		}
	}
}
