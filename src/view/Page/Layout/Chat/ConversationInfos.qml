import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Who the conversation is with and every action on it: calls, mute, a meeting or the contact,
// the group's participants and subject, the shared files, ephemeral messages, leaving and
// deleting the history. Navigation goes to the host as signals; destructive actions are confirmed
// in the hosting window first.
ColumnLayout {
	id: mainItem

	property var chatGui: null
	readonly property var chatCore: chatGui && chatGui.core ? chatGui.core : null
	property var contactObj: chatCore ? UtilsCpp.findFriendByAddress(chatCore.peerAddress) : null
	property var contact: contactObj && contactObj.value ? contactObj.value : null
	property bool isAppFriend: !!contact && !!contact.core && contact.core.isAppFriend
	property bool isGroup: !!chatCore && chatCore.isGroupChat
	readonly property bool isReadOnly: !!chatCore && chatCore.isReadOnly

	signal ephemeralSettingsRequested
	signal showSharedFilesRequested(bool showMedias)
	signal manageParticipantsRequested
	signal oneOneCall(bool video)
	signal groupCall

	function hostWindow() {
		return typeof mainWindow !== "undefined" ? mainWindow : UtilsCpp.getMainWindow()
	}
	// Asks the hosting window first; the request goes out only on "Confirm".
	function confirmThen(title, text, request) {
		const window = hostWindow()
		if (!window)
			return
		window.showConfirmationLambdaPopup(title, text, "", confirmed => {
			if (confirmed)
				request()
		})
	}
	function ephemeralText(enabledText, offText) {
		return chatCore && chatCore.ephemeralEnabled
			? enabledText + UtilsCpp.getEphemeralFormatedTime(chatCore.ephemeralLifetime) : offText
	}

	spacing: 0

	// A quick action: at most 130 wide, its caption centred and wrapped.
	component QuickAction: LabelButton {
		Layout.maximumWidth: Utils.getSizeWithScreenRatio(130)
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(130)
		Layout.alignment: Qt.AlignTop
		button.icon.width: Utils.getSizeWithScreenRatio(24)
		button.icon.height: Utils.getSizeWithScreenRatio(24)
		text.horizontalAlignment: Text.AlignHCenter
		text.wrapMode: Text.WordWrap
		Component.onCompleted: text.Layout.fillWidth = true
	}

	Avatar {
		id: avatar
		objectName: "infosAvatar"
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
		contact: mainItem.contact
		displayNameVal: mainItem.chatCore ? mainItem.chatCore.avatarUri : ""
		secured: !!mainItem.chatCore && mainItem.chatCore.isSecured
		// The conversation's own address, for support: a right-button press-and-hold on the corner.
		PopupButton {
			id: debugButton
			objectName: "debugButton"
			z: avatar.z + 1
			anchors.top: parent.top
			anchors.right: parent.right
			icon.source: ""
			hoverEnabled: false
			style: ButtonStyle.noBackground
			popup.contentItem: RowLayout {
				Text {
					id: chatRoomAddressText
					objectName: "chatRoomAddress"
					text: mainItem.chatCore ? mainItem.chatCore.chatRoomAddress : ""
				}
				SmallButton {
					objectName: "copyChatRoomAddress"
					icon.source: AppIcons.copy
					style: ButtonStyle.noBackground
					onClicked: {
						UtilsCpp.copyToClipboard(chatRoomAddressText.text)
						debugButton.close()
					}
				}
			}
			MouseArea {
				z: debugButton.z + 1
				anchors.fill: parent
				acceptedButtons: Qt.LeftButton | Qt.RightButton
				onPressAndHold: mouse => {
					if (mouse.button === Qt.RightButton)
						debugButton.open()
				}
			}
		}
	}
	Loader {
		objectName: "titleLoader"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(11)
		sourceComponent: mainItem.isGroup ? groupTitle : oneOneTitle
	}
	Component {
		id: oneOneTitle
		Text {
			objectName: "oneOneTitle"
			font: Typography.p1
			color: DefaultStyle.main2_700
			text: mainItem.chatCore && mainItem.chatCore.title ? mainItem.chatCore.title : ""
		}
	}
	Component {
		id: groupTitle
		RowLayout {
			id: titleRow
			objectName: "groupTitleRow"
			property bool isEditingSubject: false
			readonly property bool canEditSubject: !!mainItem.chatCore && mainItem.chatCore.meAdmin && mainItem.chatCore.isGroupChat
			// Leaving the editor sends its text, unless it is blank: a blank subject would leave the
			// group without a title.
			function saveSubject() {
				if (mainItem.chatCore && subjectEditor.text.trim() !== "")
					mainItem.chatCore.lSetSubject(subjectEditor.text)
			}
			function toggleEditing() {
				if (isEditingSubject) {
					saveSubject()
					// Typing ended the editor's binding: it follows the conversation's title again.
					subjectEditor.text = Qt.binding(() => mainItem.chatCore && mainItem.chatCore.title ? mainItem.chatCore.title : "")
				}
				isEditingSubject = !isEditingSubject
			}
			Item {
				visible: titleRow.canEditSubject
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(18)
			}
			Rectangle {
				objectName: "subjectFrame"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(150)
				Layout.preferredHeight: subjectEditor.contentHeight + 12
				color: "transparent"
				border.width: 1
				border.color: titleRow.isEditingSubject ? DefaultStyle.main1_500_main : "transparent"
				radius: Utils.getSizeWithScreenRatio(4)
				Text {
					objectName: "subjectText"
					anchors.fill: parent
					anchors.margins: 6
					visible: !titleRow.isEditingSubject
					textFormat: Text.RichText
					// The subject is peer text: escaped before its emoji are drawn.
					text: mainItem.chatCore && mainItem.chatCore.title
						? UtilsCpp.encodeEmojiToQmlRichFormat(Utils.escapeRichText(mainItem.chatCore.title)) : ""
					font: Typography.p1
					color: DefaultStyle.main2_700
					wrapMode: Text.WordWrap
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
				}
				TextEdit {
					id: subjectEditor
					objectName: "subjectEditor"
					anchors.fill: parent
					anchors.margins: 6
					visible: titleRow.isEditingSubject
					enabled: titleRow.isEditingSubject
					font: Typography.p1
					color: DefaultStyle.main2_700
					wrapMode: TextEdit.WordWrap
					horizontalAlignment: TextEdit.AlignHCenter
					text: mainItem.chatCore && mainItem.chatCore.title ? mainItem.chatCore.title : ""
					Keys.onPressed: event => {
						if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
							titleRow.toggleEditing()
							event.accepted = true
						}
					}
				}
			}
			EffectImage {
				objectName: "subjectEditIcon"
				visible: titleRow.canEditSubject
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(18)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(18)
				Layout.alignment: Qt.AlignVCenter
				fillMode: Image.PreserveAspectFit
				imageSource: titleRow.isEditingSubject ? AppIcons.check : AppIcons.pencil
				colorizationColor: titleRow.isEditingSubject ? DefaultStyle.main1_500_main : DefaultStyle.main2_500_main
				MouseArea {
					anchors.fill: parent
					hoverEnabled: true
					cursorShape: Qt.PointingHandCursor
					onClicked: titleRow.toggleEditing()
				}
			}
		}
	}
	Text {
		objectName: "peerAddress"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(5)
		font: Typography.p3
		color: DefaultStyle.main2_700
		text: !mainItem.chatCore ? ""
			: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(mainItem.chatCore.peerAddress) : mainItem.chatCore.peerAddress
	}
	Text {
		objectName: "presence"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(5)
		visible: !!mainItem.contact
		font: Typography.p3
		text: mainItem.contact ? mainItem.contact.core.presenceStatus : ""
		color: mainItem.contact ? mainItem.contact.core.presenceColor : "transparent"
	}
	RowLayout {
		objectName: "quickActions"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(30)
		Layout.preferredHeight: visible ? Utils.getSizeWithScreenRatio(110) : 0
		Layout.minimumHeight: visible ? Utils.getSizeWithScreenRatio(110) : 0
		spacing: Utils.getSizeWithScreenRatio(10)
		visible: !mainItem.isReadOnly
		QuickAction {
			objectName: "callAction"
			button.icon.source: AppIcons.phone
			//: "Call"
			label: qsTr("one_one_infos_call")
			button.onClicked: {
				if (mainItem.isGroup)
					mainItem.groupCall()
				else
					mainItem.oneOneCall(false)
			}
		}
		QuickAction {
			objectName: "muteAction"
			readonly property bool muted: !!mainItem.chatCore && mainItem.chatCore.muted
			button.icon.source: muted ? AppIcons.bell : AppIcons.bellSlash
			label: muted
				//: "Unmute"
				? qsTr("one_one_infos_unmute")
				//: "Mute"
				: qsTr("one_one_infos_mute")
			button.onClicked: mainItem.chatCore.muted = !muted
		}
		QuickAction {
			objectName: "meetingAction"
			visible: mainItem.isGroup && !SettingsCpp.disableMeetingsFeature
			button.icon.source: AppIcons.videoconference
			//: "Schedule a meeting"
			label: qsTr("group_infos_meeting")
			button.onClicked: {
				const window = UtilsCpp.getMainWindow()
				if (window)
					window.scheduleMeeting(mainItem.chatCore.title, mainItem.chatCore.participantsAddresses)
			}
		}
		QuickAction {
			objectName: "showContactAction"
			visible: !mainItem.isGroup && mainItem.isAppFriend
			button.icon.source: AppIcons.adressBook
			//: "Show contact"
			label: qsTr("one_one_infos_open_contact")
			button.onClicked: {
				const window = mainItem.hostWindow()
				if (window && mainItem.contact)
					window.displayContactPage(mainItem.contact.core.defaultAddress)
			}
		}
		QuickAction {
			objectName: "createContactAction"
			visible: !mainItem.isGroup && !mainItem.isAppFriend
			button.icon.source: AppIcons.plusCircle
			//: "Create contact"
			label: qsTr("one_one_infos_create_contact")
			button.onClicked: {
				const window = mainItem.hostWindow()
				if (window)
					window.displayCreateContactPage("", mainItem.chatCore.peerAddress)
			}
		}
	}
	Flickable {
		id: scrollArea
		objectName: "infosScrollArea"
		Layout.fillWidth: true
		Layout.fillHeight: true
		// As tall as its content when there is room; the bottom spacer takes only what is left.
		Layout.preferredHeight: contentHeight
		Layout.topMargin: Utils.getSizeWithScreenRatio(30)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(15)
		clip: true
		contentWidth: width
		contentHeight: infosColumn.implicitHeight
		flickableDirection: Flickable.VerticalFlick
		boundsBehavior: Flickable.StopAtBounds
		Control.ScrollBar.vertical: ScrollBar {
			id: infosScrollBar
			objectName: "infosScrollBar"
			visible: scrollArea.contentHeight > scrollArea.height
			policy: Control.ScrollBar.AsNeeded
		}
		ColumnLayout {
			id: infosColumn
			width: scrollArea.width - infosScrollBar.width - Utils.getSizeWithScreenRatio(5)
			spacing: 0
			Loader {
				id: participantsLoader
				objectName: "participantsLoader"
				Layout.fillWidth: true
				active: mainItem.isGroup
				sourceComponent: GroupChatInfoParticipants {
					//: "Participants (%1)"
					title: qsTr("group_infos_participants").arg(mainItem.chatCore ? mainItem.chatCore.participants.length : 0)
					participants: mainItem.chatCore ? mainItem.chatCore.participants : []
					chatGui: mainItem.chatGui
					onManageParticipantsRequested: mainItem.manageParticipantsRequested()
				}
				// A new list at each change, so that its card starts expanded at its new height.
				Connections {
					target: mainItem.chatCore
					enabled: mainItem.isGroup
					function onParticipantsChanged() {
						participantsLoader.active = false
						participantsLoader.active = Qt.binding(() => mainItem.isGroup)
					}
				}
			}
			ChatInfoActionsGroup {
				objectName: "mediaDocsGroup"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(30)
				//: "Medias & documents"
				title: qsTr("group_infos_media_docs")
				entries: [{
						icon: AppIcons.photo,
						visible: true,
						//: "Shared medias"
						text: qsTr("group_infos_shared_medias"),
						color: DefaultStyle.main2_600,
						showRightArrow: true,
						action: () => mainItem.showSharedFilesRequested(true)
					}, {
						icon: AppIcons.pdf,
						visible: true,
						//: "Shared documents"
						text: qsTr("group_infos_shared_docs"),
						color: DefaultStyle.main2_600,
						showRightArrow: true,
						action: () => mainItem.showSharedFilesRequested(false)
					}]
			}
			ChatInfoActionsGroup {
				objectName: "otherActionsGroup"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(17)
				//: "Other actions"
				title: qsTr("group_infos_other_actions")
				entries: mainItem.isGroup ? [{
						icon: AppIcons.clockCountDown,
						visible: !mainItem.isReadOnly,
						//: "Ephemeral messages : "
						text: mainItem.ephemeralText(qsTr("group_infos_ephemerals"),
							//: "Enable ephemeral messages"
							qsTr("group_infos_enable_ephemerals")),
						color: DefaultStyle.main2_600,
						showRightArrow: false,
						action: () => mainItem.ephemeralSettingsRequested()
					}, {
						icon: AppIcons.signOut,
						visible: !mainItem.isReadOnly,
						//: "Leave Chat Room"
						text: qsTr("group_infos_leave_room"),
						color: DefaultStyle.main2_600,
						showRightArrow: false,
						//: "Leave Chat Room ?"
						action: () => mainItem.confirmThen(qsTr("group_infos_leave_room_toast_title"),
							//: "All the messages will be removed from the chat room. Do you want to continue ?"
							qsTr("group_infos_leave_room_toast_message"), () => mainItem.chatCore.lLeave())
					}, {
						icon: AppIcons.trashCan,
						visible: true,
						//: "Delete history"
						text: qsTr("group_infos_delete_history"),
						color: DefaultStyle.danger_500_main,
						showRightArrow: false,
						//: "Delete history ?"
						action: () => mainItem.confirmThen(qsTr("group_infos_delete_history_toast_title"),
							//: "All the messages will be removed from the chat room. Do you want to continue ?"
							qsTr("group_infos_delete_history_toast_message"), () => mainItem.chatCore.lDeleteHistory())
					}] : [{
						icon: AppIcons.clockCountDown,
						visible: !mainItem.isReadOnly && !!mainItem.chatCore && !mainItem.chatCore.isBasic,
						//: "Ephemeral messages : "
						text: mainItem.ephemeralText(qsTr("one_one_infos_ephemerals"),
							//: "Enable ephemeral messages"
							qsTr("one_one_infos_enable_ephemerals")),
						color: DefaultStyle.main2_600,
						showRightArrow: false,
						action: () => mainItem.ephemeralSettingsRequested()
					}, {
						icon: AppIcons.trashCan,
						visible: true,
						//: "Delete history"
						text: qsTr("one_one_infos_delete_history"),
						color: DefaultStyle.danger_500_main,
						showRightArrow: false,
						//: "Delete history ?"
						action: () => mainItem.confirmThen(qsTr("one_one_infos_delete_history_toast_title"),
							//: "All the messages will be removed from the chat room. Do you want to continue ?"
							qsTr("one_one_infos_delete_history_toast_message"), () => mainItem.chatCore.lDeleteHistory())
					}]
			}
		}
	}
	Item {
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
		Layout.fillHeight: true
	}
}
