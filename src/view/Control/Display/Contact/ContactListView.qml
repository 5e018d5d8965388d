import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// One titled, collapsible section of contact search results: the rows of one search proxy with
// a header (title and expand button), arrow keys from row to row, a highlighted contact, one
// hovered row at a time and the multiple-selection requests of its rows. It does not scroll by
// itself: the view that holds it does (updatePosition()).
ListView {
	id: mainItem

	property string title
	property bool showInitials: true
	property bool showDefaultAddress: true
	property bool showDisplayName: true
	property bool showActions: false
	property bool showContactMenu: true
	property string highlightText
	property bool displayNameCapitalization: true
	property bool selectionEnabled: true
	property bool multiSelectionEnabled: false
	property var selectedContacts: []
	// A FriendGui.
	property var highlightedContact: null
	property real sectionsPixelSize: Typography.h4.pixelSize
	property real sectionsWeight: Typography.h4.weight
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)
	property bool expanded: true
	property real headerHeight: headerItem ? headerItem.height : 0
	property int lastMouseContainsIndex: -1
	// The search that feeds the proxy of this section (the holding view's main proxy): run again
	// when a directory changes.
	property var searchModel: null
	// A selection asked for a row not made yet.
	property bool selectionPending: false

	signal contactDeletionRequested(var contact)
	signal contactSelected(var contact)
	signal addContactToSelection(var address)
	signal removeContactFromSelection(var indexInSelection)
	signal updatePosition

	function selectIndex(index, focusReason = Qt.OtherFocusReason) {
		if (expanded && index >= 0) {
			currentIndex = index
			const row = itemAtIndex(index)
			if (row) {
				highlightedContact = row.searchResultItem
				row.forceActiveFocus(focusReason)
				updatePosition()
				selectionPending = false
			} else {
				selectionPending = visible
			}
		} else {
			currentIndex = -1
			highlightedContact = null
			if (headerItem)
				headerItem.forceActiveFocus(focusReason)
			selectionPending = false
		}
	}

	// The initial letter of a row's contact, as its row shows it; "" outside the rows.
	function initialAt(index) {
		if (index < 0 || !model || typeof model.getAt !== "function")
			return undefined
		const contact = model.getAt(index)
		const name = contact && contact.core ? contact.core.fullName : ""
		return name ? UtilsCpp.getInitials(name, 1).toLocaleLowerCase(AppCpp.localeAsString) : ""
	}

	clip: true
	interactive: false
	highlightFollowsCurrentItem: false
	cacheBuffer: 400
	implicitHeight: contentHeight
	spacing: expanded ? Utils.getSizeWithScreenRatio(4) : 0
	keyNavigationEnabled: false
	currentIndex: -1
	Accessible.role: Accessible.List
	Accessible.name: title

	onYChanged: updatePosition()
	onExpandedChanged: if (!expanded) updatePosition()
	// A section shown again is open again.
	onVisibleChanged: if (visible && !expanded) expanded = true

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up && !(headerItem && headerItem.activeFocus) && currentIndex >= 0) {
			selectIndex(currentIndex - 1, Qt.BacktabFocusReason)
			event.accepted = true
		} else if (event.key === Qt.Key_Down && expanded && currentIndex < count - 1) {
			selectIndex(currentIndex + 1, Qt.TabFocusReason)
			event.accepted = true
		}
	}

	Timer {
		interval: 100
		repeat: true
		running: mainItem.selectionPending && mainItem.visible
		onTriggered: {
			if (mainItem.count > mainItem.currentIndex)
				mainItem.selectIndex(mainItem.currentIndex)
		}
	}

	Connections {
		target: SettingsCpp
		function onLdapConfigChanged() {
			if (SettingsCpp.syncLdapContacts && mainItem.searchModel)
				mainItem.searchModel.forceUpdate()
		}
		function onCardDAVAddressBookSynchronized() {
			console.log("card dav synchro update")
			if (mainItem.searchModel)
				mainItem.searchModel.forceUpdate()
		}
	}

	header: FocusScope {
		width: mainItem.width
		height: mainItem.count > 0 ? titleRow.implicitHeight + Utils.getSizeWithScreenRatio(4) : 0

		RowLayout {
			id: titleRow
			objectName: "sectionHeader"
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.top: parent.top
			visible: mainItem.count > 0

			Text {
				objectName: "sectionTitle"
				text: mainItem.title
				font.pixelSize: mainItem.sectionsPixelSize
				font.weight: mainItem.sectionsWeight
			}
			Item {
				Layout.fillWidth: true
			}
			RoundButton {
				id: headerExpandButton
				objectName: "headerExpandButton"
				Layout.rightMargin: mainItem.itemsRightMargin
				focus: true
				style: ButtonStyle.noBackground
				icon.source: mainItem.expanded ? AppIcons.upArrow : AppIcons.downArrow
				color: activeFocus ? DefaultStyle.main2_200 : (styleValue("color", "normal") || "transparent")
				//: "Shrink %1" / "Expand %1"
				Accessible.name: (mainItem.expanded ? qsTr("shrink_accessible_name") : qsTr("expand_accessible_name")).arg(
									 mainItem.title)
				onClicked: mainItem.expanded = !mainItem.expanded
			}
		}
	}

	delegate: ContactListItem {
		id: row

		required property var model
		required property int index

		width: mainItem.width
		visible: mainItem.expanded
		searchResultItem: model["$modelData"]
		showInitials: mainItem.showInitials && !!model.isStored
		showContactMenu: mainItem.showContactMenu && !!contactCore && contactCore.isStored
		isSelected: !!mainItem.highlightedContact && !!contactCore && mainItem.highlightedContact.core === contactCore
		isLastHovered: mainItem.lastMouseContainsIndex === index
		previousInitial: mainItem.initialAt(index - 1)
		showDefaultAddress: mainItem.showDefaultAddress
		showDisplayName: mainItem.showDisplayName
		showActions: mainItem.showActions
		highlightText: mainItem.highlightText
		displayNameCapitalization: mainItem.displayNameCapitalization
		selectionEnabled: mainItem.selectionEnabled
		multiSelectionEnabled: mainItem.multiSelectionEnabled
		selectedContacts: mainItem.selectedContacts
		itemsRightMargin: mainItem.itemsRightMargin

		onIsSelectedChanged: if (isSelected) mainItem.currentIndex = index
		onContactDeletionRequested: contact => mainItem.contactDeletionRequested(contact)
		onContainsMouseChanged: containsMouse => {
			if (containsMouse)
				mainItem.lastMouseContainsIndex = index
			else if (mainItem.lastMouseContainsIndex === index)
				mainItem.lastMouseContainsIndex = -1
		}
		onClicked: mouse => {
			// A right click reaches here only when the row has no menu: nothing to do.
			if (mouse && mouse.button === Qt.RightButton)
				return
			row.forceActiveFocus()
			mainItem.currentIndex = index
			mainItem.highlightedContact = searchResultItem
			mainItem.updatePosition()
			if (mainItem.multiSelectionEnabled && contactCore) {
				const at = mainItem.selectedContacts.indexOf(contactCore.defaultAddress)
				if (at === -1)
					mainItem.addContactToSelection(contactCore.defaultAddress)
				else
					mainItem.removeContactFromSelection(at)
			}
			mainItem.contactSelected(searchResultItem)
		}
	}
}
