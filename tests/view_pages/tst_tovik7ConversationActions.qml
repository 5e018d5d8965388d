import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The open conversation's menu and the dialogs behind it over the recording service: which
// entries show and when they work, the two delete questions, the group details with rename and
// members, and the new group dialog.
TestCase {
	id: testCase
	name: "Tovik7ConversationActions"
	when: windowShown
	visible: true
	width: 1200
	height: 860

	readonly property var users: [
		{ id: "u1", name: "Ada Lovelace", canJoinGroups: true },
		{ id: "u2", name: "Grace Hopper", canJoinGroups: true },
		{ id: "u3", name: "Alan Turing", canJoinGroups: true },
		{ id: "u4", name: "Robot", canJoinGroups: false }
	]
	readonly property var rooms: [
		{ id: 1, name: "Design review", roomType: 1, users: ["me", "u1", 4] },
		{ id: 2, name: "", roomType: 0, users: ["me", "u2"] }
	]

	Component {
		id: pageComponent
		Tovik7MessagingPage {
			width: 1100
			height: 800
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "me"
		Tovik7.connected = true
		Tovik7.users = users
		Tovik7.rooms = rooms
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(sms, room) {
		const page = createTemporaryObject(pageComponent, testCase, { sms: !!sms })
		if (sms)
			page.selectSms("5550102000")
		else
			page.selectRoom(room || 1, "Design review")
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function openMenu(page) {
		mouseClick(findChild(page, "tovik7ConversationMenu"))
		const menu = findChild(page, "tovik7ConversationMenuPopup")
		tryVerify(() => menu.opened, TestProbe.waitLimit(5000))
		waitForRendering(menu.contentItem, TestProbe.waitLimit(5000))
		return menu
	}
	function entry(menu, key) {
		return findChild(menu.contentItem, "actionMenuEntry-" + key)
	}
	function shown(menu) {
		return ["mute", "members", "refresh", "delete"].filter(key => entry(menu, key).visible)
	}
	function openDialog(page, name) {
		const dialog = findChild(page, name)
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		return dialog
	}
	function closed(dialog) {
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
	}

	function test_menuEntries_data() {
		return [
			{ tag: "group", sms: false, room: 1, keys: ["mute", "members", "refresh", "delete"] },
			{ tag: "direct room", sms: false, room: 2, keys: ["mute", "refresh", "delete"] },
			{ tag: "sms", sms: true, keys: ["mute", "refresh", "delete"] }
		]
	}
	function test_menuEntries(data) {
		const page = make(data.sms, data.room)
		const menu = openMenu(page)
		compare(findChild(menu.contentItem, "actionMenuHeading").text, "Conversation actions")
		compare(shown(menu), data.keys)
	}

	// Mute waits for the service to know the state and passes the opposite; "Delete for me" waits
	// for any running action, the directory's bulk action included.
	function test_menuEnabling_data() {
		return [
			{ tag: "idle", available: true, muted: false, label: "Mute", mute: true, remove: true },
			{ tag: "muted", available: true, muted: true, label: "Unmute", mute: true, remove: true },
			{ tag: "state unknown", available: false, muted: false, label: "Mute", mute: false, remove: true },
			{ tag: "action running", available: true, busy: true, label: "Mute", mute: false, remove: false },
			{ tag: "bulk action running", available: true, batch: true, label: "Mute", mute: true, remove: false }
		]
	}
	function test_menuEnabling(data) {
		const page = make(false, 1)
		Tovik7.notificationSettingAvailable = data.available
		Tovik7.notificationsMuted = !!data.muted
		Tovik7.messageActionBusy = !!data.busy
		if (data.batch)
			Tovik7.conversationBatch.state = { busy: true, action: "delete", total: 2, completed: 0, succeeded: 0, remaining: 2, error: "" }
		const menu = openMenu(page)
		compare(entry(menu, "mute").text, data.label)
		compare([entry(menu, "mute").enabled, entry(menu, "delete").enabled], [data.mute, data.remove])
		if (!data.mute)
			return
		mouseClick(entry(menu, "mute"))
		compare(Tovik7.last("setNotificationsMuted"), [!data.muted])
	}

	// The conversation's deletion: asked first, closed only by the service's success.
	function test_deleteConversation() {
		const page = make(false, 1)
		mouseClick(entry(openMenu(page), "delete"))
		const dialog = openDialog(page, "tovik7DeleteConversation")
		const confirm = findChild(dialog.contentItem, "tovik7DeleteConversationConfirm")
		mouseClick(confirm)
		compare(Tovik7.count("deleteConversation"), 1)
		Tovik7.messageActionBusy = true
		compare([confirm.text, confirm.enabled], ["Saving…", false])
		// A failure: the service is idle again and the dialog stays, usable.
		Tovik7.messageActionBusy = false
		verify(dialog.visible)
		verify(confirm.enabled)
		Tovik7.conversationDeleted()
		closed(dialog)
	}

	// Hiding messages: the ids the page gathered, exactly; the selection goes with the success.
	function test_deleteMessages() {
		const page = make(false, 1)
		page.selectedMessageIds = ["5", "9"]
		mouseClick(findChild(page, "tovik7DeleteSelected"))
		const dialog = openDialog(page, "tovik7DeleteMessages")
		compare(dialog.title, "Delete for me?")
		mouseClick(findChild(dialog.contentItem, "tovik7ConfirmDelete"))
		compare(Tovik7.last("hideMessages"), [["5", "9"]])
		verify(dialog.visible)
		Tovik7.messagesHidden()
		closed(dialog)
		compare(page.selectedMessageIds, [])
	}

	// Group details: the room's members as the selection, "Save members" from two teammates, and
	// the name as the service reports it at every opening.
	function test_groupDetails() {
		const page = make(false, 1)
		Tovik7.groupDetails = { name: "Old name", canRename: true }
		mouseClick(entry(openMenu(page), "members"))
		const dialog = openDialog(page, "tovik7MembersDialog")
		compare(Tovik7.count("loadGroupDetails"), 1)
		compare(dialog.selected, ["me", "u1", "4"])
		const name = findChild(dialog.contentItem, "tovik7GroupName")
		const save = findChild(dialog.contentItem, "tovik7SaveMembers")
		verify(!name.enabled, "no details yet")
		Tovik7.groupDetails = { name: "Design review", canRename: true }
		compare(name.text, "Design review")
		verify(name.enabled)
		verify(save.enabled, "u1 and 4 are two teammates")
		mouseClick(findChild(dialog.contentItem, "tovik7GroupDetailsMember-u1"))
		compare(dialog.selected, ["me", "4"])
		verify(!save.enabled)
		verify(!findChild(dialog.contentItem, "tovik7GroupDetailsMember-u1").checked)
		mouseClick(findChild(dialog.contentItem, "tovik7GroupDetailsMember-u2"))
		mouseClick(save)
		compare(Tovik7.last("updateGroupMembers"), [["me", "4", "u2"]])
		// The user edits the name, then leaves; the next opening shows the group's name again.
		name.text = "Typed but not saved"
		Tovik7.groupUpdated()
		closed(dialog)
		Tovik7.groupDetails = { name: "Design review", canRename: true }
		page.openGroupDetails()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		compare(name.text, "")
		Tovik7.groupDetails = { name: "Design review", canRename: false }
		compare(name.text, "Design review")
		verify(!name.enabled)
		verify(!findChild(dialog.contentItem, "tovik7RenameGroup").enabled)
	}

	function test_rename() {
		const page = make(false, 1)
		page.openGroupDetails()
		const dialog = openDialog(page, "tovik7MembersDialog")
		Tovik7.groupDetails = { name: "Design", canRename: true }
		const name = findChild(dialog.contentItem, "tovik7GroupName")
		const rename = findChild(dialog.contentItem, "tovik7RenameGroup")
		name.text = "   "
		verify(!rename.enabled)
		name.text = " Launch "
		mouseClick(rename)
		compare(Tovik7.last("renameGroup"), [" Launch "])
		compare(name.maximumLength, 120)
	}

	// What the user types stays while the service announces its changes, each of which re-reads
	// the details (once each one put the reported name back, and Rename sent that or nothing);
	// a name the service reports anew replaces it.
	function test_renameWhileTheServiceChanges() {
		const page = make(false, 1)
		page.openGroupDetails()
		const dialog = openDialog(page, "tovik7MembersDialog")
		const name = findChild(dialog.contentItem, "tovik7GroupName")
		Tovik7.groupDetails = { id: 1, name: "", canRename: true }
		name.text = "Launch crew"
		Tovik7.groupDetails = { id: 1, name: "", canRename: true }
		compare(name.text, "Launch crew")
		mouseClick(findChild(dialog.contentItem, "tovik7RenameGroup"))
		compare(Tovik7.last("renameGroup"), ["Launch crew"])
		Tovik7.groupDetails = { id: 1, name: "Renamed elsewhere", canRename: true }
		compare(name.text, "Renamed elsewhere")
	}

	// The new group: reset and focus at opening, ticks in order, the hint, the creation lock.
	function test_groupDialog() {
		const page = make(false, 1)
		mouseClick(findChild(page, "tovik7NewGroup"))
		const dialog = page.groupDialog
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		// Ticks left from an earlier opening are gone at the next.
		dialog.selected = ["u3"]
		dialog.close()
		closed(dialog)
		mouseClick(findChild(page, "tovik7NewGroup"))
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		const search = findChild(dialog.contentItem, "tovik7GroupSearch")
		tryVerify(() => search.activeFocus, TestProbe.waitLimit(5000))
		compare(dialog.selected, [])
		verify(Tovik7.count("clearGroupError") >= 1)
		const hint = findChild(dialog.contentItem, "tovik7GroupHint")
		const create = findChild(dialog.contentItem, "tovik7GroupCreate")
		compare(hint.text, "Choose at least two teammates. You’re included automatically.")
		verify(!findChild(dialog.contentItem, "tovik7GroupMember-u4"), "not eligible")
		mouseClick(findChild(dialog.contentItem, "tovik7GroupMember-u3"))
		compare(hint.text, "1 selected · 2 members including you")
		verify(!create.enabled)
		mouseClick(findChild(dialog.contentItem, "tovik7GroupMember-u1"))
		compare(dialog.selected, ["u3", "u1"])
		compare(hint.text, "2 selected · 3 members including you")
		verify(create.enabled)
		// A search hides rows, never ticks.
		search.text = "zzz"
		compare(findChild(dialog.contentItem, "tovik7GroupNoPeople").text, "No teammates match your search.")
		compare(dialog.selected, ["u3", "u1"])
		search.text = ""
		mouseClick(create)
		compare(Tovik7.last("createGroup"), [["u3", "u1"]])
		// Creating: a teammate who left stays ticked, and nothing closes the dialog.
		Tovik7.creatingGroup = true
		Tovik7.users = users.filter(user => user.id !== "u3")
		Tovik7.changed()
		compare(dialog.selected, ["u3", "u1"])
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, 4, 4)
		verify(!findChild(dialog.contentItem, "tovik7GroupCancel").enabled)
		verify(dialog.visible)
		compare(create.text, "Creating…")
		// A failure: the selection is pruned at the next change.
		Tovik7.creatingGroup = false
		Tovik7.groupError = "The group was not confirmed. Your selection is kept. Check your conversations before trying again."
		Tovik7.changed()
		compare(dialog.selected, ["u1"])
		compare(findChild(dialog.contentItem, "tovik7GroupError").text, Tovik7.groupError)
		Tovik7.groupCreated()
		closed(dialog)
	}

	// Closed, the new group dialog lists nobody, whatever the team and however often it changes;
	// opened, it lists the team as it is then.
	function test_closedGroupDialogListsNobody() {
		const page = make(false, 1)
		mouseClick(findChild(page, "tovik7NewGroup"))
		const dialog = page.groupDialog
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		dialog.close()
		closed(dialog)
		const people = findChild(dialog.contentItem, "tovik7GroupPeople")
		compare(people.count, 0)
		Tovik7.users = users.concat([{ id: "u5", name: "Edsger Dijkstra", canJoinGroups: true }])
		Tovik7.changed()
		compare(people.count, 0)
		mouseClick(findChild(page, "tovik7NewGroup"))
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare(people.count, 4)
		tryVerify(() => findChild(dialog.contentItem, "tovik7GroupMember-u5") !== null, TestProbe.waitLimit(5000))
		dialog.close()
		closed(dialog)
		compare(people.count, 0)
	}

	function test_groupHint_data() {
		return [
			{ tag: "one teammate", users: 1, hint: "A group needs at least two teammates. You can start a direct chat from the team list." },
			{ tag: "disconnected", users: 5, connected: false,
				error: "Messaging disconnected. Your selection is kept while we reconnect." }
		]
	}
	function test_groupHint(data) {
		Tovik7.users = users.slice(0, data.users)
		const page = make(false, 1)
		mouseClick(findChild(page, "tovik7NewGroup"))
		const dialog = page.groupDialog
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		Tovik7.connected = data.connected !== false
		if (data.hint)
			compare(findChild(dialog.contentItem, "tovik7GroupHint").text, data.hint)
		const error = findChild(dialog.contentItem, "tovik7GroupError")
		compare(error.visible, !!data.error)
		if (data.error)
			compare(error.text, data.error)
		verify(!findChild(dialog.contentItem, "tovik7GroupCreate").enabled)
	}
}
