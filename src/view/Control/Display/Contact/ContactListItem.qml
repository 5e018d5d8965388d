import QtQuick
import QtQuick.Layouts
import CustomControls 1.0
import Kestrova
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// One row of a contact list: the initial letter, the avatar, the name and one address with the
// searched text in bold, and at the right the selection check, the call, video and message
// buttons and the three-dots menu (favourite, share as vCard, delete). The row chooses nothing
// itself: activation is reported by clicked(), deletion by contactDeletionRequested().
FocusScope {
	id: mainItem

	// A FriendGui.
	property var searchResultItem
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
	property bool isSelected: false
	property bool isLastHovered: false
	property var previousInitial
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)

	readonly property var contactCore: searchResultItem && searchResultItem.core ? searchResultItem.core : null
	readonly property string displayName: contactCore && contactCore.fullName ? contactCore.fullName : ""
	readonly property string initial: displayName.length === 0 ? ""
															   : UtilsCpp.getInitials(displayName, 1).toLocaleLowerCase(
																	 AppCpp.localeAsString)
	readonly property string addressFromFilter: contactCore ? UtilsCpp.getAddressToDisplay(contactCore.addresses || [],
																						   highlightText,
																						   contactCore.defaultAddress || "")
															: ""
	readonly property bool editable: !!contactCore && contactCore.isStored && !contactCore.readOnly

	component ActionButton: IconButton {
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
		icon.width: Utils.getSizeWithScreenRatio(24)
		icon.height: Utils.getSizeWithScreenRatio(24)
		radius: Utils.getSizeWithScreenRatio(40)
		style: ButtonStyle.grey
		keyboardFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus
	}

	signal clicked(var mouse)
	signal contactDeletionRequested(var contact)
	signal containsMouseChanged(bool containsMouse)

	// The contact's vCard written to a file and handed to the mail program.
	function shareVCard() {
		const vCard = contactCore.getVCard()
		const path = UtilsCpp.createVCardFile(contactCore.givenName + contactCore.familyName, vCard)
		if (path === "") {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  //: "VCard creation failed"
										  qsTr("information_popup_vcard_creation_error"), false)
		} else {
			//: "VCard created"
			UtilsCpp.showInformationPopup(qsTr("information_popup_vcard_creation_title"),
										  //: "VCard has been saved in %1"
										  qsTr("information_popup_vcard_creation_success").arg(path), true,
										  mainItem.Window.window)
		}
		//: "Share contact"
		UtilsCpp.shareByEmail(qsTr("contact_sharing_email_title"), vCard, path)
	}

	height: visible ? Utils.getSizeWithScreenRatio(56) : 0
	Accessible.role: Accessible.ListItem
	Accessible.name: displayName

	MouseArea {
		id: contactArea
		objectName: "contactArea"
		anchors.fill: parent
		acceptedButtons: Qt.AllButtons
		hoverEnabled: true
		enabled: mainItem.selectionEnabled
		focus: !mainItem.showActions
		onContainsMouseChanged: mainItem.containsMouseChanged(containsMouse)
		onClicked: mouse => {
			contactArea.forceActiveFocus()
			if (mouse.button === Qt.RightButton && mainItem.showContactMenu) {
				friendPopup.open()
				return
			}
			mainItem.clicked(mouse)
		}
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
				mainItem.clicked(undefined)
				event.accepted = true
			}
		}

		Rectangle {
			objectName: "rowBackground"
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(8)
			opacity: 0.7
			color: mainItem.isSelected ? DefaultStyle.main2_200 : DefaultStyle.main2_100
			visible: mainItem.isLastHovered || mainItem.isSelected || friendPopup.hovered
		}
		Text {
			id: initialText
			objectName: "initialText"
			anchors.left: parent.left
			anchors.verticalCenter: parent.verticalCenter
			width: Utils.getSizeWithScreenRatio(20)
			visible: mainItem.showInitials
			opacity: mainItem.previousInitial !== mainItem.initial ? 1 : 0
			textFormat: Text.RichText
			wrapMode: Text.NoWrap
			// A letter of a name from outside: never markup.
			text: Utils.escapeRichText(mainItem.initial)
			color: DefaultStyle.main2_400
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: 500
			font.capitalization: Font.AllUppercase
		}
	}
	RowLayout {
		id: contactDelegate
		objectName: "contactDelegate"
		anchors.left: parent.left
		anchors.leftMargin: mainItem.showInitials ? initialText.width : 0
		anchors.right: parent.right
		anchors.rightMargin: mainItem.itemsRightMargin
		anchors.top: parent.top
		anchors.bottom: parent.bottom
		spacing: Utils.getSizeWithScreenRatio(16)

		Avatar {
			objectName: "avatar"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
			contact: mainItem.searchResultItem
			shadowEnabled: false
		}
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 0

			Text {
				id: displayNameText
				objectName: "displayNameText"
				Layout.fillWidth: true
				Layout.preferredHeight: visible ? implicitHeight : 0
				visible: mainItem.showDisplayName
				textFormat: Text.RichText
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				// boldTextPart escapes the name: markup comes only from it.
				text: UtilsCpp.encodeEmojiToQmlRichFormat(UtilsCpp.boldTextPart(mainItem.displayName,
																					mainItem.highlightText))
				font.pixelSize: mainItem.showDefaultAddress ? Typography.h4.pixelSize : Typography.p1.pixelSize
				font.weight: mainItem.showDefaultAddress ? Typography.h4.weight : Typography.p1.weight
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
			}
			Text {
				objectName: "addressText"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(2)
				Layout.preferredHeight: visible ? implicitHeight : 0
				visible: mainItem.showDefaultAddress
				textFormat: Text.RichText
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
				text: UtilsCpp.boldTextPart(SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(mainItem.addressFromFilter)
																		 : mainItem.addressFromFilter,
											mainItem.highlightText)
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: 300
			}
		}
		Item {
			Layout.fillWidth: true
		}
		RowLayout {
			id: actionsRow
			objectName: "actionsRow"
			Layout.rightMargin: Utils.getSizeWithScreenRatio(5)
			visible: mainItem.showActions || mainItem.showContactMenu || mainItem.multiSelectionEnabled
			enabled: visible
			spacing: visible ? Utils.getSizeWithScreenRatio(16) : 0

			EffectImage {
				objectName: "isSelectedCheck"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				// The address a click adds to the selection or removes from it.
				visible: mainItem.multiSelectionEnabled && !!mainItem.contactCore
						 && mainItem.selectedContacts.indexOf(mainItem.contactCore.defaultAddress) !== -1
				imageSource: AppIcons.check
				colorizationColor: DefaultStyle.main1_500_main
			}
			RowLayout {
				objectName: "actionButtons"
				visible: mainItem.showActions
				spacing: visible ? Utils.getSizeWithScreenRatio(10) : 0

				ActionButton {
					id: callButton
					objectName: "callButton"
					visible: mainItem.showActions
					focus: visible
					icon.source: AppIcons.phone
					KeyNavigation.left: chatButton
					KeyNavigation.right: videoCallButton
					//: "Call %1"
					Accessible.name: qsTr("call_with_contact_name_accessible_button").arg(mainItem.displayName)
					onClicked: UtilsCpp.createCall(mainItem.addressFromFilter)
				}
				ActionButton {
					id: videoCallButton
					objectName: "videoCallButton"
					visible: mainItem.showActions && SettingsCpp.videoEnabled
					focus: visible && !callButton.visible
					icon.source: AppIcons.videoCamera
					KeyNavigation.left: callButton
					KeyNavigation.right: chatButton
					//: "Video call %1"
					Accessible.name: qsTr("video_call_with_contact_name_accessible_button").arg(mainItem.displayName)
					onClicked: UtilsCpp.createCall(mainItem.addressFromFilter, {
													   "localVideoEnabled": true
												   })
				}
				ActionButton {
					id: chatButton
					objectName: "chatButton"
					visible: mainItem.showActions && !SettingsCpp.disableChatFeature
					focus: visible && !callButton.visible && !videoCallButton.visible
					icon.source: AppIcons.chatTeardropText
					KeyNavigation.left: videoCallButton
					KeyNavigation.right: callButton
					//: "Message %1"
					Accessible.name: qsTr("message_with_contact_name_accessible_button").arg(mainItem.displayName)
					onClicked: {
						if (typeof mainWindow !== "undefined" && mainWindow)
							mainWindow.displayChatPage(mainItem.addressFromFilter)
					}
				}
			}
			PopupButton {
				id: friendPopup
				objectName: "friendPopup"
				visible: mainItem.showContactMenu && (contactArea.containsMouse || mainItem.isLastHovered || hovered
													  || popup.opened)
				enabled: visible
				popup.x: 0
				popup.padding: Utils.getSizeWithScreenRatio(10)
				popup.contentItem: ColumnLayout {
					objectName: "friendMenu"
					spacing: 0

					IconLabelButton {
						objectName: "favoriteEntry"
						readonly property bool starred: !!mainItem.contactCore && mainItem.contactCore.starred
						Layout.fillWidth: true
						visible: mainItem.editable
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.noBackground
						//: "Remove from favorites" / "Add to favorites"
						text: starred ? qsTr("contact_details_remove_from_favourites")
									  : qsTr("contact_details_add_to_favourites")
						icon.source: starred ? AppIcons.heartFill : AppIcons.heart
						textColor: DefaultStyle.main2_500_main
						contentImageColor: starred ? DefaultStyle.danger_500_main : DefaultStyle.main2_600
						hoveredImageColor: starred ? DefaultStyle.main1_700 : DefaultStyle.danger_700
						onClicked: {
							mainItem.contactCore.lSetStarred(!mainItem.contactCore.starred)
							friendPopup.close()
						}
					}
					IconLabelButton {
						objectName: "shareEntry"
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.noBackground
						//: "Share"
						text: qsTr("Partager")
						icon.source: AppIcons.shareNetwork
						textColor: DefaultStyle.main2_500_main
						onClicked: mainItem.shareVCard()
					}
					IconLabelButton {
						objectName: "deleteEntry"
						Layout.fillWidth: true
						visible: mainItem.editable
						spacing: Utils.getSizeWithScreenRatio(10)
						style: ButtonStyle.noBackgroundRed
						//: "Delete"
						text: qsTr("contact_details_delete")
						icon.source: AppIcons.trashCan
						onClicked: {
							mainItem.contactDeletionRequested(mainItem.searchResultItem)
							friendPopup.close()
						}
					}
				}
			}
		}
	}
}
