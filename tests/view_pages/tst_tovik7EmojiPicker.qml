import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The emoji picker over the recording service's 20-entry catalogue: its two modes, whether a
// message takes reactions, the filters and what a choice hands over.
TestCase {
	id: testCase
	name: "Tovik7EmojiPicker"
	when: windowShown
	visible: true
	width: 800
	height: 700

	readonly property var teamReactions: ({ supported: true, scope: "conversation" })
	readonly property var smsReactions: ({ supported: true, scope: "workspace", providerReactions: false })

	Component {
		id: pickerComponent
		Tovik7EmojiPicker {}
	}
	Component {
		id: socialComponent
		QtObject {
			property var state: ({ messages: [{ id: 41 }, { id: 42 }], actionBusy: false })
			function canReact(message) {
				return String(message.id) === "41"
			}
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.messages = [{ id: 5, capabilities: teamReactions }, { id: 6 }, { id: "s", capabilities: smsReactions }]
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(properties) {
		const picker = createTemporaryObject(pickerComponent, testCase, properties || {})
		verify(picker)
		return picker
	}
	function part(picker, name) {
		return findChild(picker.contentItem, name)
	}
	function tile(picker, image) {
		const grid = part(picker, "tovik7EmojiGrid")
		waitForRendering(grid, TestProbe.waitLimit(5000))
		return findChild(grid, "tovik7Emoji-" + image)
	}
	function typeSearch(picker, text) {
		part(picker, "tovik7EmojiSearch").text = text
	}

	function test_modes_data() {
		return [
			{ tag: "insert", id: "", sms: false, busy: false, title: "Choose an emoji", notice: "", enabled: true },
			{ tag: "insert while busy", id: "", sms: false, busy: true, title: "Choose an emoji", notice: "", enabled: false },
			{ tag: "team message", id: "5", sms: false, busy: false, title: "Add a reaction", notice: "React with any emoji.", enabled: true },
			{ tag: "team message while busy", id: "5", sms: false, busy: true, title: "Add a reaction", notice: "React with any emoji.", enabled: false },
			{ tag: "sms message", id: "s", sms: true, busy: false, title: "Add a reaction", notice: "Visible to your team only. No text is sent.", enabled: true },
			{ tag: "sms capabilities in team chat", id: "s", sms: false, busy: false, title: "Add a reaction", notice: "Reactions are unavailable for this message.", enabled: false },
			{ tag: "refused", id: "6", sms: false, busy: false, title: "Add a reaction", notice: "Reactions are unavailable for this message.", enabled: false },
			{ tag: "not in the list", id: "404", sms: true, busy: false, title: "Add a reaction", notice: "Reactions are unavailable for this message.", enabled: false }
		]
	}
	function test_modes(data) {
		Tovik7.activeSms = data.sms
		Tovik7.messageActionBusy = data.busy
		const picker = make()
		picker.showFor(data.id)
		tryVerify(() => picker.opened, TestProbe.waitLimit(5000))
		compare(picker.reaction, data.id !== "")
		compare(part(picker, "tovik7EmojiTitle").text, data.title)
		const notice = part(picker, "tovik7EmojiNotice")
		compare(notice.visible, data.notice !== "")
		if (data.notice !== "")
			compare(notice.text, data.notice)
		compare(tile(picker, "1f600").enabled, data.enabled)
		compare(Tovik7.count("refreshReaction"), data.id !== "" ? 1 : 0)
		verify(part(picker, "tovik7EmojiSearch").activeFocus)
		compare(part(picker, "tovik7EmojiCount").text, "20 emoji")
	}

	// A reaction refresh that changes the message is seen while the picker is open.
	function test_refreshedMessage() {
		const picker = make()
		picker.showFor("6")
		verify(!picker.permitted)
		Tovik7.messages = [{ id: 6, capabilities: teamReactions }]
		verify(picker.permitted)
		compare(tile(picker, "1f600").enabled, true)
	}

	function test_social_data() {
		return [
			{ tag: "accepted", id: "41", busy: false, notice: "React with any emoji.", enabled: true },
			{ tag: "busy", id: "41", busy: true, notice: "React with any emoji.", enabled: false },
			{ tag: "refused", id: "42", busy: false, notice: "Reactions are unavailable for this message.", enabled: false }
		]
	}
	function test_social(data) {
		Tovik7.activeSms = true
		const service = createTemporaryObject(socialComponent, testCase)
		service.state = { messages: service.state.messages, actionBusy: data.busy }
		const picker = make({ reactionService: service, socialReaction: true })
		picker.showFor(data.id)
		compare(part(picker, "tovik7EmojiNotice").text, data.notice)
		compare(tile(picker, "1f600").enabled, data.enabled)
		compare(picker.message.id, Number(data.id))
		compare(Tovik7.count("refreshReaction"), 0)
	}

	function test_filters_data() {
		return [
			{ tag: "all", search: "", category: 0, tone: 0, count: 20 },
			{ tag: "waving hand, all tones", search: "waving hand", category: 0, tone: 0, count: 6 },
			{ tag: "waving hand, light", search: "  WAVING Hand ", category: 0, tone: 1, count: 2 },
			{ tag: "medium", search: "", category: 0, tone: 3, count: 15 },
			{ tag: "flags, dark", search: "", category: 9, tone: 5, count: 2 },
			{ tag: "activities", search: "", category: 6, tone: 0, count: 2 },
			{ tag: "pasted emoji", search: "👋", category: 0, tone: 0, count: 6 },
			{ tag: "category and search", search: "hand", category: 1, tone: 0, count: 0 }
		]
	}
	function test_filters(data) {
		const picker = make()
		picker.showFor("")
		picker.tone = data.tone
		findChild(picker.contentItem, "tovik7EmojiCategory").activated(data.category)
		typeSearch(picker, data.search)
		compare(picker.results.length, data.count)
		compare(part(picker, "tovik7EmojiCount").text, data.count + " emoji")
		compare(part(picker, "tovik7EmojiEmpty").visible, data.count === 0)
		if (data.count === 0)
			compare(part(picker, "tovik7EmojiEmpty").text, "No matching emoji")
		compare(Tovik7.last("refreshReaction"), undefined)
	}

	// Reopening keeps the tone and starts again with all categories and no search.
	function test_reopen() {
		const picker = make()
		picker.showFor("")
		const tone = part(picker, "tovik7EmojiTone")
		const category = part(picker, "tovik7EmojiCategory")
		tone.activated(3)
		category.activated(9)
		compare([picker.tone, picker.category, tone.currentIndex, category.currentIndex], [3, "Flags", 3, 9])
		typeSearch(picker, "zzz")
		compare(part(picker, "tovik7EmojiCount").text, "0 emoji")
		picker.close()
		tryVerify(() => !picker.visible, TestProbe.waitLimit(5000))
		picker.showFor("5")
		compare([picker.tone, picker.category, part(picker, "tovik7EmojiSearch").text], [3, "", ""])
		compare([tone.currentText, category.currentText], ["Medium", "All emoji"])
		compare(picker.results.length, 15)
		category.activated(0)
		compare(picker.category, "")
	}

	// The grid goes back to its first row at every refresh.
	function test_scrollBack() {
		testCase.height = 300
		const picker = make()
		picker.showFor("")
		const grid = part(picker, "tovik7EmojiGrid")
		tryVerify(() => grid.contentHeight > grid.height, TestProbe.waitLimit(5000))
		grid.contentY = grid.contentHeight - grid.height
		typeSearch(picker, "a")
		compare(grid.contentY, grid.originY)
		testCase.height = 700
	}

	function test_choose_data() {
		return [{ tag: "reaction", id: "5" }, { tag: "insert", id: "" }]
	}
	function test_choose(data) {
		const picker = make()
		const seen = []
		picker.chosen.connect(emoji => seen.push([emoji, picker.messageId, picker.reaction, picker.opened]))
		picker.showFor(data.id)
		tryVerify(() => picker.opened, TestProbe.waitLimit(5000))
		const thumbs = tile(picker, "1f44d")
		compare(thumbs.Accessible.name, "thumbs up")
		mouseClick(thumbs)
		compare(seen, [["👍", data.id, data.id !== "", true]])
		tryVerify(() => !picker.visible, TestProbe.waitLimit(5000))
		compare(picker.messageId, data.id)
	}

	function test_geometry() {
		const picker = make()
		picker.showFor("")
		tryVerify(() => picker.opened, TestProbe.waitLimit(5000))
		compare([picker.width, picker.height], [460, 540])
		const grid = part(picker, "tovik7EmojiGrid")
		compare(grid.width, 424)
		compare([grid.cellWidth, grid.cellHeight], [53, 48])
	}
}
