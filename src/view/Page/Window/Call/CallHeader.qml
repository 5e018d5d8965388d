import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import EnumsToStringCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The top band of the calls window: the shown call's direction or state as an icon and a text,
// its duration, the meeting's date while waiting to join, the security row, the quality button
// that opens the statistics and, over the middle, the sharing or recording banner.
Item {
	id: mainItem

	// The calls window this header belongs to.
	required property var window

	readonly property var callCore: window.callCore
	readonly property int callState: window.callState
	readonly property var conferenceCore: window.conference && window.conference.core ? window.conference.core : null
	readonly property bool ended: !!callCore && (callState === KestrovaEnums.CallState.End
												 || callState === KestrovaEnums.CallState.Released)
	readonly property bool paused: !!callCore && (callCore.paused || callState === KestrovaEnums.CallState.Paused
												  || callState === KestrovaEnums.CallState.PausedByRemote)
	readonly property bool inMeeting: !!conferenceCore
	readonly property bool connected: !!callCore && (callState === KestrovaEnums.CallState.Connected
													 || callState === KestrovaEnums.CallState.StreamsRunning)
	readonly property int quality: callCore ? Math.floor(callCore.quality) : 0
	readonly property var waitingRoomInfo: {
		const item = window.inWaitingRoom ? window.middleItemStackView.currentItem : null
		return item && item.waitingRoom && item.waitingRoom.conferenceInfo ? item.waitingRoom.conferenceInfo.core : null
	}
	// "Outgoing call" until the call connects, then the other party's name as it was then.
	property string remoteName: ""
	// The header names the party itself (not a state, a meeting or a waiting room): what the party
	// calls itself goes beside it, as the call's core decided it may.
	readonly property bool showsParty: !waitingRoomInfo && !ended && !(callCore && callCore.paused) && !inMeeting
									   && !!callCore && remoteName.length > 0 && remoteName === callCore.remoteName
	readonly property string claimedName: showsParty ? callCore.remoteClaimedName : ""
	readonly property alias securityRow: securityRow
	// Where Tab goes from the end of the control bar in an established call.
	readonly property alias statisticsButton: openStatisticPanelButton

	// The call's own name once it has connected: at each connection, and for a call shown
	// after its connection. Between two, the brief states of a connected call (a camera
	// toggle, an update by the other side, a pause or resume) keep the name.
	function readRemoteName(callChanged) {
		const S = KestrovaEnums.CallState
		const state = callCore ? callCore.state : S.Idle
		const settingUp = state === S.Idle || state === S.IncomingReceived || state === S.PushIncomingReceived
			|| state === S.IncomingEarlyMedia || state === S.OutgoingInit || state === S.OutgoingProgress
			|| state === S.OutgoingRinging || state === S.OutgoingEarlyMedia
		if (!callCore)
			remoteName = ""
		else if (state === S.Connected || state === S.StreamsRunning || (callChanged && !settingUp))
			remoteName = callCore.remoteName
		else if (callChanged || settingUp)
			//: "%1 call"
			remoteName = qsTr("call_dir").arg(EnumsToStringCpp.dirToString(callCore.dir))
	}

	function togglePanel(name) {
		const panel = window.rightPanel
		if (panel.visible && window.loadedPanelName() === name)
			panel.visible = false
		else
			window.showPanel(window.panelComponents[name])
	}

	objectName: "headerItem"
	implicitHeight: Math.max(Utils.getSizeWithScreenRatio(25), headerRow.implicitHeight)

	onCallStateChanged: readRemoteName(false)
	onCallCoreChanged: readRemoteName(true)
	Component.onCompleted: readRemoteName(true)

	RowLayout {
		id: headerRow

		anchors.left: parent.left
		anchors.right: parent.right
		anchors.verticalCenter: parent.verticalCenter
		spacing: Utils.getSizeWithScreenRatio(10)

		RowLayout {
			id: callInfoRow

			spacing: Utils.getSizeWithScreenRatio(10)

			Loader {
				id: callStatusIconLoader

				objectName: "callStatusIconLoader"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				Layout.alignment: Qt.AlignTop
				// One icon for the window's life: its image and tint follow the call through their
				// bindings. Made again at each state, the replaced icon's scene-graph nodes were never
				// freed, a little memory lost with every state a call went through.
				sourceComponent: statusIconComponent
			}

			ColumnLayout {
				id: infoColumn

				spacing: Utils.getSizeWithScreenRatio(6)

				RowLayout {
					id: firstRow

					spacing: Utils.getSizeWithScreenRatio(10)

					Text {
						objectName: "callStatusText"
						Layout.maximumWidth: Utils.getSizeWithScreenRatio(500)
						textFormat: Text.PlainText
						// A long address is drawn smaller first, then loses its middle, so that its host
						// stays in sight. One line without a line count: only a single line elides in its
						// middle.
						wrapMode: Text.NoWrap
						elide: Text.ElideMiddle
						fontSizeMode: Text.HorizontalFit
						minimumPixelSize: Utils.getSizeWithScreenRatio(14)
						color: DefaultStyle.main1_700
						font.pixelSize: Typography.h3.pixelSize
						font.weight: Typography.h3.weight
						text: {
							if (mainItem.waitingRoomInfo)
								return mainItem.waitingRoomInfo.subject
							if (mainItem.ended)
								//: "Call ended"
								return qsTr("call_ended")
							if (mainItem.callCore && mainItem.callCore.paused) {
								if (mainItem.inMeeting)
									//: "Meeting paused"
									return qsTr("conference_paused")
								if (mainItem.callState === KestrovaEnums.CallState.PausedByRemote)
									//: "Call paused by remote"
									return qsTr("call_paused_by_remote")
								//: "Call paused"
								return qsTr("call_paused")
							}
							if (mainItem.inMeeting)
								return mainItem.conferenceCore.subject
							return mainItem.remoteName
						}
					}
					Text {
						objectName: "claimedNameText"
						Layout.maximumWidth: Utils.getSizeWithScreenRatio(300)
						textFormat: Text.PlainText
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
						visible: text.length > 0
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						//: "“%1”": the name a caller gives itself, beside its address
						text: mainItem.claimedName.length > 0 ? qsTr("call_claimed_name").arg(mainItem.claimedName) : ""
					}
					Rectangle {
						objectName: "headerSeparator"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(2)
						Layout.fillHeight: true
						Layout.topMargin: Utils.getSizeWithScreenRatio(10)
						Layout.bottomMargin: Utils.getSizeWithScreenRatio(2)
						color: DefaultStyle.main1_700
						visible: mainItem.connected
					}
					Text {
						objectName: "callDuration"
						text: mainItem.callCore ? UtilsCpp.formatElapsedTime(mainItem.callCore.duration) : ""
						color: DefaultStyle.main1_700
						font.pixelSize: Typography.h3.pixelSize
						font.weight: Typography.h3.weight
						visible: mainItem.connected
					}
					Text {
						objectName: "conferenceDate"
						Layout.leftMargin: Utils.getSizeWithScreenRatio(14)
						text: mainItem.waitingRoomInfo ? mainItem.waitingRoomInfo.getStartEndDateString() : ""
						textFormat: Text.PlainText
						color: DefaultStyle.main1_700
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						font.capitalization: Font.Capitalize
						visible: text.length > 0
					}
				}

				CallSecurityIndicator {
					id: securityRow

					window: mainItem.window
				}
			}
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			id: openStatisticPanelButton

			objectName: "openStatisticPanelButton"
			readonly property bool good: mainItem.quality >= 2

			style: ButtonStyle.noBackgroundLightBorder
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(40)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(30)
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			icon.source: mainItem.quality >= 4 ? AppIcons.cellSignalFull
											   : mainItem.quality === 3 ? AppIcons.cellSignalMedium
																		: mainItem.quality === 2 ? AppIcons.cellSignalLow
																								 : AppIcons.cellSignalNone
			contentImageColor: good ? DefaultStyle.main1_700 : DefaultStyle.danger_500_main
			hoveredImageColor: contentImageColor
			pressedImageColor: contentImageColor
			//: "Open statistic panel"
			Accessible.name: qsTr("open_statistic_panel_accessible_name")
			KeyNavigation.tab: mainItem.window.rightPanel.visible ? nextItemInFocusChain(true)
																  : mainItem.window.firstButtonInBottomTab
			KeyNavigation.backtab: mainItem.window.lastButtonInBottomTab
			onClicked: mainItem.togglePanel("statsPanel")
		}
	}

	Component {
		id: statusIconComponent

		EffectImage {
			objectName: "callStatusIcon"
			readonly property bool meetingIcon: mainItem.waitingRoomInfo !== null
			imageSource: {
				if (!mainItem.callCore)
					return mainItem.waitingRoomInfo ? AppIcons.videoconference : ""
				if (mainItem.waitingRoomInfo)
					return AppIcons.videoconference
				if (mainItem.ended)
					return AppIcons.endCall
				if (mainItem.paused)
					return AppIcons.pause
				if (mainItem.inMeeting)
					return AppIcons.videoconference
				return mainItem.callCore.dir === KestrovaEnums.CallDir.Outgoing ? AppIcons.arrowUpRight
																				 : AppIcons.arrowDownLeft
			}
			colorizationColor: {
				if (!mainItem.callCore || mainItem.ended || mainItem.paused || mainItem.inMeeting)
					return DefaultStyle.danger_500_main
				return mainItem.callCore.dir === KestrovaEnums.CallDir.Outgoing ? DefaultStyle.info_500_main
																				 : DefaultStyle.success_500_main
			}
		}
	}

	// Sharing or recording, over the middle of the header.
	Control.Control {
		id: screenSharingOrRecordBanner

		readonly property bool sharing: mainItem.inMeeting && mainItem.conferenceCore.isLocalScreenSharing
		readonly property bool userRecords: !!mainItem.callCore && mainItem.callCore.recording
		// Who records what, first matching case: the text and whether the user can stop it.
		readonly property var situation: {
			if (sharing)
				//: "You are sharing your screen"
				return { text: qsTr("conference_user_is_sharing_screen"), stop: "sharing" }
			if (userRecords)
				return {
					text: mainItem.inMeeting
						  //: "You are recording the meeting"
						  ? qsTr("conference_user_is_recording")
						  //: "You are recording the call"
						  : qsTr("call_user_is_recording"),
					stop: "recording"
				}
			if (mainItem.inMeeting)
				//: "Someone is recording the meeting"
				return { text: qsTr("conference_remote_is_recording"), stop: "" }
			//: "%1 records the call"
			return { text: qsTr("call_remote_recording").arg(mainItem.callCore ? mainItem.callCore.remoteName : ""), stop: "" }
		}
		readonly property color tint: sharing ? DefaultStyle.main1_700 : DefaultStyle.danger_500_main

		objectName: "screenSharingOrRecordBanner"
		anchors.verticalCenter: parent.verticalCenter
		// Centred, unless that would cover the name and the duration of a narrow window.
		x: Math.max((parent.width - width) / 2, callInfoRow.x + infoColumn.x + firstRow.x + firstRow.implicitWidth
					+ Utils.getSizeWithScreenRatio(20))
		visible: !!mainItem.callCore && (mainItem.inMeeting
										 ? mainItem.conferenceCore.isRecording || mainItem.conferenceCore.isLocalScreenSharing
										 : mainItem.callCore.recording || mainItem.callCore.remoteRecording)
		leftPadding: Utils.getSizeWithScreenRatio(14)
		rightPadding: Utils.getSizeWithScreenRatio(14)
		topPadding: Utils.getSizeWithScreenRatio(6)
		bottomPadding: Utils.getSizeWithScreenRatio(6)
		background: Rectangle {
			color: DefaultStyle.main1_100
			radius: Utils.getSizeWithScreenRatio(10)
		}
		contentItem: RowLayout {
			spacing: Utils.getSizeWithScreenRatio(85)

			RowLayout {
				spacing: Utils.getSizeWithScreenRatio(15)

				EffectImage {
					objectName: "bannerIcon"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					imageSource: screenSharingOrRecordBanner.sharing ? AppIcons.screencast : AppIcons.recordFill
					colorizationColor: screenSharingOrRecordBanner.tint
				}
				Text {
					objectName: "bannerText"
					text: screenSharingOrRecordBanner.situation.text
					textFormat: Text.PlainText
					color: screenSharingOrRecordBanner.tint
					font.pixelSize: Typography.b1.pixelSize
					font.weight: Typography.b1.weight
				}
			}
			MediumButton {
				objectName: "bannerStopButton"
				visible: screenSharingOrRecordBanner.situation.stop !== ""
				style: ButtonStyle.mainLightBorder
				text: screenSharingOrRecordBanner.situation.stop === "sharing"
					  //: "Stop"
					  ? qsTr("call_stop_screen_sharing")
					  //: "Stop recording"
					  : qsTr("call_stop_recording")
				Accessible.name: screenSharingOrRecordBanner.situation.stop === "sharing"
								 //: "Stop screen sharing"
								 ? qsTr("stop_screen_sharing_accessible_name")
								 //: "Stop recording"
								 : qsTr("stop_recording_accessible_name")
				onPressed: {
					if (screenSharingOrRecordBanner.situation.stop === "sharing")
						mainItem.conferenceCore.lToggleScreenSharing()
					else if (mainItem.callCore)
						mainItem.callCore.lStopRecording()
				}
			}
		}
	}
}
