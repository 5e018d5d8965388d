import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The centre of the calls window: chooses the view of the call (active speaker, grid, waiting for
// others, paused tile), lays the local preview in a corner where the user can drag and zoom it,
// and shows the closing text when the call ends. Everything follows the call it is given.
Item {
	id: mainItem

	property var call
	property var conference: call && call.core ? call.core.conference : null
	readonly property var conferenceCore: conference && conference.core ? conference.core : null
	property bool callTerminatedByUser: false
	property bool callStarted: !!call && !!call.core && call.core.isStarted
	readonly property var callState: call && call.core ? call.core.state : undefined
	property int conferenceLayout: KestrovaEnums.ConferenceLayout.ActiveSpeaker
	property int participantDeviceCount: conferenceCore ? conferenceCore.participantDeviceCount : -1
	property int lastConfLayoutBeforeSharing: -1
	property string localAddress: conferenceCore && conferenceCore.me && conferenceCore.me.core
								  ? conferenceCore.me.core.sipAddress
								  : call && call.core ? call.core.localAddress : ""
	readonly property bool screenSharing: !!conferenceCore && conferenceCore.isScreenSharingEnabled
	readonly property var localAccountObj: localAddress.length > 0 ? UtilsCpp.findLocalAccountByAddress(localAddress) : null
	readonly property alias preview: preview
	readonly property alias previewMouseArea: previewMouseArea
	readonly property alias callLayout: callLayout
	// The view chosen last (the one loaded, once the run that chose it has loaded it).
	property Component currentView: participantDeviceCount === 0 ? waitingForOthersComponent : activeSpeakerComponent

	// Schedules one re-evaluation of the view, after the current event (runs are not merged).
	function setConferenceLayout() {
		Qt.callLater(() => mainItem.chooseView())
	}

	// The old view lets go of its video tiles before the new one is made.
	function chooseView() {
		callLayout.sourceComponent = undefined
		if (conferenceCore && !conferenceCore.isLocalScreenSharing && lastConfLayoutBeforeSharing !== -1) {
			conferenceLayout = lastConfLayoutBeforeSharing
			lastConfLayoutBeforeSharing = -1
		}
		let view
		if (!conferenceCore)
			view = activeSpeakerComponent
		else if (callState === KestrovaEnums.CallState.Paused)
			view = pauseStickerComponent
		else if (conferenceCore.isScreenSharingEnabled
				 || (conferenceLayout === KestrovaEnums.ConferenceLayout.ActiveSpeaker && participantDeviceCount > 1))
			view = activeSpeakerComponent
		else if (participantDeviceCount <= 1)
			view = waitingForOthersComponent
		else
			view = gridComponent
		currentView = view
		callLayout.sourceComponent = view
	}

	function followCallLayout() {
		conferenceLayout = call && call.core ? call.core.conferenceVideoLayout : KestrovaEnums.ConferenceLayout.ActiveSpeaker
	}

	function resetPreviewPosition() {
		preview.anchors.right = mainItem.right
		preview.anchors.bottom = mainItem.bottom
		preview.anchors.rightMargin = previewMouseArea.margin
		preview.anchors.bottomMargin = previewMouseArea.margin
	}

	// A toast of the window that holds the layout (the shared window base).
	function showToast(title, description, isSuccess) {
		const window = mainItem.Window.window
		if (window && typeof window.showInformationPopup === "function")
			window.showInformationPopup(title, description, isSuccess)
	}

	function shareLink() {
		if (!conferenceCore)
			return
		if (UtilsCpp.copyToClipboard(conferenceCore.uri)) {
			//: "Copied"
			showToast(qsTr("copied"),
					  //: "The meeting link has been copied to the clipboard"
					  qsTr("information_popup_meeting_address_copied_to_clipboard"), true)
		} else {
			//: "Error"
			showToast(qsTr("information_popup_error_title"),
					  //: "The meeting link could not be copied to the clipboard"
					  qsTr("information_popup_meeting_address_copy_failed"), false)
		}
	}

	onCallChanged: followCallLayout()
	onCallStateChanged: {
		if (callState !== KestrovaEnums.CallState.End && callState !== KestrovaEnums.CallState.Released)
			setConferenceLayout()
	}
	onParticipantDeviceCountChanged: setConferenceLayout()
	onConferenceLayoutChanged: {
		console.log("CallLayout change : " + conferenceLayout)
		setConferenceLayout()
	}
	Component.onCompleted: {
		followCallLayout()
		setConferenceLayout()
	}

	Connections {
		target: mainItem.call && mainItem.call.core ? mainItem.call.core : null
		ignoreUnknownSignals: true
		function onConferenceVideoLayoutChanged() {
			mainItem.followCallLayout()
		}
	}
	Connections {
		target: mainItem.conferenceCore
		ignoreUnknownSignals: true
		function onIsScreenSharingEnabledChanged() {
			mainItem.setConferenceLayout()
		}
		function onIsLocalScreenSharingChanged() {
			if (mainItem.conferenceCore.isLocalScreenSharing)
				mainItem.lastConfLayoutBeforeSharing = mainItem.conferenceLayout
			mainItem.setConferenceLayout()
		}
	}

	Loader {
		id: callLayout

		objectName: "callLayout"
		anchors.fill: parent
		// Until the first run.
		sourceComponent: mainItem.currentView
	}

	Text {
		id: callTerminatedText

		objectName: "callTerminatedText"
		anchors.horizontalCenter: parent.horizontalCenter
		anchors.top: parent.top
		anchors.topMargin: Utils.getSizeWithScreenRatio(25)
		z: 1
		visible: mainItem.callState === KestrovaEnums.CallState.End || mainItem.callState === KestrovaEnums.CallState.Error
				 || mainItem.callState === KestrovaEnums.CallState.Released
		wrapMode: Text.NoWrap
		text: mainItem.conference
			  //: "You have left the meeting"
			  ? qsTr("meeting_event_conference_destroyed")
			  : mainItem.callTerminatedByUser
				//: "You have ended the call"
				? qsTr("call_ended_by_user")
				: mainItem.callStarted
				  //: "Your caller has ended the call"
				  ? qsTr("call_ended_by_remote")
				  : mainItem.call && mainItem.call.core ? mainItem.call.core.lastErrorMessage : ""
		color: DefaultStyle.main1_700
		font.pixelSize: Utils.getSizeWithScreenRatio(22)
		font.weight: Utils.getSizeWithScreenRatio(300)
	}

	Component {
		id: activeSpeakerComponent
		ActiveSpeakerLayout {
			objectName: "activeSpeakerView"
			call: mainItem.call
		}
	}
	Component {
		id: gridComponent
		CallGridLayout {
			objectName: "gridView"
			call: mainItem.call
		}
	}
	Component {
		id: pauseStickerComponent
		Sticker {
			objectName: "pauseSticker"
			previewEnabled: true
			call: mainItem.call
			displayAll: !mainItem.conference
		}
	}
	Component {
		id: waitingForOthersComponent
		Rectangle {
			objectName: "waitingForOthers"
			color: DefaultStyle.grey_0
			border.color: DefaultStyle.main2_200
			border.width: Utils.getSizeWithScreenRatio(1)
			radius: Utils.getSizeWithScreenRatio(15)

			ColumnLayout {
				anchors.centerIn: parent
				width: waitingText.implicitWidth
				spacing: Utils.getSizeWithScreenRatio(22)

				Text {
					id: waitingText

					objectName: "waitingText"
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(67)
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					wrapMode: Text.NoWrap
					//: "Waiting for other participants…"
					text: qsTr("conference_call_empty")
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
				BigButton {
					id: shareLinkButton

					objectName: "shareLinkButton"
					Layout.alignment: Qt.AlignHCenter
					icon.source: AppIcons.shareNetwork
					//: "Share link"
					text: qsTr("conference_share_link_title")
					color: "transparent"
					hoveredColor: "transparent"
					pressedColor: DefaultStyle.main2_200
					borderColor: DefaultStyle.main2_400
					textColor: DefaultStyle.main2_400
					hoveredTextColor: DefaultStyle.main2_400
					pressedTextColor: DefaultStyle.main2_400
					contentImageColor: DefaultStyle.main2_400
					hoveredImageColor: DefaultStyle.main2_400
					pressedImageColor: DefaultStyle.main2_400
					onClicked: mainItem.shareLink()
				}
			}
		}
	}

	Sticker {
		id: preview

		objectName: "preview"
		qmlName: "P"
		previewEnabled: true
		call: mainItem.call
		account: mainItem.localAccountObj && mainItem.localAccountObj.value ? mainItem.localAccountObj.value : null
		displayAll: false
		displayPresence: false
		width: Utils.getSizeWithScreenRatio(300)
		height: Utils.getSizeWithScreenRatio(180)
		anchors.right: mainItem.right
		anchors.bottom: mainItem.bottom
		anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
		anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
		// Not hidden while a run swaps the views: that would put it back in its corner.
		visible: (mainItem.currentView === activeSpeakerComponent || mainItem.currentView === waitingForOthersComponent)
				 && mainItem.callState !== KestrovaEnums.CallState.OutgoingInit
				 && mainItem.callState !== KestrovaEnums.CallState.OutgoingProgress
				 && mainItem.callState !== KestrovaEnums.CallState.OutgoingRinging
				 && mainItem.callState !== KestrovaEnums.CallState.End
				 && mainItem.callState !== KestrovaEnums.CallState.Released
				 && !mainItem.screenSharing
				 && mainItem.participantDeviceCount <= 2
		onVideoEnabledChanged: console.log("Preview : " + videoEnabled + " / " + visible + " / " + mainItem.call)

		MovableMouseArea {
			id: previewMouseArea

			objectName: "previewMouseArea"
			anchors.fill: parent
			movableArea: mainItem
			margin: Utils.getSizeWithScreenRatio(10)
			drag.target: preview
			onDraggingChanged: {
				if (dragging) {
					preview.anchors.right = undefined
					preview.anchors.bottom = undefined
				}
			}
			onRequestResetPosition: mainItem.resetPreviewPosition()
			onVisibleChanged: if (!visible) mainItem.resetPreviewPosition()
		}
	}
}
