import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/Tovik7Messaging.js" as Messaging

// The conversation column of the messaging page over the recording service: welcome card,
// header, search, selection bar, read marking, following the end and day headings.
TestCase {
	id: testCase
	name: "Tovik7Conversation"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	readonly property var rooms: [{ id: 1, name: "Design review", users: ["me", "u2"] }]
	readonly property var users: [{ id: "u2", name: "Grace Hopper", presence: "online" }]

	Component {
		id: pageComponent
		Tovik7MessagingPage {
			width: 1100
			height: 760
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "me"
		Tovik7.connected = true
		Tovik7.rooms = rooms
		Tovik7.users = users
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(sms) {
		const page = createTemporaryObject(pageComponent, testCase, { sms: !!sms })
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function messages(count, from) {
		const list = []
		for (let i = 0; i < count; ++i)
			list.push({ id: i + 1, from: from || "u2", msg: "Message " + (i + 1) })
		return list
	}
	function listOf(page) {
		return findChild(page, "tovik7Messages")
	}

	function test_welcome_data() {
		return [
			{ tag: "team", sms: false, title: "A place for your team.", subtitle: "Choose a conversation or connect with a teammate." },
			{ tag: "sms", sms: true, title: "Business texting, connected.", subtitle: "Choose a conversation or start a new text message." }
		]
	}
	function test_welcome(data) {
		const page = make(data.sms)
		Tovik7.clear()
		verify(findChild(page, "tovik7Welcome").visible)
		verify(!findChild(page, "tovik7ConversationColumn").visible)
		compare(findChild(page, "tovik7WelcomeTitle").text, data.title)
		compare(findChild(page, "tovik7WelcomeSubtitle").text, data.subtitle)
		compare(findChild(page, "tovik7MessagingLogo").status, Image.Ready)
		wait(800)
		compare(Tovik7.count("markDisplayed"), 0)
	}

	// The room's label once the room is in the list, the service's title before; the presence
	// line only with the room.
	function test_titleAndPresence() {
		Tovik7.rooms = []
		const page = make(false)
		page.selectRoom(1, "Opening…")
		const title = findChild(page, "tovik7ConversationTitle")
		const presence = findChild(page, "tovik7ConversationPresence")
		compare([title.text, presence.visible], ["Opening…", false])
		Tovik7.rooms = rooms
		compare([title.text, presence.visible], ["Design review", true])
		verify(presence.text !== "")
		page.sms = true
		page.selectSms("5550102000")
		compare(title.text, page.displayNumber("15550102000"))
		verify(!presence.visible)
	}

	function test_searchToggle() {
		const page = make(false)
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(3)
		const field = findChild(page, "tovik7MessageSearch")
		verify(!field.visible)
		mouseClick(findChild(page, "tovik7SearchMessages"))
		verify(field.visible && field.activeFocus)
		field.text = "message 2"
		compare(page.displayedMessages.length, 1)
		mouseClick(findChild(page, "tovik7SearchMessages"))
		compare([field.visible, field.text, page.displayedMessages.length], [false, "", 3])
	}

	function test_selectionBar() {
		const page = make(false)
		page.forwardDialog = { opened: 0, open: function() { ++this.opened } }
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(2)
		const bar = findChild(page, "tovik7SelectionBar")
		verify(!bar.visible)
		page.messageAction(Tovik7.messages[1], "select")
		verify(bar.visible)
		compare(findChild(page, "tovik7SelectionCount").text, "1 selected")
		const remove = findChild(page, "tovik7DeleteSelected")
		verify(remove.enabled)
		Tovik7.messageActionBusy = true
		verify(!remove.enabled && findChild(page, "tovik7ForwardSelected").enabled)
		mouseClick(findChild(page, "tovik7ForwardSelected"))
		compare(page.forwardPayload, [Tovik7.messages[1]])
		mouseClick(findChild(page, "tovik7CancelSelection"))
		compare([page.selectedMessageIds, bar.visible], [[], false])
	}

	function test_smsSender() {
		Tovik7.senders = [{ senderId: "15550100001" }, { senderId: "15550100002" }]
		const page = make(true)
		page.selectSms("5550102000")
		const box = findChild(page, "tovik7SmsSender")
		verify(box.visible)
		tryCompare(box, "currentIndex", 0, TestProbe.waitLimit(5000))
		compare(box.displayText, page.displayNumber("15550100001"))
		box.activated(1)
		compare(page.selectedSenderId, "15550100002")
		compare(box.currentIndex, 1)
		Tovik7.sending = true
		verify(!box.enabled)
		verify(!findChild(page, "tovik7NoSender").visible)
		Tovik7.senders = []
		verify(findChild(page, "tovik7NoSender").visible)
		compare(box.displayText, "Choose a sending number")
	}

	// Rows of 100 px, 12 apart: those whose bottom edge is in the window, one pixel of tolerance.
	function test_seenIds_data() {
		return [
			{ tag: "top", top: 0, height: 300, ids: ["a", "b"] },
			{ tag: "bottom edge within the tolerance", top: 0, height: 323, ids: ["a", "b", "c"] },
			{ tag: "bottom edge beyond it", top: 0, height: 322, ids: ["a", "b"] },
			{ tag: "scrolled", top: 100, height: 250, ids: ["b", "c"] },
			{ tag: "edge at the top is gone", top: 212, height: 112, ids: ["c"] },
			{ tag: "taller than the window", top: 20, height: 50, ids: [] }
		]
	}
	function test_seenIds(data) {
		const rows = ["c", "a", "d", "b"].map(id => {
			const index = "abcd".indexOf(id)
			return { index: index, y: index * 112, height: 100, id: id }
		})
		compare(Messaging.seenIds(rows, data.top, data.height), data.ids)
	}

	function test_readMarking() {
		const page = make(false)
		const timer = findChild(page, "tovik7ReadMarking")
		verify(!timer.running)
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(40)
		const list = listOf(page)
		verify(timer.running)
		compare([timer.interval, timer.repeat], [700, true])
		tryVerify(() => Tovik7.count("markDisplayed") > 0, TestProbe.waitLimit(2000))
		const ids = Tovik7.last("markDisplayed")[0]
		verify(ids.length > 0)
		compare(ids[ids.length - 1], "40")
		compare(ids, ids.slice().sort((a, b) => Number(a) - Number(b)))
		Tovik7.historyReady = false
		verify(!timer.running && !list.visible)
		verify(findChild(page, "tovik7HistoryLoading").visible)
		Tovik7.historyReady = true
		page.visible = false
		verify(!timer.running)
		page.visible = true
		// Nothing in the list, nothing to report.
		Tovik7.messages = []
		Tovik7.clear()
		wait(800)
		compare(Tovik7.count("markDisplayed"), 0)
	}

	// Asked at quit, the page reports what it shows at once rather than at a tick that will not
	// come; a page that shows no conversation, or is hidden, reports nothing.
	function test_reportsWhatItShowsWhenAsked() {
		const page = make(false)
		Tovik7.shownMessagesRequested()
		compare(Tovik7.count("markDisplayed"), 0)
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(40)
		// Once the rows are laid out (the first tick reports them), a request reports at once.
		tryVerify(() => Tovik7.count("markDisplayed") > 0, TestProbe.waitLimit(2000))
		Tovik7.clear()
		Tovik7.shownMessagesRequested()
		compare(Tovik7.count("markDisplayed"), 1)
		const ids = Tovik7.last("markDisplayed")[0]
		compare(ids[ids.length - 1], "40")
		page.visible = false
		Tovik7.clear()
		Tovik7.shownMessagesRequested()
		compare(Tovik7.count("markDisplayed"), 0)
	}

	function test_followEnd() {
		const page = make(false)
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(30)
		const list = listOf(page)
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000))
		verify(list.followEnd)
		Tovik7.messages = messages(31)
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000))
		// The user scrolls up and stops short of the end (the end of a movement as the list
		// reports it).
		list.contentY -= 500
		list.movementEnded()
		verify(!list.followEnd)
		const top = list.contentY
		Tovik7.messages = messages(32)
		wait(50)
		compare(list.contentY, top)
		// Back at the end, following resumes; a search holds it.
		list.positionViewAtEnd()
		list.movementEnded()
		verify(list.followEnd)
		page.showMessageSearch = true
		findChild(page, "tovik7MessageSearch").text = "Message"
		list.positionViewAtBeginning()
		Tovik7.messages = messages(33)
		wait(50)
		verify(!list.atYEnd)
	}

	// Regression: one list serves every conversation, and a scroll up in one stopped the next from
	// following: it opened at its oldest message, and the user's send and the answer stayed off
	// screen, the answer unread.
	function test_openingAndSendingShowTheNewest() {
		Tovik7.senders = [{ senderId: "15550100001" }]
		const texts = count => messages(count).map((message, index) => Object.assign(message, { dir: index % 2 ? "o" : "i" }))
		const markedRead = id => Tovik7.requests.some(request => request.name === "markDisplayed" && request.args[0].indexOf(id) >= 0)
		const scrollUp = list => {
			mouseDrag(list, list.width / 2, 60, 0, 160)
			tryVerify(() => !list.moving, TestProbe.waitLimit(5000))
			verify(!list.atYEnd)
		}
		const page = make(false)
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(40)
		const list = listOf(page)
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000))
		scrollUp(list)

		// Another tab and another conversation, whose history comes after it opens.
		page.sms = true
		page.selectSms("5550102000")
		Tovik7.clear()
		Tovik7.historyReady = false
		Tovik7.messages = texts(30)
		Tovik7.historyReady = true
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000))
		tryVerify(() => markedRead("30"), TestProbe.waitLimit(5000))

		// Scrolled up again, the user sends: the message and the answer show and the answer is read.
		scrollUp(list)
		const composer = findChild(page, "tovik7Composer")
		composer.forceActiveFocus()
		composer.text = "On my way"
		mouseClick(findChild(page, "tovik7SendMessage"))
		compare(Tovik7.last("sendMessage")[0], "On my way")
		Tovik7.messages = texts(30).concat([{ id: 31, dir: "o", msg: "On my way" }])
		Tovik7.messages = Tovik7.messages.concat([{ id: 32, dir: "i", msg: "See you soon" }])
		tryVerify(() => list.atYEnd, TestProbe.waitLimit(5000))
		tryVerify(() => markedRead("32"), TestProbe.waitLimit(5000))
	}

	function test_dayHeadings() {
		const today = new Date()
		const noon = new Date(today.getFullYear(), today.getMonth(), today.getDate(), 12).getTime()
		Tovik7.clock = noon
		const at = hours => new Date(noon + hours * 3600000).toISOString()
		const page = make(false)
		page.selectRoom(1, "Design review")
		Tovik7.messages = [
			{ id: 1, from: "u2", msg: "late", time: at(-14) },
			{ id: 2, from: "u2", msg: "later", time: at(-13) },
			{ id: 3, from: "u2", msg: "no time" },
			{ id: 4, from: "u2", msg: "morning", time: at(-3) },
			{ id: 5, from: "u2", msg: "noon", time: at(0) }
		]
		compare([0, 1, 2, 3, 4].map(index => page.dayHeading(index)), ["Yesterday", "", "", "Today", ""])
		// A search result has its own headings.
		page.showMessageSearch = true
		findChild(page, "tovik7MessageSearch").text = "n"
		compare(page.displayedMessages.map(message => message.id), [3, 4, 5])
		compare([0, 1, 2].map(index => page.dayHeading(index)), ["", "Today", ""])
		page.showMessageSearch = false

		// After midnight the next tick moves the words on.
		const list = listOf(page)
		tryVerify(() => list.itemAtIndex(4) !== null, TestProbe.waitLimit(5000))
		compare(list.itemAtIndex(3).dayLabel, "Today")
		Tovik7.clock = noon + 86400000
		page.presenceClock = Tovik7.clock
		compare(list.itemAtIndex(3).dayLabel, "Yesterday")
		verify(list.itemAtIndex(4).dateLabel.startsWith("Yesterday · "))
	}

	// A bubble's reaction button opens the picker for its message; the emoji goes to the service.
	// Regression: the page read the whole list again at each change, a reaction or a new message
	// in a long conversation too. A row changed in place, or added at the end, changes that row
	// alone: the others keep their bubbles, and a search keeps out what it does not match.
	function test_oneRowFollowsItsMessage() {
		// As the service does: its list holds the change before it tells of it.
		const change = (at, message) => {
			Tovik7.messages[at] = message
			Tovik7.messageUpdated(String(message.id), message)
		}
		const add = message => {
			Tovik7.messages.push(message)
			Tovik7.messageAdded(message)
		}
		const page = make(false)
		page.selectRoom(1, "Design review")
		Tovik7.messages = messages(30)
		const list = listOf(page)
		tryVerify(() => list.atYEnd && list.itemAtIndex(29) !== null, TestProbe.waitLimit(5000))
		const last = list.itemAtIndex(29)
		const before = list.itemAtIndex(28)
		change(29, { id: 30, from: "u2", msg: "Edited", reactions: { "😀": ["me"] } })
		compare(list.itemAtIndex(29), last)
		compare(last.message.msg, "Edited")
		compare(list.itemAtIndex(28), before)
		compare(before.message.msg, "Message 29")
		add({ id: 31, from: "u2", msg: "Message 31" })
		compare(list.count, 31)
		tryVerify(() => list.atYEnd && list.itemAtIndex(30) !== null, TestProbe.waitLimit(5000))
		compare(list.itemAtIndex(30).message.msg, "Message 31")
		compare(list.itemAtIndex(29), last)
		// A message already shown, or one the search leaves out, adds no row.
		Tovik7.messageAdded({ id: 31, from: "u2", msg: "Message 31" })
		page.showMessageSearch = true
		findChild(page, "tovik7MessageSearch").text = "Message 3"
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		add({ id: 32, from: "u2", msg: "Other" })
		add({ id: 33, from: "u2", msg: "Message 33" })
		compare(list.count, 3)
		change(28, { id: 29, from: "u2", msg: "Edited 29" })
		compare(list.count, 3)
	}

	function test_reactionFromBubble() {
		const page = make(false)
		page.selectRoom(1, "Design review")
		Tovik7.messages = [{ id: 9, from: "u2", msg: "Hi", capabilities: { supported: true, scope: "conversation" } }]
		const list = listOf(page)
		tryVerify(() => list.itemAtIndex(0) !== null, TestProbe.waitLimit(5000))
		mouseClick(findChild(list.itemAtIndex(0), "tovik7React-9"))
		const picker = page.emojiPicker
		tryVerify(() => picker.opened, TestProbe.waitLimit(5000))
		compare(picker.messageId, "9")
		mouseClick(findChild(picker.contentItem, "tovik7Emoji-1f600"))
		compare(Tovik7.last("setReaction"), ["9", "😀"])
	}
}
