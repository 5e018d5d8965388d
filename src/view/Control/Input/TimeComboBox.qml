import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The time-of-day field: "hh:mm" typed over a mask, or one of the day's 48 half hours picked from
// the list. A time replaces the clock time of `selectedDateTime` and keeps its date; the result is
// raised to `minTime`, then lowered to `maxTime`.
ComboBox {
	id: mainItem

	property var selectedDateTime
	property string selectedTimeString: ""
	readonly property int selectedHour: timePart(0)
	readonly property int selectedMin: timePart(1)
	property alias contentText: timeField
	property var minTime
	property var maxTime

	function isSet(value) {
		return value !== undefined && value !== null
	}

	function timePart(part) {
		const digits = timeField.text.split(":")[part]
		return digits ? parseInt(digits, 10) : 0
	}

	// Raised to the lower bound first, then lowered to the upper one: with the bounds crossed the
	// upper one wins, and bounding the result again leaves it as it is.
	function bounded(dateTime) {
		let value = dateTime
		if (isSet(minTime) && UtilsCpp.timeOffset(minTime, value) < 0)
			value = minTime
		if (isSet(maxTime) && UtilsCpp.timeOffset(maxTime, value) > 0)
			value = maxTime
		return value
	}

	// Rewrites the field even when the time reads as before, dropping uncommitted typing.
	function showSelection() {
		selectedTimeString = ""
		if (isSet(selectedDateTime))
			selectedTimeString = Qt.formatDateTime(selectedDateTime, "hh:mm")
	}

	function select(dateTime) {
		const previous = selectedDateTime
		selectedDateTime = dateTime
		if (isSet(previous) && UtilsCpp.timeOffset(previous, selectedDateTime) === 0)
			showSelection()
	}

	// The typed time on the selection's date; an empty part counts as 0.
	function commit() {
		if (isSet(selectedDateTime))
			select(UtilsCpp.createDateTime(selectedDateTime, selectedHour, selectedMin))
	}

	indicatorRightMargin: Utils.getSizeWithScreenRatio(10)
	editable: true

	onSelectedDateTimeChanged: {
		if (isSet(selectedDateTime)) {
			const value = bounded(selectedDateTime)
			if (UtilsCpp.timeOffset(value, selectedDateTime) !== 0) {
				selectedDateTime = value
				return
			}
		}
		showSelection()
	}

	contentItem: TextInput {
		id: timeField
		objectName: "timeField"
		inputMask: "00:00"
		// Hours up to 23 and minutes up to 59: a time past them would make an invalid date-time.
		validator: RegularExpressionValidator {
			regularExpression: /^\s*([01]?\d|2[0-3])?\s*:\s*([0-5]?\d)?\s*$/
		}
		text: mainItem.selectedTimeString
		horizontalAlignment: TextInput.AlignHCenter
		verticalAlignment: TextInput.AlignVCenter
		color: DefaultStyle.main2_600
		font.family: DefaultStyle.defaultFont
		font.pixelSize: Typography.p2l.pixelSize
		font.weight: Typography.p2l.weight
		selectByMouse: true

		onActiveFocusChanged: {
			if (activeFocus) {
				selectAll()
			} else {
				mainItem.listView.currentIndex = -1
				mainItem.commit()
			}
		}
		onFocusChanged: {
			if (!focus)
				mainItem.commit()
		}
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
				timeField.focus = false
				mainItem.forceActiveFocus()
				event.accepted = true
			} else if (event.key === Qt.Key_Space) {
				if (mainItem.popup.opened)
					mainItem.popup.close()
				else
					mainItem.popup.open()
				event.accepted = true
			}
		}
	}

	popup.width: Utils.getSizeWithScreenRatio(73)
	popup.padding: 0
	popup.implicitHeight: Math.min(Utils.getSizeWithScreenRatio(204), listView.contentHeight)
	popup.closePolicy: Control.Popup.CloseOnPressOutsideParent | Control.Popup.CloseOnPressOutside

	Connections {
		target: mainItem.popup
		// Typing goes on while the list is open.
		function onOpened() {
			timeField.forceActiveFocus()
		}
	}

	listView.model: 48
	// Cleared when the field loses focus: then no entry is marked.
	listView.highlight: Rectangle {
		width: mainItem.listView.width
		visible: mainItem.listView.currentIndex >= 0
		color: DefaultStyle.main2_200
	}
	listView.delegate: Text {
		id: entry
		required property int index
		readonly property int hour: Math.floor(index / 2)
		readonly property int minute: index % 2 === 0 ? 0 : 30
		readonly property var currentDateTime: mainItem.isSet(mainItem.selectedDateTime)
											   ? UtilsCpp.createDateTime(mainItem.selectedDateTime, hour, minute) : undefined
		readonly property bool shown: !mainItem.isSet(mainItem.minTime)
									  || (currentDateTime !== undefined && UtilsCpp.timeOffset(mainItem.minTime, currentDateTime) > 0)

		objectName: "entry" + index
		width: mainItem.width
		height: shown ? Utils.getSizeWithScreenRatio(25) : 0
		visible: shown
		text: currentDateTime !== undefined ? Qt.formatDateTime(currentDateTime, "hh:mm") : ""
		horizontalAlignment: Text.AlignHCenter
		verticalAlignment: Text.AlignVCenter
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
		color: DefaultStyle.main2_600

		MouseArea {
			id: entryArea
			anchors.fill: parent
			hoverEnabled: true
			cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
			onClicked: {
				mainItem.listView.currentIndex = entry.index
				mainItem.select(entry.currentDateTime)
				mainItem.popup.close()
			}
			Rectangle {
				anchors.fill: parent
				visible: entryArea.containsMouse
				color: DefaultStyle.main2_200
				opacity: 0.5
			}
		}
	}
}
