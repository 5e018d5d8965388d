import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The meetings page's list panel: title and new-meeting button, today button and search, and the
// meeting list. Disabled while a meeting is edited on the right.
FocusScope {
	id: mainItem

	required property var page
	readonly property alias meetingList: meetingList
	readonly property alias newMeetingButton: newMeetingButton
	readonly property alias searchBar: searchBar
	readonly property string searchText: searchBar.text
	readonly property bool loading: meetingList.loading

	// The first rows of a list whose meetings were already read come without a reset, so the list
	// selects nothing by itself: today's first meeting (or today's entry) is selected then.
	property bool selectionMade: false
	function selectTodayOnce() {
		if (selectionMade || meetingList.loading || meetingList.count === 0)
			return
		selectionMade = true
		if (meetingList.currentIndex < 0)
			meetingList.scrollToCurrentDate()
	}

	function updateListHasNoItem() {
		page.listHasNoItem = meetingList.count === 0 || (meetingList.count === 1 && !meetingList.haveCurrentDate)
	}

	objectName: "listLayout"
	enabled: page.rightCurrentName !== "editConf"

	Connections {
		target: meetingList
		function onCountChanged() {
			mainItem.updateListHasNoItem()
			Qt.callLater(mainItem.selectTodayOnce)
		}
		function onLoadingChanged() {
			Qt.callLater(mainItem.selectTodayOnce)
		}
		function onHaveCurrentDateChanged() {
			mainItem.updateListHasNoItem()
		}
		function onSelectedConferenceChanged() {
			if (mainItem.page.leftCurrentItem === mainItem)
				mainItem.page.selectedConference = meetingList.selectedConference
		}
		function onMeetingDeletionRequested(confInfo, canCancel) {
			mainItem.page.openDeletionDialog(confInfo, canCancel)
		}
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		RowLayout {
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
			spacing: Utils.getSizeWithScreenRatio(16)

			Text {
				objectName: "listTitle"
				Layout.fillWidth: true
				//: "Meetings"
				text: qsTranslate("MeetingPage", "meetings_list_title")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h2.pixelSize
				font.weight: Typography.h2.weight
				maximumLineCount: 1
				elide: Text.ElideRight
			}
			Button {
				id: newMeetingButton
				objectName: "newMeetingButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
				padding: 0
				leftPadding: 0
				rightPadding: 0
				topPadding: 0
				bottomPadding: 0
				style: ButtonStyle.noBackground
				icon.source: AppIcons.plusCircle
				icon.width: Utils.getSizeWithScreenRatio(28)
				icon.height: Utils.getSizeWithScreenRatio(28)
				//: "New meeting"
				Accessible.name: qsTranslate("MeetingPage", "new_meeting_acccessibility_label")
				KeyNavigation.down: todayButton
				onClicked: mainItem.page.editConference()
			}
		}
		RowLayout {
			objectName: "searchRow"
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			spacing: Utils.getSizeWithScreenRatio(11)
			visible: meetingList.count !== 0 || searchBar.text.length !== 0

			Button {
				id: todayButton
				objectName: "todayButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
				padding: 0
				leftPadding: 0
				rightPadding: 0
				topPadding: 0
				bottomPadding: 0
				style: ButtonStyle.noBackground
				icon.source: AppIcons.calendar
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				KeyNavigation.up: newMeetingButton
				KeyNavigation.down: searchBar
				onClicked: meetingList.scrollToCurrentDate()
			}
			SearchBar {
				id: searchBar
				objectName: "meetingSearchBar"
				Layout.fillWidth: true
				//: "Find meeting"
				placeholderText: qsTranslate("MeetingPage", "meetings_search_hint")
				KeyNavigation.up: todayButton
				KeyNavigation.down: meetingList
			}
		}
		Text {
			objectName: "emptyText"
			Layout.alignment: Qt.AlignHCenter
			Layout.topMargin: Utils.getSizeWithScreenRatio(137)
			visible: meetingList.count === 0 && !meetingList.loading
			text: searchBar.text.length !== 0
				  //: "No result…"
				  ? qsTranslate("MeetingPage", "list_filter_no_result_found")
				  //: "No meeting"
				  : qsTranslate("MeetingPage", "meetings_empty_list")
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
		}
		MeetingListView {
			id: meetingList
			objectName: "meetingList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			// The 38 of the design less the 24 each month section adds above itself.
			Layout.topMargin: Utils.getSizeWithScreenRatio(14)
			searchBarText: searchBar.text
			activeFocusOnTab: false
			Keys.onEscapePressed: event => {
				searchBar.forceActiveFocus(Qt.BacktabFocusReason)
				event.accepted = true
			}
			Keys.onRightPressed: event => {
				const right = mainItem.page.rightCurrentItem
				if (right) {
					right.forceActiveFocus(Qt.TabFocusReason)
					event.accepted = true
				}
			}
			TapHandler {
				onTapped: meetingList.forceActiveFocus(Qt.MouseFocusReason)
			}
		}
	}
}
