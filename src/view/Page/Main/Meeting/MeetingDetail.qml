import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The details of the meetings page's selected meeting: subject with export, edit (organizer only)
// and delete, the address to call or copy, date and hours, time zone, description, organizer,
// participants, and Join, which opens the calls window's waiting room for the meeting.
FocusScope {
	id: mainItem

	required property var page
	readonly property var conferenceInfoGui: page.selectedConference
	readonly property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : null
	readonly property var isMeObj: conferenceInfo ? UtilsCpp.isMe(conferenceInfo.organizerAddress) : null
	readonly property bool isOrganizer: !!isMeObj && !!isMeObj.value
	readonly property bool isCancelled: !!conferenceInfo
										&& conferenceInfo.state === KestrovaEnums.ConferenceInfoState.Cancelled
	readonly property alias joinButton: joinButton
	readonly property alias menuButton: menuButton

	// "Mon 5 January 2026 | 14:00 - 15:30"
	function dateLine() {
		if (!conferenceInfo)
			return ""
		return UtilsCpp.toDateString(conferenceInfo.dateTime) + " | " + UtilsCpp.toDateHourString(conferenceInfo.dateTime)
			+ " - " + UtilsCpp.toDateHourString(conferenceInfo.endDateTime)
	}

	function shareAddress() {
		if (UtilsCpp.copyToClipboard(conferenceInfo.uri))
			//: "Saved" / "Meeting URI copied"
			UtilsCpp.showInformationPopup(qsTranslate("MeetingPage", "saved"),
										  qsTranslate("MeetingPage", "meeting_address_copied_to_clipboard_toast"), true)
	}

	function join() {
		console.info("Join meeting")
		const callsWindow = UtilsCpp.getOrCreateCallsWindow()
		if (!callsWindow)
			return
		callsWindow.setupConference(conferenceInfoGui)
		UtilsCpp.smartShowWindow(callsWindow)
	}

	function leftPanelItem() {
		return page.leftPanelStackView.currentItem
	}

	objectName: "meetingDetail"

	component SectionIcon: EffectImage {
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
		colorizationColor: DefaultStyle.main2_600
	}
	component DetailText: Text {
		font.pixelSize: Utils.getSizeWithScreenRatio(14)
		font.capitalization: Font.Capitalize
	}

	ColumnLayout {
		id: content
		objectName: "detailContent"
		anchors.top: parent.top
		anchors.bottom: parent.bottom
		anchors.bottomMargin: Utils.getSizeWithScreenRatio(30)
		anchors.horizontalCenter: parent.horizontalCenter
		width: Utils.getSizeWithScreenRatio(393)
		visible: !!mainItem.conferenceInfo
		spacing: Utils.getSizeWithScreenRatio(16)

		Section {
			Layout.fillWidth: true
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)

				SectionIcon {
					imageSource: AppIcons.videoconference
				}
				Text {
					objectName: "subject"
					Layout.fillWidth: true
					text: mainItem.conferenceInfo ? mainItem.conferenceInfo.subject : ""
					font.pixelSize: Utils.getSizeWithScreenRatio(20)
					font.weight: Typography.h4.weight
					maximumLineCount: 1
					elide: Text.ElideRight
				}
				RoundButton {
					id: exportButton
					objectName: "exportButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.calendarPlus
					//: "Export to ICS"
					Control.ToolTip.text: qsTranslate("MeetingPage", "export_conference_info_ics_tooltip")
					Control.ToolTip.visible: hovered
					Accessible.name: Control.ToolTip.text
					KeyNavigation.left: exportButton
					KeyNavigation.right: exportButton
					KeyNavigation.up: shareButton
					KeyNavigation.down: joinButton
					onClicked: mainItem.conferenceInfo.exportConferenceToICS()
				}
				RoundButton {
					id: editButton
					objectName: "editButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					visible: mainItem.isOrganizer && !mainItem.isCancelled
					style: ButtonStyle.noBackgroundOrange
					icon.source: AppIcons.pencil
					//: "Edit"
					Accessible.name: qsTranslate("MeetingPage", "meeting_info_edit_accessible_name")
					KeyNavigation.right: menuButton
					KeyNavigation.up: joinButton
					KeyNavigation.down: shareButton
					Keys.onLeftPressed: event => {
						const item = mainItem.leftPanelItem()
						if (item)
							item.forceActiveFocus(Qt.BacktabFocusReason)
						event.accepted = true
					}
					onClicked: mainItem.page.editConference(mainItem.conferenceInfoGui)
				}
				PopupButton {
					id: menuButton
					objectName: "menuButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					contentImageColor: DefaultStyle.main1_500_main
					KeyNavigation.up: joinButton
					KeyNavigation.down: shareButton
					Keys.onLeftPressed: event => {
						const item = editButton.visible ? editButton : mainItem.leftPanelItem()
						if (item)
							item.forceActiveFocus(Qt.BacktabFocusReason)
						event.accepted = true
					}
					Keys.onRightPressed: event => {
						const item = mainItem.leftPanelItem()
						if (item)
							item.forceActiveFocus(Qt.TabFocusReason)
						event.accepted = true
					}
					popup.contentItem: IconLabelButton {
						objectName: "deleteMeetingEntry"
						style: ButtonStyle.hoveredBackgroundRed
						icon.source: AppIcons.trashCan
						//: "Delete meeting"
						text: qsTranslate("MeetingPage", "meeting_info_delete")
						onClicked: {
							mainItem.page.openDeletionDialog(mainItem.conferenceInfoGui,
															 mainItem.isOrganizer && !mainItem.isCancelled)
							menuButton.close()
						}
					}
				}
			}
		}

		Section {
			Layout.fillWidth: true
			content: ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(15)

				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)

					SectionIcon {
						imageSource: AppIcons.videoCamera
					}
					SmallButton {
						id: addressLink
						objectName: "addressLink"
						Layout.fillWidth: true
						style: ButtonStyle.noBackground
						text: mainItem.conferenceInfo ? mainItem.conferenceInfo.uri : ""
						textFormat: Text.PlainText
						textHAlignment: Text.AlignLeft
						textSize: Typography.p1.pixelSize
						textWeight: Typography.p1.weight
						underline: true
						KeyNavigation.left: shareButton
						KeyNavigation.right: shareButton
						KeyNavigation.up: menuButton
						KeyNavigation.down: joinButton
						onClicked: UtilsCpp.createCall(mainItem.conferenceInfo.uri)
					}
					RoundButton {
						id: shareButton
						objectName: "shareButton"
						style: ButtonStyle.noBackground
						icon.source: AppIcons.shareNetwork
						//: "Share"
						Accessible.name: qsTranslate("MeetingPage", "meeting_info_share_accessible_name")
						KeyNavigation.left: addressLink
						KeyNavigation.right: addressLink
						KeyNavigation.up: menuButton
						KeyNavigation.down: joinButton
						onClicked: mainItem.shareAddress()
					}
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)

					SectionIcon {
						imageSource: AppIcons.clock
					}
					DetailText {
						objectName: "dateLine"
						Layout.fillWidth: true
						text: mainItem.dateLine()
					}
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)

					SectionIcon {
						imageSource: AppIcons.globe
					}
					DetailText {
						objectName: "timeZoneLine"
						readonly property var zone: mainItem.conferenceInfo ? mainItem.conferenceInfo.timeZoneModel : null
						Layout.fillWidth: true
						//: "Timezone"
						text: "%1: %2".arg(qsTranslate("MeetingPage", "meeting_schedule_timezone_title"))
									  .arg(zone ? zone.displayName + ", " + zone.countryName : "")
						wrapMode: Text.Wrap
					}
				}
			}
		}

		Section {
			objectName: "descriptionSection"
			Layout.fillWidth: true
			visible: !!mainItem.conferenceInfo && mainItem.conferenceInfo.description.length > 0
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)

				SectionIcon {
					Layout.alignment: Qt.AlignTop
					imageSource: AppIcons.note
				}
				Text {
					objectName: "description"
					Layout.fillWidth: true
					text: mainItem.conferenceInfo ? mainItem.conferenceInfo.description : ""
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
					wrapMode: Text.Wrap
				}
			}
		}

		Section {
			Layout.fillWidth: true
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)

				SectionIcon {
					imageSource: AppIcons.userRectangle
				}
				Avatar {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
					_address: mainItem.conferenceInfo ? mainItem.conferenceInfo.organizerAddress : ""
					secured: friendSecurityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
				}
				DetailText {
					objectName: "organizerName"
					Layout.fillWidth: true
					text: mainItem.conferenceInfo ? mainItem.conferenceInfo.organizerName : ""
					maximumLineCount: 1
					elide: Text.ElideRight
				}
			}
		}

		Section {
			objectName: "participantsSection"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.maximumHeight: participantList.contentHeight + 1 + spacing
			visible: !!mainItem.conferenceInfo && mainItem.conferenceInfo.participantCount > 0
			content: RowLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(8)

				SectionIcon {
					Layout.alignment: Qt.AlignTop
					Layout.topMargin: Utils.getSizeWithScreenRatio(20)
					imageSource: AppIcons.usersTwo
				}
				ListView {
					id: participantList
					objectName: "detailParticipantList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					clip: true
					model: mainItem.conferenceInfo ? mainItem.conferenceInfo.participants : []
					delegate: Item {
						id: participantRow

						required property var modelData
						required property int index
						readonly property string address: modelData ? modelData.address || "" : ""
						readonly property var displayNameObj: UtilsCpp.getDisplayName(address)

						objectName: "detailParticipantRow" + index
						width: participantList.width - (detailScrollBar.visible ? detailScrollBar.width : 0)
							   - Utils.getSizeWithScreenRatio(5)
						height: Utils.getSizeWithScreenRatio(56)

						RowLayout {
							anchors.fill: parent
							spacing: Utils.getSizeWithScreenRatio(8)

							Avatar {
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
								_address: participantRow.address
								shadowEnabled: false
								secured: friendSecurityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
							}
							Text {
								objectName: "participantName"
								Layout.fillWidth: true
								text: participantRow.displayNameObj ? participantRow.displayNameObj.value || "" : ""
								maximumLineCount: 1
								elide: Text.ElideRight
								font.pixelSize: Utils.getSizeWithScreenRatio(14)
								font.capitalization: Font.Capitalize
							}
							Text {
								objectName: "organizerLabel"
								visible: !!mainItem.conferenceInfo && participantRow.address === mainItem.conferenceInfo.organizerAddress
								//: "Organizer"
								text: qsTranslate("MeetingPage", "meeting_info_organizer_label")
								color: DefaultStyle.main2_400
								font.pixelSize: Utils.getSizeWithScreenRatio(12)
								font.weight: Font.Light
							}
						}
					}
					Control.ScrollBar.vertical: ScrollBar {
						id: detailScrollBar
						anchors.right: parent.right
						policy: Control.ScrollBar.AsNeeded
						visible: participantList.height < participantList.contentHeight
					}
				}
			}
		}

		BigButton {
			id: joinButton
			objectName: "joinButton"
			Layout.fillWidth: true
			focus: true
			visible: !mainItem.isCancelled
			style: ButtonStyle.main
			//: "Join meeting"
			text: qsTranslate("MeetingPage", "meeting_info_join_title")
			KeyNavigation.up: shareButton
			KeyNavigation.down: menuButton
			Keys.onLeftPressed: event => {
				const item = mainItem.leftPanelItem()
				if (item)
					item.forceActiveFocus(Qt.BacktabFocusReason)
				event.accepted = true
			}
			Keys.onRightPressed: event => {
				const item = mainItem.leftPanelItem()
				if (item)
					item.forceActiveFocus(Qt.TabFocusReason)
				event.accepted = true
			}
			onClicked: mainItem.join()
		}
		// The height the participants leave.
		Item {
			Layout.fillHeight: true
		}
	}
}
