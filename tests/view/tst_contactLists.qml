import QtQuick
import QtTest
import Kestrova
import OrvelleTest

// The contact picker over 100 stored contacts of the telephony core (three of them favourites)
// and one suggestion from the call history: the search text, the sections, paging, keys from
// section to section, the selection API and a new day.
TestCase {
	id: testCase
	name: "ContactLists"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: viewComponent
		AllContactListView {
			width: 560
			height: 300
		}
	}
	SignalSpy {
		id: added
		signalName: "contactAddedToSelection"
	}
	SignalSpy {
		id: removed
		signalName: "contactRemovedFromSelection"
	}
	SignalSpy {
		id: selected
		signalName: "contactSelected"
	}
	SignalSpy {
		id: processed
		signalName: "resultsProcessed"
	}
	SignalSpy {
		id: initialized
		signalName: "initialized"
	}
	// A meeting as the view reads it: its participants' addresses.
	Component {
		id: meetingComponent
		QtObject {
			property QtObject core: QtObject {
				property var participants: [{ address: "sip:person007@example.org" }, { address: "sip:guest@remote.org" }]
				function getParticipantAddressAt(index) {
					return index >= 0 && index < participants.length ? participants[index].address : ""
				}
			}
		}
	}

	function address(i) {
		return "sip:person" + String(i).padStart(3, "0") + "@example.org"
	}

	function initTestCase() {
		const people = []
		for (let i = 0; i < 100; ++i)
			people.push({ name: "Person " + String(i).padStart(3, "0"), address: address(i), starred: i >= 1 && i <= 3 })
		TestProbe.addContacts(people)
		TestProbe.addCallLog("sip:stranger@remote.org")
	}

	function cleanupTestCase() {
		TestProbe.clearContacts()
	}

	function sections(view) {
		return [findChild(view, "favoritesList"), findChild(view, "contactsList"), findChild(view, "suggestionsList")]
	}

	// The view filled by its first search.
	function makeView(properties, unfilled) {
		const view = createTemporaryObject(viewComponent, testCase, properties || {})
		for (const spy of [added, removed, selected])
			spy.target = view
		for (const spy of [added, removed, selected, processed])
			spy.clear()
		processed.target = view.mainModel
		if (unfilled)
			return view
		tryVerify(() => findChild(view, "contactsList").count > 0, TestProbe.waitLimit(5000))
		tryVerify(() => !view.loading, TestProbe.waitLimit(5000))
		// Laid out and drawn: a click goes where the rows and buttons are shown.
		waitForRendering(view, TestProbe.waitLimit(5000))
		return view
	}

	function names(section) {
		const shown = []
		for (let i = 0; i < section.count; ++i)
			shown.push(section.itemAtIndex(i) ? section.itemAtIndex(i).displayName : "?")
		return shown
	}

	function test_searchText() {
		const view = makeView()
		const [favourites, contacts, suggestions] = sections(view)
		compare(view.searchText, "")
		compare(names(favourites), ["Person 001", "Person 002", "Person 003"])
		compare(contacts.count, 20)
		view.searchBarText = "person 01"
		compare(view.searchText, "person 01")
		verify(view.loading)
		tryCompare(contacts, "count", 10, TestProbe.waitLimit(5000))
		// Typing hides the favourites and bolds the letters typed.
		compare(favourites.count, 0)
		verify(!favourites.visible)
		compare(contacts.itemAtIndex(0).highlightText, "person 01")
		view.searchBarText = ""
		compare(view.searchText, "*")
		tryCompare(contacts, "count", 20, TestProbe.waitLimit(5000))
		compare(favourites.count, 3)
		// Paused, typing changes nothing; let go, the text typed is searched at once.
		view.pauseSearch = true
		view.searchBarText = "person 05"
		compare(view.searchText, "*")
		view.pauseSearch = false
		compare(view.searchText, "person 05")
	}

	// A view made with a text already typed searches that text, not every contact.
	function test_textGivenAtCreation() {
		const view = makeView({ searchBarText: "person 03" })
		compare(view.searchText, "person 03")
		compare(findChild(view, "contactsList").count, 10)
		compare(findChild(view, "favoritesList").count, 0)
	}

	function test_noSearchOnEmpty() {
		const view = makeView({ searchOnEmpty: false }, true)
		const contacts = findChild(view, "contactsList")
		// Nothing searched before anything is typed, even once the search is ready.
		initialized.target = view.mainModel
		tryCompare(initialized, "count", 1, TestProbe.waitLimit(5000))
		verify(!view.loading)
		compare(contacts.count, 0)
		view.searchBarText = "person 02"
		tryCompare(findChild(view, "contactsList"), "count", 10, TestProbe.waitLimit(5000))
		view.searchBarText = ""
		compare(view.searchText, "person 02")
	}

	// 20 rows, then 50, 80 and 100 at each end of the content; the suggestion waits until then.
	function test_paging() {
		const view = makeView()
		const [favourites, contacts, suggestions] = sections(view)
		compare(contacts.count, 20)
		compare(suggestions.count, 0)
		for (const expected of [50, 80, 100]) {
			view.contentY = 0
			view.contentY = view.contentHeight - view.height
			tryCompare(contacts, "count", expected, TestProbe.waitLimit(5000))
			// Held back while the Contacts section has rows to page in.
			compare(suggestions.count, expected < 100 ? 0 : 1)
		}
		tryVerify(() => suggestions.itemAtIndex(0) !== null, TestProbe.waitLimit(5000))
		compare(suggestions.itemAtIndex(0).addressFromFilter, "sip:stranger@remote.org")
		verify(!findChild(suggestions.itemAtIndex(0), "displayNameText").visible)
	}

	// Down from the last favourite to the Contacts header, then its first row; Up back again.
	function test_keysAcrossSections() {
		const view = makeView()
		const [favourites, contacts] = sections(view)
		view.forceActiveFocus()
		const header = list => list.headerItem.activeFocus
		keyClick(Qt.Key_Down)
		verify(header(favourites))
		for (let row = 0; row < 3; ++row) {
			keyClick(Qt.Key_Down)
			compare(favourites.currentIndex, row)
		}
		verify(favourites.itemAtIndex(2).activeFocus)
		keyClick(Qt.Key_Down)
		verify(header(contacts))
		compare(favourites.currentIndex, 2) // left as it was
		keyClick(Qt.Key_Down)
		compare(contacts.currentIndex, 0)
		verify(contacts.itemAtIndex(0).activeFocus)
		compare(view.highlightedContact.core.fullName, "Person 000")
		keyClick(Qt.Key_Up)
		verify(header(contacts))
		compare(contacts.currentIndex, -1)
		keyClick(Qt.Key_Up)
		compare(favourites.currentIndex, 2)
		verify(favourites.itemAtIndex(2).activeFocus)
	}

	// With only the Contacts section, Down on its last row wraps to its own header.
	function test_keysWrapInOneSection() {
		const view = makeView({ showFavorites: false, hideSuggestions: true })
		view.searchBarText = "person 09"
		const contacts = findChild(view, "contactsList")
		tryCompare(contacts, "count", 10, TestProbe.waitLimit(5000))
		tryVerify(() => !view.loading, TestProbe.waitLimit(5000))
		contacts.selectIndex(9)
		keyClick(Qt.Key_Down)
		verify(contacts.headerItem.activeFocus)
		keyClick(Qt.Key_Up)
		compare(contacts.currentIndex, 9)
	}

	function test_multipleSelection() {
		const view = makeView({ multiSelectionEnabled: true })
		const [favourites, contacts] = sections(view)
		// Person 001 is in both sections: selected in one, selected in both.
		mouseClick(favourites.itemAtIndex(0))
		compare(added.count, 1)
		compare(added.signalArguments[0][0], address(1))
		compare(view.selectedContacts, [address(1)])
		compare(selected.count, 1)
		verify(favourites.itemAtIndex(0).isSelected)
		verify(contacts.itemAtIndex(1).isSelected)
		verify(findChild(contacts.itemAtIndex(1), "isSelectedCheck").visible)
		// The same contact in the other section, from the keyboard.
		contacts.selectIndex(1)
		keyClick(Qt.Key_Space)
		compare(removed.count, 1)
		compare(removed.signalArguments[0][0], address(1))
		compare(view.selectedContacts, [])
		// Asked directly: once only, and only in multiple selection.
		view.addContactToSelection(address(5))
		view.addContactToSelection(address(5))
		compare(added.count, 2)
		view.removeSelectedContactByAddress(address(5))
		compare(removed.count, 2)
		view.multiSelectionEnabled = false
		view.addContactToSelection(address(6))
		compare(view.selectedContacts, [])
		compare(added.count, 2)
	}

	// A collapsed section shows its header only; its rows come back when it expands.
	function test_collapse() {
		const view = makeView()
		const favourites = findChild(view, "favoritesList")
		const button = findChild(favourites.headerItem, "headerExpandButton")
		compare(button.Accessible.name, "Shrink Favorites")
		mouseClick(button)
		verify(!favourites.expanded)
		compare(button.Accessible.name, "Expand Favorites")
		compare(String(button.icon.source), AppIcons.downArrow)
		verify(!favourites.itemAtIndex(0).visible)
		compare(favourites.itemAtIndex(0).height, 0)
		// Collapsed, no row can be selected: the header takes the focus.
		favourites.selectIndex(1)
		compare(favourites.currentIndex, -1)
		verify(favourites.headerItem.activeFocus)
		mouseClick(button)
		verify(favourites.itemAtIndex(0).visible)
	}

	function test_firstContactAndPreselection() {
		const view = makeView({ confInfoGui: createTemporaryObject(meetingComponent, testCase) })
		compare(view.selectedContacts, ["sip:person007@example.org", "sip:guest@remote.org"])
		compare(view.getFirstContact().displayName, "Person 001")
		view.showFavorites = false
		compare(view.getFirstContact().displayName, "Person 000")
	}

	function test_selectContact() {
		const view = makeView()
		const contacts = findChild(view, "contactsList")
		compare(contacts.count, 20)
		compare(view.selectContact("sip:nobody@example.org"), -1)
		compare(contacts.currentIndex, -1)
		compare(view.selectContact(address(90)), 90)
		tryCompare(contacts, "count", 100, TestProbe.waitLimit(5000))
		tryVerify(() => view.highlightedContact && view.highlightedContact.core.fullName === "Person 090", TestProbe.waitLimit(5000))
		compare(contacts.currentIndex, 90)
		tryVerify(() => contacts.itemAtIndex(90).activeFocus, TestProbe.waitLimit(5000))
		// Kept in sight.
		const row = contacts.itemAtIndex(90)
		const top = row.y + contacts.y + contacts.headerHeight
		tryVerify(() => top >= view.contentY && top + row.height <= view.contentY + view.height + 1, TestProbe.waitLimit(5000))
	}

	// Regression: at a new day the sections searched the shared list for every contact, and
	// the typed search was lost.
	function test_typedSearchSurvivesANewDay() {
		const view = makeView()
		const contacts = findChild(view, "contactsList")
		view.searchBarText = "person 01"
		tryCompare(contacts, "count", 10, TestProbe.waitLimit(5000))
		tryVerify(() => !view.loading, TestProbe.waitLimit(5000))
		TestProbe.clearOperations()
		processed.clear()
		AppCpp.currentDateChanged()
		tryVerify(() => processed.count >= 1, TestProbe.waitLimit(5000))
		const searches = TestProbe.operations().filter(op => op.startsWith("MagicSearch::getContactsListAsync"))
		compare(searches.length, 1, searches.join("; "))
		verify(searches[0].includes("\"person 01\""), searches[0])
		compare(contacts.count, 10)
	}
}
