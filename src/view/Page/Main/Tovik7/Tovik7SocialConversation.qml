import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "OrvelleListSync.js" as ListSync

// The open social conversation above the composer: the header with its actions, the banner, the
// bar of the message selection, the welcome state and the message list, with the image, the
// conversation and the message menus. The page keeps the view state; this column shows it.
ColumnLayout {
	id: mainItem

	// The page: service, state, thread, threadId, compact, showConversation, selecting,
	// selected, followLatest, readOnlyValidation, platformConnected, actionMessage, imageMessage,
	// imageIndex, platformName(), forward() and readTimer.
	property var host: null
	// The platform's name the welcome state speaks of (the list's platform filter).
	property string filterPlatform: ""
	// A bulk run of the conversation list is busy.
	property bool batchBusy: false
	property var emojiPicker: null
	property int photoTimeout: 15000
	// The rows of the list, a ListModel of message ids ("key") that the host keeps in step with
	// its state; without one the column keeps its own.
	property var rowModel: null

	readonly property alias messages: list
	readonly property alias imageMenu: imageMenu
	readonly property alias conversationMenu: conversationMenu
	// Made at the first press of a message's options button (null until then).
	readonly property var messageMenu: messageMenuHolder.object

	readonly property var service: host ? host.service : null
	readonly property var serviceState: host && host.state ? host.state : ({})
	readonly property var thread: host && host.thread ? host.thread : ({})
	readonly property bool open: !!host && text(host.threadId) !== ""
	readonly property bool busy: serviceState.actionBusy === true
	readonly property var actionMessage: host && host.actionMessage ? host.actionMessage : ({})
	readonly property int selectedCount: host && host.selected ? host.selected.length : 0

	signal forwardRequested
	signal deleteMessagesRequested
	signal deleteThreadRequested

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}
	function platformName(value) {
		return host ? host.platformName(value) : "Social";
	}
	// The rows follow each new list of the service in place, so that a new state neither
	// rebuilds every row nor moves the view.
	function syncRows() {
		if (!rowModel)
			ListSync.sync(rows, serviceState.historyReady === true ? serviceState.messages : []);
	}
	// Scrolls to the end once the list has taken its rows, while the list follows the newest.
	function followEnd() {
		if (host && host.followLatest)
			Qt.callLater(list.positionViewAtEnd);
	}
	// The user stopped scrolling: the list follows the newest again when left at its end.
	function scrollEnded() {
		host.followLatest = list.atYEnd;
		if (list.atYEnd && !host.readOnlyValidation)
			host.readTimer.restart();
	}

	spacing: 0
	onServiceStateChanged: syncRows()
	Component.onCompleted: syncRows()

	ListModel {
		id: rows
	}

	Rectangle {
		objectName: "socialConversationHeader"
		Layout.fillWidth: true
		Layout.preferredHeight: 82
		visible: mainItem.open
		color: "white"

		RowLayout {
			anchors.fill: parent
			anchors.margins: 18
			spacing: 12

			Tovik7SocialButton {
				objectName: "socialBack"
				visible: !!mainItem.host && mainItem.host.compact === true
				text: qsTr("Back")
				onClicked: mainItem.host.showConversation = false
			}
			Tovik7SocialPlatformLogo {
				platform: mainItem.text(mainItem.thread.platform)
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 2

				Tovik7ServiceLabel {
					objectName: "socialConversationTitle"
					Layout.fillWidth: true
					text: mainItem.text(mainItem.serviceState.title)
					font.pixelSize: 18
					font.weight: Font.DemiBold
					elide: Text.ElideRight
				}
				Tovik7ServiceLabel {
					objectName: "socialConversationSubline"
					Layout.fillWidth: true
					text: {
						const source = mainItem.thread.source || {};
						const account = mainItem.text(mainItem.thread.accountHandle) !== "" ? mainItem.text(mainItem.thread.accountHandle)
							: mainItem.text(source.accountName) !== "" ? mainItem.text(source.accountName) : qsTr("Connected account");
						return mainItem.platformName(mainItem.thread.platform) + " · " + account;
					}
					color: "#64758D"
					font.pixelSize: 12
					elide: Text.ElideRight
				}
			}
			OrvelleIconButton {
				id: conversationActions
				objectName: "socialConversationMenu"
				glyph: "dots-three-vertical"
				label: qsTr("Conversation actions")
				onClicked: conversationMenu.showFor(conversationActions)
			}
		}
	}
	Rectangle {
		Layout.fillWidth: true
		Layout.preferredHeight: 1
		visible: mainItem.open
		color: "#E0E7F2"
	}

	Rectangle {
		objectName: "socialBanner"
		Layout.fillWidth: true
		Layout.preferredHeight: bannerText.implicitHeight
		visible: bannerText.text !== ""
		color: "#FFF1F2"

		Tovik7ServiceLabel {
			id: bannerText
			objectName: "socialBannerText"
			width: parent.width
			padding: 12
			text: mainItem.text(mainItem.serviceState.error) !== "" ? mainItem.text(mainItem.serviceState.error)
				: mainItem.text(mainItem.serviceState.providerWarning)
			color: "#9A3342"
			font.pixelSize: 12
			wrapMode: Text.WordWrap
		}
	}

	RowLayout {
		objectName: "socialMessageSelection"
		Layout.fillWidth: true
		Layout.margins: 12
		visible: !!mainItem.host && mainItem.host.selecting === true
		spacing: 9

		Tovik7ServiceLabel {
			objectName: "socialSelectionCount"
			Layout.fillWidth: true
			text: qsTr("%1 selected").arg(mainItem.selectedCount)
		}
		Tovik7SocialButton {
			objectName: "socialForwardSelected"
			enabled: mainItem.selectedCount > 0 && !mainItem.busy
			text: qsTr("Forward")
			onClicked: mainItem.forwardRequested()
		}
		Tovik7SocialButton {
			objectName: "socialDeleteSelected"
			enabled: mainItem.selectedCount > 0 && !mainItem.busy
			text: qsTr("Delete for me")
			onClicked: mainItem.deleteMessagesRequested()
		}
		Tovik7SocialButton {
			objectName: "socialCancelSelection"
			text: qsTr("Cancel")
			onClicked: {
				mainItem.host.selecting = false;
				mainItem.host.selected = [];
			}
		}
	}

	Rectangle {
		Layout.fillWidth: true
		Layout.fillHeight: true
		color: "#FAFBFE"

		ColumnLayout {
			objectName: "socialWelcome"
			anchors.centerIn: parent
			width: Math.min(420, parent.width - 48)
			visible: !mainItem.open
			spacing: 18

			Image {
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: 130
				Layout.preferredHeight: 75
				source: "image://internal/orvelle-app-icon.svg"
				sourceSize.width: 260
				sourceSize.height: 150
				fillMode: Image.PreserveAspectFit
			}
			Tovik7ServiceLabel {
				objectName: "socialEmptyTitle"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.WordWrap
				font.pixelSize: 22
				font.weight: Font.DemiBold
				text: !mainItem.host || mainItem.host.platformConnected !== false ? qsTr("Every conversation, connected.")
					: qsTr("No %1 account connected.").arg(mainItem.platformName(mainItem.filterPlatform))
			}
			Tovik7ServiceLabel {
				objectName: "socialEmptyText"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.WordWrap
				color: "#65758E"
				text: !mainItem.host || mainItem.host.platformConnected !== false ? qsTr("Choose a conversation from your social inbox.")
					: qsTr("Connect a %1 account in Tovik7’s web inbox to see conversations here.").arg(mainItem.platformName(mainItem.filterPlatform))
			}
		}

		ListView {
			id: list
			objectName: "socialMessages"
			anchors.fill: parent
			anchors.margins: 18
			visible: mainItem.open
			clip: true
			spacing: 14
			model: mainItem.rowModel ? mainItem.rowModel : rows
			ScrollBar.vertical: Tovik7DragScrollBar {
				objectName: "socialMessagesScrollBar"
				onDragStarted: mainItem.host.followLatest = false
				onDragEnded: mainItem.scrollEnded()
			}

			header: Item {
				width: list.width
				height: older.visible ? 48 : 0

				Tovik7SocialButton {
					id: older
					objectName: "socialOlderMessages"
					anchors.centerIn: parent
					visible: mainItem.serviceState.hasMoreMessages === true
					enabled: mainItem.serviceState.historyBusy !== true
					text: qsTr("Load older messages")
					onClicked: {
						mainItem.host.followLatest = false;
						mainItem.service.moreMessages();
					}
				}
			}
			delegate: Tovik7SocialMessage {
				required property string key

				modelData: {
					const list = mainItem.serviceState.messages || [];
					const record = list[index];
					return record && mainItem.text(record.id) === key ? record : (Array.prototype.find.call(list, item => mainItem.text(item.id) === key) || {});
				}
				width: list.width
				host: mainItem.host
				imageMenu: mainItem.imageMenu
				messageMenu: messageMenuOpener
				emojiPicker: mainItem.emojiPicker
				photoTimeout: mainItem.photoTimeout
			}

			onCountChanged: mainItem.followEnd()
			onContentHeightChanged: mainItem.followEnd()
			onMovementStarted: mainItem.host.followLatest = false
			onMovementEnded: mainItem.scrollEnded()
		}

		BusyIndicator {
			objectName: "socialHistoryBusy"
			anchors.centerIn: parent
			visible: mainItem.open && mainItem.serviceState.historyReady !== true && mainItem.serviceState.historyBusy === true
			running: visible
		}
		Tovik7ServiceLabel {
			objectName: "socialNoMessages"
			anchors.centerIn: parent
			visible: mainItem.open && mainItem.serviceState.historyReady === true && list.count === 0
			text: qsTr("No saved messages")
			color: "#6B7C94"
		}
	}

	Menu {
		id: imageMenu
		objectName: "socialImageMenu"

		MenuItem {
			objectName: "socialImageOpen"
			text: qsTr("Open image")
			onTriggered: mainItem.service.attachment(mainItem.host.imageMessage, mainItem.host.imageIndex)
		}
		MenuItem {
			objectName: "socialImageSave"
			text: qsTr("Save image as…")
			onTriggered: mainItem.service.attachment(mainItem.host.imageMessage, mainItem.host.imageIndex, "save")
		}
		MenuItem {
			objectName: "socialImageCopy"
			text: qsTr("Copy image")
			onTriggered: mainItem.service.attachment(mainItem.host.imageMessage, mainItem.host.imageIndex, "copy")
		}
	}

	OrvelleActionMenu {
		id: conversationMenu
		objectName: "socialConversationActions"
		heading: qsTr("Conversation actions")
		actions: [
			{ key: "refresh", label: qsTr("Refresh"), icon: "arrow-clockwise", enabled: !(mainItem.host && mainItem.host.readOnlyValidation) },
			{ key: "mute", label: mainItem.serviceState.muted === true ? qsTr("Unmute") : qsTr("Mute"), icon: "bell",
				enabled: mainItem.serviceState.muteAvailable === true && !mainItem.busy },
			{ key: "select", label: qsTr("Select messages"), icon: "check-square-offset" },
			{ key: "delete", label: qsTr("Delete for me"), icon: "trash-simple", danger: true, enabled: !mainItem.busy && !mainItem.batchBusy }
		]
		onChosen: key => {
			switch (key) {
			case "refresh":
				mainItem.service.refreshProvider();
				break;
			case "mute":
				mainItem.service.setMuted(mainItem.serviceState.muted !== true);
				break;
			case "select":
				mainItem.host.selecting = true;
				mainItem.host.selected = [];
				break;
			case "delete":
				mainItem.deleteThreadRequested();
				break;
			}
		}
	}

	// What the messages' options buttons open.
	QtObject {
		id: messageMenuOpener
		function showFor(item) {
			messageMenuHolder.make().showFor(item);
		}
	}
	OrvelleLazyObject {
		id: messageMenuHolder
		owner: mainItem

		OrvelleActionMenu {
			objectName: "socialMessageActions"

			readonly property bool usable: mainItem.actionMessage.unavailable !== true
			readonly property string messageText: mainItem.text(mainItem.actionMessage.text)

			heading: qsTr("Message actions")
			actions: [
				{ key: "reply", label: qsTr("Reply"), icon: "arrow-elbow-left", enabled: usable && mainItem.serviceState.composerEnabled === true },
				{ key: "copy", label: qsTr("Copy"), icon: "copy", enabled: usable && messageText !== "" },
				{ key: "forward", label: qsTr("Forward"), icon: "arrow-right", enabled: usable },
				{ key: "select", label: qsTr("Select"), icon: "check-square-offset" },
				{ key: "delete", label: qsTr("Delete for me"), icon: "trash-simple", danger: true }
			]
			onChosen: key => {
				const id = mainItem.text(mainItem.actionMessage.id);
				switch (key) {
				case "reply":
					mainItem.service.replyTo(id);
					break;
				case "copy":
					Tovik7.copyText(messageText);
					break;
				case "forward":
					mainItem.host.forward([id]);
					break;
				case "select":
					mainItem.host.selecting = true;
					mainItem.host.selected = [id];
					break;
				case "delete":
					mainItem.host.selected = [id];
					mainItem.deleteMessagesRequested();
					break;
				}
			}
		}
	}
}
