import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The meetings page's right-panel view that edits a meeting the user organises: back, the
// subject and Save over the meeting form. Back undoes; the save is followed through the
// meeting's scheduler state.
FocusScope {
	id: mainItem

	required property var page
	property var conferenceInfoGui
	readonly property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : null
	readonly property alias backButton: backButton
	readonly property alias subjectInput: subjectInput
	readonly property alias saveButton: saveButton
	readonly property alias form: meetingForm
	// Set once the view leaves the panel: a state change arriving later shows nothing.
	property bool closed: false

	function close() {
		closed = true
		if (page.rightPanelStackView.currentItem === mainItem)
			page.rightPanelStackView.pop(Control.StackView.Immediate)
	}

	function save() {
		const selected = page.selectedConference ? page.selectedConference.core : null
		if (!selected || !page.validateMeeting(selected))
			return
		selected.save()
	}

	objectName: "editConf"
	Control.StackView.onRemoved: closed = true

	Connections {
		target: mainItem.conferenceInfo
		enabled: !mainItem.closed
		function onConferenceSchedulerStateChanged() {
			const state = mainItem.conferenceInfo.schedulerState
			mainItem.enabled = state !== KestrovaEnums.ConferenceSchedulerState.AllocationPending
			if (state === KestrovaEnums.ConferenceSchedulerState.Ready) {
				mainItem.page.closeLoadingPopup()
				mainItem.close()
				//: "Saved" / "Meeting updated"
				UtilsCpp.showInformationPopup(qsTranslate("MeetingPage", "saved"),
											  qsTranslate("MeetingPage", "meeting_info_updated_toast"), true)
			} else if (state === KestrovaEnums.ConferenceSchedulerState.AllocationPending
					   || state === KestrovaEnums.ConferenceSchedulerState.Updating) {
				//: "Meeting update in progress…"
				mainItem.page.showLoadingPopup(qsTranslate("MeetingPage", "meeting_schedule_edit_in_progress"),
											   () => mainItem.conferenceInfo.undo())
			} else if (state === KestrovaEnums.ConferenceSchedulerState.Error) {
				//: "Error" / "Failed to update meeting !"
				UtilsCpp.showInformationPopup(qsTranslate("MeetingPage", "information_popup_error_title"),
											  qsTranslate("MeetingPage", "meeting_failed_to_edit_toast"), false)
				mainItem.page.closeLoadingPopup()
			}
		}
		function onSaveFailed() {
			mainItem.page.closeLoadingPopup()
		}
	}
	Connections {
		target: mainItem.page
		// Only for the add-participants view pushed over this one.
		enabled: mainItem.page.rightCurrentName === "addParticipants"
		function onAddParticipantsValidated(selectedParticipants) {
			mainItem.conferenceInfo.resetParticipants(selectedParticipants)
			mainItem.page.rightPanelStackView.pop(Control.StackView.Immediate)
		}
	}

	ColumnLayout {
		id: column
		anchors.top: parent.top
		anchors.horizontalCenter: parent.horizontalCenter
		width: Utils.getSizeWithScreenRatio(393)
		spacing: 0

		Section {
			Layout.fillWidth: true
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(16)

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
					style: ButtonStyle.noBackground
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					//: "Return"
					Accessible.name: qsTranslate("MeetingPage", "return_accessible_name")
					KeyNavigation.left: saveButton
					KeyNavigation.right: subjectInput
					KeyNavigation.up: meetingForm
					KeyNavigation.down: meetingForm
					onClicked: {
						mainItem.conferenceInfo.undo()
						mainItem.close()
					}
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)

					EffectImage {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						imageSource: AppIcons.videoconference
						colorizationColor: DefaultStyle.main2_600
					}
					TextInput {
						id: subjectInput
						objectName: "subjectInput"
						Layout.fillWidth: true
						clip: true
						color: DefaultStyle.main2_600
						font.family: DefaultStyle.defaultFont
						font.pixelSize: Utils.getSizeWithScreenRatio(20)
						font.weight: Typography.h4.weight
						maximumLength: 255
						activeFocusOnTab: true
						selectByMouse: true
						KeyNavigation.left: backButton
						KeyNavigation.right: saveButton
						KeyNavigation.up: meetingForm
						KeyNavigation.down: meetingForm
						Component.onCompleted: text = mainItem.conferenceInfo ? mainItem.conferenceInfo.subject : ""
						onTextEdited: {
							if (mainItem.page.selectedConference)
								mainItem.page.selectedConference.core.subject = text
						}
						onActiveFocusChanged: if (activeFocus) selectAll()
					}
					SmallButton {
						id: saveButton
						objectName: "saveButton"
						focus: true
						style: ButtonStyle.main
						//: "Save"
						text: qsTranslate("MeetingPage", "save")
						KeyNavigation.left: subjectInput
						KeyNavigation.right: backButton
						KeyNavigation.up: meetingForm
						KeyNavigation.down: meetingForm
						onClicked: mainItem.save()
					}
				}
			}
		}
		MeetingForm {
			id: meetingForm
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(16)
			isCreation: false
			conferenceInfoGui: mainItem.conferenceInfoGui
			onAddParticipantsRequested: mainItem.page.rightPanelStackView.push(addParticipantsComponent, {},
																			   Control.StackView.Immediate)
		}
	}

	Component {
		id: addParticipantsComponent
		MeetingAddParticipantsView {
			page: mainItem.page
			conferenceInfoGui: mainItem.conferenceInfoGui
			container: mainItem.page.rightPanelStackView
			overridenWidth: Utils.getSizeWithScreenRatio(393)
		}
	}
}
