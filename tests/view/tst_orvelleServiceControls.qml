import QtQuick
import QtQuick.Window
import QtTest
import OrvelleTest
import Kestrova

// The service pages' icon button, action menu, text button and conversation selection bar.
TestCase {
	id: testCase
	name: "OrvelleServiceControls"
	when: windowShown
	visible: true
	width: 800
	height: 600

	Component {
		id: barComponent
		OrvelleConversationSelection {
			width: 320
		}
	}
	Component {
		id: batchComponent
		QtObject {
			property var state: ({ busy: false, error: "" })
			signal finished(string action, var succeeded, var remaining)
		}
	}
	Component {
		id: buttonComponent
		OrvelleIconButton {
			glyph: "trash-simple"
			label: "Delete"
		}
	}
	Component {
		id: textButtonComponent
		OrvelleAssistantButton {}
	}
	Component {
		id: menuComponent
		OrvelleActionMenu {
			heading: "Conversations"
			actions: [
				{ key: "select", label: "Select", icon: "check-square-offset" },
				{ key: "hidden", label: "Hidden", icon: "x", visible: false },
				{ key: "off", label: "Off", icon: "x", enabled: false },
				{ key: "delete", label: "Delete", icon: "trash-simple", danger: true }
			]
		}
	}
	Component {
		id: anchorComponent
		Rectangle {
			width: 40
			height: 30
		}
	}
	// A window of its own, so that the menu's overlay has the size a case needs.
	Component {
		id: windowComponent
		Window {
			property alias anchor: anchor
			property alias menu: menu
			visible: true
			Rectangle {
				id: anchor
				width: 40
				height: 30
			}
			OrvelleActionMenu {
				id: menu
				actions: [
					{ key: "a", label: "A", icon: "copy" },
					{ key: "b", label: "B", icon: "bell" },
					{ key: "c", label: "C", icon: "info" },
					{ key: "d", label: "D", icon: "check" }
				]
			}
		}
	}
	Component {
		id: signalSpyComponent
		SignalSpy {}
	}
	SignalSpy {
		id: requests
		signalName: "requested"
	}

	function makeBar(ids) {
		const bar = createTemporaryObject(barComponent, testCase, { ids: ids || ["1", "2", "3"] })
		requests.target = bar
		requests.clear()
		return bar
	}
	function spy(target, signalName) {
		return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
	}

	// The glyph's colour travels in the image URL, percent-encoded; the first rule that holds wins.
	function test_iconButtonColours_data() {
		return [
			{ tag: "plain", url: "%234053C8" },
			{ tag: "danger", danger: true, url: "%23B33850", hover: "#FDEBF0" },
			{ tag: "accented", accented: true, url: "%23FFFFFF", fill: "#4053C8", hover: "#4053C8" },
			{ tag: "disabled danger", danger: true, disabled: true, url: "%23A0AAC0" },
			{ tag: "disabled accented", accented: true, disabled: true, url: "%23A0AAC0" }
		]
	}
	function test_iconButtonColours(data) {
		const button = createTemporaryObject(buttonComponent, testCase, { danger: !!data.danger, accented: !!data.accented, enabled: !data.disabled })
		compare([button.implicitWidth, button.implicitHeight, button.padding], [32, 32, 7])
		compare(findChild(button, "iconButtonGlyph").source, "image://internal/trash-simple.svg?color=" + data.url)
		compare(button.background.color, Qt.color(data.fill || "transparent"))
		compare(button.Accessible.name, "Delete")
		if (data.disabled)
			return
		// Hover changes the fill only; a danger glyph is red at rest too.
		mouseMove(button)
		tryCompare(button, "hovered", true, TestProbe.waitLimit(5000))
		compare(button.background.color, Qt.color(data.hover || "#E8EDFA"))
		compare(findChild(button, "iconButtonGlyph").source, "image://internal/trash-simple.svg?color=" + data.url)
	}

	function test_iconButtonWithoutGlyph() {
		const button = createTemporaryObject(buttonComponent, testCase, { glyph: "" })
		verify(!findChild(button, "iconButtonGlyph").visible)
		compare(findChild(button, "iconButtonGlyph").source, "")
		compare([button.width, button.height], [32, 32])
		button.forceActiveFocus(Qt.TabFocusReason)
		compare(button.background.border.width, 2)
		const tip = findChild(button, "iconButtonToolTip")
		compare(tip.delay, 450)
		mouseMove(button)
		tryCompare(tip, "visible", true, TestProbe.waitLimit(5000))
		compare(tip.text, "Delete")
	}

	// The text button: its size follows the label, its fill the interaction, its border the focus.
	function test_assistantButton() {
		const empty = createTemporaryObject(textButtonComponent, testCase, { text: "" })
		compare([empty.implicitWidth, empty.implicitHeight], [24, 34])
		const button = createTemporaryObject(textButtonComponent, testCase, { text: "Cancel <b>now</b>" })
		const label = findChild(button, "assistantButtonLabel")
		compare(label.textFormat, Text.PlainText)
		compare(button.implicitWidth, label.implicitWidth + 24)
		compare(button.background.color, Qt.color("white"))
		compare(button.background.border.width, 1)
		button.forceActiveFocus(Qt.TabFocusReason)
		mouseMove(button)
		tryCompare(button, "hovered", true, TestProbe.waitLimit(5000))
		mousePress(button)
		compare(button.background.color, Qt.color("#E5EBF8"))
		compare(button.background.border.width, 2)
		compare(button.background.border.color, Qt.color("#D1DAEE"))
		mouseRelease(button)
		compare(button.background.color, Qt.color("#EEF1FC"))
		button.enabled = false
		compare(label.color, Qt.color("#9AA6BE"))
		compare(button.background.color, Qt.color("white"))
		// Given less than its width, the label is cut at the right.
		button.enabled = true
		button.width = 40
		verify(label.truncated)
	}

	function test_actionMenu() {
		const anchor = createTemporaryObject(anchorComponent, testCase, { x: 700, y: 40 })
		const menu = createTemporaryObject(menuComponent, testCase)
		const chosen = spy(menu, "chosen")
		// A handler sees the menu already closing.
		let openWhenChosen = true
		menu.chosen.connect(() => openWhenChosen = menu.visible)
		menu.showFor(anchor)
		tryCompare(menu, "opened", true, TestProbe.waitLimit(5000))
		compare(menu.width, 280)
		// Under the anchor, pushed left to stay 12 px inside the window.
		compare(menu.x, testCase.width - 280 - 12)
		compare(menu.y, 40 + 30 + 4)
		verify(findChild(menu.contentItem, "actionMenuHeading").visible)
		verify(!findChild(menu.contentItem, "actionMenuEntry-hidden").visible)
		const off = findChild(menu.contentItem, "actionMenuEntry-off")
		verify(!off.enabled)
		mouseClick(off)
		compare(chosen.count, 0)
		verify(menu.visible)
		mouseClick(findChild(menu.contentItem, "actionMenuEntry-delete"))
		compare(chosen.signalArguments[0][0], "delete")
		verify(!openWhenChosen)
		verify(!menu.visible)
		// Without an anchor: centred, 4 px under the middle.
		menu.anchorItem = null
		menu.open()
		tryCompare(menu, "opened", true, TestProbe.waitLimit(5000))
		compare(menu.x, Math.max(12, (testCase.width - 280) / 2))
		compare(Math.round(menu.y), Math.round((testCase.height - menu.height) / 2 + 4))
		keyClick(Qt.Key_Escape)
		tryCompare(menu, "visible", false, TestProbe.waitLimit(5000))
		// A press outside closes it too, without a choice.
		menu.open()
		tryCompare(menu, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(testCase, 5, 5)
		tryCompare(menu, "visible", false, TestProbe.waitLimit(5000))
		compare(chosen.count, 1)
	}

	// Placement in small windows: the 12 px margins hold, the menu covers its anchor rather than
	// flipping above it, and it narrows with the window.
	function test_actionMenuPlacement_data() {
		return [
			{ tag: "bottom edge", width: 600, height: 200, anchorX: 100, anchorY: 170, menuWidth: 280, x: 100, bottom: true },
			{ tag: "right and bottom", width: 600, height: 200, anchorX: 580, anchorY: 180, menuWidth: 280, x: 600 - 280 - 12, bottom: true },
			{ tag: "narrow window", width: 290, height: 400, anchorX: 200, anchorY: 10, menuWidth: 266, x: 12, y: 44 }
		]
	}
	function test_actionMenuPlacement(data) {
		const window = createTemporaryObject(windowComponent, testCase, { width: data.width, height: data.height })
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		window.anchor.x = data.anchorX
		window.anchor.y = data.anchorY
		window.menu.showFor(window.anchor)
		tryCompare(window.menu, "opened", true, TestProbe.waitLimit(5000))
		compare(window.menu.width, data.menuWidth)
		compare(window.menu.x, data.x)
		if (data.bottom)
			compare(window.menu.y, Math.max(12, data.height - window.menu.height - 12))
		else
			compare(window.menu.y, data.y)
		// Placed once, as it opens: a moving anchor does not move the open menu.
		const y = window.menu.y
		window.anchor.y = 0
		compare(window.menu.y, y)
		window.menu.close()
	}

	function test_toggleAndSelectAll() {
		const bar = makeBar()
		const selectAll = findChild(bar, "conversationSelectAll")
		const note = findChild(bar, "conversationSelectionNote")
		verify(!selectAll.visible)
		bar.moreAvailable = true
		verify(!note.visible)
		bar.moreAvailable = false
		bar.toggle(2)
		verify(bar.selecting)
		compare(bar.selected, ["2"])
		compare(findChild(bar, "conversationSelectionStatus").text, "1 selected")
		compare(selectAll.label, "Select all conversations")
		mouseClick(selectAll)
		compare(bar.selected, ["1", "2", "3"])
		verify(bar.allSelected)
		compare(selectAll.label, "Deselect all")
		mouseClick(selectAll)
		compare([bar.selected, bar.selecting], [[], true])
		compare(findChild(bar, "conversationSelectionStatus").text, "0 selected")
		bar.moreAvailable = true
		compare(selectAll.label, "Select all loaded conversations")
		verify(note.visible)
		compare(note.text, "Select all applies to loaded results.")
		// An empty list selects nothing and is never "all selected".
		bar.ids = []
		verify(!bar.allSelected)
		mouseClick(selectAll)
		compare(bar.selected, [])
	}

	// A new list keeps the selected ids it still holds, in the order they were selected, and
	// selects nothing new; a new scope starts over.
	function test_listChanges() {
		const bar = makeBar(["1", "2", "3", "4"])
		bar.toggle("3")
		bar.toggle(1)
		bar.toggle("2")
		bar.ids = ["2", "3", "5"]
		compare(bar.selected, ["3", "2"])
		bar.ids = [5, 3, 2, 1]
		compare(bar.selected, ["3", "2"])
		bar.confirmDelete()
		const confirmation = findChild(bar, "conversationDeleteConfirmation")
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		bar.scope = "other"
		compare([bar.selected, bar.selecting], [[], false])
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
	}

	function test_buttonsFollowTheState_data() {
		return [
			{ tag: "idle, nothing selected", available: true, selected: [], busy: false, act: false, others: true },
			{ tag: "selected", available: true, selected: ["1"], busy: false, act: true, others: true },
			{ tag: "not available", available: false, selected: ["1"], busy: false, act: false, others: true },
			{ tag: "busy reading", available: true, selected: ["1"], busy: true, action: "read", status: "Updating…", act: false, others: false },
			{ tag: "busy deleting", available: true, selected: ["1"], busy: true, action: "delete", status: "Deleting…", act: false, others: false }
		]
	}
	function test_buttonsFollowTheState(data) {
		const bar = makeBar()
		bar.available = data.available
		bar.selected = data.selected
		bar.batch = { busy: data.busy, action: data.action || "", error: "" }
		compare(findChild(bar, "conversationMarkRead").enabled, data.act)
		compare(findChild(bar, "conversationDelete").enabled, data.act)
		compare(findChild(bar, "conversationSelectMode").enabled, data.others)
		compare(findChild(bar, "conversationRefresh").enabled, data.others)
		if (!data.busy)
			return
		// Inert while the run goes on: no toggling, no confirmation.
		compare(findChild(bar, "conversationSelectionStatus").text, data.status)
		bar.toggle("2")
		compare(bar.selected, data.selected)
		bar.confirmDelete()
		verify(!findChild(bar, "conversationDeleteConfirmation"), "not even made")
		bar.selecting = true
		compare(findChild(bar, "conversationSelectAll").enabled, false)
	}

	// The run's outcome: what did not succeed stays selected, and select mode with it, as far as
	// the list still shows it.
	function test_followsTheController_data() {
		return [
			{ tag: "failures", ids: ["1", "2", "3"], remaining: [3, 2], selected: ["3", "2"], selecting: true },
			{ tag: "all done", ids: ["1", "2", "3"], remaining: [], selected: [], selecting: false },
			{ tag: "filtered during the run", ids: ["2", "4"], remaining: ["1", "2", "3"], selected: ["2"], selecting: true },
			{ tag: "nothing left listed", ids: ["4"], remaining: ["1", "3"], selected: [], selecting: false }
		]
	}
	function test_followsTheController(data) {
		const bar = makeBar()
		const batch = createTemporaryObject(batchComponent, testCase)
		bar.controller = batch
		bar.selected = ["1", "2", "3"]
		bar.selecting = true
		bar.ids = data.ids
		batch.finished("delete", ["1"], data.remaining)
		compare([bar.selected, bar.selecting], [data.selected, data.selecting])
	}

	function test_errorLine() {
		const bar = makeBar()
		const error = findChild(bar, "conversationSelectionError")
		verify(!error.visible)
		bar.batch = { busy: false, error: "Deletion was not confirmed. Retry checks the saved request." }
		verify(error.visible)
		compare(error.text, "Deletion was not confirmed. Retry checks the saved request.")
		// A controller without the signal is tolerated.
		bar.controller = createTemporaryObject(anchorComponent, testCase)
		bar.toggle("1")
		compare(bar.selected, ["1"])
	}

	function test_deleteConfirmation_data() {
		return [
			{ tag: "one", selected: ["2"], title: "Delete 1 conversation?" },
			{ tag: "two", selected: ["1", "3"], title: "Delete 2 conversations?" }
		]
	}
	function test_deleteConfirmation(data) {
		const bar = makeBar()
		bar.selecting = true
		bar.selected = data.selected
		mouseClick(findChild(bar, "conversationMarkRead"))
		compare([requests.signalArguments[0][0], requests.signalArguments[0][1]], ["read", data.selected])
		mouseClick(findChild(bar, "conversationDelete"))
		const confirmation = findChild(bar, "conversationDeleteConfirmation")
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		compare(confirmation.title, data.title)
		compare(confirmation.contentItem.text, "This removes the selected conversations for you. Other participants keep their copies.")
		mouseClick(findChild(confirmation.footer, "conversationDeleteConfirm"))
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
		compare(requests.count, 2)
		compare([requests.signalArguments[1][0], requests.signalArguments[1][1]], ["delete", data.selected])
	}

	// Cancel, Escape and a press outside close the confirmation without a request; the title
	// follows the selection while it is open, and Delete sends the selection of that moment.
	function test_deleteConfirmationCancelled() {
		const bar = makeBar()
		bar.toggle("2")
		bar.confirmDelete()
		const confirmation = findChild(bar, "conversationDeleteConfirmation")
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(confirmation.footer, "conversationDeleteCancel"))
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
		compare([bar.selected, bar.selecting], [["2"], true])
		bar.confirmDelete()
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		keyClick(Qt.Key_Escape)
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
		bar.confirmDelete()
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(testCase, 2, testCase.height - 2)
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
		compare(requests.count, 0)
		bar.confirmDelete()
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		bar.toggle("3")
		compare(confirmation.title, "Delete 2 conversations?")
		mouseClick(findChild(confirmation.footer, "conversationDeleteConfirm"))
		compare(requests.signalArguments[0][1], ["2", "3"])
	}

	// The menu and the confirmation are made on their first opening, then kept: a selection, a
	// reset or a busy run makes neither.
	function test_partsMadeOnFirstUse() {
		const bar = makeBar(["1", "2"])
		bar.menuEntry = true
		bar.toggle("1")
		bar.reset()
		bar.batch = { busy: true, action: "read", error: "" }
		bar.toggle("2")
		bar.confirmDelete()
		bar.batch = { busy: false, error: "" }
		verify(!findChild(bar, "conversationListActions"))
		verify(!findChild(bar, "conversationDeleteConfirmation"))
		compare([bar.listMenu, bar.confirmation], [null, null])

		const menuButton = findChild(bar, "conversationListMenu")
		const menu = openListMenu(bar, menuButton)
		compare(bar.listMenu, menu)
		menu.close()
		tryCompare(menu, "visible", false, TestProbe.waitLimit(5000))
		compare(openListMenu(bar, menuButton), menu)
		menu.close()
		tryCompare(menu, "visible", false, TestProbe.waitLimit(5000))

		bar.toggle("2")
		bar.confirmDelete()
		const confirmation = bar.confirmation
		verify(confirmation)
		compare(findChild(bar, "conversationDeleteConfirmation"), confirmation)
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		bar.reset()
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
		bar.toggle("1")
		bar.confirmDelete()
		compare(bar.confirmation, confirmation)
		tryCompare(confirmation, "opened", true, TestProbe.waitLimit(5000))
		confirmation.close()
		tryCompare(confirmation, "visible", false, TestProbe.waitLimit(5000))
	}

	// The compact entry: "⋯" opens the list's menu while not selecting; "x" takes its place while
	// selecting.
	// Opens the bar's list menu and waits for its grid to be laid out (entries rebuilt by a change
	// of labels are placed with the next frame).
	function openListMenu(bar, menuButton) {
		mouseClick(menuButton)
		const menu = findChild(bar, "conversationListActions")
		tryCompare(menu, "opened", true, TestProbe.waitLimit(5000))
		waitForRendering(menu.contentItem, TestProbe.waitLimit(5000))
		return menu
	}
	function test_menuEntry() {
		const bar = makeBar([])
		bar.menuEntry = true
		const refreshes = spy(bar, "refreshRequested")
		const menuButton = findChild(bar, "conversationListMenu")
		const selectMode = findChild(bar, "conversationSelectMode")
		verify(menuButton.visible)
		verify(!selectMode.visible)
		compare(menuButton.Accessible.name, "Conversation list actions")
		const menu = openListMenu(bar, menuButton)
		compare(menu.heading, "Conversations")
		verify(!findChild(menu.contentItem, "actionMenuEntry-select").enabled)
		verify(!findChild(menu.contentItem, "actionMenuEntry-all").enabled)
		mouseClick(findChild(menu.contentItem, "actionMenuEntry-refresh"))
		compare(refreshes.count, 1)
		verify(!bar.selecting)

		bar.ids = ["1", "2"]
		bar.moreAvailable = true
		openListMenu(bar, menuButton)
		const all = findChild(menu.contentItem, "actionMenuEntry-all")
		compare(all.text, "Select all loaded")
		mouseClick(all)
		compare([bar.selected, bar.selecting], [["1", "2"], true])
		verify(!menuButton.visible)
		verify(selectMode.visible)
		compare(selectMode.label, "Finish selecting")
		waitForRendering(bar, TestProbe.waitLimit(5000))
		mouseClick(selectMode)
		compare([bar.selected, bar.selecting], [[], false])
		verify(menuButton.visible)

		openListMenu(bar, menuButton)
		mouseClick(findChild(menu.contentItem, "actionMenuEntry-select"))
		compare([bar.selected, bar.selecting], [[], true])

		bar.reset()
		bar.batch = { busy: true, action: "read", error: "" }
		verify(!menuButton.enabled)
	}
}
