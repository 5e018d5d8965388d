import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova as K
import "Tovik7Team.js" as Team

// One teammate wherever the messaging page lists people: avatar or initials with a presence dot,
// name, role and presence, the last-online time in a delayed tool tip and, while selecting, a
// check square. Its owner decides what a click does and which members are checked.
ItemDelegate {
	id: mainItem

	property var member: ({})
	property bool selecting: false
	property bool messagingConnected: true
	// The owners bind it to the page's clock; alone, the row keeps its creation time.
	property double clockTime: Date.now()
	property alias toolTip: memberToolTip
	readonly property string presenceText: Team.status(member, messagingConnected, clockTime)
	readonly property bool online: messagingConnected && member !== null && member !== undefined && member.presence === "online"
	readonly property string roleText: Team.role(member)

	text: Team.name(member)
	checkable: selecting
	enabled: !Team.system(member) && (!selecting || Team.eligible(member))
	implicitWidth: 280
	implicitHeight: 76
	padding: 12
	hoverEnabled: true
	Accessible.name: text + ", " + roleText + ", " + presenceText + (selecting ? (checked ? ", selected" : ", not selected") : "")

	background: Rectangle {
		radius: 12
		color: mainItem.selecting && mainItem.checked ? "#EAF0FF" : mainItem.hovered ? "#E8EEF9" : "white"
		border.width: mainItem.activeFocus ? 2 : 1
		border.color: mainItem.activeFocus ? "#4053C8" : mainItem.selecting && mainItem.checked ? "#9DAFEF" : "#DFE6F2"
	}

	contentItem: RowLayout {
		spacing: 12
		// A member who cannot be chosen here reads as such.
		opacity: mainItem.enabled ? 1 : 0.55

		Item {
			Layout.preferredWidth: 44
			Layout.preferredHeight: 44

			Rectangle {
				anchors.fill: parent
				radius: 14
				color: "#E3EAF9"
				clip: true

				Label {
					objectName: "tovik7MemberInitials"
					anchors.centerIn: parent
					text: Team.initials(mainItem.member)
					color: "#314AAF"
					font.pixelSize: 16
					font.weight: Font.DemiBold
				}
				Image {
					objectName: "tovik7MemberAvatar"
					anchors.fill: parent
					source: Team.avatar(mainItem.member)
					asynchronous: true
					sourceSize.width: 88
					sourceSize.height: 88
					fillMode: Image.PreserveAspectFit
					visible: status === Image.Ready
				}
			}
			Rectangle {
				objectName: "tovik7MemberPresence"
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				width: 13
				height: 13
				radius: 7
				color: mainItem.online ? "#168365" : "#91A0B7"
				border.width: 2
				border.color: "white"
			}
		}
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 5

			Label {
				Layout.fillWidth: true
				text: mainItem.text
				textFormat: Text.PlainText
				color: "#142B50"
				font.pixelSize: 14
				font.weight: Font.DemiBold
				maximumLineCount: 1
				elide: Text.ElideRight
			}
			Label {
				id: statusLine
				objectName: "tovik7MemberStatus"
				Layout.fillWidth: true
				text: mainItem.roleText + " · " + mainItem.presenceText
				textFormat: Text.PlainText
				color: mainItem.online ? "#146A53" : "#586B88"
				opacity: memberToolTip.opened ? 0 : 1
				font.pixelSize: 12
				maximumLineCount: 1
				elide: Text.ElideRight
			}
		}
		Rectangle {
			objectName: "tovik7MemberCheck"
			visible: mainItem.selecting
			Layout.preferredWidth: 22
			Layout.preferredHeight: 22
			radius: 6
			color: mainItem.checked ? "#4053C8" : "white"
			border.color: mainItem.checked ? "#4053C8" : "#9EADC4"

			Label {
				anchors.centerIn: parent
				visible: mainItem.checked
				text: "✓"
				color: "white"
				font.pixelSize: 16
				font.weight: Font.Bold
			}
		}
	}

	// The program's tool tip. It stands over the row's own status line, which it details ("Last
	// online" and the date), and that line steps aside meanwhile: above or below the card, Qt's
	// place for it, it covered the member listed next.
	K.ToolTip {
		id: memberToolTip
		objectName: "tovik7MemberToolTip"
		visible: mainItem.hovered
		delay: 700
		text: Team.detail(mainItem.member, mainItem.messagingConnected, mainItem.clockTime)
		onAboutToShow: {
			const line = statusLine.mapToItem(mainItem, 0, statusLine.height / 2);
			x = line.x - leftPadding;
			y = line.y - implicitHeight / 2;
			width = Math.min(implicitWidth, mainItem.width - x - 4);
		}
	}
}
