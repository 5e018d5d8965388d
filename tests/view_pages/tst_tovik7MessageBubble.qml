import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// One message bubble over the recording service: its side, sender, delivery text and colours,
// its width rule, its menu of actions and its reaction badges.
TestCase {
	id: testCase
	name: "Tovik7MessageBubble"
	when: windowShown
	visible: true
	width: 700
	height: 700

	readonly property string longText: "Please review the quarterly figures before the meeting tomorrow morning, thanks a lot"
	readonly property var file: ["qrc:/data/image/orvelle-app-icon.svg"]

	Component {
		id: bubbleComponent
		Tovik7MessageBubble {
			dateLabel: "D"
		}
	}
	SignalSpy {
		id: actions
		signalName: "action"
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "7"
		Tovik7.users = [{ id: 7, name: "Me" }, { id: 2, name: "Grace Hopper" }, { id: 3, name: "Ana" }]
		actions.clear()
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(properties) {
		const bubble = createTemporaryObject(bubbleComponent, testCase, Object.assign({ width: 600 }, properties))
		verify(bubble)
		actions.target = bubble
		return bubble
	}
	function part(bubble, name) {
		return findChild(bubble, name)
	}
	function menuOf(bubble) {
		return findChild(bubble, "tovik7MessageMenu")
	}
	// Opens the menu from the actions button and chooses an entry, once the entries are laid out.
	function choose(bubble, menu, key) {
		mouseClick(part(bubble, "tovik7MessageActions-" + bubble.messageId))
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000))
		const button = findChild(menu.contentItem, "actionMenuEntry-" + key)
		tryVerify(() => button.width > 0 && button.visible, TestProbe.waitLimit(5000))
		waitForRendering(menu.contentItem, TestProbe.waitLimit(5000))
		mouseClick(button)
	}
	function entry(menu, key) {
		return menu.actions.find(item => item.key === key)
	}

	function test_sideAndStatus_data() {
		return [
			{ tag: "sms without dir", sms: true, message: {}, out: true, sender: "", status: "D  ·  Sent", colour: "#C3D1ED" },
			{ tag: "sms received failed", sms: true, message: { dir: "i", status: 99, pending: true }, out: false, sender: "", status: "D", colour: "#A12C42" },
			{ tag: "sms status 3", sms: true, message: { dir: "o", status: 3 }, out: true, sender: "", status: "D  ·  ", colour: "#C3D1ED" },
			{ tag: "sms status 2", sms: true, message: { status: 2 }, out: true, sender: "", status: "D  ·  Delivered", colour: "#C3D1ED" },
			{ tag: "sms failed", sms: true, message: { status: 99 }, out: true, sender: "", status: "D  ·  Failed", colour: "#FFBDC7" },
			{ tag: "sms failed as text", sms: true, message: { status: "99" }, out: true, sender: "", status: "D  ·  Failed", colour: "#FFBDC7" },
			{ tag: "sms unconfirmed", sms: true, message: { unconfirmed: true, status: 2 }, out: true, sender: "", status: "D  ·  Awaiting confirmation", colour: "#C3D1ED" },
			{ tag: "team from number", sms: false, message: { from: 7, status: 3 }, out: true, sender: "You", status: "D  ·  Read", colour: "#C3D1ED" },
			{ tag: "team from text", sms: false, message: { from: "7", status: 1 }, out: true, sender: "You", status: "D  ·  Sent", colour: "#C3D1ED" },
			{ tag: "team status 0", sms: false, message: { from: "7", status: 0 }, out: true, sender: "You", status: "D  ·  Sent", colour: "#C3D1ED" },
			{ tag: "team pending and unconfirmed", sms: false, message: { from: "7", pending: true, unconfirmed: true, status: 99 }, out: true, sender: "You", status: "D  ·  Sending…", colour: "#FFBDC7" },
			{ tag: "team received", sms: false, message: { from: 2, status: 3, did: "15550100001" }, out: false, sender: "Grace Hopper", status: "D", colour: "#526482" },
			{ tag: "team unknown sender", sms: false, message: { from: 9, dir: "o" }, out: false, sender: "Team member 9", status: "D", colour: "#526482" },
			{ tag: "team unknown status", sms: false, message: { from: "7", status: 5 }, out: true, sender: "You", status: "D  ·  ", colour: "#C3D1ED" },
			// A status that is no whole int tells nothing, rather than wrapping onto another one.
			{ tag: "team status past the range", sms: false, message: { from: "7", status: 4294967395 }, out: true, sender: "You", status: "D  ·  ", colour: "#C3D1ED" },
			{ tag: "team status fraction", sms: false, message: { from: "7", status: 99.4 }, out: true, sender: "You", status: "D  ·  ", colour: "#C3D1ED" },
			{ tag: "team status 1e300", sms: false, message: { from: "7", status: 1e300 }, out: true, sender: "You", status: "D  ·  ", colour: "#C3D1ED" }
		]
	}
	function test_sideAndStatus(data) {
		const bubble = make({ sms: data.sms, message: Object.assign({ id: 4, msg: "Hi" }, data.message) })
		compare(bubble.outgoing, data.out)
		const shape = part(bubble, "tovik7Bubble-4")
		compare(shape.color, Qt.color(data.out ? "#142B50" : "#EDF2F9"))
		compare(shape.x, data.out ? bubble.width - shape.width : 0)
		const sender = part(bubble, "tovik7MessageSender")
		compare(sender.visible, data.sender !== "")
		if (data.sender !== "")
			compare(sender.text, data.sender)
		compare(sender.textFormat, Text.PlainText)
		const status = part(bubble, "tovik7MessageDate-4")
		compare(status.text, data.status)
		compare(status.color, Qt.color(data.colour))
		// The number line is SMS only.
		verify(!part(bubble, "tovik7MessageNumber").visible)
	}

	// The number as the conversation's header shows it (regression: the raw digits), any other
	// text as it stands.
	function test_numberLine_data() {
		return [
			{ tag: "sent", message: { did: "15550100001" }, text: "From (555) 010-0001" },
			{ tag: "received, ten digits", message: { dir: "i", did: "5555550100" }, text: "To (555) 555-0100" },
			{ tag: "not a national number", message: { did: "442079460000" }, text: "From 442079460000" },
			{ tag: "received", message: { dir: "i", did: "<b>1</b>" }, text: "To <b>1</b>" }
		]
	}
	function test_numberLine(data) {
		const bubble = make({ sms: true, message: Object.assign({ id: 1 }, data.message) })
		const line = part(bubble, "tovik7MessageNumber")
		verify(line.visible)
		compare([line.text, line.textFormat], [data.text, Text.PlainText])
	}

	function test_width_data() {
		const rows = []
		for (const [width, msg, files, expected] of [
			[200, "Hi", [], 180], [200, longText, file, 180], [240, "Hi", [], 220], [240, "Hi", file, 220],
			[324, "Hi", file, 304], [600, "Hi", file, 304], [600, "Hi", [], 220], [600, longText, [], 480],
			[600, longText, file, 480], [324, longText, [], 259.2], [600, "", file, 304], [600, "", [], 220], [240, "", [], 220]])
			rows.push({ tag: width + " " + (msg === longText ? "long" : msg === "" ? "empty" : "short") + (files.length ? " with file" : ""),
				width: width, msg: msg, files: files, expected: expected })
		return rows
	}
	function test_width(data) {
		const bubble = make({ width: data.width, message: { id: 1, msg: data.msg, files: data.files } })
		fuzzyCompare(part(bubble, "tovik7Bubble-1").width, data.expected, 0.01)
	}

	// Between its least width and four fifths of the row, the bubble is as wide as the text's
	// longest line, whatever width the row had before: narrowed and widened again, it comes back.
	function test_widthFollowsTheText() {
		const line = "A line of some forty characters or so."
		const alone = make({ width: 900, message: { id: 1, msg: line } })
		const shape = part(alone, "tovik7Bubble-1")
		const natural = shape.width
		verify(natural > 240 && natural < 720, natural)
		compare(part(make({ width: 900, message: { id: 1, msg: "Short\n" + line + "\nShort" } }), "tovik7Bubble-1").width, natural)
		alone.width = 300
		fuzzyCompare(shape.width, 240, 0.01)
		alone.width = 900
		compare(shape.width, natural)
	}

	function test_textAndTiles() {
		const bubble = make({ message: { id: 3, msg: "a < b 👍\nnext", files: ["qrc:/data/image/plan.png", "https://x.example.com/v.m4a", "https://x.example.com/d.pdf", "file:///etc/passwd"] } })
		const view = part(bubble, "tovik7MessageText-3")
		compare(view.textFormat, TextEdit.RichText)
		compare(view.Accessible.name, "a < b 👍\nnext")
		verify(view.text.indexOf("a &lt; b") >= 0)
		verify(view.text.indexOf("emoji-people.svg") >= 0)
		compare(bubble.media.length, 3)
		const heights = [0, 1, 2].map(index => part(bubble, "tovik7SentAttachment-" + index).height)
		compare(heights, [180, 68, 68])
		compare(part(bubble, "tovik7SentAttachment-1").Accessible.name, "Preview v.m4a")
		const thumbnail = part(bubble, "tovik7AttachmentThumbnail")
		compare([thumbnail.sourceSize.width, thumbnail.sourceSize.height], [560, 360])
		// The picture comes from the description's image source, never straight from its link.
		verify(bubble.media[0].image !== bubble.media[0].url)
		compare(String(thumbnail.source), bubble.media[0].image)
		const previews = createTemporaryObject(spyComponent, testCase, { target: bubble, signalName: "preview" })
		mouseClick(part(bubble, "tovik7SentAttachment-2"))
		compare(previews.count, 1)
		compare(previews.signalArguments[0][1], 2)
		compare(previews.signalArguments[0][0].length, 3)
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	// A sent picture is drawn through the attachment provider, which fetches it without the
	// engine's own network.
	function test_remotePictureThroughTheProvider() {
		const link = "https://files.tovik7.example/plan.png?sig=1"
		const bubble = make({ message: { id: 6, files: [link] } })
		compare(bubble.media.length, 1)
		const source = String(part(bubble, "tovik7AttachmentThumbnail").source)
		verify(source.startsWith("image://tovik7attachment/"), source)
		compare(source, bubble.media[0].image)
		verify(source.indexOf(link) < 0, source)
	}

	function test_menuEntries() {
		const bubble = make({ message: { id: 5, files: file } })
		// Made by its first opening.
		verify(!menuOf(bubble))
		mouseClick(part(bubble, "tovik7MessageActions-5"))
		const menu = menuOf(bubble)
		verify(menu)
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000))
		compare(menu.actions.map(item => item.key), ["reply", "copy", "forward", "select", "reaction", "discardReaction", "delete"])
		compare(entry(menu, "copy").enabled, false)
		compare([entry(menu, "reaction").visible, entry(menu, "discardReaction").visible], [false, false])
		compare(entry(menu, "delete").enabled, true)
		menu.close()

		Tovik7.pendingReactions = ["5"]
		Tovik7.changed()
		compare([entry(menu, "reaction").visible, entry(menu, "reaction").enabled], [true, true])
		Tovik7.messageActionBusy = true
		Tovik7.changed()
		compare([entry(menu, "reaction").enabled, entry(menu, "discardReaction").enabled, entry(menu, "delete").enabled], [false, false, false])
		Tovik7.messageActionBusy = false
		Tovik7.changed()

		// The saved request is retried or dropped by the service; no signal goes to the page.
		choose(bubble, menu, "reaction")
		compare(Tovik7.last("retryReaction"), ["5"])
		choose(bubble, menu, "discardReaction")
		compare(Tovik7.last("discardReaction"), ["5"])
		compare(actions.count, 0)

		choose(bubble, menu, "forward")
		compare(actions.signalArguments[0][0], "forward")
		verify(!menu.opened)
	}

	function test_rightClick() {
		const bubble = make({ message: { id: 6, msg: "Text", reactions: { "👍": [3] } } })
		mouseClick(part(bubble, "tovik7MessageActionRow"), 1, 1, Qt.RightButton)
		mouseClick(part(bubble, "tovik7Reaction-👍"), 5, 5, Qt.RightButton)
		wait(50)
		verify(!menuOf(bubble))
		// The menu hangs under the whole item, not under the button.
		mouseClick(part(bubble, "tovik7MessageText-6"), 5, 5, Qt.RightButton)
		const menu = menuOf(bubble)
		verify(menu)
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000))
		compare(menu.anchorItem, bubble)
		compare(entry(menu, "copy").enabled, true)
		menu.close()
	}

	function test_badges() {
		const bubble = make({ message: { id: 8, msg: "Hi", reactions: { "👍": [7, 3], "🎉": [2] } } })
		compare(bubble.badges.map(badge => badge.emoji), ["🎉", "👍"])
		const mine = part(bubble, "tovik7Reaction-👍")
		compare(mine.Accessible.name, "👍, 2 reactions, including yours")
		compare(findChild(mine, "tovik7ReactionPeople").text, "Ana, You")
		compare(findChild(mine, "tovik7ReactionPeople").contentItem.textFormat, Text.PlainText)
		compare(mine.background.color, Qt.color("#E8EDFF"))
		const other = part(bubble, "tovik7Reaction-🎉")
		compare(other.Accessible.name, "🎉, 1 reactions")
		compare(findChild(other, "tovik7ReactionPeople").text, "Grace Hopper")
		compare(other.background.color, Qt.color("#F3F5F9"))
		mouseClick(mine)
		compare(Tovik7.last("setReaction"), ["8", "👍"])
		// The bubble changes nothing by itself.
		compare(bubble.badges.length, 2)
	}

	function test_badgeTooltipOrder() {
		Tovik7.currentUserId = "3"
		const bubble = make({ message: { id: 9, reactions: { "👍": [7, 3] } } })
		compare(findChild(part(bubble, "tovik7Reaction-👍"), "tovik7ReactionPeople").text, "You, Me")
	}

	function test_reactAndSelect() {
		const bubble = make({ message: { id: 2, msg: "Hi" } })
		const reacts = createTemporaryObject(spyComponent, testCase, { target: bubble, signalName: "react" })
		mouseClick(part(bubble, "tovik7React-2"))
		compare(reacts.count, 1)
		const toggle = part(bubble, "tovik7SelectMessage-2")
		verify(!toggle.visible)
		bubble.selecting = true
		compare([toggle.visible, toggle.text, toggle.Accessible.name], [true, "○", "Select message"])
		bubble.selected = true
		compare([toggle.text, toggle.Accessible.name], ["✓", "Deselect message"])
		compare(part(bubble, "tovik7Bubble-2").border.width, 2)
		mouseClick(toggle)
		compare(actions.signalArguments[0][0], "select")
	}

	function test_dayHeading() {
		const bubble = make({ message: { id: 1, msg: "Hi" } })
		const heading = part(bubble, "tovik7DayHeading")
		verify(!heading.visible)
		const flat = bubble.height
		bubble.dayLabel = "Today"
		verify(heading.visible)
		tryVerify(() => bubble.height > flat, TestProbe.waitLimit(5000))
	}
}
