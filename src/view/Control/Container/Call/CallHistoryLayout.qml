import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The header of a call history entry: who it was (avatar, name, address, presence) and what can
// be done with that party: call, text message and video call for a person; join the meeting and
// open its conversation for a meeting. The embedder adds an options button beside the avatar
// (buttonContent) and content under the actions (detailContent).
ColumnLayout {
	id: mainItem

	property var callHistoryGui
	property var contact: null
	readonly property var entry: callHistoryGui && callHistoryGui.core ? callHistoryGui.core : null
	property var conferenceInfo: entry ? entry.conferenceInfo : null
	property bool isConference: conferenceInfo !== undefined && conferenceInfo !== null
	property string specificAddress: ""
	property string contactAddress: specificAddress.length > 0 ? specificAddress
															  : contact && contact.core && contact.core.defaultAddress
																? contact.core.defaultAddress : ""
	readonly property string smsNumber: Tovik7.smsNumberForAddress(contactAddress)
	property var computedContactNameObj: UtilsCpp.getDisplayName(contactAddress)
	property string computedContactName: computedContactNameObj && computedContactNameObj.value
										 ? computedContactNameObj.value : ""
	property string contactName: contact && contact.core ? contact.core.fullName
														 : entry ? entry.displayName : computedContactName
	property alias buttonContent: buttonSlot.data
	property alias detailContent: detailArea.data

	signal conferenceChatDisplayRequested

	function joinMeeting() {
		if (!conferenceInfo)
			return
		const window = UtilsCpp.getOrCreateCallsWindow()
		if (!window)
			return
		window.setupConference(conferenceInfo)
		UtilsCpp.smartShowWindow(window)
	}

	function call(video) {
		if (specificAddress.length === 0) {
			if (typeof mainWindow !== "undefined" && mainWindow && contact)
				mainWindow.startCallWithContact(contact, video, mainItem)
		} else if (video) {
			UtilsCpp.createCall(specificAddress, {
				"localVideoEnabled": true
			})
		} else {
			UtilsCpp.createCall(specificAddress)
		}
	}

	spacing: Utils.getSizeWithScreenRatio(30)

	ColumnLayout {
		Layout.alignment: Qt.AlignHCenter
		spacing: Utils.getSizeWithScreenRatio(13)

		Item {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
			Layout.preferredHeight: avatar.height
			Layout.alignment: Qt.AlignHCenter

			Avatar {
				id: avatar

				objectName: "historyDetailAvatar"
				anchors.horizontalCenter: parent.horizontalCenter
				width: Utils.getSizeWithScreenRatio(100)
				height: Utils.getSizeWithScreenRatio(100)
				contact: mainItem.contact
				isConference: mainItem.isConference
				displayNameVal: mainItem.contactName
				secured: securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
			}
			Item {
				id: buttonSlot

				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
				anchors.verticalCenter: avatar.verticalCenter
				width: Utils.getSizeWithScreenRatio(30)
				height: Utils.getSizeWithScreenRatio(30)
			}
		}
		ColumnLayout {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
			Layout.alignment: Qt.AlignHCenter
			spacing: Utils.getSizeWithScreenRatio(5)

			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(2)

				Text {
					objectName: "historyDetailName"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					text: avatar.displayNameVal
					textFormat: Text.PlainText
					maximumLineCount: 1
					elide: Text.ElideRight
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				Text {
					objectName: "historyDetailAddress"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					visible: mainItem.specificAddress.length > 0 && !mainItem.isConference
					text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(mainItem.specificAddress)
													   : mainItem.specificAddress
					textFormat: Text.PlainText
					maximumLineCount: 1
					elide: Text.ElideMiddle
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
			}
			Text {
				objectName: "historyDetailPresence"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignHCenter
				visible: !!mainItem.contact
				text: mainItem.contact && mainItem.contact.core ? mainItem.contact.core.presenceStatus || "" : ""
				color: mainItem.contact && mainItem.contact.core && mainItem.contact.core.presenceColor
					   ? mainItem.contact.core.presenceColor : "transparent"
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
			}
		}
	}

	MediumButton {
		objectName: "joinMeetingButton"
		Layout.alignment: Qt.AlignHCenter
		visible: mainItem.isConference && !SettingsCpp.disableMeetingsFeature && !meetingRow.visible
		style: ButtonStyle.grey
		//: "Join meeting"
		text: qsTr("meeting_info_join_title")
		onClicked: mainItem.joinMeeting()
	}

	RowLayout {
		id: meetingRow

		objectName: "meetingActions"
		Layout.alignment: Qt.AlignHCenter
		spacing: Utils.getSizeWithScreenRatio(72)
		visible: mainItem.isConference && !SettingsCpp.disableMeetingsFeature && !!mainItem.entry
				 && mainItem.entry.hasChat

		LabelButton {
			objectName: "joinMeetingAction"
			button.icon.source: AppIcons.videoconference
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			label: qsTr("meeting_info_join_title")
			button.onClicked: mainItem.joinMeeting()
		}
		LabelButton {
			objectName: "conversationAction"
			visible: !SettingsCpp.disableChatFeature
			button.icon.source: AppIcons.chatTeardropText
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Conversation"
			label: qsTr("contact_conversation_action")
			button.onPressed: mainItem.conferenceChatDisplayRequested()
		}
	}

	RowLayout {
		objectName: "personActions"
		Layout.alignment: Qt.AlignHCenter
		spacing: Utils.getSizeWithScreenRatio(72)
		visible: !mainItem.isConference

		LabelButton {
			objectName: "callAction"
			button.icon.source: AppIcons.phone
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Call"
			label: qsTr("contact_call_action")
			button.onClicked: mainItem.call(false)
		}
		LabelButton {
			objectName: "tovik7CallHistoryMessage"
			button.objectName: "tovik7CallHistoryMessageButton"
			button.enabled: Tovik7.signedIn && mainItem.smsNumber.length > 0
			button.icon.source: AppIcons.chatTeardropText
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			label: "Message"
			button.onClicked: Tovik7.startSmsFromCall(mainItem.contactAddress)
		}
		LabelButton {
			objectName: "videoCallAction"
			visible: SettingsCpp.videoEnabled
			button.icon.source: AppIcons.videoCamera
			button.icon.width: Utils.getSizeWithScreenRatio(24)
			button.icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Video call"
			label: qsTr("contact_video_call_action")
			button.onClicked: mainItem.call(true)
		}
	}

	ColumnLayout {
		id: detailArea

		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(30)
	}
}
