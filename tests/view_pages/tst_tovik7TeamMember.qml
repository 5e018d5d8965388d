import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The teammate row: its own enabled rule and an owner's binding over it, the accessible name in
// and out of selection mode, the disconnected look, the delayed tool tip and the initials that
// stand in for a refused avatar.
TestCase {
	id: testCase
	name: "Tovik7TeamMember"
	when: windowShown
	visible: true
	width: 400
	height: 200

	readonly property double now: new Date(2026, 2, 5, 14, 7, 0).getTime()

	Component {
		id: rowComponent
		Tovik7TeamMember {
			width: 300
		}
	}
	// An owner that decides the enabled state itself (the directory binds it to the connection).
	Component {
		id: ownedRowComponent
		Tovik7TeamMember {
			property bool ownerAllows: true
			width: 300
			enabled: ownerAllows
		}
	}

	function makeRow(properties, component) {
		const row = createTemporaryObject(component || rowComponent, testCase, Object.assign({ clockTime: now }, properties))
		verify(row)
		return row
	}

	function test_enabledRule_data() {
		return [
			{ tag: "eligible, list", member: { canJoinGroups: true }, selecting: false, enabled: true },
			{ tag: "eligible, selecting", member: { canJoinGroups: true }, selecting: true, enabled: true },
			{ tag: "not eligible, list", member: { canJoinGroups: "true" }, selecting: false, enabled: true },
			{ tag: "not eligible, selecting", member: { canJoinGroups: false }, selecting: true, enabled: false },
			{ tag: "system, list", member: { isSystem: true, canJoinGroups: true }, selecting: false, enabled: false },
			{ tag: "role system, selecting", member: { role: "System", canJoinGroups: true }, selecting: true, enabled: false },
			{ tag: "category system, list", member: { category: "SYSTEM" }, selecting: false, enabled: false }
		]
	}
	function test_enabledRule(data) {
		const row = makeRow({ member: data.member, selecting: data.selecting })
		compare(row.enabled, data.enabled)
		compare(row.checkable, data.selecting)
	}

	// An owner's binding replaces the row's rule, for a system account as well.
	function test_ownerBindingWins() {
		const row = makeRow({ member: { isSystem: true }, selecting: true }, ownedRowComponent)
		verify(row.enabled)
		row.ownerAllows = false
		verify(!row.enabled)
	}

	function test_accessibleName_data() {
		const member = { name: "Ada Lovelace", role: "admin", presence: "online", canJoinGroups: true }
		return [
			{ tag: "list", member: member, selecting: false, name: "Ada Lovelace, Administrator, Online now" },
			{ tag: "not selected", member: member, selecting: true, name: "Ada Lovelace, Administrator, Online now, not selected" },
			{ tag: "selected", member: member, selecting: true, checked: true, name: "Ada Lovelace, Administrator, Online now, selected" }
		]
	}
	function test_accessibleName(data) {
		const row = makeRow({ member: data.member, selecting: data.selecting })
		if (data.checked)
			mouseClick(row)
		compare(row.checked, !!data.checked)
		compare(row.Accessible.name, data.name)
	}

	function test_presenceLook_data() {
		const seen = new Date(now - 90 * 60000).toISOString()
		return [
			{ tag: "online", member: { role: "agent", presence: "online" }, connected: true, online: true,
				status: "Agent · Online now", tip: "Online now" },
			{ tag: "offline", member: { role: "agent", presence: "offline", lastSeen: seen }, connected: true, online: false,
				status: "Agent · Last seen 1 hour ago", tip: "Last online 03/05/2026 · 12:37 PM" },
			// Disconnected: grey whatever the presence, and the tool tip still gives the last time.
			{ tag: "disconnected", member: { role: "agent", presence: "online", lastSeen: seen }, connected: false, online: false,
				status: "Agent · Reconnecting…", tip: "Reconnecting…" },
			{ tag: "disconnected, offline", member: { role: "agent", presence: "offline", lastSeen: seen }, connected: false,
				online: false, status: "Agent · Reconnecting…", tip: "Last online 03/05/2026 · 12:37 PM" }
		]
	}
	function test_presenceLook(data) {
		const row = makeRow({ member: data.member, messagingConnected: data.connected })
		compare(row.online, data.online)
		compare(findChild(row, "tovik7MemberPresence").color, Qt.color(data.online ? "#168365" : "#91A0B7"))
		const status = findChild(row, "tovik7MemberStatus")
		compare(status.text, data.status)
		compare(status.color, Qt.color(data.online ? "#146A53" : "#586B88"))
		compare(row.toolTip.text, data.tip)
	}

	// The tool tip, the program's own, opens on hover after its delay, inside the row's card.
	// Regression: Qt's default tip stood above the card, over the member listed before.
	function test_toolTipOnHover() {
		const row = makeRow({ member: { name: "Ada", presence: "offline", lastSeen: new Date(now - 90 * 60000).toISOString() } })
		const tip = row.toolTip
		compare(tip.delay, 700)
		compare(tip.background.radius, Utils.getSizeWithScreenRatio(15))
		mouseMove(row, 20, 20)
		tryVerify(() => tip.opened, TestProbe.waitLimit(5000))
		compare(tip.text, "Last online 03/05/2026 · 12:37 PM")
		const box = tip.background.mapToItem(row, 0, 0)
		verify(box.x >= 0 && box.y >= 0, "at " + box.x + ", " + box.y)
		verify(box.x + tip.width <= row.width && box.y + tip.height <= row.height,
			   tip.width + " × " + tip.height + " at " + box.x + ", " + box.y + " in " + row.width + " × " + row.height)
	}

	// A refused or failing avatar leaves the initials; a fallback name gives T and M.
	function test_initialsStandIn_data() {
		return [
			{ tag: "http refused", member: { name: "Ada Lovelace", avatar: "http://cdn.example/a.png" }, initials: "AL" },
			{ tag: "no name", member: { id: 7 }, initials: "TM" },
			{ tag: "unreachable", member: { name: "Ada", avatar: "https://127.0.0.1:1/a.png" }, initials: "A", fails: true }
		]
	}
	function test_initialsStandIn(data) {
		const row = makeRow({ member: data.member })
		const avatar = findChild(row, "tovik7MemberAvatar")
		if (data.fails)
			tryCompare(avatar, "status", Image.Error, TestProbe.waitLimit(20000))
		compare(findChild(row, "tovik7MemberInitials").text, data.initials)
		verify(findChild(row, "tovik7MemberInitials").visible)
		verify(!avatar.visible)
	}

	// The check square only while selecting; the click checks and unchecks the row itself.
	function test_checkSquare() {
		const row = makeRow({ member: { name: "Ada", canJoinGroups: true } })
		const check = findChild(row, "tovik7MemberCheck")
		verify(!check.visible)
		mouseClick(row)
		verify(!row.checked)
		row.selecting = true
		verify(check.visible)
		mouseClick(row)
		verify(row.checked)
		compare(check.color, Qt.color("#4053C8"))
		mouseClick(row)
		verify(!row.checked)
	}
}
