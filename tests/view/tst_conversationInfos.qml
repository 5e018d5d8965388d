import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The conversation details panel over recording conversations: the action groups, which actions
// each kind of conversation offers, confirmations gating the destructive requests, the subject
// editor, the ephemeral-lifetime page, the participants card and the participant editor.
TestCase {
	id: testCase
	name: "ConversationInfos"
	when: windowShown
	visible: true
	width: 500
	height: 1050

	property bool meetingsWereDisabled: false
	property var clicked: []

	FakeConfirmingWindow {
		id: mainWindow
	}
	Component {
		id: chatComponent
		FakeChat {}
	}
	Component {
		id: friendComponent
		FakeFriend {}
	}
	Component {
		id: participantComponent
		FakeParticipant {}
	}
	Component {
		id: groupComponent
		ChatInfoActionsGroup {
			width: 380
		}
	}
	Component {
		id: infosComponent
		ConversationInfos {
			width: 380
			height: 1040
		}
	}
	Component {
		id: ephemeralComponent
		EphemeralSettings {
			width: 380
			height: 700
		}
	}
	Component {
		id: participantsComponent
		GroupChatInfoParticipants {
			width: 380
		}
	}
	Component {
		id: manageComponent
		ManageParticipants {
			width: 380
			height: 700
		}
	}
	SignalSpy {
		id: doneSpy
		signalName: "done"
	}

	function initTestCase() {
		meetingsWereDisabled = SettingsCpp.disableMeetingsFeature
	}
	function init() {
		SettingsCpp.disableMeetingsFeature = false
		mainWindow.answer = 1
		mainWindow.clearLog()
		clicked = []
		TestProbe.setMainWindow(mainWindow)
	}
	function cleanup() {
		SettingsCpp.disableMeetingsFeature = meetingsWereDisabled
		TestProbe.setMainWindow(null)
	}

	// Made and laid out, so that clicks land where the items are drawn.
	function made(component, properties) {
		const item = createTemporaryObject(component, testCase, properties)
		waitForRendering(item, TestProbe.waitLimit(5000))
		return item
	}
	function chat(settings) {
		const made = createTemporaryObject(chatComponent, testCase)
		for (const key in settings)
			made.core[key] = settings[key]
		made.core.clear()
		return made
	}
	function participant(address, name, isAdmin) {
		const made = createTemporaryObject(participantComponent, testCase)
		made.core.sipAddress = address
		made.core.displayName = name
		made.core.isAdmin = isAdmin
		return made
	}
	function groupChat(settings) {
		const participants = [participant("sip:ada@example.org", "Ada", true),
			participant("sip:bob@example.org", "Bob", false), participant("sip:me@example.org", "Me", true)]
		return chat(Object.assign({ isGroupChat: true, meAdmin: true, participants: participants,
			participantsAddresses: participants.map(p => p.core.sipAddress) }, settings))
	}
	function entry(text, shown) {
		return { icon: AppIcons.phone, visible: shown, text: text, color: DefaultStyle.main2_600, showRightArrow: false,
			action: () => { clicked = clicked.concat([text]) } }
	}
	function children(parentItem, name) {
		const found = []
		const walk = item => {
			for (let i = 0; i < item.children.length; ++i) {
				const child = item.children[i]
				if (child.objectName === name)
					found.push(child)
				walk(child)
			}
		}
		walk(parentItem)
		return found
	}
	// The texts of the shown rows of an action group.
	function shownEntries(group) {
		return children(group, "entryRow").filter(row => row.visible).map(row => findChild(row, "entryText").text)
	}
	function shownQuickActions(infos) {
		const row = findChild(infos, "quickActions")
		if (!row.visible)
			return []
		return ["callAction", "muteAction", "meetingAction", "showContactAction", "createContactAction"]
			.filter(name => findChild(row, name).visible)
	}

	// Hidden rows take no height but keep their separators; a click calls the entry's action.
	function test_actionGroupRows() {
		const group = made(groupComponent,
			{ title: "Other", entries: [entry("one", false), entry("two", false), entry("three", true)] })
		const rows = children(group, "entryRow")
		compare(rows.map(row => row.height), [0, 0, Utils.getSizeWithScreenRatio(56)])
		compare(children(group, "entrySeparator").filter(line => line.visible).length, 2)
		const label = findChild(rows[2], "entryText")
		compare(label.font.pixelSize, Typography.p1.pixelSize)
		mouseClick(rows[2])
		compare(clicked, ["three"])
		mouseMove(rows[2])
		tryCompare(label.font, "pixelSize", Typography.p1b.pixelSize, TestProbe.waitLimit(5000))
		compare(label.font.weight, Typography.p1.weight)
		group.entries = []
		tryCompare(findChild(group, "card"), "height", 0, TestProbe.waitLimit(5000))
	}

	function test_actionVisibility_data() {
		const call = "callAction", mute = "muteAction", meeting = "meetingAction"
		const show = "showContactAction", create = "createContactAction"
		return [
			{ tag: "group", chat: { isGroupChat: true }, quick: [call, mute, meeting],
				other: ["Enable ephemeral messages", "Leave Chat Room", "Delete history"] },
			{ tag: "group without meetings", chat: { isGroupChat: true }, noMeetings: true, quick: [call, mute],
				other: ["Enable ephemeral messages", "Leave Chat Room", "Delete history"] },
			{ tag: "read-only group", chat: { isGroupChat: true, isReadOnly: true }, quick: [], other: ["Delete history"] },
			{ tag: "one-to-one", chat: {}, quick: [call, mute, create], other: ["Enable ephemeral messages", "Delete history"] },
			{ tag: "one-to-one with an app contact", chat: {}, appFriend: true, quick: [call, mute, show],
				other: ["Enable ephemeral messages", "Delete history"] },
			{ tag: "one-to-one, contact elsewhere", chat: {}, appFriend: false, friend: true, quick: [call, mute, create],
				other: ["Enable ephemeral messages", "Delete history"] },
			{ tag: "basic", chat: { isBasic: true }, quick: [call, mute, create], other: ["Delete history"] },
			{ tag: "read-only one-to-one", chat: { isReadOnly: true }, quick: [], other: ["Delete history"] },
			{ tag: "ephemeral on", chat: { ephemeralLifetime: 3600 }, quick: [call, mute, create],
				other: ["Ephemeral messages : 1 hour", "Delete history"] },
		]
	}
	function test_actionVisibility(data) {
		SettingsCpp.disableMeetingsFeature = !!data.noMeetings
		const properties = { chatGui: chat(data.chat) }
		if (data.friend || data.appFriend) {
			const friend = createTemporaryObject(friendComponent, testCase)
			friend.core.isAppFriend = !!data.appFriend
			properties.contactObj = { value: friend }
		}
		const infos = made(infosComponent, properties)
		compare(shownQuickActions(infos), data.quick)
		compare(shownEntries(findChild(infos, "otherActionsGroup")), data.other)
		compare(shownEntries(findChild(infos, "mediaDocsGroup")), ["Shared medias", "Shared documents"])
		compare(!!findChild(infos, "participantsCard"), !!data.chat.isGroupChat)
		compare(findChild(infos, "presence").visible, !!(data.friend || data.appFriend))
	}

	function test_confirmations_data() {
		return [
			{ tag: "leave, confirmed", group: true, row: 1, answer: 1, request: "lLeave" },
			{ tag: "leave, cancelled", group: true, row: 1, answer: 0, request: "lLeave" },
			{ tag: "group history, confirmed", group: true, row: 2, answer: 1, request: "lDeleteHistory" },
			{ tag: "group history, cancelled", group: true, row: 2, answer: 0, request: "lDeleteHistory" },
			{ tag: "history, confirmed", group: false, row: 1, answer: 1, request: "lDeleteHistory" },
			{ tag: "history, cancelled", group: false, row: 1, answer: 0, request: "lDeleteHistory" },
		]
	}
	function test_confirmations(data) {
		const conversation = chat({ isGroupChat: data.group })
		const infos = made(infosComponent, { chatGui: conversation })
		mainWindow.answer = data.answer
		const row = children(findChild(infos, "otherActionsGroup"), "entryArea")[data.row]
		mouseClick(row)
		compare(mainWindow.entries("confirm").length, 1)
		compare(conversation.core.names(), data.answer ? [data.request] : [])
	}

	function test_otherRequests() {
		const conversation = groupChat({ muted: true })
		const infos = made(infosComponent, { chatGui: conversation })
		const mute = findChild(infos, "muteAction")
		compare(mute.label, "Unmute")
		mouseClick(mute.button)
		compare(conversation.core.last("muted"), [false])
		compare(mute.label, "Mute")
		mouseClick(findChild(infos, "meetingAction").button)
		compare(mainWindow.log, ["scheduleMeeting|Weekly sync|sip:ada@example.org,sip:bob@example.org,sip:me@example.org"])
		const spy = createTemporaryObject(spyComponent, testCase, { target: infos, signalName: "showSharedFilesRequested" })
		const rows = children(findChild(infos, "mediaDocsGroup"), "entryArea")
		mouseClick(rows[0])
		mouseClick(rows[1])
		compare(spy.signalArguments.map(args => args[0]), [true, false])
		const title = findChild(infos, "participantsTitle")
		compare(title.text, "Participants (3)")
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	// Return enters and leaves the editor without a line break; leaving sends a subject that is
	// not blank.
	function test_subjectEditing() {
		const conversation = groupChat({ title: "<b>Plans</b>" })
		const infos = made(infosComponent, { chatGui: conversation })
		const shown = findChild(infos, "subjectText")
		verify(shown.text.indexOf("&lt;b&gt;") >= 0, shown.text)
		const editor = findChild(infos, "subjectEditor")
		verify(!editor.visible)
		editor.forceActiveFocus()
		mouseClick(findChild(infos, "subjectEditIcon"))
		verify(editor.visible)
		editor.forceActiveFocus()
		editor.selectAll()
		keyClick(Qt.Key_N)
		keyClick(Qt.Key_E)
		keyClick(Qt.Key_W)
		keyClick(Qt.Key_Return)
		verify(!editor.visible)
		compare(conversation.core.names(), ["lSetSubject"])
		compare(conversation.core.last("lSetSubject"), ["new"])
		compare(editor.text, "<b>Plans</b>", "the editor follows the title again")
		conversation.core.title = "Renamed"
		compare(editor.text, "Renamed")
		conversation.core.clear()
		mouseClick(findChild(infos, "subjectEditIcon"))
		editor.forceActiveFocus()
		editor.text = "  "
		keyClick(Qt.Key_Enter)
		verify(!editor.visible)
		compare(conversation.core.names(), [], "a blank subject is not sent")
		compare(conversation.core.title, "Renamed")
		const member = made(infosComponent, { chatGui: groupChat({ meAdmin: false }) })
		verify(!findChild(member, "subjectEditIcon").visible)
	}

	function choices(page) {
		return children(page, "choice")
	}
	function test_ephemeralCustomLifetime() {
		const conversation = chat({ ephemeralLifetime: 259200 })
		const page = made(ephemeralComponent, { chatGui: conversation })
		doneSpy.target = page
		doneSpy.clear()
		let list = choices(page)
		compare(list.length, 6)
		const custom = list[5]
		compare(custom.text, "Custom: 3 days")
		verify(!custom.enabled)
		compare(custom.opacity, 0.5)
		verify(custom.checked)
		compare(list.filter(choice => choice.checked).length, 1)
		mouseClick(list[3])
		verify(list[3].checked)
		verify(!custom.checked)
		compare(choices(page).length, 6, "the custom choice stays")
		mouseClick(list[3])
		verify(list[3].checked, "a second click keeps the choice")
		compare(conversation.core.names(), [], "nothing is written before going back")
		mouseClick(findChild(page, "ephemeralBackButton"))
		compare(conversation.core.names(), ["ephemeralLifetime"])
		compare(conversation.core.last("ephemeralLifetime"), [604800])
		compare(doneSpy.count, 1)
	}

	function test_ephemeralWritesOnlyAChange_data() {
		return [
			{ tag: "off, unchanged", lifetime: 0, picks: [], back: true, written: [] },
			{ tag: "back to the value in force", lifetime: 3600, picks: [2, 1], back: true, written: [] },
			{ tag: "disabled", lifetime: 60, picks: [4], back: true, written: [0] },
			{ tag: "left without back", lifetime: 60, picks: [3], back: false, written: [] },
		]
	}
	function test_ephemeralWritesOnlyAChange(data) {
		const conversation = chat({ ephemeralLifetime: data.lifetime })
		const page = made(ephemeralComponent, { chatGui: conversation })
		const list = choices(page)
		compare(list.length, 5)
		compare(list.filter(choice => choice.checked).map(choice => choice.lifetime), [data.lifetime])
		for (const index of data.picks)
			mouseClick(list[index])
		if (data.back)
			mouseClick(findChild(page, "ephemeralBackButton"))
		else
			page.destroy()
		wait(0)
		compare(conversation.core.requests.map(request => request.args[0]), data.written)
	}

	function menuEntries(row) {
		const button = findChild(row, "detailOptions")
		mouseClick(button)
		tryVerify(() => button.popup.opened, TestProbe.waitLimit(5000))
		const shown = ["contactEntry", "adminEntry", "copyEntry", "menuSeparator", "removeEntry"]
			.filter(name => findChild(button.popup.contentItem, name).visible)
		return { button: button, shown: shown }
	}
	function test_participantMenu_data() {
		return [
			{ tag: "admin", settings: {}, entries: ["contactEntry", "adminEntry", "copyEntry", "menuSeparator", "removeEntry"],
				manage: true },
			{ tag: "not admin", settings: { meAdmin: false }, entries: ["contactEntry", "copyEntry"], manage: false },
			{ tag: "read-only", settings: { isReadOnly: true }, entries: ["contactEntry", "copyEntry"], manage: false },
		]
	}
	function test_participantMenu(data) {
		const conversation = groupChat(data.settings)
		const card = made(participantsComponent,
			{ chatGui: conversation, participants: conversation.core.participants, title: "Participants (3)" })
		const rows = children(card, "participantRow")
		compare(rows.length, 3)
		compare(rows.map(row => findChild(row, "adminMark").visible), [true, false, true])
		const menu = menuEntries(rows[1])
		compare(menu.shown, data.entries)
		compare(findChild(card, "manageParticipants").visible, data.manage)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !menu.button.popup.opened, TestProbe.waitLimit(5000))
	}

	// Removing asks first; Cancel sends nothing. The contact entry creates a contact for an
	// address without one.
	function test_participantRequests() {
		const conversation = groupChat({})
		const card = made(participantsComponent,
			{ chatGui: conversation, participants: conversation.core.participants })
		const bob = children(card, "participantRow")[1]
		mainWindow.answer = 0
		let menu = menuEntries(bob)
		mouseClick(findChild(menu.button.popup.contentItem, "removeEntry"))
		tryVerify(() => !menu.button.popup.opened, TestProbe.waitLimit(5000))
		compare(mainWindow.entries("confirm"), ["confirm|Remove participant ?|Participant will be removed from chat room."])
		compare(conversation.core.names(), [])
		mainWindow.answer = 1
		menu = menuEntries(bob)
		mouseClick(findChild(menu.button.popup.contentItem, "removeEntry"))
		compare(conversation.core.last("lRemoveParticipant"), ["sip:bob@example.org"])
		menu = menuEntries(bob)
		mouseClick(findChild(menu.button.popup.contentItem, "adminEntry"))
		compare(conversation.core.last("lToggleParticipantAdminStatus"), ["sip:bob@example.org"])
		menu = menuEntries(bob)
		mouseClick(findChild(menu.button.popup.contentItem, "contactEntry"))
		compare(mainWindow.entries("createContactPage"), ["createContactPage||sip:bob@example.org"])
	}

	function test_manageParticipants() {
		const conversation = groupChat({})
		const editor = made(manageComponent, { chatGui: conversation, updateTimeout: 100 })
		doneSpy.target = editor
		doneSpy.clear()
		mouseClick(findChild(editor, "manageParticipantsApplyButton"))
		compare(conversation.core.names(), ["lSetParticipantsAddresses"])
		compare(conversation.core.last("lSetParticipantsAddresses")[0],
			["sip:ada@example.org", "sip:bob@example.org", "sip:me@example.org"])
		conversation.core.participantAddressesChanged(false)
		compare(mainWindow.entries("toast"), ["toast|Error|Error while setting participants !|false"])
		compare(mainWindow.entries("loading"), [])
		conversation.core.participantAddressesChanged(true)
		compare(mainWindow.entries("loading"), ["loading|Updating participants ...|false"])
		compare(doneSpy.count, 0)
		conversation.core.participantsChanged()
		compare(mainWindow.entries("closeLoading").length, 1)
		compare(doneSpy.count, 1)
		verify(editor.isDone)
		conversation.core.participantAddressesChanged(true)
		compare(mainWindow.entries("loading").length, 1, "no popup once done")
		wait(200)
		compare(mainWindow.entries("toast").length, 1, "the timeout was stopped")
	}

	// The loading popup has no cancel button: without a report it closes with an error.
	function test_manageParticipantsTimeout() {
		const conversation = groupChat({})
		const editor = made(manageComponent, { chatGui: conversation, updateTimeout: 50 })
		doneSpy.target = editor
		doneSpy.clear()
		mouseClick(findChild(editor, "manageParticipantsApplyButton"))
		conversation.core.participantAddressesChanged(true)
		tryVerify(() => mainWindow.entries("closeLoading").length === 1, TestProbe.waitLimit(2000))
		compare(mainWindow.entries("toast"), ["toast|Error|Error while setting participants !|false"])
		compare(doneSpy.count, 0, "the editor stays open with the selection")
		mouseClick(findChild(editor, "manageParticipantsBackButton"))
		compare(doneSpy.count, 1)
		compare(conversation.core.names(), ["lSetParticipantsAddresses"], "back sends nothing")
	}
}
