import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova as K
import "Tovik7LiveChat.js" as LiveChat

// One conversation of the Live Chat list: visitor, unread badge, last message, website and time.
// A click is `activated`; the page opens the conversation or, while selecting, toggles it.
ItemDelegate {
	id: mainItem

	property var thread: ({})
	property bool open: false
	property var selection: null
	readonly property string threadKey: LiveChat.text(thread.id)
	readonly property string visitor: LiveChat.text(thread.name)
	readonly property string site: LiveChat.text(thread.site_name)

	signal activated

	height: 96
	padding: 12
	hoverEnabled: true
	Accessible.name: (visitor !== "" ? visitor : qsTr("Website visitor")) + " · " + (site !== "" ? site : qsTr("Live Chat"))
	onClicked: activated()

	background: Rectangle {
		radius: 10
		color: mainItem.open ? "#E2E9FA" : mainItem.hovered ? "#EAF0FA" : "white"
		border.color: mainItem.open ? "#A9B9EC" : "#DEE6F2"
	}
	contentItem: ColumnLayout {
		spacing: 5

		RowLayout {
			Layout.fillWidth: true
			spacing: 6
			// The program's own box, as on the other pages.
			K.CheckBox {
				objectName: "livechatSelectThread"
				Layout.preferredWidth: 26
				Layout.preferredHeight: 28
				padding: 0
				visible: !!mainItem.selection && mainItem.selection.selecting
				checked: !!mainItem.selection && mainItem.selection.selected.indexOf(mainItem.threadKey) >= 0
				enabled: !!mainItem.selection && !(mainItem.selection.batch && mainItem.selection.batch.busy === true)
				Accessible.name: qsTr("Select conversation")
				// The bar holds the selection: a click asks it, and the binding shows its answer.
				onClicked: {
					mainItem.selection.toggle(mainItem.threadKey);
					checked = Qt.binding(() => !!mainItem.selection && mainItem.selection.selected.indexOf(mainItem.threadKey) >= 0);
				}
			}
			Tovik7ServiceLabel {
				objectName: "livechatThreadName"
				Layout.fillWidth: true
				text: mainItem.visitor !== "" ? mainItem.visitor : qsTr("Website visitor")
				font.weight: Font.DemiBold
				elide: Text.ElideRight
			}
			OrvelleUnreadBadge {
				objectName: "livechatThreadUnread"
				count: LiveChat.unreadCount(mainItem.thread)
			}
		}
		Tovik7ServiceLabel {
			objectName: "livechatThreadSummary"
			Layout.fillWidth: true
			text: LiveChat.text(mainItem.thread.summary) !== "" ? LiveChat.text(mainItem.thread.summary) : qsTr("Attachment")
			color: "#526482"
			font.pixelSize: 12
			elide: Text.ElideRight
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 8
			Tovik7ServiceLabel {
				objectName: "livechatThreadSite"
				Layout.fillWidth: true
				text: mainItem.site !== "" ? mainItem.site : qsTr("Website")
				color: "#71829D"
				font.pixelSize: 11
				elide: Text.ElideRight
			}
			Tovik7ServiceLabel {
				objectName: "livechatThreadDate"
				text: Tovik7.messageDate(LiveChat.text(mainItem.thread.updated_at))
				color: "#71829D"
				font.pixelSize: 10
			}
		}
	}
}
