import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The contact picker of the pages: the text of a search bar becomes one contact search whose
// results fill three sections (Favorites, Contacts, Suggestions). It pages the sections as the
// user scrolls, keeps one highlighted contact across them, moves the keyboard from section to
// section, keeps the current row in sight, and holds the multiple selection.
Flickable {
	id: mainItem

	property string searchBarText
	property string searchText
	property string highlightText: searchText
	property bool searchOnEmpty: true
	property bool pauseSearch: false
	property int sourceFlags: KestrovaEnums.MagicSearchSource.All
	property bool showMe: true
	property bool showFavorites: true
	property bool hideSuggestions: false
	property bool showInitials: true
	property bool showActions: false
	property bool showContactMenu: true
	property bool selectionEnabled: true
	property bool multiSelectionEnabled: false
	property var selectedContacts: []
	// A FriendGui, the same in every section.
	property var highlightedContact: null
	// A ConferenceInfoGui whose participants are selected at creation.
	property var confInfoGui: null
	property bool loading: false
	readonly property int count: favoritesList.count + contactsList.count + suggestionsList.count
	readonly property bool haveContacts: count > 0
	readonly property MagicSearchProxy mainModel: magicSearchProxy
	property real sectionsPixelSize: Typography.h4.pixelSize
	property real sectionsWeight: Typography.h4.weight
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)
	// Rows of the Contacts section at first: about two view heights, 20 at least.
	readonly property int initialDisplayItems: Math.max(20, Math.round(2 * height / Utils.getSizeWithScreenRatio(63)))

	signal contactDeletionRequested(var contact)
	signal contactAddedToSelection(string address)
	signal contactRemovedFromSelection(string address)
	signal contactSelected(var contact)

	function selectContact(address) {
		const index = contactsProxy.loadUntil(address)
		if (index !== -1)
			contactsList.selectIndex(index)
		return index
	}

	function addContactToSelection(address) {
		if (!multiSelectionEnabled || selectedContacts.indexOf(address) !== -1)
			return
		selectedContacts = selectedContacts.concat([address])
		contactAddedToSelection(address)
	}

	function removeContactFromSelection(indexInSelection) {
		if (indexInSelection === -1 || indexInSelection >= selectedContacts.length)
			return
		const address = selectedContacts[indexInSelection]
		selectedContacts = selectedContacts.filter((entry, at) => at !== indexInSelection)
		contactRemovedFromSelection(address)
	}

	function removeSelectedContactByAddress(address) {
		const index = selectedContacts.indexOf(address)
		if (index !== -1)
			removeContactFromSelection(index)
	}

	function getFirstContact() {
		const sections = [showFavorites ? favoritesList : null, contactsList, hideSuggestions ? null : suggestionsList]
		for (const section of sections) {
			if (section && section.count > 0)
				return section.itemAtIndex(0)
		}
		return null
	}

	function resetSelections() {
		highlightedContact = null
		favoritesList.currentIndex = -1
		contactsList.currentIndex = -1
		suggestionsList.currentIndex = -1
	}

	// The search text follows the search bar unless paused; "*" asks for every contact.
	function updateSearchText() {
		if (!pauseSearch && (searchOnEmpty || searchBarText.length > 0))
			searchText = searchBarText.length === 0 ? "*" : searchBarText
	}

	function scrollTo(y) {
		scrollAnimation.stop()
		scrollAnimation.to = Math.max(0, y)
		scrollAnimation.start()
	}

	// Scrolls so that the section's current row is in sight (its top, when it is above).
	function showCurrentRow(section) {
		if (height === 0)
			return
		const row = section.itemAtIndex(section.currentIndex) || section.currentItem
		if (!row)
			return
		const top = section.expanded ? row.y + section.y + section.headerHeight : 0
		const bottom = section.expanded ? top + row.height : 0
		if (top < contentY)
			scrollTo(top)
		else if (bottom > contentY + height)
			scrollTo(bottom - height)
	}

	// The next section with rows from the one that has the focus, in the cycle of the key.
	function nextSection(down) {
		const cycle = down ? [suggestionsList, favoritesList, contactsList] : [suggestionsList, contactsList, favoritesList]
		const from = [suggestionsList, contactsList, favoritesList].find(section => section.activeFocus) || suggestionsList
		const start = cycle.indexOf(from)
		for (let step = 1; step <= 3; ++step) {
			const section = cycle[(start + step) % 3]
			if (section.count > 0)
				return section
		}
		return null
	}

	onSearchBarTextChanged: updateSearchText()
	onPauseSearchChanged: updateSearchText()
	onSearchTextChanged: loading = true
	onAtYEndChanged: {
		if (!atYEnd)
			return
		if (favoritesProxy.haveMore && favoritesList.expanded && showFavorites)
			favoritesProxy.displayMore()
		else if (contactsProxy.haveMore && contactsList.expanded)
			contactsProxy.displayMore()
		else
			suggestionsProxy.displayMore()
	}
	// One highlighted contact for the view and its sections. A var property announces every
	// assignment: only a different value is passed on, or the two would echo each other forever.
	onHighlightedContactChanged: {
		for (const section of [favoritesList, contactsList, suggestionsList]) {
			if (section.highlightedContact !== highlightedContact)
				section.highlightedContact = highlightedContact
		}
	}
	Component.onCompleted: {
		// A text given at creation is searched as if typed.
		if (searchBarText.length > 0)
			updateSearchText()
		if (confInfoGui && confInfoGui.core) {
			const addresses = selectedContacts.slice()
			for (let i = 0; i < confInfoGui.core.participants.length; ++i)
				addresses.push(confInfoGui.core.getParticipantAddressAt(i))
			selectedContacts = addresses
		}
	}

	Keys.onPressed: event => {
		if (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
			return
		const section = nextSection(event.key === Qt.Key_Down)
		if (!section)
			return
		if (event.key === Qt.Key_Down)
			section.selectIndex(-1, Qt.BacktabFocusReason)
		else
			section.selectIndex(section.count - 1, Qt.TabFocusReason)
		event.accepted = true
	}

	contentWidth: width - itemsRightMargin
	contentHeight: column.height
	flickableDirection: Flickable.VerticalFlick
	boundsBehavior: Flickable.StopAtBounds
	clip: true
	rightMargin: itemsRightMargin

	NumberAnimation {
		id: scrollAnimation
		target: mainItem
		property: "contentY"
		duration: 500
		easing.type: Easing.OutExpo
	}

	MagicSearchProxy {
		id: magicSearchProxy
		searchText: mainItem.searchText
		aggregationFlag: KestrovaEnums.MagicSearchAggregation.Friend
		sourceFlags: mainItem.sourceFlags
		onResultsProcessed: {
			mainItem.loading = false
			mainItem.scrollTo(0)
		}
		onInitialized: {
			if (mainItem.searchOnEmpty || mainItem.searchText.length > 0) {
				mainItem.loading = true
				forceUpdate()
			}
		}
		onModelReset: mainItem.resetSelections()
	}
	Connections {
		target: SettingsCpp
		function onLdapConfigChanged() {
			if (SettingsCpp.syncLdapContacts)
				magicSearchProxy.forceUpdate()
		}
	}
	MagicSearchProxy {
		id: favoritesProxy
		parentProxy: magicSearchProxy
		filterType: MagicSearchProxy.FilteringTypes.Favorites
		// Set on the shared list once the proxy shares it: it governs the whole search.
		Component.onCompleted: showMe = Qt.binding(() => mainItem.showMe)
	}
	MagicSearchProxy {
		id: contactsProxy
		parentProxy: magicSearchProxy
		filterType: MagicSearchProxy.FilteringTypes.App
					| (mainItem.searchText.length > 0 && mainItem.searchText !== "*" || SettingsCpp.syncLdapContacts
					   ? MagicSearchProxy.FilteringTypes.Ldap | MagicSearchProxy.FilteringTypes.CardDAV : 0)
		initialDisplayItems: mainItem.initialDisplayItems
		displayItemsStep: 3 * initialDisplayItems / 2
		onLocalFriendCreated: index => contactsList.selectIndex(index)
	}
	MagicSearchProxy {
		id: suggestionsProxy
		parentProxy: magicSearchProxy
		filterType: mainItem.hideSuggestions ? MagicSearchProxy.FilteringTypes.None : MagicSearchProxy.FilteringTypes.Other
		// Nothing while the Contacts section still has rows to page in.
		initialDisplayItems: contactsProxy.haveMore && contactsList.expanded ? 0 : mainItem.initialDisplayItems
		displayItemsStep: 3 * initialDisplayItems / 2
		onInitialDisplayItemsChanged: maxDisplayItems = initialDisplayItems
		onModelReset: maxDisplayItems = initialDisplayItems
	}

	ColumnLayout {
		id: column
		width: mainItem.width - mainItem.itemsRightMargin
		spacing: 0

		component Section: ContactListView {
			Layout.fillWidth: true
			Layout.preferredHeight: implicitHeight
			visible: count > 0
			searchModel: magicSearchProxy
			highlightText: mainItem.highlightText
			showActions: mainItem.showActions
			showContactMenu: mainItem.showContactMenu
			selectionEnabled: mainItem.selectionEnabled
			multiSelectionEnabled: mainItem.multiSelectionEnabled
			selectedContacts: mainItem.selectedContacts
			itemsRightMargin: mainItem.itemsRightMargin
			onHighlightedContactChanged: {
				if (mainItem.highlightedContact !== highlightedContact)
					mainItem.highlightedContact = highlightedContact
			}
			onAddContactToSelection: address => mainItem.addContactToSelection(address)
			onRemoveContactFromSelection: index => mainItem.removeContactFromSelection(index)
			onContactSelected: contact => mainItem.contactSelected(contact)
			onContactDeletionRequested: contact => mainItem.contactDeletionRequested(contact)
			onUpdatePosition: mainItem.showCurrentRow(this)
		}

		BusyIndicator {
			objectName: "busyIndicator"
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: mainItem.busyIndicatorSize
			Layout.preferredHeight: mainItem.busyIndicatorSize
			indicatorWidth: mainItem.busyIndicatorSize
			visible: mainItem.loading
		}
		Section {
			id: favoritesList
			objectName: "favoritesList"
			//: "Favorites"
			title: qsTr("car_favorites_contacts_title")
			showDefaultAddress: false
			showInitials: mainItem.showInitials
			sectionsPixelSize: mainItem.sectionsPixelSize
			sectionsWeight: mainItem.sectionsWeight
			model: mainItem.showFavorites && (mainItem.searchBarText.length === 0 || mainItem.searchBarText === "*")
				   ? favoritesProxy : []
		}
		Section {
			id: contactsList
			objectName: "contactsList"
			Layout.topMargin: favoritesList.height > 0 ? Utils.getSizeWithScreenRatio(4) : 0
			//: "Contacts"
			title: qsTr("generic_address_picker_contacts_list_title")
			showDefaultAddress: false
			showInitials: mainItem.showInitials
			model: contactsProxy
		}
		Section {
			id: suggestionsList
			objectName: "suggestionsList"
			Layout.topMargin: contactsList.height + favoritesList.height > 0 ? Utils.getSizeWithScreenRatio(4) : 0
			//: "Suggestions"
			title: qsTr("generic_address_picker_suggestions_list_title")
			showInitials: false
			showDisplayName: false
			showDefaultAddress: true
			model: suggestionsProxy
		}
	}

	Control.ScrollBar.vertical: ScrollBar {
		objectName: "scrollBar"
		z: 1
		topPadding: Utils.getSizeWithScreenRatio(24)
		policy: Control.ScrollBar.AsNeeded
		active: true
		interactive: true
		visible: mainItem.contentHeight > mainItem.height
	}
}
