import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "MainRightPanel"
	when: windowShown
	visible: true
	width: 600
	height: 500

	Component {
		id: emptyPanel
		MainRightPanel {
			width: 400
			height: 400
		}
	}
	Component {
		id: filledPanel
		MainRightPanel {
			width: 400
			height: 400
			headerContentItem: Rectangle {
				implicitHeight: 40
			}
			content: Item {
				Control.TextField {
					objectName: "field"
					width: 200
				}
			}
		}
	}

	function test_headerWithoutContent() {
		const panel = createTemporaryObject(emptyPanel, testCase)
		waitForRendering(panel, TestProbe.waitLimit(5000))
		compare(panel.header.height, Utils.getSizeWithScreenRatio(30) + Utils.getSizeWithScreenRatio(24))
		const body = findChild(panel, "rightPanelBody")
		compare(body.y, panel.header.height)
		compare(body.height, panel.height - panel.header.height)
		verify(panel.header.z > body.z)
	}

	function test_headerHeightFollowsContent() {
		const panel = createTemporaryObject(filledPanel, testCase)
		waitForRendering(panel, TestProbe.waitLimit(5000))
		compare(panel.header.height, 40 + Utils.getSizeWithScreenRatio(30) + Utils.getSizeWithScreenRatio(24))
	}

	function test_hiddenHeaderLeavesTheWholeFrame() {
		const panel = createTemporaryObject(filledPanel, testCase)
		panel.header.visible = false
		const body = findChild(panel, "rightPanelBody")
		tryCompare(body, "y", 0, TestProbe.waitLimit(5000))
		compare(body.height, panel.height)
	}

	function test_panelColourOnlyColoursTheBody() {
		const panel = createTemporaryObject(emptyPanel, testCase)
		const body = findChild(panel, "rightPanelBodyBackground")
		const header = findChild(panel, "rightPanelHeaderBackground")
		compare(body.color, Qt.color(DefaultStyle.grey_100))
		panel.panelColor = "#FF0000"
		compare(body.color, Qt.color("#FF0000"))
		compare(header.color, Qt.color(DefaultStyle.grey_0))
	}

	function test_contentTopPadding() {
		const panel = createTemporaryObject(filledPanel, testCase, { contentTopPadding: 24 })
		waitForRendering(panel, TestProbe.waitLimit(5000))
		const body = findChild(panel, "rightPanelBody")
		compare(body.topPadding, 24)
		compare(panel.content.y, 24)
	}

	function test_clickOnEmptyBodyTakesFocusFromField() {
		const panel = createTemporaryObject(filledPanel, testCase)
		waitForRendering(panel, TestProbe.waitLimit(5000))
		const field = findChild(panel, "field")
		field.forceActiveFocus()
		verify(field.activeFocus)
		const body = findChild(panel, "rightPanelBody")
		mouseClick(body, body.width - 20, body.height - 20)
		tryCompare(field, "activeFocus", false, TestProbe.waitLimit(5000))
		verify(body.activeFocus)
	}
}
