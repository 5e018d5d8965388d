import QtQuick
import QtTest
import Kestrova

// The service pages' icon button, action menu and conversation selection bar.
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

	function test_iconButtonColours_data() {
		return [
			{ tag: "plain", glyph: "#4053C8" },
			{ tag: "danger", danger: true, glyph: "#B33850" },
			{ tag: "accented", accented: true, glyph: "#FFFFFF", fill: "#4053C8" },
			{ tag: "disabled danger", danger: true, disabled: true, glyph: "#A0AAC0" },
			{ tag: "disabled accented", accented: true, disabled: true, glyph: "#A0AAC0" }
		]
	}
	function test_iconButtonColours(data) {
		const button = createTemporaryObject(buttonComponent, testCase, { danger: !!data.danger, accented: !!data.accented, enabled: !data.disabled })
		compare([button.implicitWidth, button.implicitHeight, button.padding], [32, 32, 7])
		compare(button.glyphColor, data.glyph)
		compare(findChild(button, "iconButtonGlyph").source, "image://internal/trash-simple.svg?color=" + encodeURIComponent(data.glyph))
		compare(button.background.color, Qt.color(data.fill || "transparent"))
		compare(button.Accessible.name, "Delete")
	}

	function test_actionMenu() {
		const anchor = createTemporaryObject(anchorComponent, testCase, { x: 700, y: 40 })
		const menu = createTemporaryObject(menuComponent, testCase)
		const chosen = createTemporaryObject(signalSpyComponent, testCase, { target: menu, signalName: "chosen" })
		menu.showFor(anchor)
		tryCompare(menu, "opened", true)
		compare(menu.width, 280)
		// Under the anchor, pushed left to stay 12 px inside the window.
		compare(menu.x, testCase.width - 280 - 12)
		compare(menu.y, 40 + 30 + 4)
		verify(!findChild(menu.contentItem, "actionMenuEntry-hidden").visible)
		const off = findChild(menu.contentItem, "actionMenuEntry-off")
		verify(!off.enabled)
		mouseClick(off)
		compare(chosen.count, 0)
		mouseClick(findChild(menu.contentItem, "actionMenuEntry-delete"))
		compare(chosen.signalArguments[0][0], "delete")
		verify(!menu.visible)
		// Without an anchor: centred, 4 px under the middle.
		menu.anchorItem = null
		menu.open()
		tryCompare(menu, "opened", true)
		compare(menu.x, Math.max(12, (testCase.width - 280) / 2))
		compare(Math.round(menu.y), Math.round((testCase.height - menu.height) / 2 + 4))
		keyClick(Qt.Key_Escape)
		tryCompare(menu, "visible", false)
		compare(chosen.count, 1)
	}
	Component {
		id: signalSpyComponent
		SignalSpy {}
	}

	function test_toggleAndSelectAll() {
		const bar = makeBar()
		const selectAll = findChild(bar, "conversationSelectAll")
		verify(!selectAll.visible)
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
		bar.moreAvailable = true
		compare(selectAll.label, "Select all loaded conversations")
		verify(findChild(bar, "conversationSelectionNote").visible)
		// Ids that leave the list leave the selection.
		bar.selected = ["1", "3"]
		bar.ids = ["3", "4"]
		compare(bar.selected, ["3"])
		bar.scope = "other"
		compare([bar.selected, bar.selecting], [[], false])
	}

	function test_buttonsFollowTheState_data() {
		return [
			{ tag: "idle, nothing selected", available: true, selected: [], busy: false, act: false, others: true },
			{ tag: "selected", available: true, selected: ["1"], busy: false, act: true, others: true },
			{ tag: "not available", available: false, selected: ["1"], busy: false, act: false, others: true },
			{ tag: "busy", available: true, selected: ["1"], busy: true, act: false, others: false }
		]
	}
	function test_buttonsFollowTheState(data) {
		const bar = makeBar()
		bar.available = data.available
		bar.selected = data.selected
		bar.batch = { busy: data.busy, action: "read", error: "" }
		compare(findChild(bar, "conversationMarkRead").enabled, data.act)
		compare(findChild(bar, "conversationDelete").enabled, data.act)
		compare(findChild(bar, "conversationSelectMode").enabled, data.others)
		compare(findChild(bar, "conversationRefresh").enabled, data.others)
		if (data.busy) {
			compare(findChild(bar, "conversationSelectionStatus").text, "Updating…")
			bar.toggle("2")
			compare(bar.selected, data.selected)
		}
	}

	// The run's outcome: what did not succeed stays selected, and select mode with it.
	function test_followsTheController() {
		const bar = makeBar()
		const batch = createTemporaryObject(batchComponent, testCase)
		bar.controller = batch
		bar.selected = ["1", "2", "3"]
		batch.finished("delete", ["1"], [2, 3])
		compare([bar.selected, bar.selecting], [["2", "3"], true])
		bar.batch = { busy: false, error: "Deletion was not confirmed. Retry checks the saved request." }
		const error = findChild(bar, "conversationSelectionError")
		verify(error.visible)
		compare(error.text, "Deletion was not confirmed. Retry checks the saved request.")
		batch.finished("delete", ["2", "3"], [])
		compare([bar.selected, bar.selecting], [[], false])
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
		tryCompare(confirmation, "opened", true)
		compare(confirmation.title, data.title)
		compare(confirmation.contentItem.text, "This removes the selected conversations for you. Other participants keep their copies.")
		mouseClick(findChild(confirmation.footer, "conversationDeleteConfirm"))
		tryCompare(confirmation, "visible", false)
		compare(requests.count, 2)
		compare([requests.signalArguments[1][0], requests.signalArguments[1][1]], ["delete", data.selected])
	}
}
