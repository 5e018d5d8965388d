import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The Calls tab: the call history of the default account with its search, on the left, and the
// detail of the selected entry on the right; the left-hand stack also holds the new-call and
// group-call views. Calls placed here open the calls window; hidden, the page goes back to its
// history.
AbstractMainPage {
	id: mainItem

	property var selectedRowHistoryGui
	// The entry the user picked in the history list (a click, the arrow keys), kept while it is
	// listed, also by a history view made again after a call; null while the list shows its own
	// choice, the first row.
	property var pickedHistoryGui: null
	property AccountProxy accounts: AccountProxy {}
	readonly property var account: accounts.defaultAccount
	readonly property bool isRegistered: !!account && !!account.core
										 && account.core.registrationState === KestrovaEnums.RegistrationState.Ok
	readonly property alias listStackView: listStackView
	// The dial pad and the two confirmations are made on first use (the pad with the first
	// new-call view, which shows its button), then kept; null until then.
	readonly property NumericPadPopup numericPadPopupItem: padHolder.object
	readonly property Dialog deleteHistoryPopup: deleteHistoryHolder.object
	readonly property Dialog deleteForUserPopup: deleteForUserHolder.object
	readonly property var currentLeftItem: listStackView.currentItem
	readonly property bool historyShown: !!currentLeftItem && currentLeftItem.objectName === "historyListItem"
	readonly property var historyListView: historyShown ? currentLeftItem.listView : null

	signal listViewUpdated
	signal goToCallForwardSettings
	signal createCallFromSearchBarRequested
	signal createContactRequested(string name, string address)

	function goToNewCall() {
		if (listStackView.currentItem && listStackView.currentItem.objectName !== "newCallItem")
			pushNewCall()
	}
	// The pad first: the view's search bar shows its button only with a pad to open.
	function pushNewCall() {
		padHolder.make()
		listStackView.push(newCallItem)
	}

	function goToCallHistory() {
		if (listStackView.currentItem && listStackView.currentItem.objectName !== "historyListItem")
			listStackView.replace(null, historyListItem)
	}

	// Focusing the page lands on the history view's new-call button.
	function forceActiveFocus(reason) {
		const item = listStackView.currentItem
		if (item && item.newCallButton)
			item.newCallButton.forceActiveFocus(reason === undefined ? Qt.OtherFocusReason : reason)
	}

	//: "New call"
	noItemButtonText: qsTr("history_call_start_title")
	//: "Empty call history"
	emptyListText: qsTr("call_history_empty_title")
	newItemIconSource: AppIcons.newCall
	showDefaultItem: historyShown && historyListView.count === 0 && historyListView.searchText.length === 0
					 && !historyListView.loading
	rightPanelStackView.initialItem: emptySelection

	onVisibleChanged: {
		if (!visible)
			goToCallHistory()
	}
	onNoItemButtonPressed: goToNewCall()
	onSelectedRowHistoryGuiChanged: showSelection()
	// Rows already loaded select one while the page is being made, before the right panel has put
	// its first item: the selection is shown again once everything is made.
	Component.onCompleted: Qt.callLater(() => {
		const wanted = selectedRowHistoryGui ? "contactDetail" : "emptySelection"
		const current = rightPanelStackView.currentItem
		if (!current || current.objectName !== wanted)
			showSelection()
	})

	// The whole stack, not only its top: a detail left under the history chat would stay alive,
	// still answering the deletion confirmation.
	function showSelection() {
		rightPanelStackView.pop(null, Control.StackView.Immediate)
		rightPanelStackView.replace(selectedRowHistoryGui ? contactDetailComp : emptySelection, {},
									Control.StackView.Immediate)
	}
	onListViewUpdated: {
		if (historyListView)
			historyListView.model.reload()
	}

	OrvelleLazyObject {
		id: deleteHistoryHolder
		owner: mainItem

		Dialog {
			objectName: "deleteHistoryPopup"
			parent: mainItem
			anchors.centerIn: parent
			width: Utils.getSizeWithScreenRatio(637)
			modal: true
			//: "Delete call history ?"
			title: qsTr("history_dialog_delete_all_call_logs_title")
			//: "Call history will be permanently deleted."
			text: qsTr("history_dialog_delete_all_call_logs_message")
			onAccepted: {
				const item = listStackView.currentItem
				if (item && item.listView)
					item.listView.model.removeAllEntries()
			}
		}
	}
	OrvelleLazyObject {
		id: deleteForUserHolder
		owner: mainItem

		Dialog {
			objectName: "deleteForUserPopup"
			parent: mainItem
			anchors.centerIn: parent
			width: Utils.getSizeWithScreenRatio(637)
			modal: true
			//: "Delete call history ?"
			title: qsTr("history_dialog_delete_call_logs_title")
			//: "Call history with this user will be permanently deleted."
			text: qsTr("history_dialog_delete_call_logs_message")
			// The shown detail's party only, once.
			onAccepted: {
				const detail = rightPanelStackView.currentItem
				if (detail && detail.objectName === "contactDetail")
					detail.deletePartyHistory()
			}
		}
	}

	leftPanelContent: Item {
		Layout.fillWidth: true
		Layout.fillHeight: true

		Control.StackView {
			id: listStackView

			objectName: "listStackView"
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			clip: true
			focus: true
			initialItem: historyListItem
			onActiveFocusChanged: {
				if (activeFocus && currentItem)
					currentItem.forceActiveFocus()
			}
		}

		Item {
			id: padArea
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			height: Utils.getSizeWithScreenRatio(402)

			OrvelleLazyObject {
				id: padHolder
				owner: padArea

				NumericPadPopup {
					objectName: "numericPadPopupItem"
					width: parent.width
					height: parent.height
					visible: false
					onLaunchCall: mainItem.createCallFromSearchBarRequested()
				}
			}
		}
	}

	Component {
		id: emptySelection
		Item {
			objectName: "emptySelection"
		}
	}

	Component {
		id: historyListItem
		FocusScope {
			property alias listView: historyList
			property alias newCallButton: newCallButton
			property alias searchBar: searchBar

			objectName: "historyListItem"

			ColumnLayout {
				anchors.fill: parent
				spacing: 0

				RowLayout {
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					spacing: Utils.getSizeWithScreenRatio(16)

					Text {
						Layout.fillWidth: true
						//: "Calls"
						text: qsTr("call_history_call_list_title")
						color: DefaultStyle.main2_700
						maximumLineCount: 1
						font.pixelSize: Typography.h2.pixelSize
						font.weight: Typography.h2.weight
					}
					PopupButton {
						id: removeHistory

						objectName: "removeHistory"
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						activeFocusOnTab: true
						//: "Call history options"
						popUpTitle: qsTr("call_history_list_options_accessible_name")
						popup.x: 0
						KeyNavigation.right: newCallButton
						KeyNavigation.down: listStackView
						popup.contentItem: IconLabelButton {
							objectName: "deleteHistoryEntry"
							focus: visible
							style: ButtonStyle.hoveredBackgroundRed
							icon.source: AppIcons.trashCan
							//: "Delete history"
							text: qsTr("menu_delete_history")
							onClicked: {
								removeHistory.close()
								deleteHistoryHolder.make().open()
							}
						}
					}
					Button {
						id: newCallButton

						objectName: "historyNewCallButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
						padding: 0
						style: ButtonStyle.noBackground
						icon.source: AppIcons.newCall
						icon.width: Utils.getSizeWithScreenRatio(28)
						icon.height: Utils.getSizeWithScreenRatio(28)
						activeFocusOnTab: true
						//: "Create new call"
						Accessible.name: qsTr("create_new_call_accessible_name")
						KeyNavigation.left: removeHistory
						KeyNavigation.down: listStackView
						onClicked: {
							console.debug("[CallPage]User: create new call")
							mainItem.pushNewCall()
						}
					}
				}
				SearchBar {
					id: searchBar

					objectName: "historySearchBar"
					Layout.fillWidth: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					visible: historyList.count > 0 || text.length > 0 || textField.text.length > 0
					//: "Find call"
					placeholderText: qsTr("call_search_in_history")
					KeyNavigation.up: newCallButton
					KeyNavigation.down: historyList
				}
				Button {
					objectName: "callForwardBanner"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					visible: SettingsCpp.callForwardToAddress.length > 0 && !SettingsCpp.disableCallForward
					radius: Utils.getSizeWithScreenRatio(25)
					color: "transparent"
					borderColor: DefaultStyle.warning_500_main
					borderWidth: Utils.getSizeWithScreenRatio(2)
					icon.source: AppIcons.callForward
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					contentImageColor: DefaultStyle.warning_500_main
					textColor: DefaultStyle.warning_500_main
					textSize: Typography.p1.pixelSize
					textWeight: Typography.p1.weight
					//: "Forward calls to: "
					text: qsTr("call_forward_to_address_info")
						  + (SettingsCpp.callForwardToAddress === "voicemail"
							 //: "Voicemail"
							 ? qsTr("call_forward_to_address_info_voicemail") : SettingsCpp.callForwardToAddress)
					onClicked: mainItem.goToCallForwardSettings()
				}
				Item {
					Layout.fillWidth: true
					Layout.fillHeight: true

					ColumnLayout {
						anchors.fill: parent
						anchors.rightMargin: Utils.getSizeWithScreenRatio(39)
						spacing: 0

						Text {
							objectName: "historyEmptyText"
							Layout.fillWidth: true
							Layout.topMargin: Utils.getSizeWithScreenRatio(137)
							horizontalAlignment: Text.AlignHCenter
							maximumLineCount: 2
							wrapMode: Text.WordWrap
							visible: historyList.count === 0 && !historyList.loading
							text: historyList.searchText.length > 0
								  //: "No result found…"
								  ? qsTr("list_filter_no_result_found")
								  //: "No call in history"
								  : qsTr("history_list_empty_history")
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
						}
						CallHistoryListView {
							id: historyList

							objectName: "historyListView"
							Layout.fillWidth: true
							Layout.fillHeight: true
							Layout.topMargin: Utils.getSizeWithScreenRatio(38)
							searchBar: searchBar
							// The entry at the current row; none outside the rows.
							function selectCurrent() {
								mainItem.selectedRowHistoryGui = currentIndex >= 0 && currentIndex < count
										? model.getAt(currentIndex) : null
							}
							// The rows were rebuilt (a new call, a deletion, a reload, a history view
							// made again): an entry the user picked stays picked at its new row, and one
							// that is gone leaves the entry then at the current row picked in its place.
							// While the user picked none, the first row is shown: a new call shows itself.
							function followSelectedEntry() {
								const picked = mainItem.pickedHistoryGui
								const row = picked && count > 0 ? model.findRow(picked) : -1
								if (picked && count > 0 && row < 0)
									mainItem.pickedHistoryGui = currentIndex >= 0 && currentIndex < count
											? model.getAt(currentIndex) : null
								if (row >= 0 && row !== currentIndex)
									currentIndex = row
								else if (!picked && count > 0 && currentIndex !== 0)
									currentIndex = 0
								else
									selectCurrent()
							}

							onCurrentIndexChanged: selectCurrent()
							onCountChanged: followSelectedEntry()
							onRowPicked: mainItem.pickedHistoryGui = currentIndex >= 0 && currentIndex < count
										 ? model.getAt(currentIndex) : null
							Control.ScrollBar.vertical: scrollbar
						}
					}
					ScrollBar {
						id: scrollbar

						objectName: "historyScrollBar"
						anchors.top: parent.top
						anchors.bottom: parent.bottom
						anchors.right: parent.right
						anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
						policy: Control.ScrollBar.AsNeeded
						visible: historyList.contentHeight > parent.height
						active: visible
					}
				}
			}
		}
	}

	Component {
		id: newCallItem
		FocusScope {
			id: newCallView

			property alias callContactsList: callContactsList

			objectName: "newCallItem"
			width: listStackView.width
			height: listStackView.height
			Control.StackView.onActivated: {
				if (!mainItem.numericPadPopupItem || !mainItem.numericPadPopupItem.visible)
					callContactsList.forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard() ? Qt.TabFocusReason
																								: Qt.OtherFocusReason)
			}

			// The pad's call key, or Return and Enter in the field: only the view on top calls, with
			// exactly what was typed.
			function callTyped() {
				if (listStackView.currentItem !== newCallView)
					return
				const searchBar = callContactsList.searchBar
				searchBar.flush()
				if (searchBar.text.length > 0)
					UtilsCpp.createCall(searchBar.text)
			}
			Connections {
				target: mainItem
				function onCreateCallFromSearchBarRequested() {
					newCallView.callTyped()
				}
			}

			ColumnLayout {
				anchors.fill: parent
				spacing: 0

				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(10)

					Button {
						objectName: "backToHistoryButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						padding: 0
						style: ButtonStyle.noBackground
						icon.source: AppIcons.leftArrow
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						activeFocusOnTab: true
						//: "Return to call history"
						Accessible.name: qsTr("return_to_call_history_accessible_name")
						KeyNavigation.down: listStackView
						onClicked: {
							console.debug("[CallPage]User: return to call history")
							listStackView.pop()
							listStackView.forceActiveFocus()
						}
					}
					Text {
						Layout.fillWidth: true
						//: "New call"
						text: qsTr("call_action_start_new_call")
						color: DefaultStyle.main2_700
						maximumLineCount: 1
						font.pixelSize: Typography.h2.pixelSize
						font.weight: Typography.h2.weight
					}
					Item {
						Layout.fillWidth: true
					}
				}
				NewCallForm {
					id: callContactsList

					objectName: "callContactsList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					numPadPopup: mainItem.numericPadPopupItem
					searchBarColor: DefaultStyle.grey_100
					onContactClicked: contact => mainWindow.startCallWithContact(contact, false, callContactsList)
					onSearchAccepted: newCallView.callTyped()
					onGroupCreationRequested: {
						console.debug("groupe call requetsed")
						listStackView.push(groupCallItem)
					}
				}
			}
		}
	}

	Component {
		id: groupCallItem
		GroupCreationFormLayout {
			id: groupForm

			objectName: "groupCallItem"
			//: "Group call"
			formTitle: qsTr("call_start_group_call_title")
			//: "Start"
			createGroupButtonText: qsTr("call_action_start_group_call")
			Control.StackView.onActivated: addParticipantsLayout.forceActiveFocus()
			onReturnRequested: {
				listStackView.pop()
				if (listStackView.currentItem)
					listStackView.currentItem.forceActiveFocus()
			}
			onGroupCreationRequested: {
				if (groupName.text.length === 0) {
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
												  //: "A name must be provided for the call"
												  qsTr("group_call_error_must_have_name"), false)
				} else if (!mainItem.isRegistered) {
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
												  //: "You are not connected"
												  qsTr("group_call_error_not_connected"), false)
				} else {
					UtilsCpp.createGroupCall(groupName.text, addParticipantsLayout.selectedParticipants)
				}
			}
		}
	}

	// The selected entry: who, what to do with the address, and every call with it.
	Component {
		id: contactDetailComp
		FocusScope {
			objectName: "contactDetail"

			property alias contactDetail: contactDetail

			function deletePartyHistory() {
				detailListView.model.removeEntriesWithFilter(detailListView.searchText)
				mainItem.listViewUpdated()
			}

			CallHistoryLayout {
				id: contactDetail

				property var contactObj: UtilsCpp.findFriendByAddress(specificAddress)
				readonly property bool isLocalFriend: !!contact && !!contact.core && !!contact.core.isAppFriend

				objectName: "callHistoryLayout"
				anchors.fill: parent
				anchors.topMargin: Utils.getSizeWithScreenRatio(45)
				anchors.bottomMargin: Utils.getSizeWithScreenRatio(45)
				visible: mainItem.selectedRowHistoryGui !== null && mainItem.selectedRowHistoryGui !== undefined
				callHistoryGui: mainItem.selectedRowHistoryGui
				specificAddress: entry ? entry.remoteAddress : ""
				contact: contactObj && contactObj.value ? contactObj.value : null
				onConferenceChatDisplayRequested: rightPanelStackView.push(historyChatComp, {
					"callHistory": mainItem.selectedRowHistoryGui
				})

				buttonContent: PopupButton {
					id: detailOptions

					objectName: "detailOptions"
					anchors.right: parent.right
					anchors.verticalCenter: parent.verticalCenter
					//: "Call history options"
					popUpTitle: qsTr("call_history_options_accessible_name")
					popup.x: width
					popup.contentItem: FocusScope {
						implicitWidth: optionsColumn.implicitWidth
						implicitHeight: optionsColumn.implicitHeight
						Keys.onPressed: event => {
							if (event.key === Qt.Key_Left || event.key === Qt.Key_Escape) {
								detailOptions.close()
								event.accepted = true
							}
						}

						ColumnLayout {
							id: optionsColumn

							property var popupButton: detailOptions

							anchors.fill: parent

							OptionEntry {
								id: addContactButton

								objectName: "addContactButton"
								index: 0
								focus: true
								text: contactDetail.isLocalFriend
									  //: "Show contact"
									  ? qsTr("menu_see_existing_contact")
									  //: "Add to contacts"
									  : qsTr("menu_add_address_to_contacts")
								icon.source: contactDetail.isLocalFriend ? AppIcons.adressBook : AppIcons.plusCircle
								onClicked: {
									detailOptions.close()
									if (contactDetail.isLocalFriend)
										mainWindow.displayContactPage(contactDetail.contactAddress)
									else
										mainItem.createContactRequested(contactDetail.contactName,
																		contactDetail.contactAddress)
								}
							}
							OptionEntry {
								objectName: "copySIPAddressButton"
								index: 1
								//: "Copy SIP address"
								text: qsTr("menu_copy_sip_address")
								icon.source: AppIcons.copy
								onClicked: {
									detailOptions.close()
									const address = contactDetail.entry ? contactDetail.entry.remoteAddress : ""
									if (UtilsCpp.copyToClipboard(address))
										//: "SIP address copied"
										UtilsCpp.showInformationPopup(qsTr("sip_address_copied_to_clipboard_toast"),
																	  //: "The address has been copied to the clipboard"
																	  qsTr("sip_address_copied_to_clipboard_message"), true)
									else
										UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
																	  //: "Error copying address"
																	  qsTr("sip_address_copy_to_clipboard_error"), false)
								}
							}
							Rectangle {
								Layout.fillWidth: true
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(2)
								color: DefaultStyle.main2_400
							}
							OptionEntry {
								objectName: "deleteHistoryButton"
								index: 3
								style: ButtonStyle.hoveredBackgroundRed
								//: "Delete history"
								text: qsTr("menu_delete_history")
								icon.source: AppIcons.trashCan
								onClicked: {
									detailOptions.close()
									deleteForUserHolder.make().open()
								}
							}
						}
					}
				}

				detailContent: Item {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
					Layout.fillHeight: true

					RoundedPane {
						id: detailControl

						objectName: "detailControl"
						visible: detailListView.count > 0
						width: parent.width
						height: Math.min(parent.height, detailListView.contentHeight) + topPadding + bottomPadding
						background: Rectangle {
							color: DefaultStyle.grey_0
							radius: Utils.getSizeWithScreenRatio(15)
						}
						contentItem: Control.ScrollView {
							id: detailScroll

							Control.ScrollBar.vertical: ScrollBar {
								anchors.right: parent.right
								anchors.top: parent.top
								anchors.bottom: parent.bottom
								visible: detailListView.contentHeight > detailScroll.height
							}

							CallHistoryListView {
								id: detailListView

								objectName: "detailListView"
								width: detailScroll.width
								height: detailScroll.height
								spacing: Utils.getSizeWithScreenRatio(14)
								clip: true
								busyIndicatorSize: Utils.getSizeWithScreenRatio(40)
								searchText: contactDetail.entry ? contactDetail.entry.remoteAddress : ""
								delegate: DetailRow {}
							}
						}
					}
				}
			}
		}
	}

	// An entry of the detail's options popup; Up and Down go round the entries.
	component OptionEntry: IconLabelButton {
		property int index

		Layout.fillWidth: true
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		Keys.onUpPressed: {
			const item = parent.popupButton.getPreviousItem(index)
			if (item)
				item.forceActiveFocus(Qt.BacktabFocusReason)
		}
		Keys.onDownPressed: {
			const item = parent.popupButton.getNextItem(index)
			if (item)
				item.forceActiveFocus(Qt.TabFocusReason)
		}
	}

	// A call with the selected party: direction and outcome, date and duration.
	component DetailRow: Item {
		id: detailRow

		required property var modelData
		required property int index
		readonly property var entry: modelData ? modelData.core : null
		readonly property bool missed: !!entry && entry.status === KestrovaEnums.CallStatus.Missed
		readonly property var arrow: entry ? ListView.view.statusArrow(entry.status, entry.isOutgoing) : null

		objectName: "detailRow" + index
		width: ListView.view ? ListView.view.width : 0
		height: Utils.getSizeWithScreenRatio(56)

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(20)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(20)

			ColumnLayout {
				Layout.alignment: Qt.AlignVCenter
				spacing: Utils.getSizeWithScreenRatio(4)

				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(6)

					EffectImage {
						objectName: "detailStatusIcon"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
						imageSource: detailRow.arrow ? detailRow.arrow.icon : ""
						colorizationColor: detailRow.arrow ? detailRow.arrow.color : "transparent"
						transform: Rotation {
							origin.x: Utils.getSizeWithScreenRatio(16) / 2
							origin.y: Utils.getSizeWithScreenRatio(16) / 2
							angle: detailRow.arrow && detailRow.arrow.turned ? 180 : 0
						}
					}
					Text {
						objectName: "detailStatusLabel"
						text: !detailRow.entry ? "" : detailRow.missed
												 //: "Missed call"
												 ? qsTr("notification_missed_call_title")
												 : detailRow.entry.isOutgoing
												   //: "Outgoing call"
												   ? qsTr("call_outgoing")
												   //: "Incoming call"
												   : qsTr("call_audio_incoming")
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
					}
				}
				Text {
					objectName: "detailDate"
					text: detailRow.entry ? UtilsCpp.formatDate(detailRow.entry.date) : ""
					color: detailRow.missed ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: 300
				}
			}
			Item {
				Layout.fillWidth: true
			}
			Text {
				objectName: "detailDuration"
				Layout.alignment: Qt.AlignVCenter
				text: detailRow.entry ? UtilsCpp.formatElapsedTime(detailRow.entry.duration, false) : ""
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: 300
			}
		}
	}

	Component {
		id: historyChatComp
		SelectedChatView {
			property var callHistory: null
			property var chatObj: callHistory ? UtilsCpp.getChatForCallLog(callHistory) : null

			objectName: "historyChat"
			backButtonVisible: true
			chat: chatObj && chatObj.value ? chatObj.value : null
			onBackButtonPressed: rightPanelStackView.pop()
		}
	}
}
