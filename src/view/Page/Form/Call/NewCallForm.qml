import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Where the user picks someone to call or to hand the current call to: the contact search and
// list of the creation form, the "Group call" button, and, when the host asks for it, the other
// running calls above the search, each with its transfer button. It only reports the choice; the
// host places the call or asks for the transfer.
CreationFormLayout {
	id: mainItem

	property bool displayCurrentCalls: false
	property alias callList: callList

	signal transferCallToAnotherRequested(CallGui dest)

	//: "Group call"
	startGroupButtonText: qsTr("call_start_group_call_title")
	startGroupButtonVisible: !SettingsCpp.disableMeetingsFeature
	topLayoutVisible: displayCurrentCalls && callList.count > 0

	topContent: [
		Text {
			objectName: "currentCallsTitle"
			visible: callList.count > 0
			//: "Ongoing call"
			text: qsTr("call_transfer_active_calls_label")
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
		},
		Flickable {
			id: currentCallsArea

			objectName: "currentCallsArea"
			Layout.fillWidth: true
			Layout.preferredHeight: callsPane.height
			Layout.maximumHeight: mainItem.height / 2
			contentHeight: callsPane.height
			contentWidth: width
			flickableDirection: Flickable.VerticalFlick
			boundsBehavior: Flickable.StopAtBounds
			clip: true

			Control.ScrollBar.vertical: ScrollBar {
				policy: currentCallsArea.contentHeight > currentCallsArea.height ? Control.ScrollBar.AsNeeded
																				 : Control.ScrollBar.AlwaysOff
			}

			RoundedPane {
				id: callsPane

				anchors.left: parent.left
				anchors.right: parent.right
				contentItem: CallListView {
					id: callList

					objectName: "currentCallList"
					isTransferList: true
					onTransferCallToAnotherRequested: dest => mainItem.transferCallToAnotherRequested(dest)
				}
			}
		}
	]
}
