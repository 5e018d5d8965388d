import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7LiveChat.js" as LiveChat

// The open conversation's header: who and where, mute, refresh, delete for me, resolve or reopen;
// then the assignee with transfer and visitor details, and whether the team is available.
Rectangle {
	id: mainItem

	property var page: null
	// The list's selection bar, which asks before a delete and runs it.
	property var selection: null
	readonly property var chat: page ? page.state : ({})
	readonly property var thread: page ? page.thread : ({})
	readonly property var service: page ? page.service : null
	readonly property bool resolved: thread.status === "resolved"
	readonly property string assignee: {
		const agent = LiveChat.agent(chat.availability, thread.assignee_id);
		const name = agent ? LiveChat.text(agent.name) : "";
		return name !== "" ? name : qsTr("Unassigned");
	}
	readonly property string availabilityText: {
		switch (LiveChat.availability(chat.availability)) {
		case "outside":
			return qsTr("Outside website hours");
		case "available":
			return qsTr("Team available");
		}
		return qsTr("Team away");
	}

	signal transferRequested

	// Deletes the open conversation for this agent through the bar: it asks first, then runs it.
	function deleteForMe() {
		selection.selected = [page.threadId];
		selection.selecting = true;
		selection.confirmDelete();
	}

	color: "white"
	implicitHeight: rows.implicitHeight + 30

	ColumnLayout {
		id: rows
		anchors.fill: parent
		anchors.margins: 15
		spacing: 10

		RowLayout {
			Layout.fillWidth: true
			spacing: 6

			Tovik7LiveChatButton {
				objectName: "livechatBack"
				visible: !!mainItem.page && mainItem.page.compact
				text: "‹"
				Accessible.name: qsTr("Back to Live Chat")
				onClicked: mainItem.service.closeThread()
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 2
				RowLayout {
					Layout.fillWidth: true
					spacing: 10
					Tovik7ServiceLabel {
						objectName: "livechatTitle"
						Layout.fillWidth: true
						Layout.maximumWidth: implicitWidth
						text: LiveChat.text(mainItem.thread.name) !== "" ? LiveChat.text(mainItem.thread.name) : qsTr("Website visitor")
						font.pixelSize: 21
						font.weight: Font.DemiBold
						elide: Text.ElideRight
					}
					// A resolved conversation says so beside its visitor, not only in its button's tool tip.
					Rectangle {
						objectName: "livechatResolvedBadge"
						visible: mainItem.resolved
						implicitWidth: resolvedRow.implicitWidth + 16
						implicitHeight: 22
						radius: 11
						color: "#E3F3EB"
						Row {
							id: resolvedRow
							anchors.centerIn: parent
							spacing: 4
							Image {
								anchors.verticalCenter: parent.verticalCenter
								source: "image://internal/check.svg?color=" + encodeURIComponent("#20815B")
								sourceSize.width: 12
								sourceSize.height: 12
							}
							Tovik7ServiceLabel {
								objectName: "livechatResolvedText"
								anchors.verticalCenter: parent.verticalCenter
								text: qsTr("Resolved")
								color: "#20815B"
								font.pixelSize: 11
								font.weight: Font.DemiBold
							}
						}
					}
					Item {
						Layout.fillWidth: true
					}
				}
				Tovik7ServiceLabel {
					objectName: "livechatSiteLine"
					Layout.fillWidth: true
					text: qsTr("Live Chat · %1").arg(LiveChat.text(mainItem.thread.site_name) !== "" ? LiveChat.text(mainItem.thread.site_name)
						: qsTr("Website"))
					color: "#60718C"
					font.pixelSize: 12
					elide: Text.ElideRight
				}
			}
			OrvelleIconButton {
				objectName: "livechatMute"
				glyph: "bell"
				label: mainItem.chat.muted === true ? qsTr("Unmute notifications") : qsTr("Mute notifications")
				onClicked: mainItem.service.setMuted(mainItem.chat.muted !== true)
			}
			OrvelleIconButton {
				objectName: "livechatRefresh"
				glyph: "arrow-clockwise"
				label: qsTr("Refresh conversation")
				onClicked: mainItem.service.refresh()
			}
			// Only while the bar can run a delete: the service refuses one otherwise, and a
			// confirmed delete would do nothing.
			OrvelleIconButton {
				objectName: "livechatDelete"
				glyph: "trash-simple"
				danger: true
				label: qsTr("Delete conversation for me")
				enabled: !!mainItem.selection && mainItem.selection.available
					&& !(mainItem.selection.batch && mainItem.selection.batch.busy === true)
				onClicked: mainItem.deleteForMe()
			}
			OrvelleIconButton {
				objectName: "livechatResolve"
				// Not the refresh's circular arrow beside it.
				glyph: mainItem.resolved ? "arrow-u-up-left" : "check"
				label: mainItem.resolved ? qsTr("Reopen conversation") : qsTr("Resolve conversation")
				enabled: mainItem.chat.canResolve === true && mainItem.chat.actionBusy !== true
				onClicked: mainItem.service.setStatus(mainItem.resolved ? "open" : "resolved")
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 6

			Tovik7ServiceLabel {
				text: qsTr("Assigned to")
				color: "#60718C"
				font.pixelSize: 12
			}
			Tovik7ServiceLabel {
				objectName: "livechatAssigneeName"
				Layout.maximumWidth: 170
				text: mainItem.assignee
				font.pixelSize: 12
				elide: Text.ElideRight
			}
			OrvelleIconButton {
				objectName: "livechatTransfer"
				glyph: "arrow-right"
				label: qsTr("Transfer conversation")
				enabled: mainItem.chat.canAssign === true && mainItem.chat.actionBusy !== true
				onClicked: mainItem.transferRequested()
			}
			OrvelleIconButton {
				objectName: "livechatVisitorDetailsButton"
				glyph: "info"
				label: qsTr("Visitor details")
				onClicked: mainItem.page.showDetails(mainItem.thread.visitorContext || mainItem.thread.context || ({}),
					mainItem.thread.updated_at)
			}
			Item {
				Layout.fillWidth: true
			}
			Tovik7ServiceLabel {
				objectName: "livechatAvailability"
				text: mainItem.availabilityText
				color: "#60718C"
				font.pixelSize: 11
			}
		}
	}
}
