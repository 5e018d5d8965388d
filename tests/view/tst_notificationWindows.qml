import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

// The desktop notification windows on their own: the base's close request, missing data, and the
// call window following its call.
TestCase {
	id: testCase
	name: "NotificationWindows"
	when: windowShown

	Component {
		id: baseComponent
		Notification {}
	}
	Component {
		id: callWindowComponent
		NotificationReceivedCall {}
	}
	Component {
		id: messageWindowComponent
		NotificationReceivedMessage {}
	}
	Component {
		id: fakeCallComponent
		FakeCall {}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	// Popups keep their items off the window's item tree: look through the objects.
	function findByName(window, name) {
		return findChild(window, name)
	}

	function shownWindow(component, data) {
		const window = createTemporaryObject(component, testCase)
		if (data !== undefined)
			window.notificationData = data
		window.visible = true
		tryVerify(() => window.visible && window.width > 0 && window.height > 0, TestProbe.waitLimit(5000))
		return window
	}

	function test_closeCallsBackFirst() {
		const window = createTemporaryObject(baseComponent, testCase)
		const order = []
		window.deleteNotification.connect(notification => order.push(notification === window ? "delete self" : "delete other"))
		window._close(() => order.push("callback"))
		compare(order, ["callback", "delete self"])
		window._close()
		compare(order, ["callback", "delete self", "delete self"])
	}

	// The card is as large as the override; the window adds the margin that keeps the card off
	// the screen's edges, where the notifier sets the window's right and bottom edges.
	function test_sizeFollowsTheOverride() {
		const window = createTemporaryObject(baseComponent, testCase)
		compare(window.notificationData.timelineModel, null)
		window.overriddenWidth = 321
		window.overriddenHeight = 99
		compare(window.width, 321 + window.cardMargin)
		compare(window.height, 99 + window.cardMargin)
	}

	// Guards the cards flush against the screen's right and bottom edges: each window keeps the
	// house margin of the toasts (20) to the right of and below its card, whose content stays on it.
	function test_cardKeepsItsMargin_data() {
		return [
			{ tag: "call", kind: "call" },
			{ tag: "message", kind: "message" }
		]
	}
	function test_cardKeepsItsMargin(data) {
		const call = createTemporaryObject(fakeCallComponent, testCase)
		const window = data.kind === "call"
				? shownWindow(callWindowComponent, { call: call, displayName: "Ada Lovelace" })
				: shownWindow(messageWindowComponent, { chatRoomName: "Room", message: "Hello" })
		const margin = Utils.getSizeWithScreenRatio(20)
		compare(window.cardMargin, margin)
		const card = findByName(window, "placeholderBackground")
		const content = findByName(window, "content")
		tryVerify(() => content.opened && content.height > 0, TestProbe.waitLimit(5000))
		compare(card.x, 0)
		compare(card.y, 0)
		compare(window.width - (card.x + card.width), margin)
		compare(window.height - (card.y + card.height), margin)
		const box = content.contentItem.mapToItem(window.contentItem, 0, 0)
		verify(box.x >= card.x && box.x + content.contentItem.width <= card.x + card.width, "within the card's width")
		verify(box.y >= card.y && box.y + content.contentItem.height <= card.y + card.height, "within the card's height")
	}

	// The windows exist before their data and may get only some of it: no binding may warn.
	function test_missingKeysRaiseNoWarning_data() {
		const rows = []
		for (const kind of ["call", "message"]) {
			for (const data of [undefined, {}, { timelineModel: null }, { call: null, chat: null }, { displayName: "Ada" }])
				rows.push({ tag: kind + " " + JSON.stringify(data), kind: kind, data: data })
		}
		return rows
	}
	function test_missingKeysRaiseNoWarning(data) {
		failOnWarning(/.*/)
		const window = shownWindow(data.kind === "call" ? callWindowComponent : messageWindowComponent, data.data)
		verify(window.height > 0, "the window is as high as its content")
		if (data.kind === "message") {
			compare(window.message, "")
			compare(window.isGroupChat, false)
			compare(window.chat, null)
		} else {
			compare(window.call, null)
		}
	}

	// Guards against the window staying up once the call is answered, ended or in early media,
	// on this screen or after a click in another screen's window.
	function test_callWindowFollowsTheCall_data() {
		const rows = []
		const states = [
			{ name: "Connected", state: KestrovaEnums.CallState.Connected, closes: true },
			{ name: "Released", state: KestrovaEnums.CallState.Released, closes: true },
			{ name: "IncomingEarlyMedia", state: KestrovaEnums.CallState.IncomingEarlyMedia, closes: true },
			{ name: "IncomingReceived", state: KestrovaEnums.CallState.IncomingReceived, closes: false }
		]
		for (const row of states) {
			rows.push({ tag: "moves to " + row.name, arrivesIn: KestrovaEnums.CallState.IncomingReceived, movesTo: row.state,
						  closes: row.closes })
			rows.push({ tag: "arrives in " + row.name, arrivesIn: row.state, movesTo: row.state, closes: row.closes })
		}
		return rows
	}
	function test_callWindowFollowsTheCall(data) {
		const call = createTemporaryObject(fakeCallComponent, testCase)
		call.core.state = data.arrivesIn
		const window = shownWindow(callWindowComponent)
		const closing = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "closing" })
		window.notificationData = { call: call, displayName: "Ada Lovelace" }
		call.core.state = data.movesTo
		compare(closing.count, data.closes ? 1 : 0)
		compare(window.visible, !data.closes)
	}

	// The secured mark of the caller's avatar: only for a party end-to-end encrypted and verified,
	// not for any call that merely uses ZRTP.
	function test_securedMark_data() {
		return [
			{ tag: "encrypted and verified", level: KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified, secured: true },
			{ tag: "encrypted, not verified", level: KestrovaEnums.SecurityLevel.EndToEndEncrypted, secured: false },
			{ tag: "point to point", level: KestrovaEnums.SecurityLevel.PointToPointEncrypted, secured: false },
			{ tag: "none", level: KestrovaEnums.SecurityLevel.None, secured: false }
		]
	}
	function test_securedMark(data) {
		const call = createTemporaryObject(fakeCallComponent, testCase)
		call.core.encryption = KestrovaEnums.MediaEncryption.Zrtp
		const window = shownWindow(callWindowComponent, { call: call, displayName: "Ada Lovelace" })
		const avatar = findByName(window, "avatar")
		avatar.securityLevel = data.level
		compare(avatar.secured, data.secured)
		tryVerify(() => findChild(avatar, "trustRing") !== null, TestProbe.waitLimit(5000), "the avatar is loaded")
		compare(findChild(avatar, "trustRing").visible, data.secured)
	}

	function test_callWindowButtons() {
		const call = createTemporaryObject(fakeCallComponent, testCase)
		const window = shownWindow(callWindowComponent, { call: call, displayName: "Ada Lovelace" })
		compare(findByName(window, "callerName").text, "Ada Lovelace")
		const decline = findByName(window, "declineButton")
		tryVerify(() => decline.visible && decline.width > 0, TestProbe.waitLimit(5000))
		compare(decline.text, "Decline")
		compare(findByName(window, "acceptButton").text, "Accept")
		mouseClick(decline)
		compare(call.names(), ["lDecline"])
		// Declining does not close by itself: the call's state does.
		verify(window.visible)
	}

	// Guards against a long name widening its text past the card instead of eliding.
	function test_longCallerNameIsElided() {
		const call = createTemporaryObject(fakeCallComponent, testCase)
		const window = shownWindow(callWindowComponent, { call: call, displayName: "Ada ".repeat(40) + "Lovelace" })
		const name = findByName(window, "callerName")
		tryVerify(() => name.truncated, TestProbe.waitLimit(5000))
		compare(name.lineCount, 1)
		verify(name.width <= window.overriddenWidth, name.width + " wide in " + window.overriddenWidth)
		compare(window.width, window.overriddenWidth + window.cardMargin)
	}

	function test_callWindowWithoutDataDoesNothing() {
		failOnWarning(/.*/)
		const window = shownWindow(callWindowComponent)
		for (const name of ["acceptButton", "declineButton"]) {
			const button = findByName(window, name)
			tryVerify(() => button.visible && button.width > 0, TestProbe.waitLimit(5000))
			mouseClick(button)
		}
		verify(window.visible)
	}

	function test_messageWindowSenderLine_data() {
		return [
			{ tag: "group room", isGroupChat: true },
			{ tag: "one-to-one room", isGroupChat: false }
		]
	}
	function test_messageWindowSenderLine(data) {
		const window = shownWindow(messageWindowComponent, {
			chatRoomName: "Design review",
			remoteAddress: "Ada Lovelace",
			senderAddress: "sip:ada@example.org",
			avatarUri: "Design review",
			isGroupChat: data.isGroupChat,
			message: "Hello"
		})
		const content = findByName(window, "content")
		tryVerify(() => content.opened, TestProbe.waitLimit(5000))
		compare(findByName(window, "senderName").visible, data.isGroupChat)
		compare(findByName(window, "senderName").text, "Ada Lovelace")
		const avatar = findByName(window, "avatar")
		compare(avatar._address, "sip:ada@example.org")
		compare(avatar.displayNameVal, "Design review")
	}

	function test_longMessageStopsAtTwoLines() {
		const text = "word ".repeat(200)
		const window = shownWindow(messageWindowComponent, { chatRoomName: "Room", message: text })
		const shown = findByName(window, "message")
		tryCompare(shown, "lineCount", 2, TestProbe.waitLimit(5000))
		verify(shown.truncated)
	}
}
