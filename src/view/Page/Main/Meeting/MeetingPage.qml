import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The user's scheduled meetings: the list on the left, where a new meeting is also created; on
// the right the details of the selected meeting and its edit view. The views of a creation or an
// edit find each other by their objectNames ("listLayout", "createConf", "editConf").
AbstractMainPage {
	id: mainItem

	// The meeting the right panel shows, or the new meeting being created.
	property var selectedConference: null
	property bool listHasNoItem: false
	readonly property alias leftPanelStackView: leftPanelStackView
	readonly property alias cancelAndDeleteConfDialog: cancelAndDeleteConfDialog
	readonly property var leftCurrentItem: leftPanelStackView.currentItem
	readonly property string leftCurrentName: leftCurrentItem ? leftCurrentItem.objectName : ""
	readonly property var rightCurrentItem: rightPanelStackView.currentItem
	readonly property string rightCurrentName: rightCurrentItem ? rightCurrentItem.objectName : ""

	signal addParticipantsValidated(var selectedParticipants)

	//: "Create meeting"
	noItemButtonText: qsTr("meetings_add")
	//: "No meeting"
	emptyListText: qsTr("meetings_list_empty")
	newItemIconSource: AppIcons.plusCircle
	rightPanelColor: selectedConference ? DefaultStyle.grey_0 : DefaultStyle.grey_100
	showDefaultItem: leftCurrentName === "listLayout" && listHasNoItem && !!leftCurrentItem
					 && leftCurrentItem.searchText.length === 0 && !leftCurrentItem.loading
	rightPanelStackTopMargin: Utils.getSizeWithScreenRatio(45)
	rightPanelStackBottomMargin: Utils.getSizeWithScreenRatio(30)

	function newConference() {
		return conferenceInfoComponent.createObject(mainItem)
	}

	function pushCreateView(conferenceInfoGui) {
		leftPanelStackView.push(createConfComponent, { "conferenceInfoGui": conferenceInfoGui })
		selectedConference = conferenceInfoGui
		leftPanelStackView.currentItem.forceActiveFocus()
	}

	function createPreFilledMeeting(subject, addresses) {
		const conferenceInfoGui = newConference()
		conferenceInfoGui.core.resetParticipants(addresses || [])
		conferenceInfoGui.core.subject = subject || ""
		pushCreateView(conferenceInfoGui)
	}

	function editConference(confInfoGui = null) {
		if (!confInfoGui) {
			pushCreateView(newConference())
			return
		}
		selectedConference = confInfoGui
		rightPanelStackView.push(editConfComponent, { "conferenceInfoGui": confInfoGui }, Control.StackView.Immediate)
		rightPanelStackView.currentItem.forceActiveFocus()
	}

	function forceActiveFocus(reason) {
		if (leftCurrentItem && leftCurrentItem.newMeetingButton)
			leftCurrentItem.newMeetingButton.forceActiveFocus(reason)
	}

	// The checks before a save, each refusal with its toast.
	function validateMeeting(conferenceInfo) {
		if (conferenceInfo.subject.length === 0 || conferenceInfo.participantCount === 0) {
			//: "Error" / "Please fill the title and select at least one participant"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  qsTr("meeting_schedule_mandatory_field_not_filled_toast"), false)
			return false
		}
		if (conferenceInfo.duration <= 0) {
			//: "The end of the conference must be more recent than its beginning"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  qsTr("meeting_schedule_duration_error_toast"), false)
			return false
		}
		return true
	}

	// The main window's one loading popup, always with its cancel button.
	function showLoadingPopup(text, callback) {
		const window = UtilsCpp.getMainWindow()
		if (window)
			window.showLoadingPopup(text, true, callback)
	}
	function closeLoadingPopup() {
		const window = UtilsCpp.getMainWindow()
		if (window)
			window.closeLoadingPopup()
	}

	function openDeletionDialog(confInfoGui, canCancel) {
		cancelAndDeleteConfDialog.confInfoToDelete = confInfoGui
		cancelAndDeleteConfDialog.cancel = canCancel
		cancelAndDeleteConfDialog.open()
	}

	onNoItemButtonPressed: editConference()
	onSelectedConferenceChanged: {
		rightPanelStackView.clear(Control.StackView.Immediate)
		const left = leftPanelStackView.currentItem
		if (left && left.objectName === "createConf")
			return
		if (selectedConference && selectedConference.core && selectedConference.core.haveModel)
			rightPanelStackView.push(meetingDetailComponent, {}, Control.StackView.Immediate)
	}
	onLeftCurrentItemChanged: {
		const item = leftPanelStackView.currentItem
		const name = item ? item.objectName : ""
		if (name === "listLayout")
			selectedConference = item.meetingList ? item.meetingList.selectedConference : null
		else if (name === "createConf" && selectedConference !== item.conferenceInfoGui)
			selectedConference = null
	}
	// Leaving the page drops a creation without undoing anything.
	onVisibleChanged: {
		if (!visible) {
			leftPanelStackView.clear(Control.StackView.Immediate)
			leftPanelStackView.push(listLayoutComponent, {}, Control.StackView.Immediate)
		}
	}

	leftPanelContent: Control.StackView {
		id: leftPanelStackView
		objectName: "leftPanelStackView"
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
		clip: true
		initialItem: listLayoutComponent
	}

	Component {
		id: conferenceInfoComponent
		ConferenceInfoGui {}
	}

	Component {
		id: listLayoutComponent
		MeetingListLayout {
			page: mainItem
		}
	}
	Component {
		id: createConfComponent
		MeetingCreateView {
			page: mainItem
		}
	}
	Component {
		id: editConfComponent
		MeetingEditView {
			page: mainItem
		}
	}
	Component {
		id: meetingDetailComponent
		MeetingDetail {
			page: mainItem
		}
	}

	Dialog {
		id: cancelAndDeleteConfDialog
		objectName: "cancelAndDeleteConfDialog"

		property var confInfoToDelete: null
		property bool cancel: false

		signal cancelRequested

		parent: mainItem
		text: cancel
			  //: "Would you like to cancel and delete this meeting?"
			  ? qsTr("meeting_schedule_cancel_dialog_message")
			  //: "Would you like to delete this meeting?"
			  : qsTr("meeting_schedule_delete_dialog_message")
		onCancelRequested: {
			if (confInfoToDelete) {
				confInfoToDelete.core.lCancelConferenceInfo()
				confInfoToDelete.core.lDeleteConferenceInfo()
			}
			close()
		}
		buttons: [
			RowLayout {
				spacing: Utils.getSizeWithScreenRatio(15)
				BigButton {
					objectName: "cancelAndDeleteButton"
					visible: cancelAndDeleteConfDialog.cancel
					style: ButtonStyle.main
					//: "Cancel and delete"
					text: qsTr("meeting_schedule_cancel_and_delete_action")
					onClicked: cancelAndDeleteConfDialog.cancelRequested()
				}
				BigButton {
					objectName: "deleteButton"
					style: ButtonStyle.main
					text: cancelAndDeleteConfDialog.cancel
						  //: "Delete only"
						  ? qsTr("meeting_schedule_delete_only_action")
						  //: "Delete"
						  : qsTr("meeting_schedule_delete_action")
					onClicked: {
						if (cancelAndDeleteConfDialog.confInfoToDelete)
							cancelAndDeleteConfDialog.confInfoToDelete.core.lDeleteConferenceInfo()
						cancelAndDeleteConfDialog.close()
					}
				}
				BigButton {
					objectName: "backButton"
					style: ButtonStyle.secondary
					//: "Back"
					text: qsTr("back_action")
					onClicked: cancelAndDeleteConfDialog.close()
				}
			}
		]
	}
}
