import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The buttons built on Button: size presets, toggles, labelled, icon, icon-label and help rows.
TestCase {
	id: testCase
	name: "ButtonFamily"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component { id: bigButton; BigButton { text: "Start" } }
	Component { id: smallButton; SmallButton { text: "Add"; icon.source: AppIcons.phone } }
	Component { id: roundButton; RoundButton { icon.source: AppIcons.phone } }
	Component { id: checkableButton; CheckableButton { width: 55; height: 55; iconUrl: AppIcons.microphone } }
	Component { id: labelButton; LabelButton { label: "Call"; button.icon.source: AppIcons.phone } }
	Component { id: iconButton; IconButton { x: 10; y: 10; width: 45; height: 45; icon.source: AppIcons.phone } }
	Component {
		id: iconLabelButton
		IconLabelButton { x: 10; y: 10; width: 240; text: "Mute"; icon.source: AppIcons.bellRinger }
	}
	Component {
		id: styledIconLabelButtons
		Column {
			property alias plain: plain
			property alias lightBorder: lightBorder
			property alias noBackground: noBackground
			IconLabelButton { id: plain; width: 200; text: "Plain" }
			IconLabelButton { id: lightBorder; width: 200; text: "Light"; style: ButtonStyle.noBackgroundLightBorder }
			IconLabelButton { id: noBackground; width: 200; text: "Bold"; style: ButtonStyle.noBackground }
		}
	}
	Component {
		id: helpRow
		Item {
			property alias row: row
			property int keysReachingParent: 0
			width: 400
			height: 80
			Keys.onPressed: keysReachingParent++
			HelpIconLabelButton {
				id: row
				width: 400
				iconSource: AppIcons.info
				title: "Licence"
			}
		}
	}

	SignalSpy {
		id: clickedSpy
		signalName: "clicked"
	}

	function test_presetPaddingsAndFonts() {
		const big = createTemporaryObject(bigButton, testCase)
		compare([big.leftPadding, big.rightPadding, big.topPadding, big.bottomPadding], [20, 20, 11, 11])
		compare(big.textSize, Typography.b1.pixelSize)
		compare([big.icon.width, big.icon.height], [24, 24])
		const label = findChild(big.contentItem.currentItem, "label")
		compare(big.implicitWidth, label.implicitWidth + 40)
		compare(big.implicitHeight, label.implicitHeight + 22)
		compare(big.radius, Math.ceil(big.height / 2))
		const small = createTemporaryObject(smallButton, testCase)
		compare([small.leftPadding, small.topPadding, small.icon.width, small.icon.height], [12, 6, 14, 14])
		compare(small.textSize, 13)
		compare(small.textWeight, Font.DemiBold)
		compare(small.spacing, 5)
	}

	function test_roundButton() {
		const round = createTemporaryObject(roundButton, testCase)
		// An icon alone and no size from the page: its two paddings, round.
		compare([round.width, round.height], [32, 32])
		round.width = 40
		compare(round.height, 40)
		verify(round.radius >= round.width / 2)
	}

	function test_checkableButtonIconSize() {
		const toggle = createTemporaryObject(checkableButton, testCase)
		compare([toggle.icon.width, toggle.icon.height], [32, 32])
	}

	function test_checkableButtonStates_data() {
		return [
			{ tag: "off", checked: false, hovered: false, colour: "grey_500", icon: "microphone" },
			{ tag: "off, hovered", checked: false, hovered: true, colour: "main2_400", icon: "microphone" },
			{ tag: "on", checked: true, hovered: false, colour: "main2_400", icon: "microphone" },
			{ tag: "on, hovered", checked: true, hovered: true, colour: "main2_400", darker: true, icon: "microphone" },
			{ tag: "checked icon, off", checkedIcon: true, checked: false, hovered: false, colour: "grey_500",
				icon: "microphone" },
			{ tag: "checked icon, on", checkedIcon: true, checked: true, hovered: false, colour: "grey_500",
				icon: "eyeShow" },
			{ tag: "checked icon, on, hovered", checkedIcon: true, checked: true, hovered: true, colour: "grey_500",
				darker: true, icon: "eyeShow" }
		]
	}

	function test_checkableButtonStates(data) {
		const toggle = createTemporaryObject(checkableButton, testCase)
		if (data.checkedIcon)
			toggle.checkedIconUrl = AppIcons.eyeShow
		toggle.checked = data.checked
		if (data.hovered) {
			mouseMove(toggle, 10, 10)
			tryVerify(() => toggle.hovered, TestProbe.waitLimit(5000))
		}
		const expected = data.darker ? Qt.darker(DefaultStyle[data.colour], 1.05) : Qt.color(DefaultStyle[data.colour])
		verify(Qt.colorEqual(toggle.backgroundColor, expected), String(toggle.backgroundColor))
		compare(String(toggle.icon.source), AppIcons[data.icon])
		verify(Qt.colorEqual(toggle.keyboardFocusedBorderColor, DefaultStyle.main2_0))
	}

	function test_checkableButtonToggles() {
		const toggle = createTemporaryObject(checkableButton, testCase)
		mouseClick(toggle)
		verify(toggle.checked)
		// The icon changed arrangement content: the new source is drawn.
		toggle.checkedIconUrl = AppIcons.eyeShow
		compare(String(findChild(toggle.contentItem.currentItem, "image").parent.imageSource), AppIcons.eyeShow)
	}

	function test_labelButton() {
		const labelled = createTemporaryObject(labelButton, testCase)
		compare(labelled.button.Accessible.name, "Call")
		compare(labelled.text.text, "Call")
		compare(labelled.button.width, Utils.getSizeWithScreenRatio(56))
		verify(Qt.colorEqual(labelled.button.color, DefaultStyle.main2_200))
		labelled.label = ""
		compare(labelled.button.Accessible.name, "")
		verify(labelled.button.visible && labelled.button.width > 0)
	}

	function test_iconButtonFocus_data() {
		return [
			{ tag: "focus by code", reason: Qt.OtherFocusReason, border: false },
			{ tag: "focus by mouse", reason: Qt.MouseFocusReason, border: false },
			{ tag: "focus by Tab", reason: Qt.TabFocusReason, border: true }
		]
	}

	function test_iconButtonFocus(data) {
		const b = createTemporaryObject(iconButton, testCase)
		const face = findChild(b, "buttonBackground")
		b.forceActiveFocus(data.reason)
		verify(Qt.colorEqual(face.color, DefaultStyle.main2_100))
		compare(face.border.width, data.border ? Utils.getSizeWithScreenRatio(3) : Utils.getSizeWithScreenRatio(1))
		compare(face.radius, Utils.getSizeWithScreenRatio(5))
	}

	function test_iconButtonLook() {
		const b = createTemporaryObject(iconButton, testCase)
		const face = findChild(b, "buttonBackground")
		verify(Qt.colorEqual(face.color, "#00000000"))
		b.checkable = true
		b.checked = true
		verify(Qt.colorEqual(face.color, "#00000000"))
		b.text = "Ignored"
		compare(findChild(b.contentItem, "label"), null)
		mousePress(b, 10, 10)
		verify(Qt.colorEqual(face.color, b.pressedColor))
		mouseRelease(b, 10, 10)
		b.contentImageColor = undefined
		b.hoveredImageColor = undefined
		b.pressedImageColor = undefined
		compare(b.contentItem.children[0].colorizationColor, undefined)
		compare(String(b.contentItem.children[0].effectiveSource), AppIcons.phone)
	}

	function test_iconLabelButtonLayout() {
		const entry = createTemporaryObject(iconLabelButton, testCase)
		const icon = findChild(entry.contentItem, "icon")
		const label = findChild(entry.contentItem, "label")
		verify(icon.x < label.x)
		entry.inverseLayout = true
		tryVerify(() => icon.x > label.x, TestProbe.waitLimit(5000))
		entry.text = "<b>A label far too long for the width of its entry in a menu</b>"
		tryVerify(() => label.truncated, TestProbe.waitLimit(5000))
		compare(label.lineCount, 1)
		verify(label.width < entry.width)
		compare(label.textFormat, Text.PlainText)
	}

	function test_iconLabelButtonBold() {
		const column = createTemporaryObject(styledIconLabelButtons, testCase)
		for (const entry of [column.plain, column.lightBorder, column.noBackground]) {
			mouseMove(entry, 5, 5)
			tryVerify(() => entry.hovered, TestProbe.waitLimit(5000))
			const label = findChild(entry.contentItem, "label")
			compare(label.font.weight, entry === column.noBackground ? Font.Bold : Typography.p1.weight, entry.text)
			compare(entry.shadowEnabled, true)
		}
	}

	function test_helpRowKeys_data() {
		return [
			{ tag: "Return", key: Qt.Key_Return, clicked: 1 },
			{ tag: "Enter", key: Qt.Key_Enter, clicked: 1 },
			{ tag: "Space", key: Qt.Key_Space, clicked: 1 },
			{ tag: "other key", key: Qt.Key_A, clicked: 0 }
		]
	}

	function test_helpRowKeys(data) {
		const holder = createTemporaryObject(helpRow, testCase)
		clickedSpy.target = holder.row
		clickedSpy.clear()
		holder.row.forceActiveFocus(Qt.TabFocusReason)
		verify(holder.row.shadowEnabled)
		keyClick(data.key)
		compare(clickedSpy.count, data.clicked)
		// Handled keys go no further.
		compare(holder.keysReachingParent, 1 - data.clicked)
	}

	function test_helpRowClickAndSubtitle() {
		const holder = createTemporaryObject(helpRow, testCase)
		clickedSpy.target = holder.row
		clickedSpy.clear()
		mouseClick(holder.row)
		compare(clickedSpy.count, 1)
		const subTitle = findChild(holder.row, "subTitle")
		verify(!subTitle.visible)
		holder.row.subTitle = "Version 1.0"
		verify(subTitle.visible)
		verify(!findChild(holder.row, "arrow").visible)
	}
}
