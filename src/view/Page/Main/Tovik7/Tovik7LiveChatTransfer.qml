import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7LiveChat.js" as LiveChat

// Hands the open conversation to a teammate, or to nobody. The pick starts at the current
// assignee when the dialog opens and then stays the agent's own: a poll does not undo it. A
// teammate picked here whom a poll takes off the website's agents stays picked, marked as no
// longer available, and Transfer refuses until they are back or another is picked.
Dialog {
	id: dialog

	property var page: null
	readonly property var chat: page ? page.state : ({})
	readonly property var agents: chat.availability && chat.availability.agents ? chat.availability.agents : []
	// The agent's pick: an agent's id as text, "" for nobody; and the picked agent's name.
	property string pick: ""
	property string pickName: ""
	readonly property bool pickGone: pick !== "" && !Array.prototype.some.call(agents, agent => agent && LiveChat.text(agent.id) === pick)

	function choose(value) {
		const wanted = LiveChat.text(value);
		const agent = LiveChat.agent(chat.availability, wanted);
		// The kept entry of a teammate who left, chosen again, still names them.
		if (agent)
			pickName = LiveChat.text(agent.name);
		else if (wanted !== pick)
			pickName = "";
		pick = wanted;
	}

	objectName: "livechatTransferDialog"
	title: qsTr("Transfer conversation")
	modal: true
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	width: page ? Math.min(440, page.width - 32) : 440
	padding: 20
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onAboutToShow: {
		const assignee = page ? page.thread.assignee_id : undefined;
		choose(LiveChat.agent(chat.availability, assignee) ? assignee : "");
		assigneeChoice.currentIndex = Math.max(0, assigneeChoice.indexOfValue(pick));
	}

	background: Rectangle {
		radius: 12
		color: "white"
		border.color: "#CCD7E9"
	}
	header: Tovik7ServiceLabel {
		text: dialog.title
		padding: 20
		bottomPadding: 0
		font.pixelSize: 17
		font.weight: Font.DemiBold
		elide: Text.ElideRight
	}
	contentItem: ColumnLayout {
		spacing: 12
		Tovik7ServiceLabel {
			Layout.fillWidth: true
			text: qsTr("Choose a teammate who has access to this website.")
			color: "#60718C"
			wrapMode: Text.Wrap
		}
		Tovik7LiveChatChoice {
			id: assigneeChoice
			objectName: "livechatAssignee"
			Layout.fillWidth: true
			// The pick that left is worked out here, in the same turn as the new agents: the choice
			// must find it among its new entries, or it moves to "Unassigned".
			entries: {
				// The name goes in as it is written: a second arg() would read its "%1" or "%2" as places.
				const list = [{ title: qsTr("Unassigned"), value: "" }].concat(Array.prototype.map.call(dialog.agents, agent => ({
					title: qsTr("%1 · %2").replace("%2", () => agent.status === "online" ? qsTr("Available")
						: agent.status === "away" ? qsTr("Away") : qsTr("Offline")).replace("%1", () => LiveChat.text(agent.name)),
					value: LiveChat.text(agent.id)
				})));
				if (dialog.pick !== "" && !list.some(entry => entry.value === dialog.pick))
					list.push({ title: qsTr("%1 · No longer available").arg(dialog.pickName), value: dialog.pick });
				return list;
			}
			onActivated: dialog.choose(currentValue)
		}
		Tovik7ServiceLabel {
			objectName: "livechatTransferGone"
			Layout.fillWidth: true
			visible: dialog.pickGone
			text: qsTr("%1 is no longer available for this website. Choose another teammate.").arg(dialog.pickName)
			color: "#9A3046"
			font.pixelSize: 12
			wrapMode: Text.Wrap
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 8
			Item {
				Layout.fillWidth: true
			}
			Tovik7LiveChatButton {
				objectName: "livechatTransferCancel"
				text: qsTr("Cancel")
				onClicked: dialog.close()
			}
			Tovik7LiveChatButton {
				objectName: "livechatTransferConfirm"
				primary: true
				text: qsTr("Transfer")
				enabled: dialog.chat.canAssign === true && dialog.chat.actionBusy !== true && !dialog.pickGone
				onClicked: {
					if (dialog.pickGone)
						return;
					dialog.page.service.assign(dialog.pick === "" ? null : dialog.pick);
					dialog.close();
				}
			}
		}
	}
}
