import QtQuick
import QtQuick.Layouts
import Kestrova

// The Contacts page of the settings: the LDAP directories and the CardDAV address book searched
// by the contact search. Save saves every source; their forms are pushed above this page.
AbstractSettingsLayout {
	id: mainItem

	readonly property string layoutsFolder: "qrc:/qt/qml/Kestrova/view/Page/Layout/Settings"
	// Overridable by a test: the list models of the two sections.
	property var ldapProxy: ldapProxyDefault
	property var carddavProxy: carddavProxyDefault

	function layoutUrl(name) {
		return layoutsFolder + "/" + name + ".qml"
	}

	// A new source object of type <name>Gui (a new source, not yet in the core), owned by the page.
	// Made only when "Add" asks for one: its making waits for the core thread.
	function createGuiObject(name) {
		return Qt.createQmlObject("import Kestrova; " + name + "Gui {}", mainItem)
	}

	width: parent ? parent.width : implicitWidth
	contentModel: [
		{
			//: "LDAP servers"
			title: qsTr("settings_contacts_ldap_title"),
			//: "Add your LDAP servers to be able to search in the magic search bar."
			subTitle: qsTr("settings_contacts_ldap_subtitle"),
			contentComponent: ldapParametersComponent
		},
		{
			//: "CardDAV address book"
			title: qsTr("settings_contacts_carddav_title"),
			//: "Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book."
			subTitle: qsTr("settings_contacts_carddav_subtitle"),
			contentComponent: carddavParametersComponent
		}
	]

	LdapProxy {
		id: ldapProxyDefault
	}
	CarddavProxy {
		id: carddavProxyDefault
	}

	Component {
		id: ldapParametersComponent

		ContactsSettingsProviderLayout {
			id: ldapProvider
			objectName: "ldapProvider"
			//: "Add a LDAP server"
			addText: qsTr("settings_contacts_add_ldap_server_title")
			//: "Edit a LDAP server"
			editText: qsTr("settings_contacts_edit_ldap_server_title")
			//: "Edit the LDAP server %1"
			accessibleEditButtonText: qsTr("edit_ldap_server_accessible_name")
			//: "Use the LDAP server %1"
			accessibleUseButtonText: qsTr("use_ldap_server_accessible_name")
			proxyModel: mainItem.ldapProxy
			newItemFactory: () => mainItem.createGuiObject("Ldap")
			settingsLayout: mainItem.layoutUrl("LdapSettingsLayout")
			titleProperty: "serverUrl"
			supportsEnableDisable: true
			showAddButton: true
			owner: mainItem

			Connections {
				target: mainItem
				function onSave() {
					ldapProvider.save()
				}
			}
		}
	}

	Component {
		id: carddavParametersComponent

		ContactsSettingsProviderLayout {
			id: carddavProvider
			objectName: "carddavProvider"
			//: "Add a CardDAV address book"
			addText: qsTr("settings_contacts_add_carddav_server_title")
			//: "Edit a CardDAV address book"
			editText: qsTr("settings_contacts_edit_carddav_server_title")
			//: "Edit the CardDAV address book %1"
			accessibleEditButtonText: qsTr("edit_cardav_server_accessible_name")
			//: "Use the CardDAV address book %1"
			accessibleUseButtonText: qsTr("use_cardav_server_accessible_name")
			proxyModel: mainItem.carddavProxy
			newItemFactory: () => mainItem.createGuiObject("Carddav")
			settingsLayout: mainItem.layoutUrl("CarddavSettingsLayout")
			titleProperty: "displayName"
			supportsEnableDisable: false
			owner: mainItem

			Connections {
				target: mainItem
				function onSave() {
					carddavProvider.save()
				}
			}
			// One address book at most: "Add" only while the loaded list is empty.
			Connections {
				target: mainItem.carddavProxy
				function onModelReset() {
					carddavProvider.showAddButton = mainItem.carddavProxy.rowCount() === 0
				}
			}
		}
	}
}
