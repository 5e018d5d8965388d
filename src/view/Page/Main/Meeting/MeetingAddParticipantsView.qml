import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The participant picker of a meeting being created or edited, pushed over its view on either
// panel. Apply hands the selection to the view underneath through the page's signal; back leaves
// the meeting as it was.
FocusScope {
	id: mainItem

	required property var page
	property var conferenceInfoGui
	// The panel this view was pushed on.
	property var container
	// Width of the content; the full width when 0.
	property int overridenWidth: 0
	readonly property alias backButton: backButton
	readonly property alias applyButton: applyButton
	readonly property alias form: addParticipantsForm

	objectName: "addParticipants"

	ColumnLayout {
		anchors.top: parent.top
		anchors.bottom: parent.bottom
		anchors.horizontalCenter: parent.horizontalCenter
		width: mainItem.overridenWidth > 0 ? mainItem.overridenWidth : parent.width
		spacing: Utils.getSizeWithScreenRatio(18)

		ColumnLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(4)

			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(10)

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
					style: ButtonStyle.noBackgroundOrange
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					//: "Return"
					Accessible.name: qsTranslate("MeetingPage", "return_accessible_name")
					KeyNavigation.right: applyButton
					KeyNavigation.down: addParticipantsForm
					onClicked: mainItem.container.pop(Control.StackView.Immediate)
				}
				Text {
					objectName: "viewTitle"
					Layout.fillWidth: true
					//: "Add participants"
					text: qsTranslate("MeetingPage", "meeting_schedule_add_participants_title")
					color: DefaultStyle.main1_500_main
					font.pixelSize: Utils.getSizeWithScreenRatio(18)
					font.weight: Typography.h4.weight
					maximumLineCount: 1
					elide: Text.ElideRight
				}
				SmallButton {
					id: applyButton
					objectName: "applyButton"
					enabled: addParticipantsForm.selectedParticipantsCount > 0
					focus: enabled
					style: ButtonStyle.main
					//: "Apply"
					text: qsTranslate("MeetingPage", "meeting_schedule_add_participants_apply")
					KeyNavigation.left: backButton
					KeyNavigation.down: addParticipantsForm
					onClicked: mainItem.page.addParticipantsValidated(addParticipantsForm.selectedParticipants)
				}
			}
			Text {
				objectName: "selectedCount"
				Layout.leftMargin: backButton.width + Utils.getSizeWithScreenRatio(10)
				Layout.fillWidth: true
				//: "%1 selected participant(s)"
				text: qsTranslate("MeetingPage", "group_call_participant_selected", "",
								  addParticipantsForm.selectedParticipantsCount).arg(addParticipantsForm.selectedParticipantsCount)
				color: DefaultStyle.main2_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Font.Light
				maximumLineCount: 1
				elide: Text.ElideRight
			}
		}
		AddParticipantsForm {
			id: addParticipantsForm
			objectName: "addParticipantsForm"
			Layout.fillWidth: true
			Layout.fillHeight: true
			conferenceInfoGui: mainItem.conferenceInfoGui
			participantscSrollBarRightMargin: 0
		}
	}
}
