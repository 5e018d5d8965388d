import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The fields of a scheduled meeting: kind, title (creation only), day, start and end, time zone,
// description, participants and the invitation switch. Every change goes straight into the
// meeting; the host view validates, saves or undoes, and adds participants on request.
FocusScope {
	id: mainItem

	property bool isCreation: false
	property var conferenceInfoGui
	readonly property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : null
	// A title field left empty shows this hint as its text; it never becomes the subject.
	//: "Add a title"
	readonly property string subjectHint: qsTr("meeting_schedule_subject_hint")
	property alias titleInput: confTitle
	property alias dayBox: startDate
	property alias startTimeBox: startHour
	property alias endTimeBox: endHour
	property alias timeZoneBox: timeZoneCombo
	property alias descriptionArea: descriptionEdit
	property alias addParticipantsButton: addParticipantsButton
	property alias participantList: participantList
	property alias inviteSwitch: inviteSwitch
	property alias durationLabel: durationLabel

	signal addParticipantsRequested

	// "1h30mn", "1h", "30mn"; empty for no time at all or less.
	function durationText(seconds) {
		if (seconds <= 0)
			return ""
		const hours = Math.floor(seconds / 3600)
		const minutes = Math.floor((seconds - hours * 3600) / 60)
		return (hours > 0 ? hours + "h" : "") + (minutes > 0 ? minutes + "mn" : "")
	}

	// Whether the edited meeting ends on a later day than it starts (across midnight).
	function endsLaterDay() {
		return !isCreation && !!startHour.selectedDateTime && !!endHour.selectedDateTime
			&& UtilsCpp.daysOffset(startHour.selectedDateTime, endHour.selectedDateTime) > 0
	}

	// End box: from the start up to the last minute of the start's day, or of the end's own day
	// for an edited meeting that ends on a later day (which keeps its end).
	function updateEndLimits() {
		const start = startHour.selectedDateTime
		if (!start)
			return
		endHour.minTime = start
		endHour.maxTime = UtilsCpp.createDateTime(endsLaterDay() ? endHour.selectedDateTime : start, 23, 59)
	}

	function applyDay(day) {
		if (!day || !conferenceInfo)
			return
		const startTime = UtilsCpp.createDateTime(day, startHour.selectedHour, startHour.selectedMin)
		// An end past midnight stays the day after.
		const crossing = endsLaterDay()
		const endDay = crossing ? UtilsCpp.addSecs(UtilsCpp.createDateTime(day, 12, 0), 86400) : day
		const endTime = UtilsCpp.createDateTime(endDay, endHour.selectedHour, endHour.selectedMin)
		conferenceInfo.dateTime = startTime
		conferenceInfo.endDateTime = endTime
		startHour.select(startTime)
		if (crossing)
			endHour.maxTime = UtilsCpp.createDateTime(endDay, 23, 59)
		endHour.select(UtilsCpp.createDateTime(endDay, endHour.selectedHour, endHour.selectedMin))
	}

	height: childrenRect.height
	implicitHeight: formColumn.implicitHeight

	TimeZoneProxy {
		id: timeZoneProxy
	}

	ColumnLayout {
		id: formColumn

		width: mainItem.width
		spacing: Utils.getSizeWithScreenRatio(16)

		Component.onCompleted: {
			if (!mainItem.conferenceInfo)
				return
			endHour.select(mainItem.conferenceInfo.endDateTime)
			startHour.select(mainItem.conferenceInfo.dateTime)
			startDate.calendar.selectedDate = mainItem.conferenceInfo.dateTime
		}

		RowLayout {
			objectName: "kindRow"
			Layout.topMargin: Utils.getSizeWithScreenRatio(20)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(20)
			Layout.alignment: Qt.AlignHCenter
			spacing: Utils.getSizeWithScreenRatio(18)
			visible: mainItem.isCreation && !SettingsCpp.disableBroadcastFeature

			component KindButton: Button {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(151)
				checkable: true
				autoExclusive: true
				enabled: false
				style: ButtonStyle.secondary
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				spacing: Utils.getSizeWithScreenRatio(8)
			}
			KindButton {
				objectName: "meetingKindButton"
				//: "Meeting"
				text: qsTr("meeting_schedule_meeting_label")
				icon.source: AppIcons.videoconference
				checked: true
			}
			KindButton {
				objectName: "webinarKindButton"
				//: "Webinar"
				text: qsTr("meeting_schedule_broadcast_label")
				icon.source: AppIcons.slide
			}
		}

		Section {
			objectName: "titleSection"
			Layout.fillWidth: true
			visible: mainItem.isCreation
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)

				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					imageSource: AppIcons.videoconference
					colorizationColor: DefaultStyle.main2_600
				}
				TextInput {
					id: confTitle
					objectName: "titleInput"

					// Only what the user types becomes the subject; the hint put back does not.
					property bool settingHint: false

					Layout.fillWidth: true
					clip: true
					color: DefaultStyle.main2_600
					font.family: DefaultStyle.defaultFont
					font.pixelSize: Utils.getSizeWithScreenRatio(20)
					font.weight: Typography.h3.weight
					// A fixed limit: one following the field's width would cut a subject given
					// before the field is laid out.
					maximumLength: 255
					focus: mainItem.isCreation
					activeFocusOnTab: true
					selectByMouse: true
					Accessible.name: mainItem.subjectHint
					KeyNavigation.down: startDate

					function showHint() {
						settingHint = true
						text = mainItem.subjectHint
						settingHint = false
					}

					Component.onCompleted: {
						if (mainItem.conferenceInfo && mainItem.conferenceInfo.subject.length > 0)
							text = mainItem.conferenceInfo.subject
						else
							showHint()
					}
					onTextEdited: if (mainItem.conferenceInfo) mainItem.conferenceInfo.subject = text
					onActiveFocusChanged: {
						if (activeFocus) {
							if (text === mainItem.subjectHint)
								clear()
							else
								selectAll()
						} else if (text.length === 0) {
							showHint()
						}
					}
				}
			}
		}

		Section {
			objectName: "timeSection"
			Layout.fillWidth: true
			content: [
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)

					EffectImage {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						imageSource: AppIcons.clock
						colorizationColor: DefaultStyle.main2_600
					}
					CalendarComboBox {
						id: startDate
						objectName: "dayBox"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						background.visible: mainItem.isCreation
						indicator.visible: mainItem.isCreation
						contentText.font.weight: mainItem.isCreation ? Font.Bold : Font.Normal
						//: "Day"
						Accessible.name: qsTr("day_accessible_name")
						KeyNavigation.up: confTitle
						KeyNavigation.down: startHour
						onSelectedDateChanged: mainItem.applyDay(selectedDate)
					}
				},
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)

					Item {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					}
					TimeComboBox {
						id: startHour
						objectName: "startTimeBox"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(94)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						background.visible: mainItem.isCreation
						contentText.font.weight: mainItem.isCreation ? Font.Bold : Font.Normal
						//: "Start time"
						accessibleLabel: qsTr("start_time_accessible_name")
						KeyNavigation.up: startDate
						KeyNavigation.down: timeZoneCombo
						KeyNavigation.left: endHour
						KeyNavigation.right: endHour
						onSelectedDateTimeChanged: {
							if (!selectedDateTime || !mainItem.conferenceInfo)
								return
							mainItem.conferenceInfo.dateTime = selectedDateTime
							mainItem.updateEndLimits()
							if (mainItem.isCreation)
								endHour.select(UtilsCpp.addSecs(selectedDateTime, 3600))
						}
					}
					TimeComboBox {
						id: endHour
						objectName: "endTimeBox"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(94)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						background.visible: mainItem.isCreation
						contentText.font.weight: mainItem.isCreation ? Font.Bold : Font.Normal
						//: "End time"
						accessibleLabel: qsTr("end_time_accessible_name")
						KeyNavigation.up: startDate
						KeyNavigation.down: timeZoneCombo
						KeyNavigation.left: startHour
						KeyNavigation.right: startHour
						onSelectedDateTimeChanged: {
							if (selectedDateTime && mainItem.conferenceInfo)
								mainItem.conferenceInfo.endDateTime = selectedDateTime
						}
					}
					Item {
						Layout.fillWidth: true
					}
					Text {
						id: durationLabel
						objectName: "durationLabel"
						text: mainItem.durationText(UtilsCpp.secsTo(startHour.selectedTimeString, endHour.selectedTimeString))
						font.pixelSize: Typography.p2l.pixelSize
						font.weight: Typography.p2l.weight
					}
				},
				ComboBox {
					id: timeZoneCombo
					objectName: "timeZoneBox"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					hoverEnabled: true
					oneLine: true
					maximumPopupHeight: Utils.getSizeWithScreenRatio(250)
					constantImageSource: AppIcons.globe
					weight: Typography.p2l.weight
					leftMargin: 0
					model: timeZoneProxy
					visible: timeZoneProxy.count > 0
					currentIndex: mainItem.conferenceInfo && timeZoneProxy.count > 0
								  ? timeZoneProxy.getIndex(mainItem.conferenceInfo.timeZoneModel) : -1
					//: "Timezone"
					accessibleLabel: qsTr("timezone_accessible_name")
					background: Rectangle {
						anchors.fill: parent
						visible: timeZoneCombo.hovered || timeZoneCombo.down
						color: DefaultStyle.grey_100
					}
					onCurrentIndexChanged: {
						// The row of the meeting's own zone leaves it as it is.
						if (currentIndex < 0 || !mainItem.conferenceInfo
								|| timeZoneProxy.getIndex(mainItem.conferenceInfo.timeZoneModel) === currentIndex)
							return
						const row = timeZoneProxy.data(timeZoneProxy.index(currentIndex, 0), Qt.DisplayRole + 1)
						if (row)
							mainItem.conferenceInfo.timeZoneModel = row
					}
				}
			]
		}

		Section {
			objectName: "descriptionSection"
			Layout.fillWidth: true
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)

				EffectImage {
					Layout.alignment: Qt.AlignTop
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					imageSource: AppIcons.note
					colorizationColor: DefaultStyle.main2_600
				}
				TextArea {
					id: descriptionEdit
					objectName: "descriptionArea"
					Layout.fillWidth: true
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(275)
					leftPadding: Utils.getSizeWithScreenRatio(8)
					rightPadding: Utils.getSizeWithScreenRatio(8)
					wrapMode: TextEdit.Wrap
					textFormat: TextEdit.PlainText
					color: DefaultStyle.main2_600
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
					//: "Add a description"
					placeholderText: qsTr("meeting_schedule_description_hint")
					placeholderTextColor: DefaultStyle.main2_600
					placeholderWeight: Typography.p2l.weight
					text: mainItem.conferenceInfo ? mainItem.conferenceInfo.description : ""
					KeyNavigation.tab: addParticipantsButton
					background: Rectangle {
						anchors.fill: parent
						radius: Utils.getSizeWithScreenRatio(4)
						color: descriptionEdit.hovered || descriptionEdit.activeFocus ? DefaultStyle.grey_100 : "transparent"
					}
					onEditingFinished: if (mainItem.conferenceInfo) mainItem.conferenceInfo.description = text
					Keys.onEscapePressed: event => {
						text = mainItem.conferenceInfo ? mainItem.conferenceInfo.description : ""
						const next = nextItemInFocusChain(true)
						if (next)
							next.forceActiveFocus(Qt.TabFocusReason)
						event.accepted = true
					}
				}
			}
		}

		Section {
			objectName: "participantsSection"
			Layout.fillWidth: true
			content: [
				Button {
					id: addParticipantsButton
					objectName: "addParticipantsButton"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					leftInset: 0
					leftPadding: 0
					style: ButtonStyle.noBackground
					//: "Add participants"
					Accessible.name: qsTr("meeting_schedule_add_participants_title")
					background: Rectangle {
						anchors.fill: parent
						radius: Utils.getSizeWithScreenRatio(4)
						color: addParticipantsButton.hovered || addParticipantsButton.activeFocus ? DefaultStyle.grey_100 : "transparent"
					}
					contentItem: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(8)
						EffectImage {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
							imageSource: AppIcons.videoconference
							colorizationColor: DefaultStyle.main2_600
						}
						Text {
							Layout.fillWidth: true
							text: qsTr("meeting_schedule_add_participants_title")
							font.pixelSize: Typography.p2l.pixelSize
							font.weight: Typography.p2l.weight
						}
					}
					onClicked: mainItem.addParticipantsRequested()
				},
				ListView {
					id: participantList
					objectName: "formParticipantList"
					Layout.fillWidth: true
					Layout.preferredHeight: Math.min(contentHeight, Utils.getSizeWithScreenRatio(250))
					clip: true
					model: mainItem.conferenceInfo ? mainItem.conferenceInfo.participants : []
					delegate: Item {
						id: participantRow

						required property var modelData
						required property int index
						readonly property string address: modelData ? modelData.address || "" : ""
						readonly property var displayNameObj: UtilsCpp.getDisplayName(address)

						objectName: "formParticipantRow" + index
						width: participantList.width - (participantScrollBar.visible ? participantScrollBar.width : 0)
						height: Utils.getSizeWithScreenRatio(56)

						RowLayout {
							anchors.fill: parent
							anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
							spacing: Utils.getSizeWithScreenRatio(16)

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
							}
							Button {
								objectName: "removeParticipantButton"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
								padding: 0
								leftPadding: 0
								rightPadding: 0
								topPadding: 0
								bottomPadding: 0
								style: ButtonStyle.noBackgroundOrange
								icon.source: AppIcons.closeX
								icon.width: Utils.getSizeWithScreenRatio(24)
								icon.height: Utils.getSizeWithScreenRatio(24)
								onClicked: mainItem.conferenceInfo.removeParticipant(participantRow.index)
							}
						}
					}
					Control.ScrollBar.vertical: ScrollBar {
						id: participantScrollBar
						objectName: "participantScrollBar"
						anchors.right: parent.right
						policy: Control.ScrollBar.AsNeeded
						visible: participantList.contentHeight > participantList.height
					}
				}
			]
		}

		Switch {
			id: inviteSwitch
			objectName: "inviteSwitch"
			leftInset: 0
			leftPadding: 0
			//: "Send an invitation to participants"
			text: qsTr("meeting_schedule_send_invitations_title")
			checked: mainItem.conferenceInfo ? mainItem.conferenceInfo.inviteEnabled : false
			onToggled: if (mainItem.conferenceInfo) mainItem.conferenceInfo.inviteEnabled = checked
		}

		Item {
			Layout.fillHeight: true
			Layout.minimumHeight: 1
		}
	}
}
