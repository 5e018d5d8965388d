import QtQuick
import QtTest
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
	// A tall form in a short view, its row at the bottom.
	Component {
		id: scrolledForm
		Flickable {
			property alias row: bottomRow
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
					id: bottomRow
					width: 300
					label: "Last"
					contentItem: TextField {}
				}
			}
		}
	}

	function labelOf(r) {
		return findChild(r, "label")
	}

	function test_label_data() {
		return [
			{ tag: "plain", label: "Server", mandatory: false, shown: "Server", visible: true },
			{ tag: "mandatory", label: "Server", mandatory: true, shown: "Server*", visible: true },
			{ tag: "empty", label: "", mandatory: false, shown: "", visible: false }
		]
	}

	function test_label(data) {
		const r = createTemporaryObject(formRow, testCase, { label: data.label, mandatory: data.mandatory })
		const label = labelOf(r)
		compare(label.text, data.shown)
		compare(findChild(r, "labelRow").visible, data.visible)
		compare(label.font.pixelSize, Typography.p2.pixelSize)
		compare(label.maximumLineCount, 1)
		const gap = data.visible ? label.height + Utils.getSizeWithScreenRatio(5) : 0
		compare(r.contentItem.y + findChild(r, "contentArea").y, gap)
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

	function test_contentAsWideAsTheRow() {
		const r = createTemporaryObject(formRow, testCase)
		compare(r.contentItem.width, 300)
		r.width = 420
		compare(r.contentItem.width, 420)
		compare(r.implicitHeight, findChild(r, "labelRow").height + r.contentItem.height
				+ Utils.getSizeWithScreenRatio(5))
	}

	function test_errorLine() {
		const r = createTemporaryObject(formRow, testCase)
		const heightWithout = r.implicitHeight
		const line = findChild(r, "errorText")
		const timer = findChild(line, "autoHideErrorMessage")
		verify(!r.errorTextVisible)
		r.errorMessage = "Unknown format"
		verify(r.errorTextVisible)
		verify(line.visible)
		verify(Qt.colorEqual(line.color, DefaultStyle.danger_500_main))
		tryVerify(() => r.implicitHeight > heightWithout)
		verify(timer.running)
		r.clearErrorText()
		compare(r.errorMessage, "")
		verify(!timer.running)
		verify(!r.errorTextVisible)
		tryCompare(r, "implicitHeight", heightWithout)
	}

	function test_tooltip() {
		verify(!findChild(createTemporaryObject(formRow, testCase), "tooltipButton").visible)
		const r = createTemporaryObject(formRow, testCase, { tooltip: "The address of the server" })
		const button = findChild(r, "tooltipButton")
		verify(button.visible)
		const popup = findChild(r, "tooltipPopup")
		mouseClick(button)
		tryVerify(() => popup.opened)
		const texts = popup.contentItem.children
		compare(texts[0].text, "Server")
		compare(texts[1].text, "The address of the server")
		popup.close()
	}

	function test_errorScrollsTheRowIntoView() {
		const form = createTemporaryObject(scrolledForm, testCase)
		compare(form.contentY, 0)
		form.row.errorMessage = "can not be empty"
		// At once, to where the row ends with its new line.
		verify(form.contentY > 0)
		tryCompare(form, "contentHeight", form.contentY + form.height)
	}
}
