import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Kestrova

// The contacts and their search on one window: a row that creates a contact, the contacts the
// search found (each with its presence, address, saved state and its own remove, revert and save),
// and "Get", which searches for everything.
Window {
	id: mainItem

	// The contact's address shown and edited here: its first one (the main one of a contact
	// without a list).
	function addressOf(contact) {
		if (!contact)
			return ""
		return contact.addresses.length > 0 ? contact.addresses[0].address : contact.defaultAddress
	}
	// Writes an edited address into the contact: in place of its first address, or as its first.
	// A user name becomes an address of the default domain in the core thread, so the address is
	// written once an edit is done rather than at each key.
	function writeAddress(contact, text) {
		if (!contact || text === addressOf(contact))
			return
		if (contact.addresses.length > 0)
			contact.setAddressAt(0, "", text)
		else
			contact.appendAddress(text)
	}

	// The contact the first row makes.
	readonly property FriendGui newContact: FriendGui {}

	width: 1000
	height: 800
	visible: true

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 10
		spacing: 10

		RowLayout {
			spacing: 10

			TextField {
				objectName: "newName"
				Layout.preferredWidth: 250
				placeholderText: "Name"
				initialText: mainItem.newContact.core.givenName
				onTextEdited: mainItem.newContact.core.givenName = text
			}
			TextField {
				objectName: "newAddress"
				Layout.preferredWidth: 300
				placeholderText: "Address"
				initialText: mainItem.addressOf(mainItem.newContact.core)
				onEditingFinished: mainItem.writeAddress(mainItem.newContact.core, text)
			}
			Button {
				objectName: "createButton"
				text: "Create"
				onClicked: mainItem.newContact.core.save()
			}
			Text {
				objectName: "newIsSaved"
				font.pixelSize: Typography.p1.pixelSize
				text: "IsSaved: " + mainItem.newContact.core.isSaved
			}
		}

		ListView {
			id: contactList
			objectName: "contactList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			spacing: 5
			model: MagicSearchProxy {
				id: search
				objectName: "search"
				searchText: ""
				// Every kind of contact the search finds.
				filterType: MagicSearchProxy.FilteringTypes.App | MagicSearchProxy.FilteringTypes.Ldap
							| MagicSearchProxy.FilteringTypes.CardDAV | MagicSearchProxy.FilteringTypes.Other
				onCountChanged: console.log("count changed: " + count)
			}
			delegate: RowLayout {
				id: row

				// The search's rows hold their contact under "$modelData", beside a second role. A row
				// on its way out may outlive its contact: the texts are empty then.
				required property var model
				readonly property var contact: model.$modelData ? model.$modelData.core : null
				readonly property string address: mainItem.addressOf(contact)

				width: ListView.view.width
				height: 50
				spacing: 10

				// A contact without presence has no text here: the column takes no room then.
				Text {
					objectName: "presence"
					font.pixelSize: Typography.p1.pixelSize
					text: row.contact ? row.contact.presenceStatus : ""
					color: row.contact ? row.contact.presenceColor : "transparent"
				}
				Button {
					objectName: "removeButton"
					text: "X"
					onClicked: row.contact.remove()
				}
				Text {
					objectName: "address"
					Layout.preferredWidth: 220
					font.pixelSize: Typography.p1.pixelSize
					text: row.address
					elide: Text.ElideRight
				}
				TextField {
					id: addressField
					objectName: "addressField"
					Layout.preferredWidth: 250
					initialText: row.address
					onEditingFinished: {
						mainItem.writeAddress(row.contact, text)
						text = Qt.binding(() => row.address)
					}
				}
				Text {
					objectName: "isSaved"
					font.pixelSize: Typography.p1.pixelSize
					text: row.contact ? "IsSaved: " + row.contact.isSaved : ""
				}
				Button {
					objectName: "revertButton"
					text: "Revert"
					onClicked: row.contact.undo()
				}
				Button {
					objectName: "saveButton"
					text: "Save"
					onClicked: row.contact.save()
				}
				Item {
					Layout.fillWidth: true
				}
			}
		}

		Button {
			objectName: "getButton"
			Layout.alignment: Qt.AlignRight
			Layout.rightMargin: 20
			text: "Get"
			onClicked: search.searchText = "*"
		}
	}
}
