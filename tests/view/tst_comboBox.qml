import QtQuick
import QtQuick.Layouts
import QtTest
import OrvelleTest
import Kestrova
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "ComboBox"
	when: windowShown
	visible: true
	width: 600
	height: 500

	readonly property var letters: ["Alpha", "Beta", "Gamma"]
	readonly property var icons: [{ text: "Phone", img: AppIcons.phone }, { text: "Info", img: AppIcons.info }]
	readonly property var named: [{ name: "Lyon", text: "ignored" }, { name: "Nice", text: "ignored" }]

	Component {
		id: combo
		ComboBox {
			x: 20
			y: 20
			width: 300
			height: 49
		}
	}
	// A window document that declares `mainWindow`, as the main and calls windows do.
	Component {
		id: inMainWindow
		Item {
			id: mainWindow
			property alias box: box
			height: 321
			ComboBox {
				id: box
			}
		}
	}
	FakeListProxy {
		id: cities
		model: [{ name: "Paris", img: AppIcons.info }, { name: "Oslo" }]
	}
	SignalSpy {
		id: activatedSpy
		signalName: "activated"
	}

	function make(properties) {
		const box = createTemporaryObject(combo, testCase)
		for (const key in properties)
			box[key] = properties[key]
		activatedSpy.target = box
		activatedSpy.clear()
		return box
	}

	function boxText(box) {
		return findChild(box, "selectedItemText").text
	}

	function boxImage(box) {
		return findChild(box, "selectedItemImg")
	}

	function openPopup(box) {
		box.popup.open()
		tryVerify(() => box.popup.opened, TestProbe.waitLimit(5000))
		box.listView.forceLayout()
	}

	function row(box, index) {
		return box.listView.itemAtIndex(index)
	}

	function rowTexts(box) {
		const texts = []
		for (let i = 0; i < box.listView.count; ++i)
			texts.push(findChild(row(box, i), "rowText").text)
		return texts
	}

	function test_entryShapes_data() {
		return [
			{ tag: "strings", model: letters, index: 1, text: "Beta", rows: letters, image: "" },
			{ tag: "objects", model: icons, index: 0, text: "Phone", rows: ["Phone", "Info"], image: AppIcons.phone },
			{ tag: "text role", model: named, textRole: "name", index: 1, text: "Nice", rows: ["Lyon", "Nice"], image: "" },
			{ tag: "list model", model: cities, textRole: "name", index: 0, text: "Paris", rows: ["Paris", "Oslo"], image: AppIcons.info }
		]
	}

	function test_entryShapes(data) {
		const box = make({ textRole: data.textRole || "", model: data.model })
		box.currentIndex = data.index
		compare(boxText(box), data.text)
		compare(box.selectedValueText, data.text)
		compare(String(boxImage(box).imageSource), data.image)
		compare(boxImage(box).visible, data.image.length > 0)
		// The box's picture takes the text colour.
		verify(Qt.colorEqual(boxImage(box).colorizationColor, box.textColor))
		// Rows exist only while the popup shows.
		compare(box.listView.count, 0)
		openPopup(box)
		compare(rowTexts(box), data.rows)
		box.popup.close()
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
		compare(box.listView.count, 0)
	}

	// Whether an effect image shows its picture.
	function drawn(image) {
		return [findChild(image, "image"), findChild(image, "nextImage")].some(
				   inner => inner.visible && inner.status === Image.Ready)
	}

	function test_rowPictures() {
		const box = make({ model: icons, currentIndex: 0 })
		// Regression: a property of the box's picture hid the one the picture shows itself by.
		tryVerify(() => drawn(boxImage(box)), TestProbe.waitLimit(5000))
		openPopup(box)
		const picture = findChild(row(box, 1), "delegateImg")
		tryVerify(() => drawn(picture), TestProbe.waitLimit(5000))
		compare(String(picture.imageSource), AppIcons.info)
		// Rows keep the picture's own colours.
		compare(picture.colorizationColor, undefined)
		compare(findChild(row(box, 1), "rowText").Layout.leftMargin, 0)
		// A constant picture replaces the box's, not the rows'.
		box.constantImageSource = AppIcons.check
		compare(String(boxImage(box).imageSource), AppIcons.check)
		box.currentIndex = 1
		compare(String(boxImage(box).imageSource), AppIcons.check)
		compare(String(findChild(row(box, 0), "delegateImg").imageSource), AppIcons.phone)
	}

	function test_rowTextMargin_data() {
		return [
			{ tag: "picture", model: icons, flagRole: "", margin: 0 },
			{ tag: "flag", model: [{ text: "France", flag: "🇫🇷" }], flagRole: "flag", margin: Utils.getSizeWithScreenRatio(5) },
			{ tag: "neither", model: letters, flagRole: "", margin: Utils.getSizeWithScreenRatio(25) }
		]
	}

	function test_rowTextMargin(data) {
		const box = make({ flagRole: data.flagRole, model: data.model, currentIndex: 0 })
		openPopup(box)
		compare(findChild(row(box, 0), "rowText").Layout.leftMargin, data.margin)
		if (data.flagRole) {
			compare(findChild(row(box, 0), "flagItem").text, "🇫🇷")
			compare(findChild(box, "selectedItemFlag").text, "🇫🇷")
		}
	}

	function test_noSelectionKeepsThePicture() {
		const box = make({ model: icons, currentIndex: 1 })
		compare(boxText(box), "Info")
		box.currentIndex = -1
		compare(boxText(box), "")
		compare(box.selectedValueText, "")
		compare(String(boxImage(box).imageSource), AppIcons.info)
		box.currentIndex = 0
		box.model = undefined
		box.currentIndex = -1
		compare(boxText(box), "")
	}

	function test_newModelKeepsTheShownTextUntilTheIndexChanges() {
		const box = make({ model: letters, currentIndex: 0 })
		box.model = ["One", "Two", "Three"]
		compare(box.currentIndex, 0)
		compare(boxText(box), "Alpha")
		box.currentIndex = 2
		compare(boxText(box), "Three")
	}

	function test_formatterChangesOnlyWhatIsShown() {
		const box = make({ model: ["sim: Camera One", "sim: Camera Two"], accessibleLabel: "Camera" })
		box.textFormatter = Utils.deviceDisplayName
		box.currentIndex = 1
		compare(boxText(box), "Camera Two")
		compare(box.selectedValueText, "sim: Camera Two")
		compare(box.currentValue, "sim: Camera Two")
		compare(box.Accessible.name, "Camera current value Camera Two")
		openPopup(box)
		compare(rowTexts(box), ["Camera One", "Camera Two"])
		compare(row(box, 0).valueText, "sim: Camera One")
	}

	function test_accessibleName() {
		const box = make({ accessibleLabel: "Ringtone %2" })
		compare(box.Accessible.name, "Ringtone %2")
		box.model = letters
		box.currentIndex = 2
		// Filled in one pass: the label's own "%2" stays.
		compare(box.Accessible.name, "Ringtone %2 current value Gamma")
	}

	function test_keys() {
		const box = make({ model: letters, currentIndex: 0 })
		box.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		// Opened once: the release does not close it again.
		verify(box.popup.opened)
		verify(box.listView.activeFocus)
		compare(box.listView.currentIndex, 0)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Down)
		compare(box.listView.currentIndex, 2)
		compare(box.currentIndex, 0)
		keyClick(Qt.Key_Space)
		compare(box.currentIndex, 2)
		compare(activatedSpy.count, 1)
		compare(activatedSpy.signalArguments[0][0], 2)
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
		// Return opens again, on the current row; Escape leaves everything as it was.
		box.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Return)
		verify(box.popup.opened)
		compare(box.listView.currentIndex, 2)
		keyClick(Qt.Key_Up)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
		compare(box.currentIndex, 2)
		compare(activatedSpy.count, 1)
	}

	function test_choiceIsMadeBeforeActivated() {
		const box = make({ model: icons, valueRole: "img", currentIndex: 0 })
		let seen
		box.activated.connect(index => seen = [index, box.currentIndex, box.currentValue, box.popup.visible])
		openPopup(box)
		mouseClick(row(box, 1))
		compare(seen, [1, 1, AppIcons.info, true])
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
	}

	function test_selectedCheck() {
		const box = make({ model: letters, currentIndex: 1, showSelectedCheck: true })
		openPopup(box)
		for (let i = 0; i < 3; ++i) {
			const check = findChild(row(box, i), "check")
			verify(check.visible)
			compare(check.opacity, i === 1 ? 1 : 0)
			compare(row(box, i).Accessible.name, i === 1 ? letters[i] + ", selected" : letters[i])
		}
		// Without the option, no column and no suffix.
		box.popup.close()
		box.showSelectedCheck = false
		openPopup(box)
		verify(!findChild(row(box, 1), "check").visible)
		compare(row(box, 1).Accessible.name, "Beta")
	}

	function test_popupHeight_data() {
		return [
			{ tag: "all rows", count: 3, maximum: 1000 },
			{ tag: "capped", count: 20, maximum: 200 }
		]
	}

	function test_popupHeight(data) {
		const entries = []
		for (let i = 0; i < data.count; ++i)
			entries.push("Entry " + i)
		const box = make({ model: entries, maximumPopupHeight: data.maximum, currentIndex: data.count - 1 })
		openPopup(box)
		const rows = data.count * box.height + box.popup.topPadding + box.popup.bottomPadding
		compare(box.popup.height, Math.min(rows, data.maximum))
		compare(box.popup.y, box.height - 1)
		compare(box.popup.width, box.width)
		// The current row sits in the middle of a list that scrolls.
		const current = row(box, data.count - 1)
		verify(current.y + current.height <= box.listView.contentY + box.listView.height + 1)
	}

	function test_defaultMaximumPopupHeight() {
		compare(make({}).maximumPopupHeight, testCase.Window.height)
		const holder = createTemporaryObject(inMainWindow, testCase)
		compare(holder.box.maximumPopupHeight, 321)
		holder.height = 400
		compare(holder.box.maximumPopupHeight, 400)
	}

	function test_border_data() {
		return [
			{ tag: "rest", action: "", color: "borderColor", width: 1 },
			{ tag: "tab", action: "tab", color: "keyboardFocusedBorderColor", width: 3 },
			{ tag: "code", action: "code", color: "activeFocusedBorderColor", width: 1 },
			{ tag: "click", action: "click", color: "activeFocusedBorderColor", width: 1 },
			{ tag: "disabled", action: "disable", color: "disabledBorderColor", width: 1 }
		]
	}

	function test_border(data) {
		const box = make({ model: letters, currentIndex: 0 })
		if (data.action.startsWith("tab"))
			box.forceActiveFocus(Qt.TabFocusReason)
		if (data.action === "code")
			box.forceActiveFocus()
		if (data.action === "click")
			mouseClick(box)
		if (data.action.endsWith("disable"))
			box.enabled = false
		const background = findChild(box, "boxBackground")
		verify(Qt.colorEqual(background.border.color, box[data.color]), String(background.border.color))
		compare(background.border.width, Utils.getSizeWithScreenRatio(data.width))
		verify(Qt.colorEqual(background.color, box.enabled ? box.color : box.disabledColor))
		verify(Qt.colorEqual(findChild(box, "selectedItemText").color, box.enabled ? box.textColor : box.disabledTextColor))
	}

	function test_chevronTurnsWhileOpen() {
		const box = make({ model: letters })
		const chevron = findChild(box, "indicator")
		compare(chevron.rotation, 0)
		openPopup(box)
		tryCompare(chevron, "rotation", 180, TestProbe.waitLimit(5000))
		compare(box.rightPadding, chevron.width + box.indicatorRightMargin)
	}
}
