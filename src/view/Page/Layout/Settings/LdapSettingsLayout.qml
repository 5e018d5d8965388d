import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The form of one LDAP directory: every field writes its property 200 ms after typing stops.
// Save checks the server URL and the search base, then applies the directory. A stored password
// is never put in the field (its eye would show it): the field writes only what the user types,
// and a notice under it says when the stored one no longer goes with the server URL or bind DN.
AbstractSettingsLayout {
	id: mainItem

	property alias ldapGui: mainItem.model
	property bool isNew: false

	function removeDirectory() {
		const window = UtilsCpp.getMainWindow()
		//: "Delete LDAP server ?"
		window.showConfirmationLambdaPopup("", qsTr("settings_contacts_ldap_delete_confirmation_message"), "",
										   function (confirmed) {
											   if (!confirmed)
												   return
											   mainItem.ldapGui.core.remove()
											   mainItem.container.pop()
										   })
	}

	width: parent ? parent.width : implicitWidth
	// Left without Save: the source takes its saved values again.
	Component.onDestruction: {
		if (ldapGui && ldapGui.core)
			ldapGui.core.undo()
	}
	contentModel: [
		{
			//: "LDAP servers"
			title: qsTr("settings_contacts_ldap_title"),
			//: "Add your LDAP servers to be able to search in the magic search bar."
			subTitle: qsTr("settings_contacts_ldap_subtitle"),
			contentComponent: ldapFieldsComponent
		}
	]
	topbarOptionalComponent: Component {
		Button {
			objectName: "deleteButton"
			visible: !mainItem.isNew
			implicitWidth: Utils.getSizeWithScreenRatio(38)
			implicitHeight: Utils.getSizeWithScreenRatio(38)
			padding: 0
			style: ButtonStyle.noBackground
			icon.source: AppIcons.trashCan
			icon.width: Utils.getSizeWithScreenRatio(30)
			icon.height: Utils.getSizeWithScreenRatio(30)
			//: "Delete LDAP server"
			Accessible.name: qsTr("delete_ldap_server_accessible_name")
			onClicked: mainItem.removeDirectory()
		}
	}

	onSave: {
		if (ldapGui.core.isValid()) {
			ldapGui.core.save()
			//: "Success"
			UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
										  //: "LDAP server has been saved"
										  qsTr("settings_contacts_ldap_success_toast"), true)
		} else {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  //: "An error occurred, the LDAP configuration was not saved!"
										  qsTr("settings_contacts_ldap_error_toast"), false)
		}
	}

	component LdapField: DecoratedTextField {
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.ldapGui
		toValidate: true
	}
	component DigitsField: LdapField {
		validator: RegularExpressionValidator {
			regularExpression: /[0-9]*/
		}
	}
	component LdapSwitch: SwitchSetting {
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.ldapGui
	}

	Component {
		id: ldapFieldsComponent

		// The fields stand in from the section's edges.
		Item {
			implicitHeight: fields.implicitHeight + Utils.getSizeWithScreenRatio(20)

			ColumnLayout {
				id: fields
				x: Utils.getSizeWithScreenRatio(64)
				y: Utils.getSizeWithScreenRatio(20)
				width: parent.width - x - Utils.getSizeWithScreenRatio(44)
				spacing: Utils.getSizeWithScreenRatio(20)

				LdapField {
					objectName: "serverUrlField"
					//: "Server URL (can not be empty)"
					title: qsTr("settings_contacts_ldap_server_url_title")
					propertyName: "serverUrl"
				}
				LdapField {
					objectName: "bindDnField"
					//: "Bind DN"
					title: qsTr("settings_contacts_ldap_bind_dn_title")
					propertyName: "bindDn"
				}
				// Its own store: starts empty, and only what the user types reaches the directory.
				DecoratedTextField {
					id: passwordField
					objectName: "passwordField"
					Layout.fillWidth: true
					//: "Password"
					title: qsTr("settings_contacts_ldap_password_title")
					hidden: true
					toValidate: true
					Connections {
						target: passwordField.contentItem
						function onTextEdited() {
							if (mainItem.ldapGui)
								mainItem.ldapGui.core.password = passwordField.text
						}
					}
				}
				PasswordDroppedNotice {
					visible: !!mainItem.ldapGui && mainItem.ldapGui.core.passwordDropped && passwordField.text.length === 0
					//: "The password was kept for another server URL or bind DN: type it again, or the server is
					//: saved without one."
					text: qsTr("settings_contacts_ldap_password_dropped")
				}
				LdapSwitch {
					objectName: "tlsSwitch"
					//: "Use TLS"
					titleText: qsTr("settings_contacts_ldap_use_tls_title")
					propertyName: "tls"
				}
				LdapField {
					objectName: "baseObjectField"
					//: "Research base (can not be empty)"
					title: qsTr("settings_contacts_ldap_search_base_title")
					propertyName: "baseObject"
				}
				LdapField {
					objectName: "filterField"
					//: "Filter"
					title: qsTr("settings_contacts_ldap_search_filter_title")
					propertyName: "filter"
				}
				DigitsField {
					objectName: "limitField"
					//: "Max results"
					title: qsTr("settings_contacts_ldap_max_results_title")
					propertyName: "limit"
				}
				DigitsField {
					objectName: "delayField"
					//: "Delay between two queries (in milliseconds)"
					title: qsTr("settings_contacts_ldap_request_delay_title")
					propertyName: "delay"
				}
				DigitsField {
					objectName: "timeoutField"
					//: "Timeout (in seconds)"
					title: qsTr("settings_contacts_ldap_request_timeout_title")
					propertyName: "timeout"
				}
				DigitsField {
					objectName: "minCharactersField"
					//: "Minimum number of characters for the query"
					title: qsTr("settings_contacts_ldap_min_characters_title")
					propertyName: "minCharacters"
				}
				LdapField {
					objectName: "nameAttributeField"
					//: "Name attributes"
					title: qsTr("settings_contacts_ldap_name_attributes_title")
					propertyName: "nameAttribute"
				}
				LdapField {
					objectName: "sipAttributeField"
					//: "SIP attributes"
					title: qsTr("settings_contacts_ldap_sip_attributes_title")
					propertyName: "sipAttribute"
				}
				LdapField {
					objectName: "sipDomainField"
					//: "SIP domain"
					title: qsTr("settings_contacts_ldap_sip_domain_title")
					propertyName: "sipDomain"
				}
				LdapSwitch {
					objectName: "debugSwitch"
					//: "Debug"
					titleText: qsTr("settings_contacts_ldap_debug_title")
					propertyName: "debug"
				}
			}
		}
	}
}
