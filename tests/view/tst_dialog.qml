import QtQuick
import QtQuick.Layouts
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

TestCase {
	id: testCase
	name: "Dialog"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	Component {
		id: dialogComponent
		Dialog {
			text: "Delete the history?"
		}
	}
	// A declaration that assigns an empty list to `buttons`.
	Component {
		id: emptyButtonsDialog
		Dialog {
			text: "Nothing added"
			buttons: []
		}
	}
	// One button of the caller's: it answers nothing and does not close by itself.
	Component {
		id: ownButtonDialog
		Dialog {
			property alias own: own
			text: "Own button"
			buttons: [
				MediumButton {
					id: own
					text: "Later"
				}
			]
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
	// A field that has the focus before a dialog opens.
	TextInput {
		id: field
		width: 100
		height: 20
		text: "typing"
	}

	function makeDialog(component, properties) {
		const dialog = createTemporaryObject(component || dialogComponent, testCase, properties || {})
		const spies = {
			accepted: createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" }),
			rejected: createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "rejected" }),
			closed: createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "closed" })
		}
		return { dialog: dialog, spies: spies }
	}

	function openDialog(made) {
		made.dialog.open()
		tryVerify(() => made.dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(made.dialog.contentItem, TestProbe.waitLimit(5000))
	}

	function findByName(item, name) {
		if (!item)
			return null
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = findByName(item.children[i], name)
			if (found)
				return found
		}
		return null
	}

	function s(size) {
		return Utils.getSizeWithScreenRatio(size)
	}

	// Which default button emits which signal, with its label and style, for both layouts.
	function test_buttons_data() {
		const rows = []
		for (const title of ["", "Remove"]) {
			for (const flags of [[true, false], [true, true], [false, false], [false, true]]) {
				const first = flags[0] ? "accepted" : "rejected"
				const second = flags[1] ? "accepted" : "rejected"
				rows.push({
					tag: (title ? "titled" : "untitled") + ", accept " + flags.join("/"),
					title: title,
					firstButtonAccept: flags[0],
					secondButtonAccept: flags[1],
					firstSignal: first,
					secondSignal: second,
					firstText: flags[0] ? "Confirm" : "Cancel",
					secondText: flags[1] ? "Confirm" : "Cancel",
					firstStyle: flags[0] ? ButtonStyle.main : ButtonStyle.secondary,
					secondStyle: flags[0] ? ButtonStyle.secondary : ButtonStyle.main
				})
			}
		}
		return rows
	}

	function test_buttons(data) {
		for (const which of ["first", "second"]) {
			const made = makeDialog(dialogComponent, {
				title: data.title,
				firstButtonAccept: data.firstButtonAccept,
				secondButtonAccept: data.secondButtonAccept
			})
			const dialog = made.dialog
			openDialog(made)
			const button = which === "first" ? dialog.firstButton : dialog.secondButton
			compare(dialog.firstButton.text, data.firstText)
			compare(dialog.secondButton.text, data.secondText)
			verify(dialog.firstButton.style === data.firstStyle, "first button's style")
			verify(dialog.secondButton.style === data.secondStyle, "second button's style")
			// The answer is given while the dialog is still open.
			let openWhileAnswering = false
			const answered = () => openWhileAnswering = dialog.visible
			dialog.accepted.connect(answered)
			dialog.rejected.connect(answered)
			mouseClick(button)
			const expected = data[which + "Signal"]
			const other = expected === "accepted" ? "rejected" : "accepted"
			compare(made.spies[expected].count, 1, which + " button emits " + expected)
			compare(made.spies[other].count, 0)
			verify(openWhileAnswering)
			tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		}
	}

	// The heading switches paddings, corners, the message's alignment and the button row.
	function test_layoutByTitle_data() {
		return [
			{ tag: "no title", title: "", padH: 10, padV: 10, radius: 16, headingShown: false, align: Text.AlignHCenter, spacing: 10 },
			{ tag: "title", title: "Delete", padH: 33, padV: 37, radius: 0, headingShown: true, align: Text.AlignLeft, spacing: 20 }
		]
	}

	function test_layoutByTitle(data) {
		const made = makeDialog(dialogComponent, { title: data.title, width: 500 })
		const dialog = made.dialog
		openDialog(made)
		compare(dialog.leftPadding, s(data.padH))
		compare(dialog.rightPadding, s(data.padH))
		compare(dialog.topPadding, s(data.padV))
		compare(dialog.bottomPadding, s(data.padV))
		compare(dialog.radius, data.radius === 0 ? 0 : s(data.radius))
		const heading = findByName(dialog.contentItem, "titleText")
		const separator = findByName(dialog.contentItem, "titleSeparator")
		const message = findByName(dialog.contentItem, "messageText")
		compare(heading.visible, data.headingShown)
		compare(separator.visible, data.headingShown)
		if (data.headingShown) {
			compare(separator.height, 1)
			compare(heading.color, Qt.color(DefaultStyle.main1_500_main))
		}
		compare(message.horizontalAlignment, data.align)
		const row = dialog.secondButton.parent
		compare(row.spacing, s(data.spacing))
		const firstRight = dialog.firstButton.mapToItem(dialog.contentItem, dialog.firstButton.width, 0).x
		const secondLeft = dialog.secondButton.mapToItem(dialog.contentItem, 0, 0).x
		compare(secondLeft - firstRight, s(data.spacing))
		const rowLeft = row.mapToItem(dialog.contentItem, 0, 0).x
		const rowRight = rowLeft + row.width
		if (data.headingShown)
			fuzzyCompare(rowRight, dialog.contentItem.width, 1)
		else
			fuzzyCompare(rowLeft, dialog.contentItem.width - rowRight, 1)
	}

	// Empty texts take no room: the column holds only what is shown.
	function test_emptyTextsLeaveNoGap() {
		const made = makeDialog(dialogComponent, { text: "", details: "" })
		const dialog = made.dialog
		openDialog(made)
		compare(findByName(dialog.contentItem, "messageText").visible, false)
		compare(findByName(dialog.contentItem, "detailsText").visible, false)
		// Only the button row (with the empty content column, which takes no room) is laid out.
		fuzzyCompare(dialog.contentItem.implicitHeight, dialog.firstButton.height + s(15), 1)
	}

	function test_labelsReplaceDefaults() {
		const made = makeDialog(dialogComponent, { firstButtonText: "Yes", secondButtonText: "No", firstButtonAccept: false })
		compare(made.dialog.firstButton.text, "Yes")
		compare(made.dialog.secondButton.text, "No")
	}

	function test_declaredButtons() {
		const kept = makeDialog(emptyButtonsDialog)
		openDialog(kept)
		verify(kept.dialog.firstButton.visible)
		verify(kept.dialog.secondButton.visible)

		const own = makeDialog(ownButtonDialog)
		openDialog(own)
		verify(!own.dialog.firstButton.visible)
		verify(!own.dialog.secondButton.visible)
		verify(own.dialog.own.visible)
		mouseClick(own.dialog.own)
		compare(own.spies.accepted.count + own.spies.rejected.count, 0)
		verify(own.dialog.visible)
	}

	function test_escapeClosesSilently() {
		const made = makeDialog()
		openDialog(made)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !made.dialog.visible, TestProbe.waitLimit(5000))
		compare(made.spies.closed.count, 1)
		compare(made.spies.accepted.count, 0)
		compare(made.spies.rejected.count, 0)
	}

	function test_outsidePressDoesNothing() {
		const made = makeDialog()
		openDialog(made)
		mouseClick(testCase, 5, 5)
		wait(50)
		verify(made.dialog.visible)
		compare(made.spies.closed.count, 0)
	}

	function test_openingFocus_data() {
		return [
			{ tag: "first accepts", firstButtonAccept: true, focused: "first" },
			{ tag: "first refuses", firstButtonAccept: false, focused: "second" }
		]
	}

	function test_openingFocus(data) {
		const made = makeDialog(dialogComponent, { firstButtonAccept: data.firstButtonAccept })
		openDialog(made)
		const expected = data.focused === "first" ? made.dialog.firstButton : made.dialog.secondButton
		tryVerify(() => expected.activeFocus, TestProbe.waitLimit(1000), data.focused + " button has the focus")
		// The focus came from the program: the button draws its keyboard frame.
		verify(expected.keyboardFocus)
	}

	// Focus goes back to the item that had it only after a closing key was pressed in the dialog.
	function test_focusBackOnClose_data() {
		return [
			{ tag: "closed by code", keys: [], back: false },
			{ tag: "Escape", keys: [Qt.Key_Escape], back: true },
			{ tag: "Return then code", keys: [Qt.Key_Return], back: true },
			{ tag: "other key then code", keys: [Qt.Key_A], back: false }
		]
	}

	function test_focusBackOnClose(data) {
		const made = makeDialog()
		const dialog = made.dialog
		field.forceActiveFocus()
		verify(field.activeFocus)
		openDialog(made)
		compare(dialog.itemToFocusOnClose, field)
		verify(!field.activeFocus)
		for (const key of data.keys)
			keyClick(key)
		if (dialog.visible)
			dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		compare(field.activeFocus, data.back)
		compare(dialog.itemToFocusOnClose, null)
	}

	// The flag outlives the closing: a second opening gives the focus back without a new key.
	function test_quitWithKeyboardIsKept() {
		const made = makeDialog()
		const dialog = made.dialog
		field.forceActiveFocus()
		openDialog(made)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		verify(dialog.quitWithKeyboard)
		field.forceActiveFocus()
		openDialog(made)
		dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		verify(field.activeFocus)
	}

	function test_widthFromContent() {
		const made = makeDialog(dialogComponent, { text: "A message on one line" })
		const dialog = made.dialog
		openDialog(made)
		const message = findByName(dialog.contentItem, "messageText")
		const row = dialog.secondButton.parent
		const widest = Math.max(message.implicitWidth, row.implicitWidth)
		fuzzyCompare(dialog.width, widest + dialog.leftPadding + dialog.rightPadding, 1)
	}
}
