import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import ConstantsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The date picker: one page per month from today's month to `maxYears` years ahead. Days before
// today are drawn like the others but take no pointer, focus or key. The arrow keys walk the Tab
// chain of the day cells and turn the page at either end.
ListView {
	id: mainItem

	property int maxYears: 5
	property var selectedDate
	readonly property int currentMonth: model.monthAt(currentIndex) + 1
	readonly property int currentYear: model.yearAt(currentIndex)

	// The grid hands a day as the start of that day in UTC; the same day at local midnight.
	function localDay(date) {
		return new Date(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate())
	}

	function isPast(date) {
		return UtilsCpp.daysOffset(UtilsCpp.getCurrentDateTimeLocal(), date) < 0
	}

	function choose(date) {
		const day = localDay(date)
		if (!isPast(day))
			selectedDate = day
	}

	function previousPage() {
		if (currentIndex > 0)
			--currentIndex
	}

	function nextPage() {
		if (currentIndex < count - 1)
			++currentIndex
	}

	orientation: ListView.Horizontal
	snapMode: ListView.SnapOneItem
	// A drag that settles on another month makes it the current page.
	highlightRangeMode: ListView.StrictlyEnforceRange
	preferredHighlightBegin: 0
	preferredHighlightEnd: width
	clip: true
	highlightMoveDuration: 100
	keyNavigationEnabled: false

	onCurrentYearChanged: console.debug("currentyear " + currentYear)
	onCurrentMonthChanged: console.debug("current month " + currentMonth)
	// Only while the calendar holds focus: at creation the placer decides where focus starts.
	onCurrentIndexChanged: {
		if (currentItem && activeFocus)
			currentItem.focusGrid()
	}

	model: Control.CalendarModel {
		id: calendarModel
		from: UtilsCpp.getCurrentDateTimeLocal()
		to: UtilsCpp.addYears(UtilsCpp.getCurrentDateTimeLocal(), mainItem.maxYears)
	}

	delegate: FocusScope {
		id: page
		required property int index
		required property int year
		required property int month

		function focusGrid() {
			gridScope.forceActiveFocus()
		}

		objectName: "page" + index
		width: mainItem.width
		height: mainItem.height
		// A glyph may reach past its text's box (the hook of the "J" of January, June and July
		// begins left of it): the next month's title showed a dot beside the ">" button.
		clip: true
		focus: ListView.isCurrentItem

		ColumnLayout {
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(18)

			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(38)

				Text {
					objectName: "monthTitle"
					// The 15th keeps the month right in every time zone.
					text: UtilsCpp.toDateMonthAndYearString(new Date(page.year, page.month, 15))
					font.pixelSize: Typography.p2l.pixelSize
					font.weight: Typography.p2l.weight
					font.capitalization: Font.Capitalize
					color: DefaultStyle.main2_600
				}
				Item {
					Layout.fillWidth: true
				}
				Repeater {
					model: [{
							"name": "previousButton",
							"icon": AppIcons.leftArrow
						}, {
							"name": "nextButton",
							"icon": AppIcons.rightArrow
						}]
					Button {
						required property var modelData
						objectName: modelData.name
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
						padding: 0
						horizontalPadding: 0
						icon.width: width
						icon.height: height
						icon.source: modelData.icon
						style: ButtonStyle.noBackground
						onClicked: modelData.name === "previousButton" ? mainItem.previousPage() : mainItem.nextPage()
					}
				}
			}

			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(12)

				Control.DayOfWeekRow {
					objectName: "dayOfWeekRow"
					Layout.fillWidth: true
					locale: monthGrid.locale
					delegate: Text {
						required property string shortName
						text: shortName
						color: DefaultStyle.main2_400
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
					}
				}

				FocusScope {
					id: gridScope
					Layout.fillWidth: true
					Layout.fillHeight: true
					focus: true

					Control.MonthGrid {
						id: monthGrid
						objectName: "monthGrid"
						anchors.fill: parent
						focus: true
						year: page.year
						month: page.month
						locale: Qt.locale(ConstantsCpp.DefaultLocale)
						onClicked: date => mainItem.choose(date)

						delegate: FocusScope {
							id: cell
							required property int index
							required property int year
							required property int month
							required property int day

							readonly property date date: new Date(year, month, day)
							readonly property bool past: mainItem.isPast(date)
							readonly property bool selected: mainItem.selectedDate !== undefined
															 && mainItem.selectedDate !== null
															 && UtilsCpp.datesAreEqual(mainItem.selectedDate, date)
							readonly property bool isToday: UtilsCpp.isCurrentDay(date)

							// Left and Right follow the Tab chain within this grid and turn the
							// page at its ends.
							function step(forward) {
								const next = cell.nextItemInFocusChain(forward)
								if (next && next.objectName === "focusDay" && next.parent === cell.parent)
									next.forceActiveFocus(Qt.TabFocusReason)
								else if (forward)
									mainItem.nextPage()
								else
									mainItem.previousPage()
							}

							objectName: "focusDay"
							activeFocusOnTab: !past
							focus: (UtilsCpp.isCurrentMonth(date) && isToday) || index === 0

							Keys.onPressed: event => {
								if (cell.past)
									return
								if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
									monthGrid.clicked(cell.date)
									event.accepted = true
								} else if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
									cell.step(event.key === Qt.Key_Right)
								}
							}

							MouseArea {
								id: cellArea
								anchors.fill: parent
								hoverEnabled: !cell.past
								cursorShape: hoverEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
								acceptedButtons: cell.past ? Qt.NoButton : Qt.LeftButton
								// The grid takes the press on and reports the click.
								onPressed: mouse => {
									cell.forceActiveFocus(Qt.MouseFocusReason)
									console.debug("focus day")
									mouse.accepted = false
								}
							}
							Rectangle {
								objectName: "marker"
								anchors.centerIn: parent
								width: Utils.getSizeWithScreenRatio(30)
								height: width
								radius: Utils.getSizeWithScreenRatio(50)
								color: cell.selected ? DefaultStyle.main1_500_main : "transparent"
								border.width: cell.activeFocus || cellArea.containsMouse ? 1 : 0
							}
							Text {
								objectName: "dayText"
								anchors.centerIn: parent
								text: UtilsCpp.toDateDayString(cell.date)
								font.pixelSize: Utils.getSizeWithScreenRatio(12)
								font.weight: Utils.getSizeWithScreenRatio(300)
								color: cell.selected ? DefaultStyle.grey_0 : cell.isToday ? DefaultStyle.main1_500_main
																						  : UtilsCpp.dateIsInMonth(cell.date, mainItem.currentMonth,
																												   mainItem.currentYear) ? DefaultStyle.main2_700 : DefaultStyle.main2_400
							}
						}
					}
				}
			}
		}
	}
}
