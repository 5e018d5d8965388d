import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The panel where the user names a group and picks its participants: back button, title and
// create button, the group-name field, and the participant picker. It reports the requests and
// exposes its parts; the page that shows it checks the name and creates the group.
FocusScope {
	id: mainItem

	property string formTitle
	property string createGroupButtonText
	// Copied from the picker on each change.
	property int selectedParticipantsCount: 0
	property alias groupName: groupName
	property alias groupNameItem: groupNameItem
	property alias addParticipantsLayout: addParticipantsLayout
	property alias createGroupButton: groupCallButton
	property alias backButton: backGroupCallButton

	signal returnRequested
	signal groupCreationRequested

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		RowLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(10)

			Button {
				id: backGroupCallButton
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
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
				Accessible.name: qsTr("return_accessible_name")
				// Toward a disabled create button the focus stays here.
				KeyNavigation.left: groupCallButton
				KeyNavigation.right: groupCallButton
				KeyNavigation.down: groupName
				onClicked: mainItem.returnRequested()
			}
			Text {
				objectName: "formTitle"
				Layout.fillWidth: true
				text: mainItem.formTitle
				color: DefaultStyle.main1_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(18)
				font.weight: Typography.h4.weight
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
			}
			SmallButton {
				id: groupCallButton
				objectName: "createButton"
				Layout.rightMargin: Utils.getSizeWithScreenRatio(21)
				enabled: mainItem.selectedParticipantsCount !== 0
				style: ButtonStyle.main
				text: mainItem.createGroupButtonText
				KeyNavigation.left: backGroupCallButton
				KeyNavigation.right: backGroupCallButton
				KeyNavigation.down: addParticipantsLayout
				onClicked: mainItem.groupCreationRequested()
			}
		}

		FormItemLayout {
			id: groupNameItem
			objectName: "groupNameItem"
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			//: "Group name"
			label: qsTr("group_start_dialog_subject_hint")
			//: "Required"
			labelIndication: qsTr("required")
			enableErrorText: true
			contentItem: TextField {
				id: groupName
				objectName: "groupName"
				height: Utils.getSizeWithScreenRatio(49)
				focus: true
				isError: groupNameItem.errorMessage.length > 0
				Accessible.name: qsTr("group_start_dialog_subject_hint")
				KeyNavigation.down: addParticipantsLayout
			}
		}

		AddParticipantsForm {
			id: addParticipantsLayout
			objectName: "addParticipantsLayout"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(15)
			focus: true
			onSelectedParticipantsCountChanged: mainItem.selectedParticipantsCount = selectedParticipantsCount
		}
	}
}
