import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "CallSettingsPanel"
	when: windowShown
	visible: true
	width: 500
	height: 700

	Component {
		id: panelComponent
		CallSettingsPanel {
			width: 393
			height: 600
		}
	}
	Component {
		id: bodyComponent
		Rectangle {
			property real wantedHeight: 100
			objectName: "body"
			height: wantedHeight
			color: "red"
		}
	}
	Component {
		id: tallHeaderComponent
		Item {
			width: 10
			height: 120
		}
	}

	function makePanel() {
		const panel = createTemporaryObject(panelComponent, testCase)
		panel.contentLoader.sourceComponent = bodyComponent
		waitForRendering(panel, TestProbe.waitLimit(5000))
		return panel
	}

	function test_scrollBarRoom_data() {
		return [
			{ tag: "shorter", bodyHeight: 100, scrolls: false },
			{ tag: "taller", bodyHeight: 2000, scrolls: true }
		]
	}

	function test_scrollBarRoom(data) {
		const panel = makePanel()
		const body = panel.contentLoader.item
		body.wantedHeight = data.bodyHeight
		waitForRendering(panel, TestProbe.waitLimit(5000))
		const scrollView = findChild(panel, "panelScrollView")
		compare(panel.scrollBar.visible, data.scrolls)
		const room = data.scrolls ? panel.scrollBar.width + Utils.getSizeWithScreenRatio(10) : 0
		compare(body.width, scrollView.width - room)
		compare(panel.contentItemHeight, Math.trunc(scrollView.height))
	}

	function test_headerHeight() {
		const panel = makePanel()
		const header = findChild(panel, "panelHeader")
		compare(header.height, Utils.getSizeWithScreenRatio(67))
		// A taller header stack (the conversation's own header) makes the header as tall.
		panel.headerStack.height = 120
		compare(header.height, 120)
		panel.headerStack.height = 20
		compare(header.height, Utils.getSizeWithScreenRatio(67))
	}

	function test_headerModesAndSignals() {
		const panel = makePanel()
		const returned = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'returnRequested' }", testCase)
		const validated = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'validateRequested' }", testCase)
		returned.target = panel
		validated.target = panel
		panel.headerTitleText = "Participants"
		panel.headerSubtitleText = "2 selected"
		panel.headerValidateButtonText = "Add"
		panel.headerStack.currentIndex = 1
		waitForRendering(panel, TestProbe.waitLimit(5000))
		compare(findChild(panel, "subPageTitle").text, "Participants")
		mouseClick(findChild(panel, "backButton"))
		mouseClick(findChild(panel, "validateButton"))
		compare(returned.count, 1)
		compare(validated.count, 1)
	}

	function test_closeButton() {
		const panel = makePanel()
		panel.headerTitleText = "Dialer"
		compare(panel.closeButton.Accessible.name, "Close Dialer panel")
		mouseClick(panel.closeButton)
		verify(!panel.visible)
		// Emptying is the host's: the frame keeps its body.
		verify(panel.contentLoader.item !== null)
		panel.visible = true
		panel.closeButtonVisible = false
		verify(!panel.closeButton.visible)
	}
}
