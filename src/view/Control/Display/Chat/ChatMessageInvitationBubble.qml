import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The invitation to a meeting carried by a message: whether it was updated or cancelled, its day,
// subject, date and hours in the meeting's own time zone, an export to the calendar, then the
// description and participants with a Join button. Subject and description are peer text: the
// subject is plain, the description is escaped rich text with safe links only.
ColumnLayout {
	id: mainItem

	property var conferenceInfoGui
	property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : undefined
	property bool linkHovered: false
	// The network's sender of a received invitation that does not come from the organiser it
	// names; empty when it does. The card says so: the organiser is only what the text claims.
	property string unconfirmedSender: ""

	readonly property var _zone: conferenceInfo ? conferenceInfo.timeZoneModel : null
	readonly property var _start: conferenceInfo ? conferenceInfo.dateTime : undefined
	readonly property var _end: conferenceInfo ? conferenceInfo.endDateTime : undefined
	readonly property int _state: conferenceInfo ? conferenceInfo.state : KestrovaEnums.ConferenceInfoState.New
	readonly property string _description: conferenceInfo && conferenceInfo.description ? conferenceInfo.description : ""
	readonly property int _participantCount: conferenceInfo ? conferenceInfo.participantCount : 0
	readonly property bool lowerCardShown: _description !== "" || _participantCount > 0
	readonly property bool joinShown: !!conferenceInfo && !SettingsCpp.disableMeetingsFeature
		&& _state !== KestrovaEnums.ConferenceInfoState.Cancelled
	property var _descriptionObj: _description !== "" ? UtilsCpp.encodeTextToQmlRichFormat(_description) : null

	signal mouseEvent(var event)

	// The meeting's wall-clock reading of a moment, in the application's locale.
	function formatInZone(moment, format) {
		if (!moment || isNaN(moment))
			return ""
		if (_zone && _zone.wallClockTime)
			return _zone.wallClockTime(moment, format)
		return moment.toLocaleString(Qt.locale(), format)
	}
	// "+1", "+5.5", "0", "-5": the hours of an offset in seconds, in their shortest form.
	function offsetText(seconds) {
		const hours = seconds / 3600
		return seconds > 0 ? "+" + hours : String(hours)
	}
	function capitalizeWords(text) {
		return String(text).replace(/(^|\s)(\S)/g, (all, space, letter) => space + letter.toUpperCase())
	}
	readonly property int offsetSeconds: (_zone ? (_zone.offsetFromUtcAt ? _zone.offsetFromUtcAt(_start)
		: _zone.offsetFromUtc) : 0) || 0
	readonly property string timeLine: conferenceInfo
		//: "from %1 to %2 (UTC%3)": start and end hours of a meeting, then its zone's offset
		? qsTr("ics_bubble_meeting_time_range").arg(formatInZone(_start, "hh:mm")).arg(formatInZone(_end, "hh:mm"))
			.arg(offsetText(offsetSeconds))
		: ""

	function join() {
		const window = UtilsCpp.getOrCreateCallsWindow()
		if (!window)
			return
		if (typeof window.setupConference === "function")
			window.setupConference(conferenceInfoGui)
		else
			UtilsCpp.setupConference(conferenceInfoGui)
		UtilsCpp.smartShowWindow(window)
	}

	spacing: 0
	width: Utils.getSizeWithScreenRatio(490)

	Control.Control {
		id: infoControl
		objectName: "infoControl"
		Layout.fillWidth: true
		padding: Utils.getSizeWithScreenRatio(16)
		background: Rectangle {
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(10)
		}
		contentItem: ColumnLayout {
			Text {
				id: stateLine
				objectName: "stateLine"
				visible: mainItem._state === KestrovaEnums.ConferenceInfoState.Updated
					|| mainItem._state === KestrovaEnums.ConferenceInfoState.Cancelled
				text: mainItem._state === KestrovaEnums.ConferenceInfoState.Updated
					//: "Meeting has been updated"
					? qsTr("ics_bubble_meeting_modified") + " :"
					: mainItem._state === KestrovaEnums.ConferenceInfoState.Cancelled
					//: "Meeting has been cancelled"
					? qsTr("ics_bubble_meeting_cancelled") + " :" : ""
				color: mainItem._state === KestrovaEnums.ConferenceInfoState.Cancelled ? DefaultStyle.danger_500_main
					: DefaultStyle.warning_600
				font: Typography.p2
			}
			Text {
				objectName: "senderWarning"
				Layout.fillWidth: true
				visible: mainItem.unconfirmedSender !== ""
				//: "Sent by %1, who is not this meeting's organiser": %1 is the address the invitation came from
				text: qsTr("ics_bubble_not_from_organizer").arg(mainItem.unconfirmedSender)
				textFormat: Text.PlainText
				color: DefaultStyle.danger_500_main
				font: Typography.p4
				wrapMode: Text.WrapAnywhere
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(10)
				Control.Control {
					id: dayRect
					objectName: "dayRect"
					Layout.alignment: Qt.AlignTop
					topPadding: Utils.getSizeWithScreenRatio(4)
					bottomPadding: Utils.getSizeWithScreenRatio(6)
					leftPadding: Utils.getSizeWithScreenRatio(13)
					rightPadding: Utils.getSizeWithScreenRatio(13)
					background: Item {
						Rectangle {
							id: dayBackground
							anchors.fill: parent
							color: DefaultStyle.grey_0
							radius: Utils.getSizeWithScreenRatio(10)
						}
						ShadowEffect {
							anchors.fill: dayBackground
							source: dayBackground
							shadowColor: DefaultStyle.grey_1000
							shadowOpacity: 0.1
							shadowBlur: 0.1
						}
					}
					contentItem: ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(2)
						Text {
							objectName: "dayName"
							Layout.alignment: Qt.AlignHCenter
							text: mainItem.capitalizeWords(mainItem.formatInZone(mainItem._start, "ddd"))
							color: DefaultStyle.main2_500_main
							font.pixelSize: Typography.p4.pixelSize
							font.weight: Typography.p4.weight
						}
						Rectangle {
							Layout.alignment: Qt.AlignHCenter
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(23)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(23)
							radius: width / 2
							color: DefaultStyle.main1_500_main
							Text {
								objectName: "dayNumber"
								anchors.centerIn: parent
								text: mainItem.formatInZone(mainItem._start, "d")
								color: DefaultStyle.grey_0
								font: Typography.h4
							}
						}
					}
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(-2)
					RowLayout {
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(8)
						EffectImage {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
							imageSource: AppIcons.videoconference
							colorizationColor: DefaultStyle.main2_600
						}
						Text {
							objectName: "subject"
							Layout.fillWidth: true
							// Plain text: the subject comes from the organiser.
							text: mainItem.conferenceInfo ? mainItem.conferenceInfo.subject : ""
							textFormat: Text.PlainText
							font: Typography.p2
							color: DefaultStyle.main2_600
							wrapMode: Text.WordWrap
							maximumLineCount: 2
							elide: Text.ElideRight
						}
					}
					RowLayout {
						spacing: Utils.getSizeWithScreenRatio(8)
						Text {
							objectName: "date"
							text: mainItem.formatInZone(mainItem._start, "dddd d MMMM yyyy")
							font: Typography.p4
							color: DefaultStyle.main2_500_main
						}
						RoundButton {
							id: calendarPlusButton
							objectName: "calendarPlusButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.calendarPlus
							onClicked: mainItem.conferenceInfo.exportConferenceToICS()
						}
					}
					Text {
						objectName: "timeLine"
						text: mainItem.timeLine
						font: Typography.p4
						color: DefaultStyle.main2_500_main
					}
				}
			}
		}
	}
	Item {
		// The two strips that join the cards along a straight edge; they take no height.
		Layout.fillWidth: true
		Layout.preferredHeight: 0
		visible: mainItem.lowerCardShown
		z: 1
		Rectangle {
			objectName: "upperStrip"
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.top
			height: Utils.getSizeWithScreenRatio(10)
			color: DefaultStyle.grey_100
		}
		Rectangle {
			objectName: "lowerStrip"
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.top: parent.top
			height: Utils.getSizeWithScreenRatio(10)
			color: DefaultStyle.grey_0
		}
	}
	Control.Control {
		id: lowerCard
		objectName: "lowerCard"
		visible: mainItem.lowerCardShown
		Layout.fillWidth: true
		padding: Utils.getSizeWithScreenRatio(16)
		background: Rectangle {
			color: DefaultStyle.grey_0
			radius: Utils.getSizeWithScreenRatio(10)
			MouseArea {
				anchors.fill: parent
				acceptedButtons: Qt.AllButtons
				cursorShape: mainItem.linkHovered ? Qt.PointingHandCursor : Qt.ArrowCursor
				onClicked: mouse => mainItem.mouseEvent(mouse)
			}
		}
		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(10)
			ColumnLayout {
				spacing: 0
				visible: mainItem._description !== ""
				Text {
					//: "Description"
					text: qsTr("ics_bubble_description_title")
					font: Typography.p4
					color: DefaultStyle.main2_800
				}
				Text {
					id: descriptionText
					objectName: "description"
					Layout.fillWidth: true
					// Escaped by the rich-text encoder; until it answers, the plain text escaped here.
					text: mainItem._descriptionObj && mainItem._descriptionObj.value
						? mainItem._descriptionObj.value : Utils.escapeRichText(mainItem._description)
					textFormat: Text.RichText
					font: Typography.p4
					color: DefaultStyle.main2_500_main
					wrapMode: Text.WordWrap
					maximumLineCount: 3
					elide: Text.ElideRight
					onLinkActivated: link => Utils.openLink(link)
					onHoveredLinkChanged: mainItem.linkHovered = hoveredLink !== ""
				}
			}
			RowLayout {
				objectName: "participantRow"
				visible: mainItem._participantCount > 0
				Layout.fillWidth: true
				Layout.fillHeight: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				spacing: Utils.getSizeWithScreenRatio(10)
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
					imageSource: AppIcons.usersTwo
					colorizationColor: DefaultStyle.main2_600
				}
				Text {
					objectName: "participants"
					//: "%1 participant(s)"
					text: qsTr("ics_bubble_participants", "", mainItem._participantCount).arg(mainItem._participantCount)
					font: Typography.p4
					color: DefaultStyle.main2_800
				}
				Item {
					Layout.fillWidth: true
				}
				MediumButton {
					objectName: "joinButton"
					visible: mainItem.joinShown
					//: "Join"
					text: qsTr("ics_bubble_join")
					onClicked: mainItem.join()
				}
			}
			Item {
				Layout.fillHeight: true
			}
		}
	}
}
