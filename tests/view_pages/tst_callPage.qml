import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import UtilsCpp

// The Calls tab on call logs of the runner's core made through the stand-in's peers.
TestCase {
	id: testCase
	name: "CallPage"
	when: windowShown
	visible: true

	Component {
		id: windowComponent
		AbstractWindow {
			property alias page: page
			width: 1400
			height: 900
			visible: true
			CallPage {
				id: page
				anchors.fill: parent
			}
		}
	}
	Component {
		id: layoutComponent
		Item {
			property alias header: header
			property var entry: null
			width: 400
			height: 600
			CallHistoryLayout {
				id: header
				anchors.fill: parent
				callHistoryGui: parent.entry
				specificAddress: "sip:5551234567@example.org"
			}
		}
	}

	property var window: null
	property var page: null
	property string savedForward
	property bool savedDisableForward

	function initTestCase() {
		savedForward = SettingsCpp.callForwardToAddress
		savedDisableForward = SettingsCpp.disableCallForward
	}

	function init() {
		Tovik7.reset()
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
	}

	function cleanup() {
		TestProbe.setMainWindow(null)
		TestProbe.clearTelephony()
		TestProbe.clearContacts()
		tryCompare(AppCpp.calls, "count", 0, TestProbe.waitLimit(5000))
		TestProbe.setCoreStarted(false)
		SettingsCpp.callForwardToAddress = savedForward
		SettingsCpp.disableCallForward = savedDisableForward
		SettingsCpp.disableMeetingsFeature = false
		SettingsCpp.disableChatFeature = false
		SettingsCpp.videoEnabled = true
		window = null
		page = null
	}

	function open() {
		window = createTemporaryObject(windowComponent, testCase)
		TestProbe.setMainWindow(window)
		page = window.page
		return page
	}

	function history() {
		return page.listStackView.currentItem
	}

	function toastTitles() {
		return window.popupLayout.popupList.map(p => p.description)
	}

	// A call to `address` of the core that the peer answers and hangs up, or declines.
	function outgoingLog(address, declined) {
		const calls = AppCpp.calls.count
		UtilsCpp.createCall(address)
		tryCompare(AppCpp.calls, "count", calls + 1, TestProbe.waitLimit(5000))
		if (declined) {
			// The peer may turn the call down before the test gets to it.
			tryVerify(() => AppCpp.calls.count === calls || TestProbe.peerAct(address, "decline"), TestProbe.waitLimit(5000))
		} else {
			tryVerify(() => TestProbe.peerAct(address, "answer"), TestProbe.waitLimit(5000))
			// tryVerify asks once more after a success: the second answer must not need the call.
			tryVerify(() => AppCpp.calls.count === calls || TestProbe.peerAct(address, "hangUp"), TestProbe.waitLimit(5000))
		}
		tryCompare(AppCpp.calls, "count", calls, TestProbe.waitLimit(5000))
	}

	function test_emptyHistoryShowsTheDefaultView() {
		open()
		const view = history()
		tryCompare(view.listView, "loading", false, TestProbe.waitLimit(5000))
		compare(view.listView.count, 0)
		verify(page.showDefaultItem)
		verify(!view.searchBar.visible)
		compare(findChild(view, "historyEmptyText").text, "No call in history")
		compare(page.emptyListText, "Empty call history")
		compare(page.noItemButtonText, "New call")
		page.noItemButtonPressed()
		compare(page.listStackView.currentItem.objectName, "newCallItem")
		verify(!page.showDefaultItem, "not while the new-call view is shown")
		compare(page.rightPanelStackView.currentItem.objectName, "emptySelection")
		page.goToCallHistory()
		compare(history().objectName, "historyListItem")
		verify(page.showDefaultItem)
	}

	function test_rowsSelectionSearchAndArrows() {
		TestProbe.addCallLog("sip:alice@example.org")
		outgoingLog("sip:bob@example.org", true)
		outgoingLog("sip:dave@example.org", false)
		TestProbe.addCallLog("sip:carol@example.org", true)
		// The shared history holds every call before the page shows it: a call coming in later
		// would move the selected entry down a row.
		const shared = createTemporaryQmlObject("import Kestrova; CallHistoryProxy {}", testCase)
		tryCompare(shared, "count", 4, TestProbe.waitLimit(5000))
		open()
		const list = history().listView
		tryCompare(list, "count", 4, TestProbe.waitLimit(5000))
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		compare(list.currentIndex, 0, "the first row is selected")
		tryVerify(() => !!page.selectedRowHistoryGui, TestProbe.waitLimit(5000))
		// The panel's item is read at each try: the detail may replace an item still in place
		// when the wait starts.
		tryVerify(() => page.rightPanelStackView.currentItem && page.rightPanelStackView.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
		compare(page.rightPanelStackView.currentItem.contactDetail.callHistoryGui, page.selectedRowHistoryGui)

		const S = KestrovaEnums.CallStatus
		const expected = {
			"sip:alice@example.org": { icon: AppIcons.arrowDownLeft, color: DefaultStyle.danger_500_main, turned: false },
			"sip:bob@example.org": { icon: AppIcons.arrowElbow, color: DefaultStyle.danger_500_main, turned: true },
			"sip:carol@example.org": { icon: AppIcons.arrowDownLeft, color: DefaultStyle.success_500_main, turned: false },
			"sip:dave@example.org": { icon: AppIcons.arrowUpRight, color: DefaultStyle.info_500_main, turned: false }
		}
		for (let i = 0; i < list.count; ++i) {
			const entry = list.model.getAt(i).core
			const want = expected[entry.remoteAddress]
			verify(want, entry.remoteAddress)
			const arrow = list.statusArrow(entry.status, entry.isOutgoing)
			compare(arrow.icon, want.icon, entry.remoteAddress)
			compare(Qt.color(arrow.color), Qt.color(want.color), entry.remoteAddress)
			compare(arrow.turned, want.turned, entry.remoteAddress)
		}
		// The remaining row of the table: a declined incoming call.
		compare(list.statusArrow(S.Declined, false).turned, false)

		// A click on another row shows its detail.
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(findChild(list, "historyRow1"))
		compare(list.currentIndex, 1)
		compare(page.selectedRowHistoryGui.core, list.model.getAt(1).core)
		compare(page.rightPanelStackView.currentItem.contactDetail.callHistoryGui.core, list.model.getAt(1).core)

		// A search without result: its own text, no default view, no selection.
		const searchBar = history().searchBar
		searchBar.textField.text = "nobody"
		searchBar.flush()
		tryCompare(list, "count", 0, TestProbe.waitLimit(5000))
		compare(findChild(history(), "historyEmptyText").text, "No result found…")
		verify(searchBar.visible)
		verify(!page.showDefaultItem)
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "emptySelection", TestProbe.waitLimit(5000))
		searchBar.textField.text = ""
		searchBar.flush()
		tryCompare(list, "count", 4, TestProbe.waitLimit(5000))
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
	}

	function test_keysOfTheList() {
		TestProbe.addCallLog("sip:alice@example.org")
		TestProbe.addCallLog("sip:dave@example.org")
		open()
		// An earlier test's answered call showed the calls window: the keys go where the list is.
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
		const view = history()
		const list = view.listView
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		list.forceActiveFocus()
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 1)
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 1, "the last row stays current")
		keyClick(Qt.Key_Right)
		verify(findChild(list.currentItem, "callBackButton").activeFocus)
		keyClick(Qt.Key_Left)
		verify(findChild(list.currentItem, "rowArea").activeFocus)
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, 0)
		keyClick(Qt.Key_Up)
		verify(view.searchBar.activeFocus, "up on the first row goes to the search")
	}

	// Guards the selection following the row number: after a new call (a reload with a row more at
	// the top) the detail showed whoever came to that row. An entry the user picked stays selected
	// where it moved, also in the history view made again after a call placed from the new-call
	// view; gone, the entry then at the current row is. Guards too the list's own choice, its
	// first row, taken for the user's: a new call moved the selection to the second row, and the
	// detail showed someone the user never picked instead of the call just made.
	function test_selectionFollowsTheEntryAcrossReloads_data() {
		return [
			{ tag: "picked, a new call above it", change: "call", picked: 1, row: 2, address: "sip:bob@example.org" },
			{ tag: "the first row picked, a new call above it", change: "call", picked: 0, row: 1,
				address: "sip:carol@example.org" },
			{ tag: "picked, a call placed from the new-call view", change: "placed", picked: 1, row: 2,
				address: "sip:bob@example.org" },
			{ tag: "picked, its party's history deleted", change: "delete", picked: 1, row: 1,
				address: "sip:alice@example.org" },
			{ tag: "picked, a reload that changes nothing", change: "reload", picked: 1, row: 1,
				address: "sip:bob@example.org" },
			{ tag: "none picked, a new call", change: "call", picked: -1, row: 0, address: "sip:dave@example.org" },
			{ tag: "none picked, a call placed from the new-call view", change: "placed", picked: -1, row: 0,
				address: "sip:dave@example.org" }
		]
	}
	function test_selectionFollowsTheEntryAcrossReloads(data) {
		TestProbe.addCallLog("sip:alice@example.org")
		TestProbe.addCallLog("sip:bob@example.org")
		TestProbe.addCallLog("sip:carol@example.org")
		open()
		let list = history().listView
		tryCompare(list, "count", 3, TestProbe.waitLimit(5000))
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		compare(list.currentIndex, 0, "the first row, chosen by the list")
		if (data.picked >= 0) {
			// A press on a list still laid out or moving goes to the list, not to the row: the
			// first row's pick would be lost unseen.
			waitForItemPolished(list, TestProbe.waitLimit(5000))
			tryVerify(() => list.itemAtIndex(data.picked) && !list.moving, TestProbe.waitLimit(5000))
			mouseClick(list.itemAtIndex(data.picked))
			compare(list.currentIndex, data.picked)
		}
		const before = list.count
		if (data.change === "call") {
			TestProbe.addCallLog("sip:dave@example.org")
			tryCompare(list, "count", before + 1, TestProbe.waitLimit(5000))
		} else if (data.change === "placed") {
			// The host brings the history back after the call is placed: a new history view.
			page.goToNewCall()
			TestProbe.addCallLog("sip:dave@example.org")
			page.goToCallHistory()
			list = history().listView
			tryCompare(list, "count", before + 1, TestProbe.waitLimit(5000))
		} else if (data.change === "delete") {
			findChild(page.rightPanelStackView.currentItem, "deleteHistoryButton").clicked()
			page.deleteForUserPopup.accepted()
			tryCompare(list, "count", before - 1, TestProbe.waitLimit(5000))
		} else {
			page.listViewUpdated()
			tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		}
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		tryCompare(list, "currentIndex", data.row, TestProbe.waitLimit(5000))
		compare(page.selectedRowHistoryGui.core.remoteAddress, data.address)
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "contactDetail"
				  && page.rightPanelStackView.currentItem.contactDetail.specificAddress === data.address, TestProbe.waitLimit(5000))
	}

	// Guards the details left under the history chat: a new selection replaced only the chat, and
	// each older detail, alive below, deleted and reloaded once more on one confirmation.
	function test_newSelectionLeavesOneDetail() {
		TestProbe.addCallLog("sip:alice@example.org")
		TestProbe.addCallLog("sip:bob@example.org")
		open()
		const list = history().listView
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		const stack = page.rightPanelStackView
		for (let i = 0; i < 3; ++i) {
			tryVerify(() => stack.currentItem && stack.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
			stack.currentItem.contactDetail.conferenceChatDisplayRequested()
			compare(stack.currentItem.objectName, "historyChat")
			compare(stack.depth, 2)
			list.currentIndex = 1 - list.currentIndex
			tryVerify(() => stack.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
			compare(stack.depth, 1, "only the new detail is left")
		}
		const reloads = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'listViewUpdated' }", testCase)
		reloads.target = page
		findChild(stack.currentItem, "deleteHistoryButton").clicked()
		page.deleteForUserPopup.accepted()
		compare(reloads.count, 1)
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
	}

	// A reload raises loading until the rows are back; meanwhile neither empty text nor default view.
	function test_loadingAcrossAReload() {
		TestProbe.addCallLog("sip:alice@example.org")
		open()
		const list = history().listView
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'loadingChanged' }", testCase)
		spy.target = list
		page.listViewUpdated()
		tryCompare(list, "loading", false, TestProbe.waitLimit(5000))
		verify(spy.count >= 2, "loading went up and down again")
		compare(list.count, 1)
		verify(!page.showDefaultItem)
	}

	function test_pageSizes_data() {
		return [
			{ tag: "400 high", height: 400, first: 20, step: 30 },
			{ tag: "1210 high", height: 1210, first: 44, step: 66 }
		]
	}

	function test_pageSizes(data) {
		compare(TestProbe.screenRatio(), 0.98)
		const list = createTemporaryQmlObject("import Kestrova; CallHistoryListView { width: 300 }", testCase)
		list.height = data.height
		compare(list.model.initialDisplayItems, data.first)
		compare(list.model.displayItemsStep, data.step)
		list.model.maxDisplayItems = 100
		list.searchText = "someone"
		compare(list.model.maxDisplayItems, data.first, "a new search starts with one page")
	}

	// Only the entries with exactly that party go.
	function test_deleteThisPartysHistory() {
		TestProbe.addCallLog("sip:bob@example.com")
		TestProbe.addCallLog("sip:bob@example.com.au")
		open()
		const list = history().listView
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		let row = 0
		while (list.model.getAt(row).core.remoteAddress !== "sip:bob@example.com")
			++row
		list.currentIndex = row
		const detail = page.rightPanelStackView.currentItem
		compare(detail.contactDetail.specificAddress, "sip:bob@example.com")
		// The per-party list shows every entry whose address holds this one.
		tryCompare(findChild(detail, "detailListView"), "count", 2, TestProbe.waitLimit(5000))
		findChild(detail, "deleteHistoryButton").clicked()
		page.deleteForUserPopup.accepted()
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		compare(list.model.getAt(0).core.remoteAddress, "sip:bob@example.com.au")
	}

	// The dial pad and the two confirmations are not made with the page: the pad comes with the
	// first new-call view, whose search bar then shows the pad's button; a confirmation with its
	// first opening. Each is the same object afterwards.
	function test_partsMadeOnFirstUse() {
		TestProbe.addCallLog("sip:erin@example.org")
		open()
		const list = history().listView
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		tryVerify(() => page.rightPanelStackView.currentItem && page.rightPanelStackView.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
		compare(page.numericPadPopupItem, null)
		compare(page.deleteHistoryPopup, null)
		compare(page.deleteForUserPopup, null)
		verify(!findChild(page, "numericPadPopupItem"))
		verify(!findChild(page, "deleteHistoryPopup"))
		verify(!findChild(page, "deleteForUserPopup"))

		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(findChild(history(), "historyNewCallButton"))
		compare(page.listStackView.currentItem.objectName, "newCallItem")
		const pad = page.numericPadPopupItem
		verify(pad)
		const form = page.listStackView.currentItem.callContactsList
		compare(form.numPadPopup, pad)
		const dialer = findChild(form.searchBar, "dialerButton")
		verify(dialer.visible)
		verify(!pad.visible)
		tryCompare(page.listStackView, "busy", false, TestProbe.waitLimit(5000))
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(dialer)
		tryCompare(pad, "opened", true, TestProbe.waitLimit(5000))
		// Along the bottom of the list's panel.
		compare(pad.width, pad.parent.width)
		compare(pad.height, pad.parent.height)
		const bottom = pad.parent.mapToItem(page, 0, pad.parent.height).y
		compare(Math.round(bottom), Math.round(page.height))
		findChild(page.listStackView.currentItem, "backToHistoryButton").clicked()
		tryCompare(pad, "opened", false, TestProbe.waitLimit(5000))
		page.goToNewCall()
		compare(page.numericPadPopupItem, pad)
		compare(page.listStackView.currentItem.callContactsList.numPadPopup, pad)
		page.goToCallHistory()

		findChild(history(), "deleteHistoryEntry").clicked()
		const all = page.deleteHistoryPopup
		verify(all)
		tryCompare(all, "opened", true, TestProbe.waitLimit(5000))
		all.close()
		tryCompare(all, "opened", false, TestProbe.waitLimit(5000))
		findChild(history(), "deleteHistoryEntry").clicked()
		compare(page.deleteHistoryPopup, all)
		tryCompare(all, "opened", true, TestProbe.waitLimit(5000))
		all.close()
		tryCompare(all, "opened", false, TestProbe.waitLimit(5000))

		compare(page.deleteForUserPopup, null)
		// The history view was made again: its row selected again shows the detail.
		tryCompare(history().listView, "count", 1, TestProbe.waitLimit(5000))
		tryVerify(() => page.rightPanelStackView.currentItem && page.rightPanelStackView.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
		findChild(page.rightPanelStackView.currentItem, "deleteHistoryButton").clicked()
		const forUser = page.deleteForUserPopup
		verify(forUser)
		tryCompare(forUser, "opened", true, TestProbe.waitLimit(5000))
		// The detail's list hears the dialog made after it.
		forUser.accepted()
		tryCompare(history().listView, "count", 0, TestProbe.waitLimit(5000))
	}

	function test_detailOptions_data() {
		return [
			{ tag: "no contact", contact: false, text: "Add to contacts", icon: AppIcons.plusCircle,
				name: "frank@example.org" },
			{ tag: "contact", contact: true, text: "Show contact", icon: AppIcons.adressBook, name: "Frank Castle" }
		]
	}

	// The contact entry follows the contact of the address; the address goes to the clipboard.
	function test_detailOptions(data) {
		if (data.contact)
			TestProbe.addContacts([{ name: "Frank Castle", address: "sip:frank@example.org" }])
		TestProbe.addCallLog("sip:frank@example.org")
		open()
		const list = history().listView
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "contactDetail", TestProbe.waitLimit(5000))
		const detail = page.rightPanelStackView.currentItem
		const entry = findChild(detail, "addContactButton")
		tryCompare(entry, "text", data.text, TestProbe.waitLimit(5000))
		compare(entry.icon.source, data.icon)
		tryCompare(detail.contactDetail, "contactName", data.name, TestProbe.waitLimit(5000))
		if (!data.contact) {
			const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'createContactRequested' }", testCase)
			spy.target = page
			entry.clicked()
			compare(spy.count, 1)
			compare(spy.signalArguments[0][1], "sip:frank@example.org")
			// The contact saved from there turns the entry into "Show contact" while the detail shows.
			TestProbe.addContacts([{ name: "Frank Castle", address: "sip:frank@example.org", announce: true }])
			tryCompare(entry, "text", "Show contact", TestProbe.waitLimit(5000))
			compare(entry.icon.source, AppIcons.adressBook)
			tryCompare(detail.contactDetail, "contactName", "Frank Castle", TestProbe.waitLimit(5000))
		}
		findChild(detail, "copySIPAddressButton").clicked()
		tryCompare(window.popupLayout.popupList, "length", 1, TestProbe.waitLimit(5000))
		compare(window.popupLayout.popupList[0].title, "SIP address copied")
		compare(window.popupLayout.popupList[0].isSuccess, true)
	}

	// Back from the group-call view keeps the new-call view's search; back from the new-call view
	// and in again starts empty.
	function test_backKeepsOrDropsState() {
		open()
		page.goToNewCall()
		const newCall = page.listStackView.currentItem
		newCall.callContactsList.searchBar.textField.text = "ali"
		newCall.callContactsList.groupCreationRequested()
		page.listStackView.currentItem.returnRequested()
		compare(page.listStackView.currentItem, newCall)
		compare(newCall.callContactsList.searchBar.textField.text, "ali")
		findChild(newCall, "backToHistoryButton").clicked()
		compare(history().objectName, "historyListItem")
		page.goToNewCall()
		compare(page.listStackView.currentItem.callContactsList.searchBar.textField.text, "")
	}

	function test_newCallCallsTheTypedNumberAtOnce() {
		open()
		page.goToNewCall()
		const view = page.listStackView.currentItem
		const form = view.callContactsList
		compare(form.numPadPopup, page.numericPadPopupItem)
		form.searchBar.textField.text = "0612"
		page.numericPadPopupItem.numericPad.launchCall()
		tryVerify(() => TestProbe.callees().some(c => c.indexOf("0612@") >= 0), TestProbe.waitLimit(5000))
		compare(TestProbe.callees().length, 1)
		// Not from the history view.
		page.goToCallHistory()
		page.createCallFromSearchBarRequested()
		wait(100)
		compare(TestProbe.callees().length, 1)
	}

	// Regression: a number typed in the field and Return, the pad closed, called nobody; only the
	// pad's call key called.
	function test_returnInTheFieldCallsWhatItHolds_data() {
		return [
			{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
			{ tag: "the number pad's Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier }
		]
	}
	function test_returnInTheFieldCallsWhatItHolds(data) {
		open()
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
		page.goToNewCall()
		tryCompare(page.listStackView, "busy", false, TestProbe.waitLimit(5000))
		waitForRendering(page, TestProbe.waitLimit(5000))
		const searchBar = page.listStackView.currentItem.callContactsList.searchBar
		// The view gives the field the focus on arrival: the user types at once.
		tryVerify(() => searchBar.hasActiveFocus, TestProbe.waitLimit(5000))
		verify(!page.numericPadPopupItem.opened)
		// An empty field calls nobody.
		keyClick(data.key, data.modifiers)
		for (const key of [Qt.Key_0, Qt.Key_6, Qt.Key_1, Qt.Key_2])
			keyClick(key)
		// Within the search delay: the call goes to the whole number all the same.
		keyClick(data.key, data.modifiers)
		tryVerify(() => TestProbe.callees().some(c => c.indexOf("0612@") >= 0), TestProbe.waitLimit(5000))
		compare(TestProbe.callees().length, 1)
	}

	// Regression: digits typed right after the pad opened, before any click in the field, were lost.
	function test_keysTypedOnTheOpenedPadReachTheField() {
		open()
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
		page.goToNewCall()
		tryCompare(page.listStackView, "busy", false, TestProbe.waitLimit(5000))
		waitForRendering(page, TestProbe.waitLimit(5000))
		const searchBar = page.listStackView.currentItem.callContactsList.searchBar
		const pad = page.numericPadPopupItem
		mouseClick(findChild(searchBar, "dialerButton"))
		tryCompare(pad, "opened", true, TestProbe.waitLimit(5000))
		tryVerify(() => pad.numericPad.activeFocus, TestProbe.waitLimit(5000))
		// The number pad's digits press the pad's keys, whose characters come back to the field.
		keyClick(Qt.Key_0, Qt.KeypadModifier)
		keyClick(Qt.Key_6, Qt.KeypadModifier)
		compare(searchBar.textField.text, "06")
		// A digit of the main keyboard, which the pad does not take, goes on in the field.
		keyClick(Qt.Key_1)
		compare(searchBar.textField.text, "061")
		verify(searchBar.hasActiveFocus)
		keyClick(Qt.Key_2, Qt.KeypadModifier)
		compare(searchBar.textField.text, "0612")
		verify(pad.opened)
		// Return in the field with the pad open calls what was typed.
		keyClick(Qt.Key_Return)
		tryVerify(() => TestProbe.callees().some(c => c.indexOf("0612@") >= 0), TestProbe.waitLimit(5000))
		compare(TestProbe.callees().length, 1)
	}

	// Regression: once a key of the main keyboard had moved the focus to the field, Escape left
	// the pad open.
	function test_escapeClosesTheOpenedPad_data() {
		return [
			{ tag: "right after opening", keys: [], focusOnField: false },
			{ tag: "after number-pad digits", keys: [[Qt.Key_0, Qt.KeypadModifier]], focusOnField: false },
			{ tag: "after a main-keyboard digit", keys: [[Qt.Key_1, Qt.NoModifier]], focusOnField: true },
			{ tag: "after both", keys: [[Qt.Key_1, Qt.NoModifier], [Qt.Key_2, Qt.KeypadModifier]], focusOnField: true }
		]
	}
	function test_escapeClosesTheOpenedPad(data) {
		open()
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
		page.goToNewCall()
		tryCompare(page.listStackView, "busy", false, TestProbe.waitLimit(5000))
		waitForRendering(page, TestProbe.waitLimit(5000))
		const searchBar = page.listStackView.currentItem.callContactsList.searchBar
		const pad = page.numericPadPopupItem
		mouseClick(findChild(searchBar, "dialerButton"))
		tryCompare(pad, "opened", true, TestProbe.waitLimit(5000))
		tryVerify(() => pad.numericPad.activeFocus, TestProbe.waitLimit(5000))
		for (const [key, modifiers] of data.keys)
			keyClick(key, modifiers)
		compare(searchBar.hasActiveFocus, data.focusOnField)
		keyClick(Qt.Key_Escape)
		tryCompare(pad, "opened", false, TestProbe.waitLimit(5000))
		compare(page.listStackView.currentItem.callContactsList.searchBar, searchBar)
	}

	function test_groupCallChecks() {
		open()
		page.goToNewCall()
		page.listStackView.currentItem.callContactsList.groupCreationRequested()
		const group = page.listStackView.currentItem
		compare(group.objectName, "groupCallItem")
		group.groupCreationRequested()
		tryCompare(window.popupLayout.popupList, "length", 1, TestProbe.waitLimit(5000))
		compare(window.popupLayout.popupList[0].description, "A name must be provided for the call")
		group.groupName.text = "Standup"
		verify(page.isRegistered)
		TestProbe.clearTelephony()
		tryVerify(() => !page.isRegistered, TestProbe.waitLimit(5000))
		group.groupCreationRequested()
		tryCompare(window.popupLayout.popupList, "length", 2, TestProbe.waitLimit(5000))
		compare(window.popupLayout.popupList[1].description, "You are not connected")
		// Back keeps the new-call view under it.
		group.returnRequested()
		compare(page.listStackView.currentItem.objectName, "newCallItem")
	}

	function test_forwardBanner_data() {
		return [
			{ tag: "off", address: "sip:x@example.org", disabled: true, shown: false },
			{ tag: "no address", address: "", disabled: false, shown: false },
			{ tag: "address", address: "sip:x@example.org", disabled: false, shown: true, text: "Forward calls to: sip:x@example.org" },
			{ tag: "voicemail", address: "voicemail", disabled: false, shown: true, text: "Forward calls to: Voicemail" }
		]
	}

	function test_forwardBanner(data) {
		SettingsCpp.callForwardToAddress = data.address
		SettingsCpp.disableCallForward = data.disabled
		tryCompare(SettingsCpp, "disableCallForward", data.disabled, TestProbe.waitLimit(5000))
		open()
		const banner = findChild(history(), "callForwardBanner")
		tryCompare(banner, "visible", data.shown, TestProbe.waitLimit(5000))
		if (data.shown)
			compare(banner.text, data.text)
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'goToCallForwardSettings' }", testCase)
		spy.target = page
		banner.clicked()
		compare(spy.count, 1)
	}

	function test_headerActions_data() {
		return [
			{ tag: "person", meeting: false, hasChat: false, person: true, video: true },
			{ tag: "person, no video", meeting: false, hasChat: false, videoOff: true, person: true, video: false },
			{ tag: "meeting", meeting: true, hasChat: false, join: true },
			{ tag: "meeting with chat", meeting: true, hasChat: true, row: true, conversation: true },
			{ tag: "meeting with chat, chat off", meeting: true, hasChat: true, chatOff: true, row: true, conversation: false },
			{ tag: "meeting, meetings off", meeting: true, hasChat: true, meetingsOff: true }
		]
	}

	function test_headerActions(data) {
		SettingsCpp.videoEnabled = !data.videoOff
		SettingsCpp.disableChatFeature = !!data.chatOff
		SettingsCpp.disableMeetingsFeature = !!data.meetingsOff
		const holder = createTemporaryObject(layoutComponent, testCase)
		holder.entry = {
			core: {
				conferenceInfo: data.meeting ? { core: { uri: "sip:conf@example.org" } } : null,
				hasChat: data.hasChat,
				displayName: "Someone",
				remoteAddress: "sip:5551234567@example.org"
			}
		}
		tryCompare(SettingsCpp, "disableChatFeature", !!data.chatOff, TestProbe.waitLimit(5000))
		tryCompare(SettingsCpp, "disableMeetingsFeature", !!data.meetingsOff, TestProbe.waitLimit(5000))
		const header = holder.header
		compare(findChild(header, "personActions").visible, !!data.person)
		compare(findChild(header, "videoCallAction").visible, !!data.video)
		compare(findChild(header, "joinMeetingButton").visible, !!data.join)
		compare(findChild(header, "meetingActions").visible, !!data.row)
		compare(findChild(header, "conversationAction").visible, !!data.row && !!data.conversation)
	}

	function test_messageFollowsTheService() {
		const holder = createTemporaryObject(layoutComponent, testCase)
		holder.entry = { core: { conferenceInfo: null, hasChat: false, displayName: "Someone", remoteAddress: "sip:5551234567@example.org" } }
		const button = findChild(holder.header, "tovik7CallHistoryMessageButton")
		compare(holder.header.smsNumber, "15551234567")
		verify(!button.enabled)
		Tovik7.signedIn = true
		verify(button.enabled)
		button.clicked()
		compare(Tovik7.last("startSmsFromCall"), ["sip:5551234567@example.org"])
		Tovik7.signedIn = false
		verify(!button.enabled)
	}

	function test_callAndVideoCall() {
		const holder = createTemporaryObject(layoutComponent, testCase)
		holder.entry = { core: { conferenceInfo: null, hasChat: false, displayName: "Someone", remoteAddress: "sip:erin@example.org" } }
		holder.header.specificAddress = "sip:erin@example.org"
		findChild(holder.header, "videoCallAction").button.clicked()
		tryVerify(() => TestProbe.callees().indexOf("sip:erin@example.org") >= 0, TestProbe.waitLimit(5000))
		compare(TestProbe.callVideoEnabled("sip:erin@example.org"), true)
	}
}
