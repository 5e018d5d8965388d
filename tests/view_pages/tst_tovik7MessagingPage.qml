import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The messaging page over the recording service: drafts per conversation, confirmed sends,
// forwards, and the directory with its filter, multi-select bar and new text message dialog.
TestCase {
	id: testCase
	name: "Tovik7MessagingPage"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	readonly property string party: "+1 (555) 010-2000"
	readonly property var rooms: [
		{ id: 1, name: "Design review", lastMsg: "See you at 3", latest: "2026-03-05T14:00:00Z", unread: 150 },
		{ id: 2, name: "", users: ["me", "u2"], lastMsg: "", latest: "", unread: 0 },
		{ id: 3, name: "<b>x</b>", lastMsg: "<i>raw</i>", unread: "x" }
	]
	readonly property var users: [
		{ id: "u1", name: "Ada Lovelace", presence: "online", canJoinGroups: true },
		{ id: "u2", name: "Grace Hopper", presence: "offline", canJoinGroups: true }
	]
	readonly property var parties: [
		{ phone: "5550101000", lastMsg: "Thanks", unread: 99 },
		{ phone: party, lastMsg: "On my way" },
		{ phone: "44 20 7946 0000", lastMsg: "Hello" }
	]

	Component {
		id: pageComponent
		Tovik7MessagingPage {
			width: 1100
			height: 760
		}
	}
	// Stands in for the dialogs and tools of the page's later regions.
	Component {
		id: toolComponent
		QtObject {
			property string notice: ""
			property string text: ""
			property int opened: 0
			property int closed: 0
			property int cleared: 0
			property int currentIndex: -2
			property var items: []
			property bool visible: false
			function open() {
				++opened
			}
			function close() {
				++closed
			}
			function clear() {
				++cleared
				text = ""
			}
		}
	}
	// Stands in for the microphone of the voice recorder and the player of the attachment viewer.
	Component {
		id: mediaComponent
		QtObject {
			property bool recording: false
			property bool playing: false
			property real duration: 0
			property url actualLocation: ""
			property url source: ""
			property int playbackState: 0
			property int error: 0
			property real position: 0
			property bool seekable: false
			signal stopped
			signal failed(string message)
			function record(location) {}
			function stop() {}
			function play() {}
			function pause() {}
			function stopPlayback() {}
		}
	}
	Component {
		id: cardComponent
		Tovik7AttachmentCard {}
	}
	Component {
		id: actionComponent
		Tovik7ActionButton {
			text: "Open conversation"
		}
	}
	SignalSpy {
		id: tabRequests
		target: Tovik7
		signalName: "openMessagingRequested"
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "me"
		Tovik7.connected = true
		Tovik7.rooms = rooms
		Tovik7.users = users
		Tovik7.smsParties = parties
		tabRequests.clear()
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(sms) {
		const page = createTemporaryObject(pageComponent, testCase, { sms: !!sms })
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function tool() {
		return createTemporaryObject(toolComponent, testCase)
	}
	function composerOf(page) {
		return findChild(page, "tovik7Composer")
	}
	// The directory's list of the tab shown; each tab keeps its own.
	function directory(page) {
		return findChild(page, page.sms ? "tovik7SmsDirectory" : "tovik7TeamDirectory")
	}
	function row(page, key) {
		return findChild(directory(page), "tovik7Conversation-" + key)
	}
	function typeFilter(page, text) {
		findChild(page, "tovik7Filter").text = text
		settle(page)
	}
	// The directory makes the rows it now lists and lets go of those it no longer does. A tab's
	// list shown again gets its height when its layout is polished, and makes the rows that height
	// holds only then: a busy machine polishes it after the next turn.
	function settle(page) {
		const list = directory(page)
		waitForItemPolished(list.parent, TestProbe.waitLimit(5000))
		list.forceLayout()
		wait(0)
	}

	// Each conversation keeps its own text, files, quote, forwards and sending number; a tab
	// change empties the composer and coming back restores it.
	function test_draftsFollowTheConversation() {
		const page = make(false)
		const composer = composerOf(page)
		const picker = tool()
		const search = tool()
		page.emojiPicker = picker
		page.messageSearch = search
		page.selectRoom(1, "Design review")
		compare(page.draftKey, "chat:1")
		composer.text = "Draft for A"
		page.attachedFiles = ["file:///tmp/a.png"]
		page.replyQuote = "Earlier words"
		page.forwardedFiles = ["https://files.example.com/b.pdf"]
		page.selectedSenderId = "15550100000"
		page.selectedMessageIds = ["m1"]

		page.selectRoom(2, "Grace Hopper")
		compare(page.draftKey, "chat:2")
		compare([composer.text, page.attachedFiles, page.replyQuote, page.forwardedFiles, page.selectedMessageIds],
			["", [], "", [], []])
		verify(picker.closed > 0)
		verify(search.cleared > 0)
		composer.text = "Draft for B"

		page.sms = true
		compare(page.selectedTarget, "")
		compare(page.draftKey, "")
		compare(composer.text, "")
		page.selectedSenderId = "15550109999"
		page.sms = false
		// The service still has room B open.
		compare(composer.text, "Draft for B")
		page.selectRoom(1, "Design review")
		compare([composer.text, page.attachedFiles, page.replyQuote, page.forwardedFiles, page.selectedSenderId],
			["Draft for A", ["file:///tmp/a.png"], "Earlier words", ["https://files.example.com/b.pdf"], "15550100000"])
		// Reopening the open conversation changes nothing.
		composer.text = "Draft for A, longer"
		page.selectRoom(1, "Design review")
		compare(composer.text, "Draft for A, longer")
		verify(!page.draftTargets.hasOwnProperty(""))
		compare(Object.keys(page.draftTargets).sort(), ["chat:1", "chat:2"])
	}

	function test_messageSent_data() {
		const sent = { text: "Hello ", sentText: "Hello", files: ["file:///tmp/a.png"] }
		return [
			{ tag: "all hold", pending: sent, signal: "Hello", text: "Hello ", files: ["file:///tmp/a.png"], cleared: true },
			{ tag: "other sent text", pending: sent, signal: "Hi", text: "Hello ", files: ["file:///tmp/a.png"], cleared: false },
			{ tag: "edited after send", pending: sent, signal: "Hello", text: "Hello again", files: ["file:///tmp/a.png"], cleared: false },
			{ tag: "files changed", pending: sent, signal: "Hello", text: "Hello ", files: ["file:///tmp/a.png", "file:///tmp/c.png"], cleared: false },
			{ tag: "no pending record", pending: null, signal: "Hello", text: "Hello ", files: ["file:///tmp/a.png"], cleared: false },
			{ tag: "all hold, off screen", pending: sent, signal: "Hello", text: "Hello ", files: ["file:///tmp/a.png"], cleared: true, away: true },
			{ tag: "edited, off screen", pending: sent, signal: "Hello", text: "Hello!", files: ["file:///tmp/a.png"], cleared: false, away: true }
		]
	}
	function test_messageSent(data) {
		const page = make(false)
		const composer = composerOf(page)
		page.selectRoom(1, "Design review")
		composer.text = data.text
		page.attachedFiles = data.files
		page.replyQuote = "quoted"
		page.forwardedFiles = ["https://files.example.com/f.pdf"]
		if (data.pending)
			page.pendingDrafts = { "chat:1": data.pending, "chat:2": data.pending }
		if (data.away)
			page.selectRoom(2, "Grace Hopper")
		Tovik7.messageSent("1", false, data.signal)
		verify(!page.pendingDrafts.hasOwnProperty("chat:1"), "the record goes in every case")
		verify(page.pendingDrafts.hasOwnProperty("chat:2") === !!data.pending, "other records stay")
		if (data.away) {
			compare(page.draftTargets.hasOwnProperty("chat:1"), !data.cleared)
			page.selectRoom(1, "Design review")
		}
		compare(composer.text, data.cleared ? "" : data.text)
		compare(page.attachedFiles, data.cleared ? [] : data.files)
		compare(page.replyQuote, data.cleared ? "" : "quoted")
		compare(page.forwardedFiles, data.cleared ? [] : ["https://files.example.com/f.pdf"])
	}

	function attachments(count) {
		const list = []
		for (let i = 0; i < count; ++i)
			list.push("https://files.example.com/f" + i + ".pdf")
		return list
	}

	function test_forwardLimits_data() {
		return [
			{ tag: "six attachments", payload: 6, inDraft: 0, notice: "Select messages with no more than five attachments." },
			{ tag: "three into three", payload: 3, inDraft: 3, notice: "This conversation already has attachments in its draft. Remove some before forwarding." },
			{ tag: "two into three", payload: 2, inDraft: 3, notice: "" },
			{ tag: "five into none", payload: 5, inDraft: 0, notice: "" },
			// The destination typed in another form than the service's: the same draft.
			{ tag: "typed number, draft full", sms: true, target: "(555) 010-2000", payload: 3, inDraft: 3,
				notice: "This conversation already has attachments in its draft. Remove some before forwarding." }
		]
	}
	function test_forwardLimits(data) {
		const page = make(!!data.sms)
		const dialog = tool()
		page.forwardDialog = dialog
		if (data.sms)
			page.selectSms("15550102000")
		else
			page.selectRoom(2, "Grace Hopper")
		page.attachedFiles = attachments(data.inDraft).map(url => url.replace("https://files.example.com/", "file:///tmp/"))
		// The destination's draft is stored: another conversation is open when forwarding.
		if (data.sms)
			page.selectSms("5550101000")
		else
			page.selectRoom(1, "Design review")
		page.forwardPayload = [{ id: "m1", msg: "Look", files: attachments(data.payload) }]
		page.prepareForward(!!data.sms, data.sms ? data.target : "2", "Grace Hopper")
		compare(dialog.notice, data.notice)
		compare(dialog.closed, data.notice === "" ? 1 : 0)
		compare(Tovik7.activeTarget, data.notice === "" ? (data.sms ? "15550102000" : "2") : (data.sms ? "15550101000" : "1"))
		if (data.notice === "")
			tryCompare(page, "forwardedFiles", attachments(data.payload), TestProbe.waitLimit(5000))
	}

	// The forward lands after the destination's draft is in the composer, after a blank line only
	// when there is text already.
	function test_forwardText_data() {
		return [
			{ tag: "into text", draft: "Draft B", text: "Draft B\n\nForwarded message:\nLook\n\n" },
			{ tag: "into nothing", draft: "", text: "Forwarded message:\nLook\n\n" }
		]
	}
	function test_forwardText(data) {
		const page = make(false)
		const composer = composerOf(page)
		const dialog = tool()
		page.forwardDialog = dialog
		page.selectRoom(2, "Grace Hopper")
		composer.text = data.draft
		page.forwardedFiles = ["https://files.example.com/kept.pdf"]
		page.selectRoom(1, "Design review")
		page.forwardPayload = [{ id: "m1", msg: "Look", files: ["https://files.example.com/a.png"] }, { id: "m2" }]
		page.prepareForward(false, "2", "Grace Hopper")
		compare(dialog.closed, 1)
		compare(page.selectedTarget, "2")
		// Deferred: the draft is there, the forward not yet.
		compare(composer.text, data.draft)
		tryCompare(composer, "text", data.text, TestProbe.waitLimit(5000))
		compare(page.forwardedFiles, ["https://files.example.com/kept.pdf", "https://files.example.com/a.png"])
		tryVerify(() => composer.activeFocus, TestProbe.waitLimit(5000))
	}

	// Mend: forwarding from the team tab to an SMS party puts the forward into that party's draft
	// (under the service's form of the number) and asks the layout for the SMS tab.
	function test_forwardToTheOtherTab() {
		const page = make(false)
		const composer = composerOf(page)
		const dialog = tool()
		page.forwardDialog = dialog
		page.selectRoom(1, "Design review")
		composer.text = "Team draft"
		page.forwardPayload = [{ id: "m1", msg: "Look", files: "https://files.example.com/a.png" }]
		page.prepareForward(true, party, "")
		compare(dialog.closed, 1)
		compare([Tovik7.activeTarget, Tovik7.activeSms], ["15550102000", true])
		compare(tabRequests.count, 1)
		compare(tabRequests.signalArguments[0][0], true)
		compare(page.draftTargets["sms:15550102000"].text, "Forwarded message:\nLook")
		compare(page.draftTargets["sms:15550102000"].forwarded, ["https://files.example.com/a.png"])
		// The layout switches the tab: the forward is in the composer, the team draft kept.
		page.sms = true
		compare(composer.text, "Forwarded message:\nLook")
		compare(page.forwardedFiles, ["https://files.example.com/a.png"])
		compare(page.draftTargets["chat:1"].text, "Team draft")
	}

	// A number the service refuses opens nothing and takes no forward; the dialog stays.
	function test_forwardToARefusedNumber() {
		const page = make(true)
		const dialog = tool()
		page.forwardDialog = dialog
		page.selectSms("5550101000")
		page.forwardPayload = [{ id: "m1", msg: "Look" }]
		page.prepareForward(true, "12", "")
		compare(Tovik7.error, "Enter a valid phone number.")
		compare(dialog.closed, 0)
		compare(Tovik7.activeTarget, "15550101000")
		wait(0)
		compare(composerOf(page).text, "")
		compare(Object.keys(page.draftTargets), [])
	}

	// A party the user hid is still one the service lists: typed as a forward's destination, it
	// takes the forward, where the page took it for refused and the service opened it behind the
	// dialog with nothing forwarded.
	function test_forwardToAHiddenParty() {
		Tovik7.hiddenSmsParties = [{ phone: "ACME 365" }]
		const page = make(true)
		const dialog = tool()
		page.forwardDialog = dialog
		page.selectSms("5550101000")
		page.forwardPayload = [{ id: "m1", msg: "Look" }]
		page.prepareForward(true, "ACME 365", "ACME 365")
		compare(dialog.closed, 1)
		compare(Tovik7.error, "")
		compare(Tovik7.activeTarget, "ACME 365")
		tryCompare(composerOf(page), "text", "Forwarded message:\nLook", TestProbe.waitLimit(5000))
	}

	function test_messageActions() {
		const page = make(false)
		const deleteDialog = tool()
		const forwardDialog = tool()
		page.deleteDialog = deleteDialog
		page.forwardDialog = forwardDialog
		page.selectRoom(1, "Design review")
		const withText = { id: 7, msg: "Hello" }
		const attachmentOnly = { id: 8, files: ["https://files.example.com/a.png"] }
		page.messageAction(attachmentOnly, "reply")
		compare(page.replyQuote, "Attachment")
		page.messageAction(attachmentOnly, "copy")
		compare(Tovik7.last("copyText"), [""])
		page.messageAction(withText, "select")
		page.messageAction(attachmentOnly, "select")
		page.messageAction(withText, "select")
		compare(page.selectedMessageIds, ["8"])
		Tovik7.messages = [withText, attachmentOnly]
		compare(page.selectedMessages(), [attachmentOnly])
		page.messageAction(withText, "delete")
		compare([page.deletionIds, deleteDialog.opened], [["7"], 1])
		page.messageAction(withText, "forward")
		compare([page.forwardPayload, forwardDialog.opened], [[withText], 1])
		page.messageAction(withText, "unknown")
		Tovik7.messagesHidden()
		compare([page.selectedMessageIds, deleteDialog.closed], [[], 1])
	}

	// The search filters the messages shown; the sending number follows the service's list; a
	// template goes in at the remembered cursor.
	function test_searchSenderAndTemplate() {
		const page = make(true)
		const composer = composerOf(page)
		const search = tool()
		const box = tool()
		const messages = [{ id: 1, msg: "Delivery at NOON" }, { id: 2, files: ["https://files.example.com/noon.png"] }, { id: 3, msg: "later" }]
		Tovik7.messages = messages
		page.messageSearch = search
		search.text = "  noon "
		compare(page.displayedMessages, [messages[0]])
		search.text = " "
		compare(page.displayedMessages, messages)

		Tovik7.senders = [{ senderId: 15550100001 }, { senderId: "15550100002" }]
		page.sender = box
		page.syncSender()
		compare([page.selectedSenderId, box.currentIndex], ["15550100001", 0])
		page.selectedSenderId = "15550100002"
		compare(box.currentIndex, 1)
		verify(page.approvedSender)
		// A number that leaves the list stays chosen, shown as no choice.
		Tovik7.senders = [{ senderId: "15550100001" }]
		Tovik7.changed()
		compare([page.selectedSenderId, box.currentIndex, page.approvedSender], ["15550100002", -1, false])

		page.selectSms("5550101000")
		composer.text = "Hello world"
		page.composerCursor = 99
		page.insertTemplate("!")
		compare(composer.text, "Hello world!")
		page.composerCursor = 5
		page.insertTemplate(",")
		compare([composer.text, composer.cursorPosition], ["Hello, world!", 6])
		verify(composer.activeFocus)

		const viewer = tool()
		page.attachmentViewer = viewer
		page.previewAttachments([{ name: "a" }, { name: "b" }], 1)
		compare([viewer.items.length, viewer.currentIndex, viewer.opened], [2, 1, 1])
	}

	// The page's dialogs and menus, by object name, and the page property of those that have one.
	readonly property var dialogs: [
		{ name: "tovik7EmojiPicker", property: "emojiPicker" },
		{ name: "tovik7TemplatesDialog", property: "templates" },
		{ name: "tovik7VoiceRecorder", property: "voiceRecorder" },
		{ name: "tovik7FilePicker", property: "filePicker" },
		{ name: "tovik7DiscardSavedDialog" },
		{ name: "tovik7ConversationMenuPopup" },
		{ name: "tovik7DeleteConversation", property: "deleteConversationDialog" },
		{ name: "tovik7DeleteMessages", property: "deleteDialog" },
		{ name: "tovik7MembersDialog", property: "membersDialog" },
		{ name: "tovik7GroupDialog", property: "groupDialog" },
		{ name: "tovik7AttachmentViewer", property: "attachmentViewer" },
		{ name: "tovik7SaveAttachmentDialog" },
		{ name: "tovik7ForwardDialog", property: "forwardDialog" },
		{ name: "tovik7NewSmsDialog" }
	]
	function unmade(page) {
		return dialogs.filter(dialog => !findChild(page, dialog.name) && (!dialog.property || page[dialog.property] === null))
			.map(dialog => dialog.name)
	}
	function chooseFromMenu(page, key) {
		mouseClick(findChild(page, "tovik7ConversationMenu"))
		const menu = findChild(page, "tovik7ConversationMenuPopup")
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000))
		waitForRendering(menu.contentItem, TestProbe.waitLimit(5000))
		mouseClick(findChild(menu.contentItem, "actionMenuEntry-" + key))
	}

	// A page shows many times and most visits open none of its dialogs: none is made with the
	// page, nor by what only closes, prunes or tells one (another conversation, the service's
	// signals, a save offered with no viewer open).
	function test_dialogsNotMadeWithThePage() {
		const page = make(false)
		page.selectRoom(1, "Design review")
		page.selectRoom(2, "Grace Hopper")
		Tovik7.changed()
		Tovik7.groupCreated()
		Tovik7.messagesHidden()
		Tovik7.conversationDeleted()
		Tovik7.groupUpdated()
		Tovik7.attachmentSaveReady("https://files.example.com/a.png", "file:///tmp/a.png")
		page.forwardNotice("Select messages with no more than five attachments.")
		page.closeForwardDialog()
		page.sms = true
		waitForRendering(page, TestProbe.waitLimit(5000))
		compare(unmade(page), dialogs.map(dialog => dialog.name))
	}

	// Each is made by the control that opens it, the first time, and that one opens again after:
	// none is made twice.
	function test_dialogMadeOnFirstUse_data() {
		return [
			{ tag: "emoji", name: "tovik7EmojiPicker", open: page => mouseClick(findChild(page, "tovik7ComposerEmoji")) },
			{ tag: "reaction", name: "tovik7EmojiPicker", open: page => mouseClick(findChild(page, "tovik7React-7")) },
			{ tag: "templates", name: "tovik7TemplatesDialog", open: page => mouseClick(findChild(page, "tovik7OpenTemplates")) },
			{ tag: "voice", name: "tovik7VoiceRecorder", media: "voiceRecorder/capture", open: page => mouseClick(findChild(page, "tovik7RecordVoice")) },
			{ tag: "files", name: "tovik7FilePicker", open: page => mouseClick(findChild(page, "tovik7Attach")) },
			{ tag: "discard saved", name: "tovik7DiscardSavedDialog", open: page => {
				Tovik7.teamMessageNeedsRecovery = true
				// The composer's rows take their places at the next polish.
				waitForRendering(page, TestProbe.waitLimit(5000))
				mouseClick(findChild(page, "tovik7DiscardSavedMessage"))
			} },
			{ tag: "conversation menu", name: "tovik7ConversationMenuPopup", open: page => mouseClick(findChild(page, "tovik7ConversationMenu")) },
			{ tag: "delete conversation", name: "tovik7DeleteConversation", open: page => chooseFromMenu(page, "delete") },
			{ tag: "delete messages", name: "tovik7DeleteMessages", open: page => {
				page.selectedMessageIds = ["7"]
				mouseClick(findChild(page, "tovik7DeleteSelected"))
			} },
			{ tag: "group details", name: "tovik7MembersDialog", open: page => chooseFromMenu(page, "members") },
			{ tag: "new group", name: "tovik7GroupDialog", open: page => mouseClick(findChild(page, "tovik7NewGroup")) },
			{ tag: "attachment", name: "tovik7AttachmentViewer", media: "attachmentViewer/player", open: page => page.previewAttachments([{ kind: "file", name: "a.pdf" }], 0) },
			{ tag: "save attachment", name: "tovik7SaveAttachmentDialog", open: page => {
				page.attachmentViewer.visible = true
				Tovik7.attachmentSaveReady("https://files.example.com/a.png", "file:///tmp/a.png")
			} },
			{ tag: "forward", name: "tovik7ForwardDialog", open: page => {
				page.selectedMessageIds = ["7"]
				mouseClick(findChild(page, "tovik7ForwardSelected"))
			} },
			{ tag: "new text message", sms: true, name: "tovik7NewSmsDialog", open: page => mouseClick(findChild(page, "tovik7NewSms")) }
		]
	}
	function test_dialogMadeOnFirstUse(data) {
		Tovik7.rooms = [{ id: 1, name: "Design review", roomType: 1, users: ["me", "u1"] }]
		const page = make(!!data.sms)
		if (data.sms)
			page.selectSms("5550101000")
		else
			page.selectRoom(1, "Design review")
		Tovik7.messages = [{ id: 7, from: "u1", msg: "Hello" }]
		// The recorder's microphone and the viewer's player are made at their first opening: the
		// stand-in goes in as the page makes the dialog, before that.
		if (data.media) {
			const [property, part] = data.media.split("/")
			page[property + "Changed"].connect(() => {
				if (page[property] && !page[property][part])
					page[property][part] = createTemporaryObject(mediaComponent, testCase)
			})
		}
		// The save dialog is offered only while a viewer is open: a stand-in one here.
		if (data.name === "tovik7SaveAttachmentDialog")
			page.attachmentViewer = tool()
		waitForRendering(page, TestProbe.waitLimit(5000))
		verify(!findChild(page, data.name), "not made with the page")
		data.open(page)
		const dialog = findChild(page, data.name)
		verify(dialog, "made at the first opening")
		tryVerify(() => dialog.visible, TestProbe.waitLimit(5000))
		const entry = dialogs.find(entry => entry.name === data.name)
		if (entry.property)
			compare(page[entry.property], dialog)
		dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		data.open(page)
		tryVerify(() => dialog.visible, TestProbe.waitLimit(5000), "the same one opens again")
		dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
	}

	function test_attachmentCard_data() {
		return [
			{ tag: "file", media: { kind: "file", name: "report.pdf" }, size: [280, 78], label: "FILE", name: "report.pdf", accessible: "Preview report.pdf" },
			{ tag: "audio, compact", compact: true, media: { kind: "audio", name: "" }, size: [158, 104], label: "AUDIO", name: "Attachment", accessible: "Preview attachment" },
			{ tag: "no kind", media: {}, size: [280, 78], label: "FILE", name: "Attachment", accessible: "Preview attachment" },
			{ tag: "image that fails", media: { kind: "image", name: "x.png", url: "https://files.example/x.png", image: "file:///nowhere/x.png" }, size: [280, 206], label: "Preview unavailable", name: "x.png", accessible: "Preview x.png" }
		]
	}
	function test_attachmentCard(data) {
		if (data.media.kind === "image")
			ignoreWarning(new RegExp("Cannot open: file:///nowhere/x.png"))
		const card = createTemporaryObject(cardComponent, testCase, { media: data.media, compact: !!data.compact })
		compare([card.implicitWidth, card.implicitHeight], data.size)
		const kind = findChild(card, "tovik7AttachmentKind")
		tryVerify(() => kind.visible, TestProbe.waitLimit(5000))
		compare(kind.text, data.label)
		compare(findChild(card, "tovik7AttachmentName").text, data.name)
		compare(card.Accessible.name, data.accessible)
		// A picture comes from the description's image source, never straight from its link.
		compare(findChild(card, "tovik7AttachmentThumbnail").source, data.media.kind === "image" ? data.media.image : "")
	}

	function test_actionButton_data() {
		return [
			{ tag: "primary", primary: true, enabled: true, background: "#4053C8", label: "white" },
			{ tag: "primary, disabled", primary: true, enabled: false, background: "#7E8AB5", label: "white" },
			{ tag: "secondary", primary: false, enabled: true, background: "white", label: "#142B50", border: "#C8D3E6" },
			{ tag: "secondary, disabled", primary: false, enabled: false, background: "white", label: "#8793A8", border: "#C8D3E6" }
		]
	}
	function test_actionButton(data) {
		const button = createTemporaryObject(actionComponent, testCase, { primary: data.primary, enabled: data.enabled })
		compare([button.implicitHeight, button.leftPadding, button.rightPadding], [44, 18, 18])
		compare(button.background.color, Qt.color(data.background))
		compare(button.contentItem.color, Qt.color(data.label))
		compare(button.background.radius, 9)
		if (data.border)
			compare(button.background.border.color, Qt.color(data.border))
		if (data.enabled) {
			button.forceActiveFocus()
			compare([button.background.border.color, button.background.border.width], [Qt.color("#4053C8"), 2])
		}
	}

	// The service hears whether the open conversation is on screen, and no longer at the end.
	function test_conversationVisibility() {
		const page = make(false)
		Tovik7.clear()
		page.selectRoom(1, "Design review")
		compare(Tovik7.last("setConversationVisible"), [true])
		page.visible = false
		compare(Tovik7.last("setConversationVisible"), [false])
		page.visible = true
		compare(Tovik7.last("setConversationVisible"), [true])
		page.sms = true
		compare(Tovik7.last("setConversationVisible"), [false])
		page.sms = false
		compare(Tovik7.last("setConversationVisible"), [true])
		page.destroy()
		tryVerify(() => Tovik7.last("setConversationVisible")[0] === false, TestProbe.waitLimit(5000))
	}

	function test_presenceClock() {
		const page = make(false)
		const timer = findChild(page, "presenceClockTimer")
		compare([timer.interval, timer.repeat, timer.running], [30000, true, true])
		page.visible = false
		verify(!timer.running)
	}

	// The keys whose rows the directory shows: a row it does not list is not made.
	function visibleKeys(page, list, prefix, field) {
		return list.filter(entry => {
			const item = findChild(directory(page), prefix + entry[field])
			return item !== null && item.visible
		}).map(entry => String(entry[field]))
	}
	// The directory's rows made now, by the prefix of their object names.
	function madeRows(page, prefix) {
		const items = directory(page).contentItem.children
		const made = []
		for (let i = 0; i < items.length; ++i) {
			if (items[i].objectName.startsWith(prefix))
				made.push(items[i])
		}
		return made
	}

	// Lower-cased, never trimmed; parties matched on the number as stored, whatever it shows.
	function test_filter_data() {
		return [
			{ tag: "team, empty", sms: false, filter: "", rooms: ["1", "2", "3"], users: ["u1", "u2"] },
			{ tag: "team, upper case", sms: false, filter: "DESIGN", rooms: ["1"], users: [] },
			{ tag: "team, room of its members", sms: false, filter: "grace", rooms: ["2"], users: ["u2"] },
			{ tag: "team, leading blank kept", sms: false, filter: " lovelace", rooms: [], users: ["u1"] },
			{ tag: "team, markup as text", sms: false, filter: "<b>", rooms: ["3"], users: [] },
			{ tag: "sms, digits", sms: true, filter: "555", rooms: ["5550101000", party], users: [] },
			{ tag: "sms, parenthesis", sms: true, filter: "(555", rooms: [party], users: [] },
			{ tag: "sms, the shown form plays no part", sms: true, filter: "(555) 010-1000", rooms: [], users: [] }
		]
	}
	function test_filter(data) {
		const page = make(data.sms)
		typeFilter(page, data.filter)
		const list = data.sms ? parties : rooms
		const field = data.sms ? "phone" : "id"
		compare(visibleKeys(page, list, "tovik7Conversation-", field), data.rooms)
		compare(findChild(page, "conversationSelection").ids, data.rooms)
		if (!data.sms)
			compare(visibleKeys(page, users, "tovik7TeamMember-", "id"), data.users)
		const heading = findChild(directory(page), "tovik7TeamMembersHeading")
		compare(heading !== null && heading.visible, !data.sms)
		// The count of every teammate, not of those shown.
		if (!data.sms)
			compare(heading.text, "TEAM MEMBERS · 2")
		// A hidden row takes no room: the rows shown stand one under the other from the top.
		const places = data.rooms.map((key, index) => index * (104 + 8))
		// The layout places its rows at its next polish.
		tryVerify(() => JSON.stringify(data.rooms.map(key => row(page, key).y)) === JSON.stringify(places), TestProbe.waitLimit(5000))
		compare(data.rooms.map(key => row(page, key).y), places)
		verify(!findChild(directory(page), "tovik7DirectoryEmpty").visible)
	}

	// A long team: the directory makes the rows in sight only, far fewer than the team, and
	// scrolling reaches every teammate, each in its place, making the rows it brings in and
	// dropping those it leaves behind.
	function test_longTeamMakesTheRowsInSight() {
		const team = []
		for (let i = 0; i < 1000; ++i)
			team.push({ id: "m" + i, name: "Member " + i, presence: "offline", canJoinGroups: true })
		Tovik7.users = team
		const page = make(false)
		const list = directory(page)
		const member = i => findChild(directory(page), "tovik7TeamMember-m" + i)
		verify(member(0))
		const made = madeRows(page, "tovik7TeamMember-").length
		verify(made > 0)
		verify(made < 40, made + " rows made")
		verify(!member(999))
		compare(member(1).y - member(0).y, 76 + 8)
		compare(findChild(directory(page), "tovik7TeamMembersHeading").text, "TEAM MEMBERS · 1000")

		list.positionViewAtEnd()
		tryVerify(() => member(999) !== null, TestProbe.waitLimit(5000))
		verify(!member(0))
		verify(madeRows(page, "tovik7TeamMember-").length < 40)
		compare(member(999).y - member(998).y, 76 + 8)
		// The last teammate is on screen at the end of the list.
		verify(member(999).y + member(999).height <= list.contentY + list.height + 1)
		verify(member(999).y >= list.contentY)

		// The filter, typed at the end of the list, shows what it finds from the top: the heading,
		// then the teammates.
		typeFilter(page, "Member 99")
		compare(list.count, 1 + 11)
		verify(list.atYBeginning)
		verify(member(99) && member(990))
		compare(member(99).y - list.contentY, findChild(directory(page), "tovik7TeamMembersHeading").parent.height + 8)
		verify(!member(0))
		list.positionViewAtEnd()
		settle(page)
		verify(member(999))
		typeFilter(page, "")
		verify(member(0) !== null)
		verify(madeRows(page, "tovik7TeamMember-").length < 40)
	}

	// A change of the service that leaves the team, the rooms and the parties as they were (a
	// typing notice, a send) touches no row: each keeps the very record it shows.
	function test_unchangedListsTouchNoRow() {
		const page = make(false)
		const ada = findChild(directory(page), "tovik7TeamMember-u1")
		const design = row(page, "1")
		const records = [ada.member, design.entry]
		Tovik7.users = JSON.parse(JSON.stringify(users))
		Tovik7.rooms = JSON.parse(JSON.stringify(rooms))
		Tovik7.changed()
		verify(ada.member === records[0])
		verify(design.entry === records[1])
		Tovik7.users = [{ id: "u1", name: "Ada King", presence: "online" }]
		compare(ada.member.name, "Ada King")
	}

	// Hiding the page (another tab) and showing it again keeps the directory as laid out and the
	// open room's presence line as counted: neither follows the page's visibility, so a show
	// again neither lays the rows out again nor walks the team.
	function test_hiddenPageKeepsItsDirectory() {
		const team = []
		for (let i = 0; i < 40; ++i)
			team.push({ id: "m" + i, name: "Member " + i, presence: i % 2 ? "online" : "offline", canJoinGroups: true })
		Tovik7.users = team
		Tovik7.rooms = [{ id: 7, name: "Ops", roomType: 1, users: ["me", "m1", "m2", "m3"] }]
		Tovik7.activeSms = false
		Tovik7.activeTarget = "7"
		const page = make(false)
		const member = i => findChild(directory(page), "tovik7TeamMember-m" + i)
		const presence = findChild(page, "tovik7ConversationPresence")
		tryVerify(() => member(3) !== null && member(3).y - member(0).y === 3 * (76 + 8), TestProbe.waitLimit(5000))
		compare(presence.text, "4 members · 3 online")
		const rows = [0, 3].map(member)
		const places = rows.map(row => [row.y, row.height])

		page.visible = false
		wait(50)
		compare(rows.map(row => [row.y, row.height]), places)
		compare(presence.text, "4 members · 3 online")
		page.visible = true
		waitForRendering(page, TestProbe.waitLimit(5000))
		// The very rows made before, where they were.
		compare([0, 3].map(member), rows)
		compare(rows.map(row => [row.y, row.height]), places)
		compare(presence.text, "4 members · 3 online")
	}

	// A new list from the service (a presence change, a room's new message) keeps the rows that
	// stay: the same row follows its record, a new key gets a row and a gone one loses it. A switch
	// between team chat and SMS lists the other tab's rows only, and back.
	function test_rowsFollowTheListsInPlace() {
		const page = make(false)
		const member = key => findChild(directory(page), "tovik7TeamMember-" + key)
		const ada = member("u1")
		const design = row(page, "1")
		verify(ada && design)
		compare(ada.member.presence, "online")

		Tovik7.users = [{ id: "u3", name: "Alan Turing", presence: "online" },
			{ id: "u1", name: "Ada Lovelace", presence: "away" }]
		Tovik7.rooms = [{ id: 1, name: "Design review", lastMsg: "Moved to 4", latest: "", unread: 2 }]
		settle(page)
		compare(member("u1"), ada)
		compare(ada.member.presence, "away")
		verify(member("u3"))
		tryVerify(() => member("u3").y < ada.y, TestProbe.waitLimit(5000))
		tryVerify(() => !member("u2"), TestProbe.waitLimit(5000))
		compare(row(page, "1"), design)
		compare(design.entry.lastMsg, "Moved to 4")
		tryVerify(() => !row(page, "2"), TestProbe.waitLimit(5000))

		page.sms = true
		settle(page)
		verify(!member("u1") && !row(page, "1"))
		verify(row(page, "5550101000").visible)
		page.sms = false
		settle(page)
		verify(!row(page, "5550101000"))
		verify(member("u1").visible && member("u3").visible && row(page, "1").visible)
		compare(member("u1").member.presence, "away")
		verify(member("u3").y < member("u1").y)
	}

	// The directory's keys in the order it lists them.
	function listedKeys(page) {
		const list = directory(page)
		const keys = []
		for (let i = 0; i < list.count; ++i)
			keys.push(list.model.get(i).key)
		return keys
	}

	// Each tab keeps its rows while the other shows, and coming back shows them as the lists and
	// the filter now say: what changed meanwhile (a new teammate, a gone room, a new party, a new
	// unread count, an edit of the filter) is there, in the service's order, with the open
	// conversation highlighted.
	function test_tabsKeepTheirRowsUpToDate() {
		Tovik7.activeSms = false
		Tovik7.activeTarget = "1"
		const page = make(false)
		compare(listedKeys(page), ["room:1", "room:2", "room:3", "heading", "member:u1", "member:u2"])

		// While SMS shows: the team and the rooms change, then the filter.
		page.sms = true
		settle(page)
		compare(listedKeys(page), ["sms:5550101000", "sms:" + party, "sms:44 20 7946 0000"])
		// The team's list waits out of sight.
		verify(!findChild(page, "tovik7TeamDirectory").visible)
		verify(!findChild(page, "tovik7Conversation-1").visible)
		Tovik7.users = [{ id: "u3", name: "Alan Turing", presence: "online" },
			{ id: "u1", name: "Ada Lovelace", presence: "away" }, users[1]]
		Tovik7.rooms = [{ id: 4, name: "Launch", lastMsg: "Go", unread: 3 },
			{ id: 1, name: "Design review", lastMsg: "Moved to 4", unread: 7 }, rooms[2]]
		settle(page)
		compare(listedKeys(page), ["sms:5550101000", "sms:" + party, "sms:44 20 7946 0000"])
		page.sms = false
		settle(page)
		compare(listedKeys(page), ["room:4", "room:1", "room:3", "heading", "member:u3", "member:u1", "member:u2"])
		const design = row(page, "1")
		compare(findChild(design, "tovik7ConversationPreview").text, "Moved to 4")
		compare(findChild(design, "tovik7ConversationUnread").text, "7")
		verify(design.current)
		verify(!row(page, "4").current)
		compare(findChild(directory(page), "tovik7TeamMember-u1").member.presence, "away")
		compare(findChild(directory(page), "tovik7TeamMembersHeading").text, "TEAM MEMBERS · 3")
		verify(directory(page).atYBeginning)

		// The filter typed on one tab filters the other on coming back, and its clearing too.
		page.sms = true
		typeFilter(page, "a")
		compare(listedKeys(page), [])
		Tovik7.smsParties = parties.concat([{ phone: "5550109999", lastMsg: "New", unread: 2 }])
		page.sms = false
		settle(page)
		compare(listedKeys(page), ["room:4", "heading", "member:u3", "member:u1", "member:u2"])
		typeFilter(page, "555")
		compare(listedKeys(page), ["heading"])
		page.sms = true
		settle(page)
		compare(listedKeys(page), ["sms:5550101000", "sms:" + party, "sms:5550109999"])
		compare(findChild(row(page, "5550109999"), "tovik7ConversationUnread").text, "2")
		typeFilter(page, "")
		page.sms = false
		settle(page)
		compare(listedKeys(page), ["room:4", "room:1", "room:3", "heading", "member:u3", "member:u1", "member:u2"])
		compare(findChild(page, "conversationSelection").ids, ["4", "1", "3"])
		verify(row(page, "1").current)
	}

	function test_emptyNotice_data() {
		return [
			{ tag: "team", sms: false, connected: true, notice: "Choose a teammate to start chatting." },
			{ tag: "sms", sms: true, connected: true, notice: "No text conversations yet." },
			{ tag: "disconnected", sms: false, connected: false, notice: "" }
		]
	}
	function test_emptyNotice(data) {
		Tovik7.rooms = []
		Tovik7.smsParties = []
		Tovik7.connected = data.connected
		const page = make(data.sms)
		const notice = findChild(directory(page), "tovik7DirectoryEmpty")
		compare(notice.visible, data.notice !== "")
		if (data.notice !== "")
			compare(notice.text, data.notice)
		compare(findChild(page, "tovik7Connecting").visible, !data.connected)
		compare(findChild(page, data.sms ? "tovik7NewSms" : "tovik7NewGroup").enabled, data.connected)
	}

	function test_unreadPill_data() {
		return [
			{ tag: "150", unread: 150, text: "99+" },
			{ tag: "100", unread: 100, text: "99+" },
			{ tag: "99", unread: 99, text: "99" },
			{ tag: "0", unread: 0, text: "" },
			{ tag: "not a number", unread: "x", text: "" },
			{ tag: "missing", text: "" },
			// The server's other key for the count, which the service's badges read first.
			{ tag: "unreadCount", unreadCount: 5, unread: 0, text: "5" }
		]
	}
	function test_unreadPill(data) {
		const room = { id: 9, name: "Pill" }
		if (data.unread !== undefined)
			room.unread = data.unread
		if (data.unreadCount !== undefined)
			room.unreadCount = data.unreadCount
		Tovik7.rooms = [room]
		const page = make(false)
		const pill = findChild(row(page, "9"), "tovik7ConversationUnread")
		compare(pill.visible, data.text !== "")
		if (data.text !== "")
			compare(pill.text, data.text)
	}

	// Outside text shows as typed; the SMS tab shows numbers formatted, the team tab titles whole.
	function test_rowTexts() {
		let page = make(false)
		const markup = row(page, "3")
		for (const name of ["tovik7ConversationName", "tovik7ConversationPreview"])
			compare(findChild(markup, name).textFormat, Text.PlainText)
		compare(findChild(markup, "tovik7ConversationName").text, "<b>x</b>")
		compare(findChild(markup, "tovik7ConversationPreview").text, "<i>raw</i>")
		compare(findChild(row(page, "2"), "tovik7ConversationName").text, "Grace Hopper")
		compare(findChild(row(page, "2"), "tovik7ConversationTile").text, "G")
		compare(findChild(row(page, "2"), "tovik7ConversationPreview").text, "Start a conversation")
		page.sms = true
		settle(page)
		compare(findChild(row(page, "5550101000"), "tovik7ConversationName").text, "(555) 010-1000")
		// Stored with its "+": shown with it.
		compare(findChild(row(page, party), "tovik7ConversationName").text, "+1 (555) 010-2000")
		compare(findChild(row(page, "44 20 7946 0000"), "tovik7ConversationName").text, "44 20 7946 0000")
		compare(findChild(row(page, party), "tovik7ConversationTile").text, "SMS")
		compare(row(page, party).Accessible.name, party)
	}

	// Mend: a party stored in another form than the service's is highlighted once open.
	function test_openPartyHighlighted() {
		const page = make(true)
		verify(!row(page, party).current)
		mouseClick(row(page, party))
		compare(Tovik7.last("openSms"), [party])
		compare(page.selectedTarget, "15550102000")
		verify(row(page, party).current)
		verify(!row(page, "5550101000").current)
		compare(row(page, party).background.color, Qt.color("#142B50"))
	}

	// A party listed under a sender name opens from its row, is highlighted alone, shows its name
	// and takes a forward into a draft of its own: it was refused as no phone number, and every
	// such party shared the draft "sms:".
	function test_partiesUnderSenderNames() {
		Tovik7.smsParties = parties.concat([{ phone: "BANK2FA", lastMsg: "Your code" }, { phone: "AMAZON", lastMsg: "Shipped" }])
		const page = make(true)
		settle(page)
		compare(findChild(row(page, "BANK2FA"), "tovik7ConversationName").text, "BANK2FA")
		mouseClick(row(page, "BANK2FA"))
		compare(Tovik7.last("openSms"), ["BANK2FA"])
		compare(Tovik7.error, "")
		compare(page.selectedTarget, "BANK2FA")
		verify(row(page, "BANK2FA").current)
		verify(!row(page, "AMAZON").current)
		const dialog = tool()
		page.forwardDialog = dialog
		page.forwardPayload = [{ id: "m1", msg: "Look" }]
		page.prepareForward(true, "AMAZON", "")
		compare(dialog.closed, 1)
		compare(Tovik7.activeTarget, "AMAZON")
		tryCompare(composerOf(page), "text", "Forwarded message:\nLook", TestProbe.waitLimit(5000))
		mouseClick(row(page, "BANK2FA"))
		compare(composerOf(page).text, "")
		compare(page.draftTargets["sms:AMAZON"].text, "Forwarded message:\nLook")
	}

	// A number the service names in a form the typing rule refuses, and a name holding joiners,
	// show as the service sent them, open from their rows, are highlighted alone and keep drafts
	// of their own: neither opened, and every such party shared the draft "sms:".
	function test_partiesInTheServicesOwnForm() {
		const abroad = "004722123456"
		const trunk = "+44 (0)20 7946 0958"
		const family = "\uD83D\uDC68\u200D\uD83D\uDC69\u200D\uD83D\uDC67 Family"
		Tovik7.smsParties = [{ phone: abroad, lastMsg: "Hei" }, { phone: trunk, lastMsg: "Hello" }, { phone: family, lastMsg: "Dinner?" }]
		const page = make(true)
		settle(page)
		for (const shown of [abroad, trunk, family])
			compare(findChild(row(page, shown), "tovik7ConversationName").text, shown)
		mouseClick(row(page, abroad))
		compare(Tovik7.last("openSms"), [abroad])
		compare(Tovik7.error, "")
		compare(page.selectedTarget, abroad)
		verify(row(page, abroad).current)
		verify(!row(page, trunk).current)
		composerOf(page).text = "Hei igjen"
		mouseClick(row(page, family))
		compare(Tovik7.error, "")
		compare(page.selectedTarget, family)
		verify(row(page, family).current)
		compare(composerOf(page).text, "")
		compare(page.draftTargets["sms:" + abroad].text, "Hei igjen")
		mouseClick(row(page, abroad))
		compare(composerOf(page).text, "Hei igjen")
	}

	function test_openingFromTheDirectory() {
		const page = make(false)
		mouseClick(row(page, "2"))
		compare(Tovik7.last("openRoom"), ["2", "Grace Hopper"])
		verify(row(page, "2").current)
		mouseClick(findChild(directory(page), "tovik7TeamMember-u1"))
		compare(Tovik7.last("openPerson"), ["u1", "Ada Lovelace"])
		// Teammates wait for the channel; conversations do not.
		Tovik7.connected = false
		verify(!findChild(directory(page), "tovik7TeamMember-u1").enabled)
		mouseClick(row(page, "1"))
		compare(Tovik7.last("openRoom"), ["1", "Design review"])
	}

	// In select mode a click ticks or unticks and opens nothing; a filter edit ends select mode.
	function test_selectMode() {
		const page = make(false)
		const bar = findChild(page, "conversationSelection")
		mouseClick(findChild(bar, "conversationSelectMode"))
		verify(bar.selecting)
		const check = findChild(row(page, "1"), "tovik7ConversationCheck")
		verify(check.visible)
		mouseClick(row(page, "1"))
		mouseClick(findChild(row(page, "3"), "tovik7ConversationCheck"))
		compare(bar.selected, ["1", "3"])
		verify(check.checked)
		mouseClick(row(page, "1"))
		compare(bar.selected, ["3"])
		verify(!check.checked)
		compare(Tovik7.count("openRoom"), 0)
		mouseClick(findChild(bar, "conversationMarkRead"))
		compare(Tovik7.last("conversationAction"), [["3"], "read", false])
		typeFilter(page, "d")
		verify(!bar.selecting)
		compare(bar.selected, [])
		// The line and the tab are in the scope too.
		bar.toggle("1")
		Tovik7.lineIdentity = "sip:102@pbx.example.com"
		compare([bar.selecting, bar.selected], [false, []])
	}

	function test_barWiring() {
		const page = make(true)
		const bar = findChild(page, "conversationSelection")
		compare(bar.scope, ":true:")
		compare(bar.controller, Tovik7.conversationBatch)
		verify(bar.available)
		Tovik7.messageActionBusy = true
		verify(!bar.available)
		Tovik7.messageActionBusy = false
		Tovik7.sending = true
		verify(!bar.available)
		Tovik7.sending = false
		Tovik7.conversationBatch.state = { busy: true, action: "delete", error: "" }
		compare(findChild(bar, "conversationSelectionStatus").text, "Deleting…")
		verify(!findChild(row(page, party), "tovik7ConversationCheck").enabled)
		Tovik7.conversationBatch.state = { busy: false, error: "The action timed out. Retry the remaining selection." }
		bar.selected = [party, "5550101000"]
		bar.requested("delete", bar.selected)
		compare(Tovik7.last("conversationAction"), [[party, "5550101000"], "delete", true])
		Tovik7.conversationBatch.finished("delete", ["5550101000"], [party])
		compare([bar.selected, bar.selecting], [[party], true])
		mouseClick(findChild(bar, "conversationRefresh"))
		compare(Tovik7.count("refresh"), 1)
	}

	// Return, the button and the dialog hand the number as typed to the service.
	function test_typedNumbers_data() {
		return [
			{ tag: "return, sms", sms: true, filter: "555", key: Qt.Key_Return, opened: "555" },
			{ tag: "enter, sms, untrimmed", sms: true, filter: " 555 ", key: Qt.Key_Enter, opened: " 555 " },
			{ tag: "return, blanks", sms: true, filter: "   ", key: Qt.Key_Return, opened: null },
			{ tag: "return, team", sms: false, filter: "555", key: Qt.Key_Return, opened: null },
			{ tag: "button, sms", sms: true, filter: "(555", button: true, opened: "(555" },
			{ tag: "button, blanks opens the dialog", sms: true, filter: "  ", button: true, opened: null, dialog: true }
		]
	}
	function test_typedNumbers(data) {
		const page = make(data.sms)
		const field = findChild(page, "tovik7Filter")
		field.text = data.filter
		if (data.button) {
			mouseClick(findChild(page, "tovik7NewSms"))
		} else {
			field.forceActiveFocus()
			keyClick(data.key)
		}
		compare(Tovik7.count("openSms"), data.opened === null ? 0 : 1)
		if (data.opened !== null)
			compare(Tovik7.last("openSms"), [data.opened])
		const dialog = findChild(page, "tovik7NewSmsDialog")
		compare(dialog ? dialog.opened : false, !!data.dialog)
		compare(field.text, data.filter)
	}

	// Enter in the number field opens the conversation as the button does, and only when it may
	// (once Enter did nothing at all).
	function test_newSmsDialogEnter_data() {
		return [
			{ tag: "return", key: Qt.Key_Return, number: "555 0142", opened: true },
			{ tag: "enter", key: Qt.Key_Enter, number: "+15555550142", opened: true },
			{ tag: "too short", key: Qt.Key_Return, number: "12", opened: false }
		]
	}
	function test_newSmsDialogEnter(data) {
		const page = make(true)
		mouseClick(findChild(page, "tovik7NewSms"))
		const dialog = findChild(page, "tovik7NewSmsDialog")
		const number = findChild(page, "tovik7NewSmsNumber")
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		tryVerify(() => number.activeFocus, TestProbe.waitLimit(5000))
		number.text = data.number
		keyClick(data.key)
		compare(Tovik7.count("openSms"), data.opened ? 1 : 0)
		if (!data.opened) {
			verify(dialog.opened)
			return
		}
		compare(Tovik7.last("openSms"), [data.number])
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
	}

	function test_newSmsDialog_data() {
		return [
			{ tag: "two digits", number: "12", enabled: false },
			{ tag: "three digits", number: "123", enabled: true },
			{ tag: "formatted eleven", number: "+1 (555) 123-4567", enabled: true, opened: "15551234567" },
			{ tag: "fifteen", number: "123456789012345", enabled: true },
			{ tag: "sixteen", number: "1234567890123456", enabled: false },
			{ tag: "letters", number: "abc", enabled: false }
		]
	}
	function test_newSmsDialog(data) {
		const page = make(true)
		mouseClick(findChild(page, "tovik7NewSms"))
		const dialog = findChild(page, "tovik7NewSmsDialog")
		const number = findChild(page, "tovik7NewSmsNumber")
		const open = findChild(page, "tovik7OpenSms")
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		// What was typed at an earlier opening is gone at the next.
		number.text = "left from before"
		mouseClick(findChild(page, "tovik7NewSmsCancel"))
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		mouseClick(findChild(page, "tovik7NewSms"))
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		compare(number.text, "")
		tryVerify(() => number.activeFocus, TestProbe.waitLimit(5000))
		compare(dialog.title, "New text message")
		compare(number.Accessible.name, "New text recipient")
		keyClick(data.number[0])
		number.text = data.number
		compare(open.enabled, data.enabled)
		if (!data.enabled)
			return
		mouseClick(open)
		compare(Tovik7.last("openSms"), [data.number])
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		if (data.opened)
			compare(Tovik7.activeTarget, data.opened)
	}
}
