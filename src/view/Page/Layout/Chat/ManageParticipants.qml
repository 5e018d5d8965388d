import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The participant editor of a group: the picker preset with the conversation's participants;
// Apply sends the whole wanted set in one request, and the editor is done when the conversation
// reports its new list. The loading popup has no cancel button, so a report that never comes
// closes it after updateTimeout with an error instead of blocking the window.
Rectangle {
	id: mainItem

	property var chatGui: null
	readonly property var chatCore: chatGui && chatGui.core ? chatGui.core : null
	property bool isDone: false
	property int updateTimeout: 30000
	readonly property bool waiting: updateTimer.running

	signal done

	function hostWindow() {
		return typeof mainWindow !== "undefined" ? mainWindow : UtilsCpp.getMainWindow()
	}
	function showError() {
		//: "Error"
		UtilsCpp.showInformationPopup(qsTr("info_popup_error_title"),
			//: "Error while setting participants !"
			qsTr("info_popup_manage_participant_error_message"), false)
	}

	color: DefaultStyle.grey_0
	Layout.fillWidth: true
	Layout.fillHeight: true
	Layout.topMargin: Utils.getSizeWithScreenRatio(9)
	Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
	Layout.rightMargin: Utils.getSizeWithScreenRatio(10)

	Component.onDestruction: {
		if (updateTimer.running) {
			const window = hostWindow()
			if (window)
				window.closeLoadingPopup()
		}
	}

	Timer {
		id: updateTimer
		interval: mainItem.updateTimeout
		onTriggered: {
			const window = mainItem.hostWindow()
			if (window)
				window.closeLoadingPopup()
			mainItem.showError()
		}
	}
	Connections {
		target: mainItem.chatCore
		enabled: !!mainItem.chatCore
		function onParticipantAddressesChanged(success) {
			if (!success) {
				mainItem.showError()
			} else if (!mainItem.isDone) {
				const window = mainItem.hostWindow()
				if (window) {
					//: "Updating participants ..."
					window.showLoadingPopup(qsTr("manage_participant_waiting_popup"), false)
					updateTimer.restart()
				}
			}
		}
		function onParticipantsChanged() {
			const window = mainItem.hostWindow()
			if (window)
				window.closeLoadingPopup()
			updateTimer.stop()
			mainItem.isDone = true
			mainItem.done()
		}
	}

	ColumnLayout {
		anchors.fill: parent
		anchors.leftMargin: Utils.getSizeWithScreenRatio(17)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
		anchors.topMargin: Utils.getSizeWithScreenRatio(17)
		spacing: Utils.getSizeWithScreenRatio(5)
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(5)
			BigButton {
				objectName: "manageParticipantsBackButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				onClicked: mainItem.done()
			}
			Text {
				Layout.fillWidth: true
				//: "Participants"
				text: qsTr("group_infos_manage_participants")
				color: DefaultStyle.main2_600
				maximumLineCount: 1
				font: Typography.h4
			}
			MediumButton {
				objectName: "manageParticipantsApplyButton"
				//: "Apply"
				text: qsTr("apply_button_text")
				onClicked: {
					if (mainItem.chatCore)
						mainItem.chatCore.lSetParticipantsAddresses(manageParticipantsLayout.selectedParticipants)
				}
			}
		}
		AddParticipantsForm {
			id: manageParticipantsLayout
			objectName: "manageParticipantsLayout"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(9)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(17)
			Layout.alignment: Qt.AlignVCenter
			focus: true
			selectedParticipants: mainItem.chatCore ? mainItem.chatCore.participantsAddresses : []
			onVisibleChanged: {
				if (visible && mainItem.chatCore)
					selectedParticipants = mainItem.chatCore.participantsAddresses
			}
		}
		Item {
			Layout.fillHeight: true
		}
	}
}
