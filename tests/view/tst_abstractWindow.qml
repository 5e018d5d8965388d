import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import UtilsCpp
import DesktopToolsCpp
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The window base: toasts, confirmations, the busy popup, full screen, the frame-rate read-out
// and the contact actions.
TestCase {
	id: testCase
	name: "AbstractWindow"
	when: windowShown
	visible: true
	width: 200
	height: 200

	Component {
		id: windowComponent
		AbstractWindow {
			id: win
			property var chatPages: []
			function displayChatPage(address) {
				chatPages = chatPages.concat([address])
			}
			visible: true
		}
	}
	// A request of the shell: its answers are recorded.
	Component {
		id: requestComponent
		QtObject {
			property string message: "Do you want to download and apply remote provisioning from this address ?"
			property string details: "https://config.example/remote.xml"
			property var answers: []
			signal result(int value)
			onResult: value => answers = answers.concat([value])
		}
	}
	Component {
		id: friendComponent
		FakeFriend {}
	}
	Component {
		id: callComponent
		FakeCall {}
	}

	property var window: null

	function init() {
		window = createTemporaryObject(windowComponent, testCase)
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
	}

	function cleanup() {
		TestProbe.stopMessageCapture()
		TestProbe.setCoreStarted(false)
		TestProbe.clearTelephony()
		SettingsCpp.hideSipAddresses = false
		SettingsCpp.hideFps = true
	}

	function s(size) {
		return Utils.getSizeWithScreenRatio(size)
	}

	// The open popup of that name (closed ones destroy themselves), null when there is none.
	function openPopup(name) {
		for (const holder of [window.popupLayout, window.contentItem]) {
			const popup = findChild(holder, name)
			if (popup && popup.opened)
				return popup
		}
		return null
	}

	function sceneTop(popup) {
		return popup.background.mapToItem(null, 0, 0).y
	}

	function test_size() {
		compare(window.width, Math.min(1512, Screen.desktopAvailableWidth))
		compare(window.height, Math.min(982, Screen.desktopAvailableHeight))
	}

	// Guards windows opened at the screen's corner, where a desktop that honours the position put
	// the title bar and its close button above the screen: the window opens centred on its
	// screen, its frame wholly on it.
	function test_opensCentredOnItsScreen() {
		const frame = TestProbe.frameGeometry(window)
		const free = TestProbe.availableGeometry(window)
		const where = "frame " + JSON.stringify(frame) + " on " + JSON.stringify(free)
		verify(free.width > 0 && frame.width > window.width - 1, where)
		verify(frame.x >= free.x && frame.y >= free.y, where)
		verify(frame.x + frame.width <= free.x + free.width && frame.y + frame.height <= free.y + free.height, where)
		verify(Math.abs(frame.x + frame.width / 2 - (free.x + free.width / 2)) <= 1, where)
		verify(Math.abs(frame.y + frame.height / 2 - (free.y + free.height / 2)) <= 1, where)
	}

	function test_toastStack() {
		window.showInformationPopup("First", "one")
		window.showInformationPopup("Second", "two", false)
		window.showInformationPopup("Third", "three", true)
		const list = window.popupLayout.popupList
		compare(window.popupLayout.popupCount, 3)
		compare(list.map(toast => toast.title), ["First", "Second", "Third"])
		compare(list.map(toast => toast.isSuccess), [true, false, true])
		compare(list.map(toast => toast.index), [0, 1, 2])
		for (const toast of list)
			tryVerify(() => toast.opened, TestProbe.waitLimit(5000))
		const h = window.height
		const heights = list.map(toast => toast.height)
		verify(heights[0] > 0)
		// The oldest lowest, 20 above the bottom; each newer one 15 above the one before.
		// Regression: the second toast overlapped the oldest, which alone its margin lifted.
		const bottom = h - s(20)
		fuzzyCompare(sceneTop(list[0]) + heights[0], bottom, 1)
		fuzzyCompare(sceneTop(list[1]) + heights[1], sceneTop(list[0]) - 15, 1)
		fuzzyCompare(sceneTop(list[2]) + heights[2], sceneTop(list[1]) - 15, 1)
		// At the right edge, 20 in.
		fuzzyCompare(list[2].background.mapToItem(null, 0, 0).x + list[2].width, window.width - s(20), 1)
		// Regression: each toast was as wide as its own description, so the stack's left edges
		// and widths differed.
		compare(list.map(toast => toast.width), [list[0].width, list[0].width, list[0].width])
		compare(list.map(toast => toast.background.mapToItem(null, 0, 0).x),
				[list[0].background.mapToItem(null, 0, 0).x, list[0].background.mapToItem(null, 0, 0).x,
				 list[0].background.mapToItem(null, 0, 0).x])

		list[1].close()
		tryCompare(window.popupLayout, "popupCount", 2, TestProbe.waitLimit(5000))
		const left = window.popupLayout.popupList
		compare(left.map(toast => toast.title), ["First", "Third"])
		compare(left.map(toast => toast.index), [0, 1])
		tryVerify(() => Math.abs(sceneTop(left[1]) + heights[2] - (bottom - heights[0] - 15)) <= 1, TestProbe.waitLimit(5000))
		verify(left[1].visible)
	}

	// A notice about what the user keeps waits for the window to be shown, stays until the user
	// closes it, and shows its whole path within the toast. Regression: it opened while the window
	// was still hidden and closed by itself 5 s later, before anyone could read it.
	function test_aNoticeAboutTheUsersDataIsSeen() {
		const hidden = createTemporaryObject(windowComponent, testCase, {
			"visible": false
		})
		const path = "/home/ann/.local/share/orvelle/chats.json.broken-20270101-120000"
		hidden.showLastingInformationPopup("Error", "Your conversations could not be read; they were kept in " + path + ".")
		compare(hidden.popupLayout.popupCount, 0)
		hidden.show()
		tryCompare(hidden.popupLayout, "popupCount", 1, TestProbe.waitLimit(5000))
		const notice = hidden.popupLayout.popupList[0]
		tryVerify(() => notice.opened, TestProbe.waitLimit(5000))
		compare(notice.isSuccess, false)
		verify(!notice.autoClosePopup.running)
		const closeButton = findChild(notice.contentItem, "closeButton")
		verify(closeButton.visible)
		mouseMove(notice.contentItem, 2, 2)
		tryCompare(notice, "hovered", true, TestProbe.waitLimit(5000))
		mouseMove(hidden.contentItem, 1, 1)
		tryCompare(notice, "hovered", false, TestProbe.waitLimit(5000))
		verify(!notice.autoClosePopup.running)
		const description = findChild(notice.contentItem, "descriptionText")
		verify(description.text.indexOf(path) >= 0)
		verify(description.contentWidth <= description.width + 1, description.contentWidth + " in " + description.width)
		// An ordinary toast beside it still closes by itself.
		hidden.showInformationPopup("Saved", "")
		verify(hidden.popupLayout.popupList[1].autoClosePopup.running)
		mouseClick(closeButton)
		tryVerify(() => hidden.popupLayout.popupList.indexOf(notice) < 0, TestProbe.waitLimit(5000))
	}

	// Regression: a toast shown before a modal dialog lay under the dialog's dim.
	function test_toastAboveAModalDialog() {
		window.showInformationPopup("Saved", "The recording was saved.")
		const toast = window.popupLayout.popupList[0]
		tryVerify(() => toast.opened, TestProbe.waitLimit(5000))
		window.showConfirmationLambdaPopup("Delete", "Delete the recording?", "", () => {})
		const dialog = openPopup("confirmationPopup")
		verify(dialog && dialog.modal)
		// Popups are drawn in the window's overlay, each dim beside its popup: the toast is
		// stacked above the dialog and above every dim.
		const toastItem = toast.background.parent
		const overlay = toastItem.parent
		const dialogItem = dialog.background.parent
		verify(toastItem.z > dialogItem.z)
		let dims = 0
		for (let i = 0; i < overlay.children.length; ++i) {
			const child = overlay.children[i]
			if (child === toastItem || child === dialogItem || !child.visible)
				continue
			++dims
			verify(toastItem.z > child.z, "a dim at z " + child.z)
		}
		verify(dims > 0, "the dialog dims the window")
		dialog.close()
		toast.close()
		tryCompare(window.popupLayout, "popupCount", 0, TestProbe.waitLimit(5000))
	}

	function test_toastStaysClosableAfterADialog() {
		window.showConfirmationLambdaPopup("", "Sure?", "", () => {})
		const dialog = openPopup("confirmationPopup")
		verify(dialog)
		window.showInformationPopup("Saved", "")
		dialog.close()
		tryVerify(() => !openPopup("confirmationPopup"), TestProbe.waitLimit(5000))
		const toast = window.popupLayout.popupList[0]
		compare(toast.index, 0)
		toast.close()
		tryCompare(window.popupLayout, "popupCount", 0, TestProbe.waitLimit(5000))
	}

	// The shell's request gets one answer: 1 accepts, 0 refuses, and Escape refuses.
	function test_requestAnswers_data() {
		return [
			{ tag: "accept", action: "first", answers: [1] },
			{ tag: "refuse", action: "second", answers: [0] },
			{ tag: "Escape refuses", action: "escape", answers: [0] }
		]
	}

	function test_requestAnswers(data) {
		const request = createTemporaryObject(requestComponent, testCase)
		window.showConfirmationPopup(request)
		tryVerify(() => openPopup("confirmationPopup"), TestProbe.waitLimit(5000))
		const dialog = openPopup("confirmationPopup")
		compare(dialog.text, request.message)
		compare(dialog.details, request.details)
		compare(dialog.width, s(278))
		// With details: square corners.
		compare(dialog.radius, 0)
		compare(dialog.firstButton.text, "Confirm")
		compare(dialog.secondButton.text, "Cancel")
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		if (data.action === "escape")
			keyClick(Qt.Key_Escape)
		else
			mouseClick(data.action === "first" ? dialog.firstButton : dialog.secondButton)
		tryVerify(() => !openPopup("confirmationPopup"), TestProbe.waitLimit(5000))
		compare(request.answers, data.answers)
	}

	function test_lambdaConfirmation_data() {
		return [
			{ tag: "titled, second accepts", title: "Delete", button: "second", answers: [1], width: 637, radius: 0 },
			{ tag: "titled, first refuses", title: "Delete", button: "first", answers: [0], width: 637, radius: 0 },
			{ tag: "untitled, first accepts", title: "", button: "first", answers: [1], width: 278, radius: 16 },
			{ tag: "untitled, Escape refuses", title: "", button: "escape", answers: [0], width: 278, radius: 16 }
		]
	}

	function test_lambdaConfirmation(data) {
		const answers = []
		window.showConfirmationLambdaPopup(data.title, "Remove the recording?", "", value => answers.push(value))
		const dialog = openPopup("confirmationPopup")
		verify(dialog)
		compare(dialog.width, s(data.width))
		compare(dialog.radius, data.radius ? s(data.radius) : 0)
		compare(dialog.titleColor, Qt.color(DefaultStyle.main1_500_main))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		if (data.button === "escape")
			keyClick(Qt.Key_Escape)
		else
			mouseClick(data.button === "first" ? dialog.firstButton : dialog.secondButton)
		tryVerify(() => !openPopup("confirmationPopup"), TestProbe.waitLimit(5000))
		compare(answers, data.answers)
	}

	function test_lambdaConfirmationTexts() {
		window.showConfirmationLambdaPopup("Codec", "Download it?", "12 MB", () => {}, "Download", "Later")
		const dialog = openPopup("confirmationPopup")
		compare(dialog.firstButton.text, "Download")
		compare(dialog.secondButton.text, "Later")
		compare(dialog.details, "12 MB")
		compare(dialog.radius, 0)
		dialog.close()
	}

	function test_loadingPopup() {
		// Made on its first showing, not with the window.
		compare(window.loadingPopup, null)
		window.closeLoadingPopup()
		let cancelled = 0
		window.showLoadingPopup("Transferring")
		const loading = window.loadingPopup
		verify(loading)
		window.showLoadingPopup("Creating the meeting", true, () => ++cancelled)
		tryVerify(() => loading.opened, TestProbe.waitLimit(5000))
		compare(loading.text, "Creating the meeting")
		verify(loading.cancelButtonVisible)
		window.closeLoadingPopup()
		tryVerify(() => !loading.visible, TestProbe.waitLimit(5000))
		window.closeLoadingPopup()
		compare(cancelled, 0)
		// Opened again without the optional arguments: no button, no callback.
		window.showLoadingPopup("Again")
		compare(window.loadingPopup, loading)
		tryVerify(() => loading.opened, TestProbe.waitLimit(5000))
		// Centred in the window.
		compare(loading.parent, window.contentItem)
		verify(!loading.cancelButtonVisible)
		compare(loading.callback, undefined)
		window.closeLoadingPopup()
	}

	function test_fullScreenKeepsTheDisplayAwake() {
		const held = TestProbe.screenSaverInhibitions()
		window.visibility = Window.FullScreen
		tryVerify(() => window.isFullscreen, TestProbe.waitLimit(5000))
		tryCompare(DesktopToolsCpp, "screenSaverStatus", false, TestProbe.waitLimit(5000))
		compare(TestProbe.screenSaverInhibitions(), held + 1)
		window.visibility = Window.Windowed
		tryVerify(() => !window.isFullscreen, TestProbe.waitLimit(5000))
		tryCompare(DesktopToolsCpp, "screenSaverStatus", true, TestProbe.waitLimit(5000))
		compare(TestProbe.screenSaverInhibitions(), held)
	}

	function test_lastActiveWindow() {
		compare(UtilsCpp.getLastActiveWindow(), window)
	}

	// Hidden (the default), the counter is not made; shown, it is made over the window's content.
	function test_fpsReadout() {
		const hidden = SettingsCpp.hideFps
		const loader = findChild(window.contentItem, "fpsCounterLoader")
		verify(loader)
		SettingsCpp.hideFps = true
		tryCompare(loader, "status", Loader.Null, TestProbe.waitLimit(5000))
		verify(!findChild(window.contentItem, "fpsCounter"))
		SettingsCpp.hideFps = false
		tryCompare(loader, "status", Loader.Ready, TestProbe.waitLimit(5000))
		const counter = findChild(window.contentItem, "fpsCounter")
		verify(counter)
		verify(counter.visible && loader.visible)
		const text = findChild(counter, "fpsText")
		compare(text.text, counter.fps + " FPS")
		compare(text.color, Qt.color(counter.fps < 30 ? DefaultStyle.danger_500_main : DefaultStyle.main2_900))
		compare(loader.z, 100)
		compare(counter.height, 50)
		SettingsCpp.hideFps = true
		tryCompare(loader, "status", Loader.Null, TestProbe.waitLimit(5000))
		SettingsCpp.hideFps = hidden
	}

	// Contact actions.

	function makeFriend(kind) {
		const friend = createTemporaryObject(friendComponent, testCase)
		const core = friend.core
		core.fullName = "Bob"
		if (kind === "sip") {
			core.defaultAddress = "sip:bob@example.org"
			core.allAddresses = [{ label: "SIP", address: "sip:bob@example.org" }]
		} else if (kind === "phone") {
			core.phoneNumbers = [{ label: "Mobile", address: "+33612345678" }]
			core.allAddresses = core.phoneNumbers
		} else if (kind === "two") {
			core.defaultAddress = "sip:bob@example.org"
			core.phoneNumbers = [{ label: "Work", address: "sip:bob.work@example.org" }]
			core.allAddresses = [{ label: "SIP", address: "sip:bob@example.org" },
								 { label: "Work", address: "sip:bob.work@example.org" }]
		}
		return friend
	}

	function test_contactActions_data() {
		const rows = []
		const kinds = {
			"sip": { address: "sip:bob@example.org", message: "sip:bob@example.org" },
			"phone": { address: "+33612345678", message: "" },
			// Row 2 picked in the chooser.
			"two": { address: "sip:bob.work@example.org", message: "sip:bob.work@example.org", chooser: true },
			"none": { address: "", message: "" }
		}
		for (const kind in kinds) {
			for (const action of ["call", "message", "transfer"]) {
				rows.push({
					tag: kind + ", " + action,
					kind: kind,
					action: action,
					address: action === "message" ? kinds[kind].message : kinds[kind].address,
					chooser: !!kinds[kind].chooser,
					video: kind === "sip"
				})
			}
		}
		return rows
	}

	function test_contactActions(data) {
		const friend = makeFriend(data.kind)
		const call = createTemporaryObject(callComponent, testCase)
		TestProbe.startMessageCapture()
		if (data.action === "call") {
			TestProbe.setCoreStarted(true)
			TestProbe.addRegisteredAccount("sip:me@example.org")
			window.startCallWithContact(friend, data.video)
		} else if (data.action === "message") {
			window.sendMessageToContact(friend)
		} else {
			window.transferCallToContact(call, friend)
		}
		const chooser = openPopup("addressChooserPopup")
		compare(!!chooser, data.chooser)
		if (chooser) {
			const list = findChild(chooser.contentItem, "popuplist")
			tryVerify(() => list.activeFocus, TestProbe.waitLimit(5000))
			compare(list.currentIndex, 0)
			keyClick(Qt.Key_Down)
			keyClick(Qt.Key_Return)
			tryVerify(() => !chooser.visible, TestProbe.waitLimit(5000))
		}
		if (data.action === "call") {
			if (data.address === "") {
				wait(0)
				compare(TestProbe.callees(), [])
			} else {
				tryVerify(() => TestProbe.callees().some(callee => callee.indexOf(data.address) >= 0), TestProbe.waitLimit(5000))
				const callee = TestProbe.callees().filter(c => c.indexOf(data.address) >= 0)[0]
				compare(TestProbe.callVideoEnabled(callee), data.video)
			}
		} else if (data.action === "message") {
			compare(window.chatPages, [data.address])
		} else {
			compare(call.count("lTransferCall"), data.address === "" ? 0 : 1)
			if (data.address !== "")
				compare(call.last("lTransferCall"), [data.address])
		}
		// Guards the contact's name written to the log by each action: the C++ side keeps it out.
		const lines = TestProbe.capturedMessages()
		verify(lines.length > 0)
		for (const line of lines)
			verify(line.indexOf(friend.core.fullName) < 0, line)
	}

	function test_transferWithoutCallDoesNothing() {
		window.transferCallToContact(null, makeFriend("two"))
		compare(openPopup("addressChooserPopup"), null)
		window.startCallWithContact(null, false)
		window.sendMessageToContact(null)
		compare(window.chatPages, [])
	}

	function test_chooserRows_data() {
		return [
			{ tag: "whole addresses", hide: false, shown: ["sip:bob@example.org", "sip:bob.work@example.org"] },
			{ tag: "user parts", hide: true, shown: ["bob", "bob.work"] }
		]
	}

	function test_chooserRows(data) {
		SettingsCpp.hideSipAddresses = data.hide
		tryCompare(SettingsCpp, "hideSipAddresses", data.hide, TestProbe.waitLimit(5000))
		window.sendMessageToContact(makeFriend("two"))
		const chooser = openPopup("addressChooserPopup")
		verify(chooser)
		const list = findChild(chooser.contentItem, "popuplist")
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		waitForRendering(list, TestProbe.waitLimit(5000))
		const rows = [list.itemAtIndex(0), list.itemAtIndex(1)]
		compare(rows.map(row => findChild(row, "labelText").text), ["SIP :", "Work :"])
		compare(rows.map(row => findChild(row, "addressText").text), data.shown)
		// The separator under every row but the last.
		compare(rows.map(row => findChild(row, "separator").visible), [true, false])
		compare(chooser.width, s(370))
		// A click picks the row; the action gets the whole address.
		mouseClick(rows[1])
		tryVerify(() => !chooser.visible, TestProbe.waitLimit(5000))
		compare(window.chatPages, ["sip:bob.work@example.org"])
	}

	function test_chooserCloseButtonRunsNothing() {
		window.sendMessageToContact(makeFriend("two"))
		const chooser = openPopup("addressChooserPopup")
		mouseClick(findChild(chooser.contentItem, "closeButton"))
		tryVerify(() => !chooser.visible, TestProbe.waitLimit(5000))
		compare(window.chatPages, [])
	}
}
