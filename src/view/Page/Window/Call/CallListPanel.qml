import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The call-list panel of the calls window: every running call, and in the side panel's title row
// the button that merges them all into one meeting.
ColumnLayout {
	// The calls window this panel belongs to.
	required property var window

	objectName: "callListPanel"
	spacing: 0
	height: window.rightPanel.contentItemHeight
	Keys.onEscapePressed: event => {
		window.rightPanel.visible = false
		event.accepted = true
	}
	Component.onCompleted: window.rightPanel.customHeaderButtons = [mergeButtonComponent.createObject(this)]

	RoundedPane {
		Layout.fillWidth: true
		Layout.maximumHeight: window.rightPanel.contentItemHeight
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

	// Merges every running call into one meeting; offered with two calls or more and no meeting
	// the user does not run.
	Component {
		id: mergeButtonComponent
		PopupButton {
			id: mergeButton

			objectName: "mergeCallsButton"
			visible: window.callsModel.count >= 2 && !window.callsModel.haveNonAdminMeeting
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
					window.callsModel.lMergeAll()
					mergeButton.close()
				}
			}
		}
	}
}
