import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import SettingsCpp

// What the main window shows while the user is signed in to the service: the sidebar of tabs
// with their unread badges, the header with the identity and the state of calls and messaging,
// the service's banners, and the tab pages, one visible at a time. The main window builds a new
// one at every sign-in, so each starts on Calls with fresh pages.
Item {
	id: mainItem

	// 0 Calls, 1 Team chat, 2 SMS, 3 Social, 4 Contacts, 5 Settings, 6 Live Chat, 7 Assistant.
	property int currentTab: 0
	// The messaging page's mode: the last of its two tabs chosen. Another tab leaves it as it is,
	// so that the hidden page does not relist its directory within that tab's click.
	readonly property bool messagingSms: pages.lastMessagingTab === 2

	onCurrentTabChanged: {
		if (currentTab === 1 || currentTab === 2)
			pages.lastMessagingTab = currentTab;
	}

	signal addAccountRequest
	signal accountRemoved
	signal callCreated

	// Team chat and SMS share one page; every later tab sits one place lower in the stack.
	function stackIndexForTab(tab) {
		return tab === 2 ? 1 : tab > 2 ? tab - 1 : tab;
	}

	function goToNewCall() {
		currentTab = 0;
		calls.goToNewCall();
	}
	function goToCallHistory() {
		currentTab = 0;
		calls.goToCallHistory();
	}
	function displayContactPage(address) {
		currentTab = 4;
		contacts.item.initialFriendToDisplay = address;
	}
	function createContact(name, address) {
		currentTab = 4;
		contacts.item.createContact(name, address);
	}
	function displayChatPage(address) {
		currentTab = 1;
	}
	function openChat(chat) {
		currentTab = 1;
	}
	function scheduleMeeting(subject, addresses) {
		goToNewCall();
	}
	// The line number, then what the shown tab stands on.
	function refresh() {
		Tovik7.refreshLineNumber();
		if (currentTab === 6)
			Tovik7.liveChat.refresh();
		else if (currentTab === 3)
			Tovik7.social.refresh();
		else
			Tovik7.refresh();
	}
	function focusComposer() {
		if (messaging.item)
			messaging.item.focusComposer();
	}
	function unreadOf(state) {
		return state && state.unreadCount ? state.unreadCount : 0;
	}

	onCallCreated: goToCallHistory()

	Connections {
		target: Tovik7
		function onOpenMessagingRequested(sms) {
			mainItem.currentTab = sms ? 2 : 1;
			// Once the tab has switched and the page shows.
			Qt.callLater(mainItem.focusComposer);
		}
		function onOpenLiveChatRequested() {
			mainItem.currentTab = 6;
		}
	}

	// The layout's first frame is on its way once the window prepares a frame with the layout in
	// it; what is called later runs once that frame is handed to the renderer.
	Connections {
		target: pages.drawn ? null : mainItem.Window.window
		function onAfterAnimating() {
			Qt.callLater(pages.setDrawn);
		}
	}
	// The pages made on first show are made in the background once the signed-in page has settled.
	Timer {
		objectName: "pagePreloadTimer"
		interval: 2000
		running: true
		onTriggered: pages.preload = true
	}

	// Where every sidebar entry's label (or icon) starts, from the entry's left edge; the footer
	// lines up with them.
	readonly property int sidebarInset: 12

	component SidebarBackground: Rectangle {
		property bool selected: false
		property bool hovered: false
		property bool focused: false
		property color selectedColor: "#4053C8"

		radius: 8
		color: selected ? selectedColor : hovered ? "#213D66" : "transparent"
		border.width: focused ? 2 : 0
		border.color: "#A6BAFF"
	}

	// A notice of the service, shown only while it has text.
	component Banner: Label {
		Layout.fillWidth: true
		visible: text.length > 0
		textFormat: Text.PlainText
		padding: 12
		color: "#A12C42"
		wrapMode: Text.WordWrap
		background: Rectangle {
			color: "#FFF0F1"
		}
	}

	// A page of the stack made on its first show whose service polls only while the page shows:
	// until the page exists, its service hears what the hidden page would tell it when made and
	// when gone.
	component ServicePageLoader: BackgroundLoader {
		property var service

		Component.onCompleted: if (!item && service) service.setVisible(false)
		Component.onDestruction: if (!item && service) service.setVisible(false)
	}

	// A tab entry with its label and unread badge.
	component TabEntry: Button {
		id: entry

		property int tab: 0
		property string name: ""
		property int unread: 0
		property string unreadDescription: qsTr("unread")
		property string label: name
		property bool boldWhenSelected: true
		property bool showFocus: true

		Layout.fillWidth: true
		Layout.preferredHeight: 48
		// With the label's own 8 px, the label starts at the sidebar's inset.
		leftPadding: mainItem.sidebarInset - 8
		text: name
		Accessible.name: qsTr("Open %1").arg(name) + (unread > 0 ? ", " + unread + " " + unreadDescription : "")
		contentItem: RowLayout {
			spacing: 5
			Label {
				Layout.fillWidth: true
				leftPadding: 8
				verticalAlignment: Text.AlignVCenter
				text: entry.label
				elide: Text.ElideRight
				color: "white"
				font.pixelSize: 15
				font.weight: entry.boldWhenSelected && mainItem.currentTab === entry.tab ? Font.DemiBold : Font.Normal
			}
			OrvelleUnreadBadge {
				count: entry.unread
				description: entry.unreadDescription
				color: "#6879EE"
			}
		}
		background: SidebarBackground {
			selected: mainItem.currentTab === entry.tab
			hovered: entry.hovered
			focused: entry.showFocus && entry.visualFocus
		}
		onClicked: mainItem.currentTab = tab
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		Rectangle {
			objectName: "sidebar"
			Layout.preferredWidth: 180
			Layout.fillHeight: true
			color: "#142B50"

			ColumnLayout {
				anchors.fill: parent
				anchors.margins: 16
				spacing: 10

				OrvelleBrand {
					Layout.fillWidth: true
					Layout.preferredHeight: 70
					Layout.bottomMargin: 28
					pixelSize: 24
					markSize: 34
				}
				Repeater {
					model: [qsTr("Calls"), qsTr("Team chat"), qsTr("SMS"), qsTr("Social"), qsTr("Live Chat")]
					delegate: TabEntry {
						required property int index
						required property string modelData

						objectName: "tabEntry" + index
						name: modelData
						// Live Chat, fifth in the list, is tab 6.
						tab: index < 4 ? index : index + 2
						unread: index === 1 ? Tovik7.teamUnread : index === 2 ? Tovik7.smsUnread : index === 3 ? mainItem.unreadOf(Tovik7.social && Tovik7.social.state) : index === 4 ? mainItem.unreadOf(Tovik7.liveChat && Tovik7.liveChat.state) : 0
					}
				}
				TabEntry {
					objectName: "assistantEntry"
					tab: 7
					name: qsTr("Assistant")
					label: qsTr("AI Assistant")
					boldWhenSelected: false
					showFocus: false
					visible: !!(Tovik7.supervisor && Tovik7.supervisor.available)
					unread: Tovik7.supervisor && Tovik7.supervisor.unread ? Tovik7.supervisor.unread : 0
					unreadDescription: qsTr("unread chats")
				}
				Item {
					Layout.fillHeight: true
				}
				Button {
					id: contactsLink
					objectName: "contactsLink"
					Layout.fillWidth: true
					Layout.preferredHeight: 42
					leftPadding: mainItem.sidebarInset
					text: qsTr("Contacts")
					contentItem: Label {
						text: contactsLink.text
						color: "#DDE7FB"
						font.pixelSize: 14
						verticalAlignment: Text.AlignVCenter
					}
					background: SidebarBackground {
						radius: 9
						selectedColor: "#213D66"
						selected: mainItem.currentTab === 4
						hovered: contactsLink.hovered
						focused: contactsLink.visualFocus
					}
					onClicked: mainItem.currentTab = 4
				}
				Rectangle {
					Layout.fillWidth: true
					Layout.preferredHeight: 1
					Layout.topMargin: 4
					Layout.bottomMargin: 4
					color: "#355074"
				}
				Button {
					id: settingsLink
					objectName: "tovik7Settings"
					Layout.fillWidth: true
					Layout.preferredHeight: 46
					padding: 12
					// The style adds 2 to the sides of a given padding.
					horizontalPadding: mainItem.sidebarInset
					text: qsTr("Settings")
					Accessible.name: qsTr("Settings")
					contentItem: RowLayout {
						spacing: 10
						Image {
							Layout.preferredWidth: 22
							Layout.preferredHeight: 22
							source: "image://internal/gear.svg?color=%23DDE7FB"
							sourceSize.width: 22
							sourceSize.height: 22
						}
						Label {
							Layout.fillWidth: true
							text: settingsLink.text
							color: "#DDE7FB"
							font.pixelSize: 14
							font.weight: Font.DemiBold
						}
					}
					background: SidebarBackground {
						radius: 9
						selectedColor: "#213D66"
						selected: mainItem.currentTab === 5
						hovered: settingsLink.hovered
						focused: settingsLink.visualFocus
					}
					onClicked: mainItem.currentTab = 5
				}
				Button {
					id: signOutLink
					objectName: "tovik7SignOut"
					Layout.preferredHeight: 34
					leftPadding: mainItem.sidebarInset
					rightPadding: mainItem.sidebarInset
					text: qsTr("Sign out")
					Accessible.name: qsTr("Sign out")
					contentItem: Label {
						text: signOutLink.text
						color: signOutLink.hovered ? "white" : "#B9C9E5"
						font.pixelSize: 13
						font.underline: signOutLink.hovered || signOutLink.visualFocus
						verticalAlignment: Text.AlignVCenter
					}
					background: null
					HoverHandler {
						cursorShape: Qt.PointingHandCursor
					}
					onClicked: Tovik7.signOut()
				}
				Label {
					objectName: "sidebarFooter"
					Layout.topMargin: 12
					Layout.leftMargin: mainItem.sidebarInset
					text: qsTr("Orvelle for Linux")
					color: "#AABCE0"
					font.pixelSize: 11
				}
			}
		}

		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: 0

			Rectangle {
				objectName: "mainHeader"
				Layout.fillWidth: true
				Layout.preferredHeight: Math.max(80, accountIdentity.implicitHeight + 20)
				color: "white"

				RowLayout {
					anchors.fill: parent
					anchors.leftMargin: 22
					anchors.rightMargin: 22
					anchors.topMargin: 10
					anchors.bottomMargin: 10

					Tovik7AccountIdentity {
						id: accountIdentity
						objectName: "accountIdentity"
						Layout.fillWidth: true
						Layout.minimumWidth: 100
						displayName: Tovik7.displayName || ""
						activeNumber: Tovik7.activeNumber || ""
						extension: Tovik7.lineIdentity ? UtilsCpp.getUsername(Tovik7.lineIdentity) : ""
					}
					Label {
						objectName: "statusLine"
						text: qsTr("Calls: %1   ·   Messages: %2").arg(Tovik7.callStatus || "").arg(Tovik7.connected ? qsTr("Connected") : qsTr("Reconnecting"))
						color: Tovik7.callStatus === "Registered" ? "#24634B" : "#66738B"
						font.pixelSize: 12
					}
					Button {
						id: refreshButton
						objectName: "refreshButton"
						implicitHeight: 40
						leftPadding: 18
						rightPadding: 18
						text: qsTr("Refresh")
						contentItem: Label {
							text: refreshButton.text
							color: "#142B50"
							font.pixelSize: 14
							horizontalAlignment: Text.AlignHCenter
							verticalAlignment: Text.AlignVCenter
						}
						background: Rectangle {
							color: refreshButton.hovered ? "#ECF0F9" : "white"
							radius: 8
							border.width: 1
							border.color: "#C8D3E6"
						}
						onClicked: mainItem.refresh()
					}
					Button {
						id: newCallButton
						objectName: "newCallButton"
						implicitHeight: 40
						leftPadding: 18
						rightPadding: 18
						text: qsTr("New call")
						enabled: Tovik7.callStatus === "Registered"
						contentItem: Label {
							text: newCallButton.text
							color: "white"
							font.pixelSize: 14
							font.weight: Font.DemiBold
							horizontalAlignment: Text.AlignHCenter
							verticalAlignment: Text.AlignVCenter
						}
						background: Rectangle {
							radius: 8
							color: !newCallButton.enabled ? "#7E8AB5" : newCallButton.pressed ? "#283B9D" : "#4053C8"
						}
						onClicked: mainItem.goToNewCall()
					}
				}
			}
			// The service's texts are shown as they come: no markup is interpreted.
			Banner {
				objectName: "sessionNoticeBanner"
				text: Tovik7.sessionNotice || ""
			}
			Banner {
				objectName: "errorBanner"
				text: Tovik7.error || ""
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: 1
				color: "#E3E8F2"
			}
			StackLayout {
				id: pages
				objectName: "mainPages"

				// The stack indices shown so far, one bit each. Calls shows first: it is made with the
				// layout. Messaging, the page users go to next, is made in the background right
				// after the layout's first frame (drawn), so that its directory rows come as the
				// lists arrive rather than all at once on a click. The others are made once the
				// signed-in page has settled, in the background a little at a time, so that their
				// first show finds them ready; a tab shown before then makes its page at once (an
				// unfinished background make completes there). A sign-in waits for none of them.
				// The Social and Live Chat pages tell their services whether they show from the
				// layout's making to its end: until made, their stand-ins say what a hidden page
				// says.
				property int shown: 0
				property bool preload: false
				property bool drawn: false
				// Set at each choice of team chat or SMS; the binding only gives the first value.
				property int lastMessagingTab: mainItem.currentTab === 2 ? 2 : 1

				function setDrawn() {
					drawn = true;
				}
				function made(index) {
					return (shown & (1 << index)) !== 0;
				}

				Layout.fillWidth: true
				Layout.fillHeight: true
				currentIndex: mainItem.stackIndexForTab(mainItem.currentTab)
				onCurrentIndexChanged: shown |= 1 << currentIndex
				Component.onCompleted: shown |= 1 << currentIndex

				CallPage {
					id: calls
					objectName: "callsPage"
					onCreateContactRequested: (name, address) => mainItem.createContact(name, address)
					onGoToCallForwardSettings: mainItem.currentTab = 5
				}
				BackgroundLoader {
					id: messaging
					// The stack sizes the page it shows only: hidden at its size, the page has the
					// directory's rows in sight made before its first show.
					width: pages.width
					height: pages.height
					wanted: pages.drawn || pages.preload || pages.made(1)
					asynchronous: !pages.made(1)
					sourceComponent: Tovik7MessagingPage {
						objectName: "messagingPage"
						sms: mainItem.messagingSms
					}
				}
				ServicePageLoader {
					wanted: pages.preload || pages.made(2)
					asynchronous: !pages.made(2)
					service: Tovik7.social
					sourceComponent: Tovik7SocialPage {
						objectName: "socialPage"
					}
				}
				BackgroundLoader {
					id: contacts
					wanted: pages.preload || pages.made(3)
					asynchronous: !pages.made(3)
					sourceComponent: ContactPage {
						objectName: "contactsPage"
					}
				}
				BackgroundLoader {
					wanted: pages.preload || pages.made(4)
					asynchronous: !pages.made(4)
					sourceComponent: SettingsPage {
						objectName: "settingsPage"
						onGoBack: {
							if (!SettingsCpp.isSaved)
								SettingsCpp.save();
							mainItem.currentTab = 0;
						}
					}
				}
				ServicePageLoader {
					wanted: pages.preload || pages.made(5)
					asynchronous: !pages.made(5)
					service: Tovik7.liveChat
					sourceComponent: Tovik7LiveChatPage {
						objectName: "liveChatPage"
					}
				}
				BackgroundLoader {
					wanted: pages.preload || pages.made(6)
					asynchronous: !pages.made(6)
					sourceComponent: OrvelleSupervisorPage {
						objectName: "supervisorPage"
					}
				}
			}
		}
	}
}
