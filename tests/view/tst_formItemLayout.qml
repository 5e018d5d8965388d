import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "FormItemLayout"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: formRow
		FormItemLayout {
			width: 300
			label: "Server"
			contentItem: TextField {}
		}
	}
	// A 500 high spacer, the row, and another 500 below it in a view `viewHeight` high.
	Component {
		id: scrolledForm
		Flickable {
			property alias row: middleRow
			width: 300
			height: 100
			contentHeight: column.height
			Column {
				id: column
				width: parent.width
				Item {
					width: 1
					height: 500
				}
				FormItemLayout {
					id: middleRow
					width: 300
					label: "Middle"
					contentItem: TextField {}
				}
				Item {
					width: 1
					height: 500
				}
			}
		}
	}
	// The same, the row inside a control (as in a dialog): the control ends the walk.
	Component {
		id: formInControl
		Flickable {
			property alias row: controlRow
			width: 300
			height: 100
			contentHeight: 1100
			Control.Control {
				y: 500
				width: 300
				contentItem: Column {
					FormItemLayout {
						id: controlRow
						width: 300
						contentItem: TextField {}
					}
				}
			}
		}
	}

	function labelOf(r) {
		return findChild(r, "label")
	}

	function hideTimerOf(r) {
		return findChild(r.errorTextItem, "autoHideErrorMessage")
	}

	function test_label_data() {
		return [
			{ tag: "plain", label: "Server", mandatory: false, shown: "Server", visible: true },
			{ tag: "mandatory", label: "Username", mandatory: true, shown: "Username*", visible: true },
			{ tag: "mandatory without label: no lone star", label: "", mandatory: true, shown: "*", visible: false }
		]
	}

	function test_label(data) {
		const r = createTemporaryObject(formRow, testCase, { label: data.label, mandatory: data.mandatory })
		const label = labelOf(r)
		compare(label.text, data.shown)
		compare(label.visible, data.visible)
		compare(label.font.pixelSize, Typography.p2.pixelSize)
		compare(label.maximumLineCount, 1)
		// The row stays, with the indication's line height, even without label.
		const row = findChild(r, "labelRow")
		verify(row.height > 0)
		compare(r.contentItem.y + findChild(r, "contentArea").y + findChild(r, "fieldArea").y,
				row.height + Utils.getSizeWithScreenRatio(5))
	}

	function test_indicationAndTooltipAtTheRightEnd_data() {
		return [
			{ tag: "no tooltip", tooltip: "" },
			{ tag: "tooltip", tooltip: "The address of the server" }
		]
	}

	function test_indicationAndTooltipAtTheRightEnd(data) {
		const r = createTemporaryObject(formRow, testCase, { labelIndication: "Required", tooltip: data.tooltip })
		const indication = findChild(r, "indication")
		const button = findChild(r, "tooltipButton")
		compare(button.visible, data.tooltip.length > 0)
		tryVerify(() => Math.abs(indication.x + indication.width - r.width) < 1, TestProbe.waitLimit(5000))
		if (button.visible)
			verify(button.x + button.width <= indication.x)
	}

	function test_tooltipPopup() {
		const r = createTemporaryObject(formRow, testCase, { tooltip: "The address of the server" })
		const button = findChild(r, "tooltipButton")
		compare(button.Accessible.name, "Open Server popup")
		mouseClick(button)
		tryVerify(() => button.popup.opened, TestProbe.waitLimit(5000))
		compare(button.popup.contentItem.text, "The address of the server")
		compare(button.Accessible.name, "Close Server popup")
		button.close()
	}

	function test_labelFollowsTheContentsFocus() {
		const r = createTemporaryObject(formRow, testCase)
		const other = createTemporaryObject(formRow, testCase, { y: 200 })
		verify(Qt.colorEqual(labelOf(r).color, DefaultStyle.main2_600))
		mouseClick(r.contentItem)
		verify(r.contentItem.activeFocus)
		verify(Qt.colorEqual(labelOf(r).color, DefaultStyle.main1_500_main))
		other.forceActiveFocus(Qt.TabFocusReason)
		verify(Qt.colorEqual(labelOf(r).color, DefaultStyle.main2_600))
	}

	function test_heightKeepsRoomForTheErrorLine_data() {
		return [
			{ tag: "no margin", margin: 0 },
			{ tag: "margin 5", margin: 5 }
		]
	}

	// A message shown or removed never moves what lies under the field.
	function test_heightKeepsRoomForTheErrorLine(data) {
		const r = createTemporaryObject(formRow, testCase, { errorTextTopMargin: data.margin })
		compare(r.contentItem.width, 300)
		const line = r.errorTextItem
		verify(line.height > 0)
		const expected = findChild(r, "labelRow").height + Utils.getSizeWithScreenRatio(5) + r.contentItem.height
				+ data.margin + line.height
		compare(r.implicitHeight, expected)
		compare(line.y, r.contentItem.height + data.margin)
		r.errorMessage = "A message far wider than the three hundred pixels of this form row"
		waitForRendering(r, TestProbe.waitLimit(5000))
		compare(r.implicitHeight, expected)
		// One line running on past the field's right edge.
		verify(line.width > r.width)
		compare(line.lineCount, 1)
	}

	Component {
		id: unsizedRow
		FormItemLayout {
			label: "Server"
			contentItem: TextField {
				implicitWidth: 250
			}
		}
	}

	// Regression: a row nobody sizes (a settings row in a plain Item) had no width at all.
	function test_unsizedRowAsWideAsItsField() {
		const r = createTemporaryObject(unsizedRow, testCase)
		compare(r.width, 250)
		compare(r.contentItem.width, 250)
	}

	function test_errorLine() {
		const r = createTemporaryObject(formRow, testCase)
		const line = r.errorTextItem
		const timer = hideTimerOf(r)
		verify(!r.errorTextVisible)
		r.errorMessage = "Unknown format"
		verify(r.errorTextVisible)
		verify(Qt.colorEqual(line.color, DefaultStyle.danger_500_main))
		compare(timer.interval, 5000)
		verify(timer.running)
		r.clearErrorText()
		compare(r.errorMessage, "")
		verify(!timer.running)
		verify(!r.errorTextVisible)
	}

	function test_messageClearsWhenItsTimeIsOver() {
		const r = createTemporaryObject(formRow, testCase)
		r.errorMessage = "Unknown format"
		// The 5000 ms are the timer's: shortened here so the test does not wait them out.
		hideTimerOf(r).interval = 20
		hideTimerOf(r).restart()
		tryCompare(r, "errorMessage", "", TestProbe.waitLimit(5000))
		verify(!r.errorTextVisible)
		verify(!hideTimerOf(r).running)
	}

	SignalSpy {
		id: timerRuns
		signalName: "runningChanged"
	}

	function test_rewritingRestartsOnlyAChange_data() {
		return [
			{ tag: "same text again: no restart", writes: ["Wrong", "Wrong"], restarted: false },
			{ tag: "another text: restart", writes: ["Wrong", "Still wrong"], restarted: true },
			{ tag: "empty then the text: restart", writes: ["Wrong", "", "Wrong"], restarted: true }
		]
	}

	function test_rewritingRestartsOnlyAChange(data) {
		const r = createTemporaryObject(formRow, testCase)
		r.errorMessage = data.writes[0]
		timerRuns.target = hideTimerOf(r)
		timerRuns.clear()
		for (let i = 1; i < data.writes.length; ++i)
			r.errorMessage = data.writes[i]
		compare(timerRuns.count > 0, data.restarted)
		verify(hideTimerOf(r).running)
		compare(r.errorMessage, data.writes[data.writes.length - 1])
	}

	function test_errorScrollsTheRowIntoView_data() {
		// The row starts at 500 in its view's content.
		return [
			{ tag: "below: bottom-aligned", viewHeight: 100, from: 0, to: "bottom" },
			{ tag: "partly below: bottom-aligned", viewHeight: 100, from: 450, to: "bottom" },
			{ tag: "above: top-aligned", viewHeight: 100, from: 800, to: "top" },
			{ tag: "partly above: top-aligned", viewHeight: 100, from: 520, to: "top" },
			{ tag: "visible: still", viewHeight: 300, from: 400, to: "still" }
		]
	}

	function test_errorScrollsTheRowIntoView(data) {
		const form = createTemporaryObject(scrolledForm, testCase, { height: data.viewHeight })
		form.contentY = data.from
		const rowHeight = form.row.height
		form.row.errorMessage = "can not be empty"
		const expected = data.to === "bottom" ? 500 + rowHeight - data.viewHeight : data.to === "top" ? 500 : data.from
		compare(form.contentY, expected)
		// The same message again moves nothing.
		form.contentY = data.from
		form.row.errorMessage = "can not be empty"
		compare(form.contentY, data.from)
	}

	function test_controlEndsTheWalk() {
		const form = createTemporaryObject(formInControl, testCase)
		form.row.errorMessage = "can not be empty"
		verify(form.row.errorTextVisible)
		compare(form.contentY, 0)
	}

	function test_noParentNoScroll() {
		const r = formRow.createObject(null)
		r.errorMessage = "can not be empty"
		verify(r.errorTextVisible)
		r.destroy()
	}
}
