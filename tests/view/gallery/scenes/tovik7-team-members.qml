import QtQuick
import QtQuick.Layouts
import Kestrova

// Teammate rows in selection mode: online and checked, offline (last seen an hour ago) and not
// checked, a member who may not join groups (disabled), and the same rows with the messaging
// channel disconnected. The second offline row shows its tool tip over its status line.
Rectangle {
	id: scene

	readonly property double now: Date.now()
	readonly property var members: [
		{ id: 1, name: "Ada Lovelace", role: "admin", presence: "online", canJoinGroups: true },
		{ id: 2, name: "Grace Hopper", agent_type: "lead_buyer", presence: "offline", canJoinGroups: true,
			lastSeen: new Date(Date.now() - 65 * 60000).toISOString() },
		{ id: 3, name: "Edsger Dijkstra", role: "client", presence: "offline", canJoinGroups: false,
			lastSeen: new Date(Date.now() - 3 * 86400000).toISOString() },
		{ id: 4, name: "", presence: "unknown", canJoinGroups: true }
	]

	width: 700
	height: 420
	color: "#F4F6FC"

	function prepare(test) {
		const row = test.findChild(scene, "member-connected-2");
		test.mouseMove(row, 40, 20);
		return () => row.toolTip.opened;
	}

	GridLayout {
		anchors.fill: parent
		anchors.margins: 16
		columns: 2
		columnSpacing: 16
		rowSpacing: 10

		Repeater {
			model: 8
			delegate: Tovik7TeamMember {
				required property int index
				objectName: "member-" + (index < 4 ? "connected" : "disconnected") + "-" + (index % 4 + 1)
				Layout.fillWidth: true
				member: scene.members[index % 4]
				selecting: true
				checked: index % 4 === 0
				messagingConnected: index < 4
				clockTime: scene.now
			}
		}
	}
}
