import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The user's scheduled meetings in ascending order under month headers, with a week label over
// the first meeting of each calendar week, a day column beside the first meeting of each day and,
// while no meeting starts today, a "no meeting for today" entry at today's place. Selected by
// mouse or arrow keys; a context menu asks the embedding page to delete a meeting.
ListView {
	id: mainItem

	property string searchBarText: ""
	property bool hoverEnabled: true
	property var selectedConference: null
	property bool loading: false
	property bool haveCurrentDate: conferenceProxy.haveCurrentDate
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property var confToBeSelected: null

	signal meetingDeletionRequested(ConferenceInfoGui confInfo, bool canCancel)

	function selectIndex(index) {
		currentIndex = index
	}
	function resetSelections() {
		selectedConference = null
		currentIndex = -1
	}
	function scrollToCurrentDate() {
		currentIndex = -1
		conferenceProxy.selectData(conferenceProxy.getCurrentDateConfInfo())
		moveToCurrentItem()
	}
	// Scrolls, animated, the least that shows the current row whole.
	function moveToCurrentItem() {
		if (currentIndex < 0)
			return
		const from = contentY
		scrollAnimation.stop()
		positionViewAtIndex(currentIndex, ListView.Contain)
		const to = contentY
		if (to === from)
			return
		contentY = from
		scrollAnimation.from = from
		scrollAnimation.to = to
		scrollAnimation.start()
	}

	clip: true
	spacing: Utils.getSizeWithScreenRatio(8)
	currentIndex: -1
	highlightFollowsCurrentItem: false
	keyNavigationEnabled: false
	cacheBuffer: Math.max(0, Math.floor(height / 2))

	onCurrentIndexChanged: {
		if (currentIndex === -1) {
			resetSelections()
			return
		}
		moveToCurrentItem()
		if (currentItem)
			selectedConference = currentItem.itemGui
	}
	onAtYEndChanged: if (atYEnd && count > 0) conferenceProxy.displayMore()
	Component.onCompleted: conferenceProxy.invalidate()

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
			event.accepted = true
			if (count === 0)
				return
			if (event.key === Qt.Key_Up)
				selectIndex(currentIndex <= 0 ? count - 1 : currentIndex - 1)
			else
				selectIndex(currentIndex < 0 || currentIndex >= count - 1 ? 0 : currentIndex + 1)
		}
	}

	NumberAnimation {
		id: scrollAnimation
		target: mainItem
		property: "contentY"
		duration: 500
		easing.type: Easing.OutExpo
	}
	// Rows made or resized during the scroll would leave the target out of view.
	Connections {
		target: mainItem.currentItem
		enabled: scrollAnimation.running
		function onYChanged() {
			mainItem.moveToCurrentItem()
		}
	}

	model: ConferenceInfoProxy {
		id: conferenceProxy

		// Makes current the row of that meeting (null: today's first meeting or the current-date
		// entry), widening the paged window to reach it; none when the model hides it.
		function selectData(confInfoGui) {
			mainItem.currentIndex = loadUntil(confInfoGui)
		}

		filterText: mainItem.searchBarText
		filterType: ConferenceInfoProxy.None
		initialDisplayItems: Math.max(20, Math.round(2 * mainItem.height / Utils.getSizeWithScreenRatio(63)))
		displayItemsStep: Math.floor(initialDisplayItems / 2)

		onModelAboutToBeReset: {
			mainItem.confToBeSelected = mainItem.selectedConference
			mainItem.loading = true
		}
		onModelReset: {
			mainItem.loading = false
			selectData(mainItem.confToBeSelected ? mainItem.confToBeSelected : getCurrentDateConfInfo())
		}
		onConferenceInfoCreated: confInfoGui => selectData(confInfoGui)
		onConferenceInfoUpdated: confInfoGui => selectData(confInfoGui)
	}

	Control.ScrollBar.vertical: ScrollBar {
		objectName: "scrollBar"
		anchors.right: mainItem.right
		anchors.top: mainItem.top
		anchors.bottom: mainItem.bottom
		rightPadding: Utils.getSizeWithScreenRatio(8)
		interactive: true
		policy: mainItem.contentHeight > mainItem.height ? Control.ScrollBar.AlwaysOn : Control.ScrollBar.AlwaysOff
	}

	header: Item {
		width: mainItem.width
		height: 0
		z: 3

		BusyIndicator {
			objectName: "busyIndicator"
			anchors.horizontalCenter: parent.horizontalCenter
			visible: mainItem.loading
			width: mainItem.busyIndicatorSize
			height: mainItem.loading ? mainItem.busyIndicatorSize : 0
			indicatorWidth: mainItem.busyIndicatorSize
			indicatorHeight: height
			indicatorColor: DefaultStyle.main1_500_main
		}
	}
	footer: Item {
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(38)
	}

	section.property: "$sectionMonth"
	section.criteria: ViewSection.FullString
	section.delegate: Item {
		id: sectionItem

		// The view renews its context property "section" when it reuses the item.
		readonly property string sectionText: section

		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(24) + Utils.getSizeWithScreenRatio(29) + Utils.getSizeWithScreenRatio(16)

		Text {
			objectName: "monthHeader"
			y: Utils.getSizeWithScreenRatio(24)
			height: Utils.getSizeWithScreenRatio(29)
			verticalAlignment: Text.AlignVCenter
			text: sectionItem.sectionText
			color: DefaultStyle.main2_600
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: 800
			font.capitalization: Font.Capitalize
			wrapMode: Text.NoWrap
		}
	}

	delegate: Item {
		id: row

		// Several roles: the row's handle is the role "$modelData" of its model object.
		required property var model
		required property int index
		readonly property var modelData: model ? model["$modelData"] : null
		readonly property var itemGui: modelData
		readonly property var core: itemGui ? itemGui.core : null
		// The roles of a row come from the model rather than from the view's items, which may
		// not exist for the neighbour.
		readonly property string week: model ? model["$sectionWeek"] || "" : ""
		readonly property string previousWeek: index > 0 ? mainItem.model.data(mainItem.model.index(index - 1, 0), 2)
														   || "" : ""
		readonly property var previousGui: index > 0 ? mainItem.model.getAt(index - 1) : null
		readonly property var dateTime: core ? core.dateTime : UtilsCpp.getCurrentDateTimeLocal()
		readonly property var endDateTime: core ? core.endDateTime : UtilsCpp.getCurrentDateTimeLocal()
		readonly property string day: UtilsCpp.toDateDayNameString(dateTime)
		readonly property string dateString: UtilsCpp.toDateString(dateTime)
		readonly property string previousDateString: index > 0 ? UtilsCpp.toDateString(
																	 previousGui && previousGui.core
																	 ? previousGui.core.dateTime
																	 : UtilsCpp.getCurrentDateTimeLocal()) : ""
		readonly property bool haveModel: core ? core.haveModel : false
		readonly property bool isCanceled: !!core && core.state === KestrovaEnums.ConferenceInfoState.Cancelled
		// Loose on purpose: the current-date entry (no meeting) counts as selected while the
		// selection holds no meeting.
		readonly property bool isSelected: core == (mainItem.selectedConference ? mainItem.selectedConference.core
																			   : null)
		readonly property bool showWeek: index === 0 || previousWeek !== week
		readonly property bool showDay: index === 0 || dateString !== previousDateString
		readonly property int topOffset: showWeek ? Utils.getSizeWithScreenRatio(16) : 0
		readonly property var isMeObj: core ? UtilsCpp.isMe(core.organizerAddress) : null
		readonly property bool canCancel: !!isMeObj && !!isMeObj.value && !isCanceled
										  && UtilsCpp.daysOffset(new Date(), endDateTime) >= 0

		objectName: "meetingRow" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(63) + (showWeek ? weekLabel.height + topOffset : 0)
		visible: !mainItem.loading

		Text {
			id: weekLabel
			objectName: "weekLabel"
			visible: row.showWeek
			width: mainItem.width
			height: Utils.getSizeWithScreenRatio(19)
			leftPadding: Utils.getSizeWithScreenRatio(55)
			text: row.week
			color: DefaultStyle.main2_500_main
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
			wrapMode: Text.NoWrap
		}
		RowLayout {
			y: row.showWeek ? weekLabel.height + row.topOffset : 0
			width: parent.width
			height: Utils.getSizeWithScreenRatio(63)
			spacing: Utils.getSizeWithScreenRatio(23)

			Item {
				objectName: "dayColumn"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(51)
				Layout.alignment: Qt.AlignTop

				ColumnLayout {
					anchors.fill: parent
					visible: row.showDay
					spacing: 0

					Text {
						objectName: "dayName"
						Layout.alignment: Qt.AlignHCenter
						text: row.day.substring(0, 3) + "."
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						font.capitalization: Font.Capitalize
						wrapMode: Text.NoWrap
						elide: Text.ElideNone
					}
					Rectangle {
						objectName: "dayCircle"
						readonly property bool isToday: UtilsCpp.isCurrentDay(row.dateTime)
						Layout.alignment: Qt.AlignHCenter
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
						radius: width / 2
						color: isToday ? DefaultStyle.main1_500_main : "transparent"

						Text {
							objectName: "dayNumber"
							anchors.centerIn: parent
							text: UtilsCpp.toDateDayString(row.dateTime)
							color: parent.isToday ? DefaultStyle.grey_0 : DefaultStyle.main2_500_main
							font.pixelSize: Utils.getSizeWithScreenRatio(20)
							font.weight: 800
							wrapMode: Text.NoWrap
						}
					}
				}
			}
			Item {
				id: cardArea
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(265)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(63)

				Rectangle {
					id: card
					objectName: "card"
					anchors.fill: parent
					// Room for the shadow, which the list would clip.
					anchors.rightMargin: 5
					radius: Utils.getSizeWithScreenRatio(10)
					visible: !!row.core || row.ListView.isCurrentItem
					color: row.isSelected ? DefaultStyle.main2_200 : DefaultStyle.grey_0
				}
				ShadowEffect {
					anchors.fill: card
					source: card
					visible: !!row.core
					shadowColor: DefaultStyle.grey_1000
					shadowBlur: 0.7
					shadowOpacity: 0.2
					z: -1
				}
				ColumnLayout {
					anchors.fill: card
					anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
					anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
					anchors.topMargin: Utils.getSizeWithScreenRatio(10)
					anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
					spacing: Utils.getSizeWithScreenRatio(2)
					visible: !!row.core

					RowLayout {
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
							text: row.core ? row.core.subject : ""
							font.pixelSize: Typography.p2.pixelSize
							font.weight: Typography.p2.weight
							maximumLineCount: 1
							wrapMode: Text.NoWrap
							elide: Text.ElideRight
						}
					}
					Text {
						objectName: "timeLine"
						Layout.fillWidth: true
						text: row.isCanceled ? qsTr("meeting_info_cancelled")
											 : row.core ? UtilsCpp.toDateHourString(row.dateTime) + " - "
														  + UtilsCpp.toDateHourString(row.endDateTime) : ""
						color: row.isCanceled ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						maximumLineCount: 1
						wrapMode: Text.NoWrap
					}
				}
				Text {
					objectName: "noMeetingText"
					anchors.fill: card
					anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
					anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
					visible: !row.core
					verticalAlignment: Text.AlignVCenter
					lineHeightMode: Text.FixedHeight
					lineHeight: Utils.getSizeWithScreenRatio(18)
					text: qsTr("meetings_list_no_meeting_for_today")
					font.pixelSize: Typography.p2.pixelSize
					font.weight: Typography.p2.weight
					wrapMode: Text.NoWrap
				}
				MouseArea {
					objectName: "cardMouseArea"
					anchors.fill: card
					enabled: !!row.core
					visible: !!row.core
					acceptedButtons: Qt.LeftButton | Qt.RightButton
					hoverEnabled: mainItem.hoverEnabled
					cursorShape: row.isCanceled ? Qt.ArrowCursor : Qt.PointingHandCursor
					onClicked: mouse => {
						if (mouse.button === Qt.RightButton) {
							deletionPopup.x = mouse.x
							deletionPopup.y = mouse.y
							deletionPopup.open()
						} else if (!row.isCanceled) {
							mainItem.selectIndex(row.index)
						}
					}
				}
				Popup {
					id: deletionPopup
					objectName: "deletionPopup"
					padding: Utils.getSizeWithScreenRatio(10)
					closePolicy: Control.Popup.CloseOnPressOutside | Control.Popup.CloseOnEscape
					contentItem: IconLabelButton {
						objectName: "deleteMeetingButton"
						icon.source: AppIcons.trashCan
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						text: qsTr("meeting_info_delete")
						style: ButtonStyle.hoveredBackgroundRed
						onClicked: {
							if (row.itemGui)
								mainItem.meetingDeletionRequested(row.itemGui, row.canCancel)
							deletionPopup.close()
						}
					}
				}
			}
		}
	}
}
