import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The participants card of a group conversation: one row per participant with its admin mark and
// a menu (contact, admin rights, copy the address, remove), then the editor's button. Nothing is
// changed here: every action is a request to the conversation, whose new list comes back later.
ColumnLayout {
	id: mainItem

	property string title
	property var participants: []
	property var chatGui: null
	readonly property var chatCore: chatGui && chatGui.core ? chatGui.core : null
	property bool isGroupEditable: !!chatCore && chatCore.meAdmin && !chatCore.isReadOnly

	signal manageParticipantsRequested

	function appWindow() {
		return UtilsCpp.getMainWindow()
	}

	RowLayout {
		Text {
			objectName: "participantsTitle"
			Layout.topMargin: Utils.getSizeWithScreenRatio(5)
			text: mainItem.title
			font: Typography.h4
			color: DefaultStyle.main2_600
		}
		Item {
			Layout.fillWidth: true
		}
		BigButton {
			id: expandButton
			objectName: "expandButton"
			style: ButtonStyle.noBackground
			checkable: true
			checked: true
			icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
		}
	}
	Control.Control {
		objectName: "participantsCard"
		visible: expandButton.checked
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(9)
		bottomPadding: Utils.getSizeWithScreenRatio(15)
		background: Rectangle {
			anchors.fill: parent
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(15)
		}
		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(16)
			Item {
				Layout.topMargin: Utils.getSizeWithScreenRatio(7)
			}
			Repeater {
				model: mainItem.participants
				RowLayout {
					id: row
					required property var modelData
					readonly property var participantCore: modelData && modelData.core ? modelData.core : null
					readonly property string sipAddress: participantCore ? participantCore.sipAddress : ""
					readonly property var contactObj: sipAddress ? UtilsCpp.findFriendByAddress(sipAddress) : null
					readonly property var contact: contactObj && contactObj.value ? contactObj.value : null
					readonly property bool isAppFriend: !!contact && contact.core.isAppFriend
					objectName: "participantRow"
					Layout.fillWidth: true
					Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
					spacing: Utils.getSizeWithScreenRatio(10)
					Avatar {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
						contact: row.contact
						_address: row.sipAddress
						displayNameVal: row.participantCore ? row.participantCore.displayName : ""
					}
					ColumnLayout {
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(56)
						spacing: Utils.getSizeWithScreenRatio(2)
						Item {
							Layout.fillHeight: true
						}
						Text {
							objectName: "participantName"
							Layout.fillWidth: true
							text: row.participantCore ? row.participantCore.displayName : ""
							font: Typography.p1
							color: DefaultStyle.main2_700
						}
						Text {
							objectName: "adminMark"
							visible: !!row.participantCore && row.participantCore.isAdmin
							//: "Admin"
							text: qsTr("group_infos_participant_is_admin")
							font: Typography.p3
							color: DefaultStyle.main2_500_main
						}
						Item {
							Layout.fillHeight: true
						}
					}
					PopupButton {
						id: detailOptions
						objectName: "detailOptions"
						popup.x: width
						popup.contentItem: FocusScope {
							implicitWidth: menuColumn.implicitWidth
							implicitHeight: menuColumn.implicitHeight
							Keys.onPressed: event => {
								if (event.key === Qt.Key_Left || event.key === Qt.Key_Escape) {
									detailOptions.close()
									event.accepted = true
								}
							}
							ColumnLayout {
								id: menuColumn
								anchors.fill: parent
								IconLabelButton {
									objectName: "contactEntry"
									Layout.fillWidth: true
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									icon.source: row.isAppFriend ? AppIcons.adressBook : AppIcons.plusCircle
									text: row.isAppFriend
										//: "Show contact"
										? qsTr("menu_see_existing_contact")
										//: "Add to contacts"
										: qsTr("menu_add_address_to_contacts")
									onClicked: {
										detailOptions.close()
										const window = mainItem.appWindow()
										if (!window)
											return
										if (row.isAppFriend)
											window.displayContactPage(row.sipAddress)
										else
											window.displayCreateContactPage("", row.sipAddress)
									}
								}
								IconLabelButton {
									objectName: "adminEntry"
									visible: mainItem.isGroupEditable
									Layout.fillWidth: true
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									icon.source: AppIcons.profile
									text: row.participantCore && row.participantCore.isAdmin
										//: "Remove admin rights"
										? qsTr("group_infos_remove_admin_rights")
										//: "Give admin rights"
										: qsTr("group_infos_give_admin_rights")
									onClicked: {
										detailOptions.close()
										mainItem.chatCore.lToggleParticipantAdminStatus(row.sipAddress)
									}
								}
								IconLabelButton {
									objectName: "copyEntry"
									Layout.fillWidth: true
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									icon.source: AppIcons.copy
									//: "Copy SIP Address"
									text: qsTr("group_infos_copy_sip_address")
									onClicked: {
										detailOptions.close()
										UtilsCpp.copyToClipboard(row.sipAddress)
									}
								}
								Rectangle {
									objectName: "menuSeparator"
									visible: mainItem.isGroupEditable
									Layout.fillWidth: true
									Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
									color: DefaultStyle.main2_200
								}
								IconLabelButton {
									objectName: "removeEntry"
									visible: mainItem.isGroupEditable
									Layout.fillWidth: true
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									icon.source: AppIcons.trashCan
									style: ButtonStyle.hoveredBackgroundRed
									//: "Remove participant"
									text: qsTr("group_infos_remove_participant")
									onClicked: {
										detailOptions.close()
										const window = mainItem.appWindow()
										const address = row.sipAddress
										const core = mainItem.chatCore
										if (!window || !core)
											return
										//: "Remove participant ?"
										window.showConfirmationLambdaPopup(qsTr("group_infos_remove_participants_toast_title"),
											//: "Participant will be removed from chat room."
											qsTr("group_infos_remove_participants_toast_message"), "", confirmed => {
												if (confirmed)
													core.lRemoveParticipant(address)
											})
									}
								}
							}
						}
					}
				}
			}
			MediumButton {
				objectName: "manageParticipants"
				visible: mainItem.isGroupEditable
				Layout.alignment: Qt.AlignHCenter
				icon.source: AppIcons.plusCircle
				icon.width: Utils.getSizeWithScreenRatio(16)
				icon.height: Utils.getSizeWithScreenRatio(16)
				//: "Manage participants"
				text: qsTr("group_infos_manage_participants_title")
				style: ButtonStyle.secondary
				onClicked: mainItem.manageParticipantsRequested()
			}
		}
	}
}
