import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The meetings page's left-panel view for a new meeting: the meeting form under a header with
// back and Create. The save is followed through the meeting's scheduler state with the main
// window's loading popup and toasts.
FocusScope {
	id: mainItem

	required property var page
	property var conferenceInfoGui
	readonly property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : null
	readonly property alias backButton: backButton
	readonly property alias createButton: createButton
	readonly property alias form: meetingForm
	// Set once the view leaves the panel: a state change arriving later shows nothing.
	property bool closed: false

	function popToList() {
		closed = true
		if (page.leftPanelStackView.currentItem === mainItem)
			page.leftPanelStackView.pop()
	}

	function create() {
		if (!page.validateMeeting(conferenceInfo))
			return
		conferenceInfo.save()
		mainItem.page.showLoadingPopup(qsTranslate("MeetingPage", "meeting_schedule_creation_in_progress"), () => conferenceInfo.lCancelCreation())
	}

	objectName: "createConf"
	Control.StackView.onRemoved: closed = true

	Connections {
		target: mainItem.conferenceInfo
		enabled: !mainItem.closed
		function onConferenceSchedulerStateChanged() {
			const state = mainItem.conferenceInfo.schedulerState
			if (state === KestrovaEnums.ConferenceSchedulerState.Ready) {
				mainItem.popToList()
				//: "New meeting" / "Meeting successfully created"
				UtilsCpp.showInformationPopup(qsTranslate("MeetingPage", "meeting_schedule_title"), qsTranslate("MeetingPage", "meeting_info_created_toast"), true)
				mainItem.page.closeLoadingPopup()
			} else if (state === KestrovaEnums.ConferenceSchedulerState.AllocationPending
					   || state === KestrovaEnums.ConferenceSchedulerState.Updating) {
				//: "Creation in progress…"
				mainItem.page.showLoadingPopup(qsTranslate("MeetingPage", "meeting_schedule_creation_in_progress"), () => mainItem.popToList())
			} else if (state === KestrovaEnums.ConferenceSchedulerState.Error) {
				//: "Error" / "Failed to create meeting!"
				UtilsCpp.showInformationPopup(qsTranslate("MeetingPage", "information_popup_error_title"), qsTranslate("MeetingPage", "meeting_failed_to_schedule_toast"), false)
				mainItem.page.closeLoadingPopup()
			} else {
				mainItem.page.closeLoadingPopup()
			}
			mainItem.enabled = state !== KestrovaEnums.ConferenceSchedulerState.AllocationPending
		}
		function onSaveFailed() {
			mainItem.page.closeLoadingPopup()
		}
	}
	Connections {
		target: mainItem.page
		// Only for the add-participants view pushed over this one.
		enabled: mainItem.page.leftCurrentName === "addParticipants"
		function onAddParticipantsValidated(selectedParticipants) {
			mainItem.conferenceInfo.resetParticipants(selectedParticipants)
			mainItem.page.leftPanelStackView.pop()
		}
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(33)

		RowLayout {
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(35)
			spacing: Utils.getSizeWithScreenRatio(5)

			Button {
				id: backButton
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				padding: 0
				leftPadding: 0
				rightPadding: 0
				topPadding: 0
				bottomPadding: 0
				focus: true
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				//: "Return"
				Accessible.name: qsTranslate("MeetingPage", "return_accessible_name")
				KeyNavigation.right: createButton
				KeyNavigation.down: meetingForm
				onClicked: {
					mainItem.conferenceInfo.undo()
					mainItem.popToList()
				}
			}
			Text {
				objectName: "viewTitle"
				//: "New meeting"
				text: qsTranslate("MeetingPage", "meeting_schedule_title")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.h3.weight
				maximumLineCount: 1
				elide: Text.ElideRight
				Layout.fillWidth: true
			}
			SmallButton {
				id: createButton
				objectName: "createButton"
				style: ButtonStyle.main
				//: "Create"
				text: qsTranslate("MeetingPage", "create")
				KeyNavigation.left: backButton
				KeyNavigation.down: meetingForm
				onClicked: mainItem.create()
			}
		}

		Control.ScrollView {
			id: scrollView
			objectName: "formScrollView"
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			contentWidth: availableWidth
			contentHeight: meetingForm.height

			MeetingForm {
				id: meetingForm
				width: scrollView.availableWidth - Utils.getSizeWithScreenRatio(35)
				isCreation: true
				conferenceInfoGui: mainItem.conferenceInfoGui
				onAddParticipantsRequested: mainItem.page.leftPanelStackView.push(addParticipantsComponent)
			}

			Control.ScrollBar.vertical: ScrollBar {
				objectName: "formScrollBar"
				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
				anchors.top: parent.top
				anchors.bottom: parent.bottom
				visible: meetingForm.height > scrollView.height
			}
		}
	}

	Component {
		id: addParticipantsComponent
		MeetingAddParticipantsView {
			page: mainItem.page
			conferenceInfoGui: mainItem.conferenceInfoGui
			container: mainItem.page.leftPanelStackView
			overridenWidth: mainItem.page.leftPanelStackView.width
		}
	}
}
