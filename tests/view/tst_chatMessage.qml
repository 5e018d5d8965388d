import QtQuick
import QtTest
import Kestrova
import UtilsCpp
import OrvelleTest
import "fakes"

// The message bubble on real messages of the runner's core: delivery marks, the options menu and
// its entries, copying, the reaction chooser and picker (with the peer's and the user's
// reactions going through the core), the highlight and peer reaction text kept as text.
TestCase {
	id: testCase
	name: "ChatMessage"
	when: windowShown
	visible: true
	width: 900
	height: 700

	property int peers: 0

	Component {
		id: fixtureComponent
		ChatRoomFixture {}
	}
	Component {
		id: bubbleComponent
		ChatMessage {
			width: 800
			maxWidth: 600
			backgroundColor: DefaultStyle.main1_100
		}
	}
	SignalSpy {
		id: sendReactionSpy
		signalName: "lSendReaction"
	}
	SignalSpy {
		id: removeReactionSpy
		signalName: "lRemoveReaction"
	}
	SignalSpy {
		id: sendSpy
		signalName: "lSend"
	}

	function initTestCase() {
		TestProbe.setCoreStarted(true)
	}
	function cleanup() {
		TestProbe.clearChats()
	}

	function newPeer() {
		return "sip:bubble" + (++peers) + "@example.org"
	}
	// The newest message of the peer's room, read by a new history (so new mirrors).
	function newest(peer) {
		const fixture = createTemporaryObject(fixtureComponent, testCase)
		fixture.open(peer)
		tryVerify(() => fixture.history.count > 0, TestProbe.waitLimit(5000))
		return fixture.message(0)
	}
	function settled(state) {
		return [KestrovaEnums.ChatMessageState.StateDelivered, KestrovaEnums.ChatMessageState.StateDeliveredToUser,
			KestrovaEnums.ChatMessageState.StateDisplayed].indexOf(state) >= 0
	}
	// An own text; with a state, put in it once the sending settled and read by fresh mirrors.
	function own(text, state) {
		const peer = newPeer()
		const id = TestProbe.sendOwnMessage(peer, { text: text })
		const first = newest(peer)
		tryVerify(() => settled(first.core.messageState), TestProbe.waitLimit(5000), "sent")
		if (state === undefined)
			return { peer: peer, id: id, message: first }
		TestProbe.setMessageState(id, state)
		return { peer: peer, id: id, message: newest(peer) }
	}
	function remote(text) {
		const peer = newPeer()
		const id = TestProbe.peerSends(peer, text)
		return { peer: peer, id: id, message: newest(peer) }
	}
	function bubble(message) {
		return createTemporaryObject(bubbleComponent, testCase, { chatMessage: message })
	}
	function childrenOf(item) {
		const list = []
		for (let i = 0; i < item.children.length; ++i)
			list.push(item.children[i])
		return list
	}
	function visibleEntries(view) {
		return childrenOf(findChild(view, "optionsEntries")).filter(item => item.visible && item.objectName !== "")
			.map(item => item.objectName)
	}

	// Guards a long text kept on one line past its bubble, cut at the calls window's side panel:
	// a message made before its list took the panel's narrow width did not wrap once it had.
	// Rows whose text wraps at the first width too guard a bubble that keeps that first width.
	function test_longTextWrapsInsideTheBubble_data() {
		const oneLine = "Hi! This is Maya on SIP chat. Write me anything, I answer."
		const twoLines = "Hi, it's Maya! Type maya in New call to call me, or write to me in Team chat."
		const severalLines = twoLines + " I read every message the same day, and when I am away the team answers"
			+ " in my place, so nothing you write is left without a reply for long."
		return [
			{ tag: "made narrow", first: 295, text: oneLine, wrapsFirst: true },
			{ tag: "narrowed after it was made", first: 600, text: oneLine, wrapsFirst: false },
			{ tag: "wrapping already, narrowed", first: 450, text: twoLines, wrapsFirst: true },
			{ tag: "several lines already, narrowed", first: 600, text: severalLines, wrapsFirst: true }
		]
	}
	function test_longTextWrapsInsideTheBubble(data) {
		const sent = remote(data.text)
		const view = createTemporaryObject(bubbleComponent, testCase, { chatMessage: sent.message, maxWidth: data.first })
		waitForRendering(view, TestProbe.waitLimit(5000))
		const bubbleItem = findChild(view, "bubble")
		const text = findChild(view, "messagesTextsList").itemAt(0)
		compare(text.lineCount > 1, data.wrapsFirst, "lines at the first width: " + text.lineCount)
		view.maxWidth = 295
		// The layouts take a new width when they are next polished, before the frame that shows
		// it: read in the same turn, the bubble still has its first width whatever happens next.
		tryCompare(bubbleItem, "width", 295, TestProbe.waitLimit(5000))
		verify(text.lineCount > 1, "the text wraps")
		// The lines as laid out, not only the view's box, end inside the bubble.
		const right = text.mapToItem(bubbleItem, Math.max(text.width, text.contentWidth), 0).x
		verify(right <= bubbleItem.width - bubbleItem.rightPadding, "the text ends inside the bubble: " + right)
	}

	function test_deliveryMark_data() {
		const S = KestrovaEnums.ChatMessageState
		return [
			{ tag: "idle", state: S.StateIdle, icon: AppIcons.hourglass },
			{ tag: "pending", state: S.StatePendingDelivery, icon: AppIcons.hourglass },
			{ tag: "in progress", state: S.StateInProgress, busy: true },
			{ tag: "transfer in progress", state: S.StateFileTransferInProgress, busy: true },
			{ tag: "delivered", state: S.StateDelivered, icon: AppIcons.envelope },
			{ tag: "delivered to user", state: S.StateDeliveredToUser, icon: AppIcons.check },
			{ tag: "displayed", state: S.StateDisplayed, icon: AppIcons.checks },
			{ tag: "not delivered", state: S.StateNotDelivered, icon: AppIcons.warningCircle },
			{ tag: "transfer done", state: S.StateFileTransferDone },
			{ tag: "transfer error", state: S.StateFileTransferError }
		]
	}
	function test_deliveryMark(data) {
		const view = bubble(own("state", data.state).message)
		compare(view.msgState, data.state)
		const mark = findChild(view, "deliveryMark")
		compare(mark.visible, !!data.icon || !!data.busy)
		compare(findChild(view, "deliveryBusy").visible, !!data.busy)
		compare(findChild(view, "deliveryIcon").visible, !!data.icon)
		if (data.icon)
			compare(String(findChild(view, "deliveryIcon").imageSource), data.icon)
	}

	function test_remoteMessageHasNoMark() {
		const view = bubble(remote("hello").message)
		verify(view.isRemoteMessage)
		verify(!findChild(view, "deliveryMark").visible)
		verify(!findChild(view, "avatar").visible, "one-to-one: no avatar")
		verify(!findChild(view, "senderLine").visible)
	}

	function test_menuEntries_data() {
		return [
			{ tag: "remote", kind: "remote",
				entries: ["receptionInfoEntry", "replyEntry", "copyEntry", "forwardEntry", "deleteEntry"] },
			{ tag: "own", kind: "own",
				entries: ["receptionInfoEntry", "editEntry", "replyEntry", "copyEntry", "forwardEntry", "deleteEntry"] },
			{ tag: "own, not delivered", kind: "notDelivered",
				entries: ["resendEntry", "receptionInfoEntry", "editEntry", "replyEntry", "copyEntry", "forwardEntry",
					"deleteEntry"] },
			{ tag: "own, retracted", kind: "retracted", entries: ["receptionInfoEntry", "editEntry", "deleteEntry"] }
		]
	}
	function test_menuEntries(data) {
		const made = data.kind === "remote" ? remote("menu")
			: own("menu", data.kind === "notDelivered" ? KestrovaEnums.ChatMessageState.StateNotDelivered : undefined)
		const view = bubble(made.message)
		if (data.kind === "retracted") {
			made.message.core.lRetract()
			tryVerify(() => view.isRetracted, TestProbe.waitLimit(5000))
			verify(findChild(view, "retractedNotice").visible)
			verify(!findChild(view, "contentView").visible)
		}
		let expected = data.entries
		if (!made.message.core.isEditable)
			expected = expected.filter(name => name !== "editEntry")
		if (data.kind === "remote")
			verify(!made.message.core.isEditable)
		view.handleDefaultMouseEvent({ button: Qt.LeftButton })
		verify(!findChild(view, "optionsMenu").popup.visible, "a left click opens nothing")
		view.handleDefaultMouseEvent({ button: Qt.RightButton })
		tryVerify(() => findChild(view, "optionsMenu").popup.opened, TestProbe.waitLimit(3000))
		compare(visibleEntries(view), expected)
	}

	function test_resendKeepsTheMenuOpen() {
		const made = own("again", KestrovaEnums.ChatMessageState.StateNotDelivered)
		const view = bubble(made.message)
		const menu = findChild(view, "optionsMenu")
		sendSpy.target = made.message.core
		sendSpy.clear()
		menu.open()
		tryVerify(() => menu.popup.opened, TestProbe.waitLimit(3000))
		mouseClick(findChild(view, "resendEntry"))
		compare(sendSpy.count, 1)
		verify(menu.popup.visible)
		mouseClick(findChild(view, "replyEntry"))
		tryVerify(() => !menu.popup.visible, TestProbe.waitLimit(3000))
	}

	SignalSpy {
		id: requestSpy
	}
	function test_entriesEmitAndClose_data() {
		return [
			{ tag: "reception info", entry: "receptionInfoEntry", signal: "showImdnStatusForMessageRequested" },
			{ tag: "reply", entry: "replyEntry", signal: "replyToMessageRequested" },
			{ tag: "forward", entry: "forwardEntry", signal: "forwardMessageRequested" },
			{ tag: "delete", entry: "deleteEntry", signal: "messageDeletionRequested" }
		]
	}
	function test_entriesEmitAndClose(data) {
		const view = bubble(remote("entries").message)
		requestSpy.target = view
		requestSpy.signalName = data.signal
		requestSpy.clear()
		const menu = findChild(view, "optionsMenu")
		menu.open()
		tryVerify(() => menu.popup.opened, TestProbe.waitLimit(3000))
		mouseClick(findChild(view, data.entry))
		compare(requestSpy.count, 1)
		tryVerify(() => !menu.popup.visible, TestProbe.waitLimit(3000))
	}

	function test_copy() {
		const view = bubble(remote("hello world").message)
		const copyEntry = findChild(view, "copyEntry")
		compare(copyEntry.text, "Copy")
		copyEntry.clicked()
		compare(UtilsCpp.getClipboardText(), "hello world")
		findChild(view, "contentView").selectedText = "world"
		compare(copyEntry.text, "Copy selection")
		copyEntry.clicked()
		compare(UtilsCpp.getClipboardText(), "world")
	}

	// Guards the two buttons of each message that a keyboard user tabbed onto without seeing them.
	function test_focusShowsTheMessageActions() {
		const view = bubble(remote("hello").message)
		const actions = findChild(view, "hoverActions")
		compare(actions.opacity, 0, "not seen without the pointer or the focus")
		for (const name of ["optionsMenu", "reactionButton"]) {
			const button = findChild(view, name)
			button.forceActiveFocus(Qt.TabFocusReason)
			verify(button.activeFocus, name)
			compare(actions.opacity, 1, name + " is seen while it has the focus")
		}
	}

	function chooser(view) {
		const button = findChild(view, "reactionButton")
		button.open()
		tryVerify(() => button.popup.opened, TestProbe.waitLimit(3000))
		return button
	}
	function choice(view, emoji) {
		const row = findChild(view, "reactionChoices")
		return childrenOf(row).find(item => item.objectName === "reactionChoice" && item.emoji === emoji)
	}

	// The peer's reaction shows; the user's goes through the core to the peer and back.
	function test_reactionsOnAReceivedMessage() {
		const made = remote("react to me")
		const view = bubble(made.message)
		verify(!findChild(view, "reactionsPill").visible)
		TestProbe.peerReacts(made.peer, made.id, "👍")
		tryVerify(() => findChild(view, "reactionsPill").visible, TestProbe.waitLimit(5000))
		sendReactionSpy.target = made.message.core
		removeReactionSpy.target = made.message.core
		sendReactionSpy.clear()
		removeReactionSpy.clear()
		let button = chooser(view)
		mouseClick(choice(view, "👍"))
		compare(sendReactionSpy.count, 1)
		compare(sendReactionSpy.signalArguments[0][0], "👍")
		tryVerify(() => !button.popup.visible, TestProbe.waitLimit(3000))
		tryCompare(view, "ownReaction", "👍", TestProbe.waitLimit(5000))
		tryVerify(() => TestProbe.ownReactionOf(made.id) === "👍", TestProbe.waitLimit(5000))
		button = chooser(view)
		verify(choice(view, "👍").background.visible, "the current reaction is marked")
		verify(!choice(view, "😂").background.visible)
		mouseClick(choice(view, "👍"))
		compare(removeReactionSpy.count, 1)
		tryCompare(view, "ownReaction", "", TestProbe.waitLimit(5000))
		tryVerify(() => TestProbe.ownReactionOf(made.id) === "", TestProbe.waitLimit(5000))
	}

	function test_pickerToggles() {
		const made = remote("picker")
		const view = bubble(made.message)
		sendReactionSpy.target = made.message.core
		removeReactionSpy.target = made.message.core
		sendReactionSpy.clear()
		removeReactionSpy.clear()
		const button = chooser(view)
		const pickerButton = findChild(view, "emojiPickerButton")
		pickerButton.open()
		tryVerify(() => pickerButton.popup.opened, TestProbe.waitLimit(3000))
		findChild(view, "emojiPicker").emojiClicked("😂")
		compare(sendReactionSpy.count, 1)
		compare(sendReactionSpy.signalArguments[0][0], "😂")
		tryVerify(() => !pickerButton.popup.visible && !button.popup.visible, TestProbe.waitLimit(3000))
		tryCompare(view, "ownReaction", "😂", TestProbe.waitLimit(5000))
		view.toggleReaction("😂")
		compare(removeReactionSpy.count, 1)
		view.toggleReaction("")
		compare(sendReactionSpy.count + removeReactionSpy.count, 2, "an empty emoji is ignored")
	}

	function test_reactionTextStaysText() {
		const made = remote("markup")
		const view = bubble(made.message)
		TestProbe.peerReacts(made.peer, made.id, "<b>x</b>")
		tryVerify(() => findChild(view, "reactionsPill").visible, TestProbe.waitLimit(5000))
		const body = findChild(view, "reactionBody")
		verify(body.text.indexOf("&lt;b&gt;") >= 0, body.text)
		verify(body.text.indexOf("<b>") < 0, body.text)
	}

	// A second request while the flash runs does not push its end back.
	function test_highlightEndsAfterTheFirstRequest() {
		const view = bubble(remote("flash").message)
		const highlight = findChild(view, "highlight")
		const start = Date.now()
		view.requestHighlight()
		wait(600)
		if (Date.now() - start > 900)
			skip("the second request came too late to tell")
		const second = Date.now()
		view.requestHighlight()
		// The fade begins at the first request's 1000 ms; a restarted flash would hold until the
		// second request's 1000 ms, which leaves a loaded machine 600 ms to tell them apart.
		tryVerify(() => highlight.opacity < 0.8, TestProbe.waitLimit(3000))
		verify(Date.now() - second < 1000, "faded " + (Date.now() - second) + " ms after the second request")
		tryCompare(highlight, "opacity", 0, TestProbe.waitLimit(1000))
	}
}
