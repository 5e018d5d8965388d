import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Section and scroll bar.
TestCase {
	id: testCase
	name: "Containers"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: emptySection
		Section {
			width: 300
		}
	}
	Component {
		id: filledSection
		Section {
			width: 300
			content: [
				Rectangle { Layout.preferredHeight: 40; Layout.preferredWidth: 100 },
				Rectangle { Layout.preferredHeight: 20; Layout.preferredWidth: 100 }
			]
		}
	}
	Component {
		id: scrolledList
		ListView {
			property alias bar: bar
			width: 200
			height: 100
			model: 50
			delegate: Rectangle { width: 200; height: 20 }
			Control.ScrollBar.vertical: ScrollBar {
				id: bar
				policy: Control.ScrollBar.AlwaysOn
			}
		}
	}

	function separatorOf(section) {
		return section.children[section.children.length - 1]
	}

	function test_section_data() {
		return [
			// Two blocks 8 apart, then the spacing and the line.
			{ tag: "filled", component: filledSection, contentHeight: 40 + Utils.getSizeWithScreenRatio(8) + 20 },
			{ tag: "empty still shows its line", component: emptySection, contentHeight: 0 }
		]
	}

	function test_section(data) {
		const section = createTemporaryObject(data.component, testCase)
		waitForRendering(section, TestProbe.waitLimit(5000))
		const line = separatorOf(section)
		compare(line.objectName, "separator")
		verify(line.visible)
		compare(line.height, 1)
		compare(line.width, section.width)
		compare(line.color, Qt.color(DefaultStyle.main2_200))
		compare(section.contentLayout.spacing, Utils.getSizeWithScreenRatio(8))
		fuzzyCompare(section.implicitHeight, data.contentHeight + Utils.getSizeWithScreenRatio(15) + 1, 0.5)
		section.visible = false
		verify(!line.visible)
	}

	function test_scrollBarHandle() {
		const list = createTemporaryObject(scrolledList, testCase)
		waitForRendering(list, TestProbe.waitLimit(5000))
		const bar = list.bar
		compare(bar.padding, 0)
		compare(bar.contentItem.color, Qt.color(DefaultStyle.grey_850))
		compare(bar.contentItem.width, Utils.getSizeWithScreenRatio(6))
		verify(bar.contentItem.radius > bar.contentItem.width / 2)
		verify(bar.contentItem.visible)
	}
}
