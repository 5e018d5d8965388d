import QtQuick
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	id: testCase
	name: "DetailLayout"
	when: windowShown
	visible: true
	width: 500
	height: 400

	Component {
		id: withoutIcon
		DetailLayout {
			width: 400
			label: "Devices"
			content: Rectangle {
				objectName: "body"
				implicitHeight: 60
			}
		}
	}
	Component {
		id: emptyIcon
		DetailLayout {
			width: 400
			icon: ""
		}
	}
	Component {
		id: withIcon
		DetailLayout {
			width: 400
			icon: AppIcons.info
		}
	}

	// Only an undefined icon hides the title's icon button: "" shows an empty one.
	function test_titleIcon_data() {
		return [
			{ tag: "undefined", component: withoutIcon, shown: false },
			{ tag: "empty string", component: emptyIcon, shown: true },
			{ tag: "address", component: withIcon, shown: true }
		]
	}

	function test_titleIcon(data) {
		const card = createTemporaryObject(data.component, testCase)
		waitForRendering(card, TestProbe.waitLimit(5000))
		const button = findChild(card, "titleIconButton")
		compare(button.visible, data.shown)
		if (!data.shown)
			return
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"titleIconClicked\" }", testCase)
		spy.target = card
		mouseClick(button)
		compare(spy.count, 1)
	}

	function test_expandAndFold() {
		const card = createTemporaryObject(withoutIcon, testCase)
		waitForRendering(card, TestProbe.waitLimit(5000))
		const button = card.expandButton
		const pane = findChild(card, "contentControl")
		// A new card is expanded, its body in the pane.
		verify(button.checked)
		verify(pane.visible)
		compare(button.icon.source, Qt.url(AppIcons.upArrow))
		compare(pane.contentItem, findChild(card, "body"))
		const expandedHeight = card.implicitHeight

		mouseClick(button)
		verify(!button.checked)
		verify(!pane.visible)
		compare(button.icon.source, Qt.url(AppIcons.downArrow))
		tryVerify(() => card.implicitHeight < expandedHeight - 60, TestProbe.waitLimit(1000), "the card ends with its title row")

		mouseClick(button)
		verify(pane.visible)
		tryCompare(card, "implicitHeight", expandedHeight, TestProbe.waitLimit(5000))
	}
}
