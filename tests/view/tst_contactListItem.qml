import QtQuick
import QtTest
import Kestrova
import OrvelleTest

// One contact row over contacts of the telephony core: what activates it, its menu, the bold
// search match, names shown as typed and the multiple-selection check.
TestCase {
	id: testCase
	name: "ContactListItem"
	when: windowShown
	visible: true
	width: 700
	height: 300

	// Every contact of the core, as a search shows them.
	Component {
		id: searchComponent
		MagicSearchProxy {
			property bool ready: false
			filterType: MagicSearchProxy.FilteringTypes.App | MagicSearchProxy.FilteringTypes.Ldap
			onInitialized: searchText = "*"
			onResultsProcessed: ready = true
		}
	}
	Component {
		id: rowComponent
		ContactListItem {
			width: 600
		}
	}
	Component {
		id: newContactComponent
		FriendGui {}
	}
	SignalSpy {
		id: clicks
		signalName: "clicked"
	}
	SignalSpy {
		id: deletions
		signalName: "contactDeletionRequested"
	}

	function cleanup() {
		TestProbe.clearContacts()
		TestProbe.clearOpenedUrls()
	}

	// The core's contacts by full name, once these are added.
	function contacts(rows) {
		TestProbe.addContacts(rows)
		const search = createTemporaryObject(searchComponent, testCase)
		tryVerify(() => search.ready, TestProbe.waitLimit(5000))
		const byName = {}
		for (let i = 0; i < search.count; ++i) {
			const contact = search.getAt(i)
			byName[contact.core.fullName] = contact
		}
		return byName
	}

	function makeRow(contact, properties) {
		const initial = properties || {}
		initial.searchResultItem = contact
		const row = createTemporaryObject(rowComponent, testCase, initial)
		clicks.target = row
		clicks.clear()
		deletions.target = row
		deletions.clear()
		return row
	}

	function menuEntry(row, name) {
		return findChild(findChild(row, "friendPopup").popup.contentItem, name)
	}

	function test_mouse_data() {
		return [
			{ tag: "left click", button: Qt.LeftButton, menuAllowed: true, clicked: true, menu: false },
			{ tag: "right click opens the menu", button: Qt.RightButton, menuAllowed: true, clicked: false, menu: true },
			{ tag: "right click without menu", button: Qt.RightButton, menuAllowed: false, clicked: true, menu: false }
		]
	}

	function test_mouse(data) {
		const row = makeRow(contacts([{ name: "Alice Martin", address: "sip:alice@example.org" }])["Alice Martin"],
							{ showContactMenu: data.menuAllowed })
		const area = findChild(row, "contactArea")
		mouseClick(area, 100, row.height / 2, data.button)
		compare(clicks.count, data.clicked ? 1 : 0)
		if (data.clicked)
			compare(clicks.signalArguments[0][0].button, data.button)
		compare(findChild(row, "friendPopup").popup.visible, data.menu)
		verify(area.activeFocus)
	}

	function test_keys_data() {
		return [
			{ tag: "Space", key: Qt.Key_Space },
			{ tag: "Enter", key: Qt.Key_Enter },
			{ tag: "Return", key: Qt.Key_Return }
		]
	}

	function test_keys(data) {
		const row = makeRow(contacts([{ name: "Alice Martin", address: "sip:alice@example.org" }])["Alice Martin"])
		findChild(row, "contactArea").forceActiveFocus()
		keyClick(data.key)
		compare(clicks.count, 1)
		compare(clicks.signalArguments[0][0], undefined)
		keyClick(Qt.Key_A)
		compare(clicks.count, 1)
	}

	function test_menuEntries_data() {
		return [
			{ tag: "stored contact", kind: "stored", editable: true },
			{ tag: "directory contact", kind: "ldap", editable: false },
			{ tag: "contact not saved", kind: "new", editable: false }
		]
	}

	function test_menuEntries(data) {
		let contact
		if (data.kind === "new") {
			contact = createTemporaryObject(newContactComponent, testCase)
			contact.core.givenName = "Nina"
		} else {
			contact = contacts([{ name: "Lee Adams", address: "sip:lee@example.org", ldap: data.kind === "ldap" }])["Lee Adams"]
			compare(contact.core.readOnly, data.kind === "ldap")
		}
		const row = makeRow(contact)
		findChild(row, "friendPopup").open()
		compare(menuEntry(row, "favoriteEntry").visible, data.editable)
		compare(menuEntry(row, "deleteEntry").visible, data.editable)
		verify(menuEntry(row, "shareEntry").visible)
	}

	function test_favouriteAndDelete() {
		const contact = contacts([{ name: "Alice Martin", address: "sip:alice@example.org" }])["Alice Martin"]
		const row = makeRow(contact)
		const button = findChild(row, "friendPopup")
		button.open()
		const favourite = menuEntry(row, "favoriteEntry")
		compare(favourite.text, "Add to favorites")
		compare(String(favourite.icon.source), AppIcons.heart)
		mouseClick(favourite)
		verify(!button.popup.visible)
		// The entry changes once the core has starred the contact.
		tryVerify(() => contact.core.starred, TestProbe.waitLimit(5000))
		compare(favourite.text, "Remove from favorites")
		compare(String(favourite.icon.source), AppIcons.heartFill)
		button.open()
		mouseClick(favourite)
		tryVerify(() => !contact.core.starred, TestProbe.waitLimit(5000))
		button.open()
		mouseClick(menuEntry(row, "deleteEntry"))
		compare(deletions.count, 1)
		verify(deletions.signalArguments[0][0] === contact)
		verify(!button.popup.visible)
	}

	// The vCard goes to the mail program, with the menu left open.
	function test_share() {
		const row = makeRow(contacts([{ name: "Alice Martin", address: "sip:alice@example.org" }])["Alice Martin"])
		const button = findChild(row, "friendPopup")
		button.open()
		mouseClick(menuEntry(row, "shareEntry"))
		const mails = TestProbe.openedUrls().filter(url => url.startsWith("mailto:"))
		compare(mails.length, 1)
		verify(decodeURIComponent(mails[0]).includes("subject=Share contact"), mails[0])
		verify(button.popup.visible)
	}

	function test_boldMatch() {
		const row = makeRow(contacts([{ name: "Alice Bali", address: "sip:alice@example.org" }])["Alice Bali"],
							{ highlightText: "ali" })
		compare(findChild(row, "displayNameText").text, "<b>Ali</b>ce B<b>ali</b>")
		compare(findChild(row, "addressText").text, "sip:<b>ali</b>ce@example.org")
		row.highlightText = ""
		compare(findChild(row, "displayNameText").text, "Alice Bali")
	}

	// Regression: names and addresses come from outside; markup in them must show as typed.
	function test_markupShownLiterally() {
		const name = "<b>x</b><img src=http://example.org/a.png>"
		const row = makeRow(contacts([{ name: name, address: "sip:x@example.org" }])[name], { highlightText: "x" })
		const shown = findChild(row, "displayNameText").text
		verify(!shown.includes("<img"), shown)
		verify(!shown.includes("<b>x</b><"), shown)
		verify(shown.includes("&lt;img"), shown)
		compare(findChild(row, "initialText").text, "&lt;")
	}

	// The shown address follows the search; the check tests the address a click toggles.
	function test_selectionCheck_data() {
		return [
			{ tag: "default address selected", selected: ["sip:anna@example.org"], checked: true },
			{ tag: "shown secondary address selected", selected: ["sip:anna.work@corp.org"], checked: false },
			{ tag: "nothing selected", selected: [], checked: false }
		]
	}

	function test_selectionCheck(data) {
		const contact = contacts([{ name: "Anna Berg", address: "sip:anna@example.org",
				addresses: ["sip:anna.work@corp.org"] }])["Anna Berg"]
		const row = makeRow(contact, { highlightText: "corp", multiSelectionEnabled: true, selectedContacts: data.selected })
		compare(row.addressFromFilter, "sip:anna.work@corp.org")
		compare(findChild(row, "isSelectedCheck").visible, data.checked)
	}

	function test_initialColumn() {
		const people = contacts([{ name: "anna", address: "sip:anna@example.org" },
								 { name: "Arthur", address: "sip:arthur@example.org" }])
		const first = makeRow(people["anna"])
		compare(first.initial, "a")
		compare(findChild(first, "initialText").opacity, 1)
		const second = makeRow(people["Arthur"], { previousInitial: first.initial })
		compare(second.initial, "a")
		compare(findChild(second, "initialText").opacity, 0)
	}
}
