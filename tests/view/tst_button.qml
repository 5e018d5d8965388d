import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

TestCase {
	id: testCase
	name: "Button"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: button
		Button {
			x: 20
			y: 20
		}
	}
	Component {
		id: focusChain
		Row {
			property alias before: before
			property alias button: chained
			Rectangle { id: before; width: 20; height: 20; activeFocusOnTab: true }
			Button { id: chained; text: "Call" }
		}
	}

	// Properties are assigned after creation: initial properties of createObject copy a set, and
	// the bold rule recognises sets by identity.
	function make(properties) {
		const b = createTemporaryObject(button, testCase)
		for (const key in properties) {
			const path = key.split(".")
			let target = b
			for (let i = 0; i < path.length - 1; ++i)
				target = target[path[i]]
			target[path[path.length - 1]] = properties[key]
		}
		return b
	}

	function findLabel(b) {
		return findChild(b.contentItem.currentItem, "label")
	}

	function background(b) {
		return findChild(b, "buttonBackground")
	}

	function test_stateColours() {
		const b = make({ text: "Call", "icon.source": AppIcons.phone })
		verify(Qt.colorEqual(b.backgroundColor, DefaultStyle.main1_500_main))
		verify(Qt.colorEqual(b.colorizationColor, DefaultStyle.main2_600))
		mouseMove(b, 5, 5)
		tryVerify(() => b.hovered, TestProbe.waitLimit(5000))
		verify(Qt.colorEqual(b.backgroundColor, Qt.darker(DefaultStyle.main1_500_main, 1.05)))
		verify(Qt.colorEqual(b.currentTextColor, b.hoveredTextColor))
		mousePress(b, 5, 5)
		verify(Qt.colorEqual(b.backgroundColor, Qt.darker(DefaultStyle.main1_500_main, 1.1)))
		verify(Qt.colorEqual(b.colorizationColor, b.pressedImageColor))
		mouseRelease(b, 5, 5)
		// Checked wins over hovered.
		b.checkable = true
		b.checked = true
		verify(Qt.colorEqual(b.backgroundColor, b.checkedColor))
		verify(Qt.colorEqual(b.colorizationColor, b.checkedImageColor))
		verify(Qt.colorEqual(b.currentTextColor, b.pressedTextColor))
		// A button that is not checkable ignores the value given to it.
		b.checkable = false
		verify(Qt.colorEqual(b.backgroundColor, b.hoveredColor))
		// The icon is drawn in the state's tint.
		const icon = findChild(b.contentItem.currentItem, "image").parent
		verify(Qt.colorEqual(icon.colorizationColor, b.colorizationColor))
		compare(String(icon.imageSource), AppIcons.phone)
	}

	function test_disabledWash_data() {
		return [
			{ tag: "main", style: ButtonStyle.main, washed: true, wash: DefaultStyle.grey_0 },
			{ tag: "checkable", style: ButtonStyle.checkable, washed: true, wash: DefaultStyle.grey_400 },
			{ tag: "secondary", style: ButtonStyle.secondary, washed: true, wash: DefaultStyle.grey_0 },
			{ tag: "noBackground", style: ButtonStyle.noBackground, washed: false }
		]
	}

	function test_disabledWash(data) {
		const b = make({ text: "Call", style: data.style })
		const wash = findChild(b, "disabledWash")
		verify(!wash.visible)
		b.enabled = false
		compare(wash.visible, data.washed)
		if (data.washed) {
			verify(Qt.colorEqual(wash.color, data.wash), String(wash.color))
			compare(wash.opacity, 0.5)
		}
		// Never hovered while disabled.
		mouseMove(b, 5, 5)
		verify(!b.hovered)
	}

	function test_arrangement() {
		const b = make({ "icon.source": AppIcons.phone })
		compare(b.contentItem.currentItem.objectName, "icon")
		b.text = "Call"
		compare(b.contentItem.currentItem.objectName, "iconAndLabel")
		b.icon.source = ""
		compare(b.contentItem.currentItem.objectName, "label")
		b.text = ""
		compare(b.contentItem.currentItem.objectName, "empty")
		compare(b.contentItem.depth, 1)
	}

	function test_implicitSizeFollowsTheArrangement() {
		const b = make({ text: "Call", "icon.source": AppIcons.phone })
		const label = findLabel(b)
		compare(b.implicitWidth, b.icon.width + b.spacing + label.implicitWidth + b.leftPadding + b.rightPadding)
		b.text = ""
		// The icon alone adds nothing: the paddings only.
		compare(b.implicitWidth, b.leftPadding + b.rightPadding)
	}

	function test_boldOnHover_data() {
		return [
			{ tag: "noBackground", style: ButtonStyle.noBackground, bold: true },
			{ tag: "noBackgroundRed", style: ButtonStyle.noBackgroundRed, bold: true },
			{ tag: "noBackgroundLightBorder", style: ButtonStyle.noBackgroundLightBorder, bold: false },
			{ tag: "main", style: ButtonStyle.main, bold: false }
		]
	}

	function test_boldOnHover(data) {
		const b = make({ text: "Details", style: data.style })
		compare(findLabel(b).font.weight, Typography.b1.weight)
		mouseMove(b, 5, 5)
		tryVerify(() => b.hovered, TestProbe.waitLimit(5000))
		compare(findLabel(b).font.weight, data.bold ? Font.Bold : Typography.b1.weight)
	}

	function test_keyboardFocusBorder() {
		const chain = createTemporaryObject(focusChain, testCase)
		const b = chain.button
		chain.before.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		verify(b.activeFocus)
		compare(background(b).border.width, Utils.getSizeWithScreenRatio(3))
		verify(Qt.colorEqual(background(b).border.color, DefaultStyle.main2_900))
		chain.before.forceActiveFocus(Qt.TabFocusReason)
		compare(background(b).border.width, Utils.getSizeWithScreenRatio(1))
		// A click focuses it without the keyboard border.
		mouseClick(b)
		compare(background(b).border.width, Utils.getSizeWithScreenRatio(1))
	}

	function test_cutLabelShowsItsTip() {
		const b = make({ text: "A label far too long for its button", width: 90 })
		// Made on the first hover.
		verify(!findChild(b, "labelToolTip"))
		verify(b.contentItem.currentItem.labelCut)
		mouseMove(b, 5, 5)
		const tip = findChild(b, "labelToolTip")
		compare(tip.delay, 500)
		verify(!tip.opened)
		tryVerify(() => tip.opened, TestProbe.waitLimit(5000))
		compare(tip.text, b.text)
		// A label with room enough asks for no tip.
		b.width = 400
		verify(!b.contentItem.currentItem.labelCut)
		verify(!tip.visible)
	}

	function test_attachedToolTip() {
		const b = make({ text: "Call" })
		b.ToolTip.text = "Call this contact"
		b.ToolTip.delay = 50
		mouseMove(b, 5, 5)
		const tip = findChild(b, "toolTip")
		compare(tip.delay, 50)
		tryVerify(() => tip.opened, TestProbe.waitLimit(5000))
		compare(tip.text, "Call this contact")
	}

	function test_defaults() {
		const b = make({ text: "Call", height: 41 })
		compare(b.radius, 21)
		compare(b.textSize, Utils.getSizeWithScreenRatio(18))
		compare(b.spacing, Utils.getSizeWithScreenRatio(5))
		verify(b.activeFocusOnTab)
		compare(b.Accessible.name, "Call")
		compare(b.ToolTip.delay, 500)
	}
}
