import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The room before a meeting is joined: a preview of the user's camera (or the default
// account's avatar), camera, microphone and settings toggles, then "Join" or "Cancel"; after
// "Join" a connecting view until the calls window shows the call. It places no call itself:
// it keeps the user's choices and tells the window what the user decided.
RowLayout {
	id: mainItem

	property alias localVideoEnabled: preview.videoEnabled
	property bool microEnabled: true
	property alias settingsButtonChecked: settingsButton.checked
	property var conferenceInfo: null
	readonly property alias stackIndex: stack.currentIndex

	signal joinConfRequested(string uri)
	signal cancelJoiningRequested
	signal cancelAfterJoinRequested

	// The round toggle of the room.
	component RoomToggle: CheckableButton {
		style: ButtonStyle.callControl
		checkedColor: DefaultStyle.main1_500_main
		hoveredColor: checked ? DefaultStyle.main1_600 : DefaultStyle.main1_200
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
	}

	spacing: Utils.getSizeWithScreenRatio(100)

	// The camera starts as the user's video setting allows.
	Component.onCompleted: localVideoEnabled = SettingsCpp.videoEnabled

	ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(31)

		Sticker {
			id: preview

			objectName: "waitingRoomPreview"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(558)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(330)
			previewEnabled: true
			call: null
			qmlName: "WP"
			displayAll: false
			displayPresence: false
			account: AppCpp.accounts ? AppCpp.accounts.defaultAccount : null
			mutedStatus: microButton.checked
		}

		RowLayout {
			Layout.alignment: Qt.AlignHCenter
			spacing: Utils.getSizeWithScreenRatio(16)

			RoomToggle {
				objectName: "waitingRoomCameraButton"
				visible: SettingsCpp.videoEnabled
				checked: !mainItem.localVideoEnabled
				iconUrl: AppIcons.videoCamera
				checkedIconUrl: AppIcons.videoCameraSlash
				onClicked: {
					mainItem.localVideoEnabled = !mainItem.localVideoEnabled
					checked = Qt.binding(() => !mainItem.localVideoEnabled)
				}
			}
			RoomToggle {
				id: microButton

				objectName: "waitingRoomMicroButton"
				iconUrl: AppIcons.microphone
				checkedIconUrl: AppIcons.microphoneSlash
				onCheckedChanged: mainItem.microEnabled = !mainItem.microEnabled
			}
			RoomToggle {
				id: settingsButton

				objectName: "waitingRoomSettingsButton"
				visible: stack.currentIndex === 0
				iconUrl: AppIcons.verticalDots
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
			}
			RoomToggle {
				objectName: "waitingRoomSpeakerButton"
				visible: stack.currentIndex === 1
				iconUrl: AppIcons.speaker
				checkedIconUrl: AppIcons.speakerSlash
			}
		}
	}

	StackLayout {
		id: stack

		objectName: "waitingRoomStack"
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
		Layout.fillHeight: true
		currentIndex: 0

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(93)

			ColumnLayout {
				Layout.topMargin: Utils.getSizeWithScreenRatio(54)
				spacing: 0

				Text {
					Layout.fillWidth: true
					//: "Join :"
					text: qsTr("meeting_waiting_room_title")
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: 300
				}
				Text {
					objectName: "waitingRoomSubject"
					Layout.fillWidth: true
					text: mainItem.conferenceInfo && mainItem.conferenceInfo.core ? mainItem.conferenceInfo.core.subject : ""
					textFormat: Text.PlainText
					elide: Text.ElideRight
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: 300
				}
			}
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(5)

				BigButton {
					objectName: "waitingRoomJoinButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
					style: ButtonStyle.main
					//: "Join"
					text: qsTr("meeting_waiting_room_join")
					onClicked: {
						settingsButton.checked = false
						stack.currentIndex = 1
						mainItem.joinConfRequested(mainItem.conferenceInfo && mainItem.conferenceInfo.core
												   ? mainItem.conferenceInfo.core.uri : "")
					}
				}
				BigButton {
					objectName: "waitingRoomCancelButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
					style: ButtonStyle.secondary
					//: "Cancel"
					text: qsTr("cancel")
					onClicked: mainItem.cancelJoiningRequested()
				}
			}
			Item {
				Layout.fillHeight: true
			}
		}

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(37)

			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(13)

				Text {
					Layout.fillWidth: true
					//: "Connection to meeting"
					text: qsTr("meeting_waiting_room_joining_title")
					wrapMode: Text.Wrap
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: 300
				}
				Text {
					Layout.fillWidth: true
					//: "You will be joining the meeting in a few moments..."
					text: qsTr("meeting_waiting_room_joining_subtitle")
					wrapMode: Text.Wrap
					color: DefaultStyle.main1_700
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
			}
			BusyIndicator {
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(48)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(48)
				indicatorWidth: Utils.getSizeWithScreenRatio(48)
				indicatorColor: DefaultStyle.main1_500_main
			}
			BigButton {
				objectName: "waitingRoomCancelAfterJoinButton"
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
				style: ButtonStyle.main
				//: "Cancel"
				text: qsTr("cancel")
				onClicked: {
					settingsButton.checked = false
					stack.currentIndex = 1
					mainItem.cancelAfterJoinRequested()
				}
			}
			Item {
				Layout.fillHeight: true
			}
		}
	}
}
