import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Kestrova

// The service pages' controls: icon buttons plain, destructive, accented and disabled, the text
// buttons of their dialogs, and an open action menu with a destructive and a disabled entry.
Rectangle {
	id: scene

	width: 1200
	height: 800
	color: "#F4F7FC"

	function prepare(test) {
		menu.showFor(menuButton);
		return () => menu.opened;
	}

	ColumnLayout {
		x: 40
		y: 40
		spacing: 18

		Label {
			text: "Icon buttons: plain, danger, accented, disabled, disabled danger"
			color: "#526482"
		}
		RowLayout {
			spacing: 12
			OrvelleIconButton {
				glyph: "arrow-clockwise"
				label: "Refresh conversations"
			}
			OrvelleIconButton {
				glyph: "trash-simple"
				label: "Delete selected conversations"
				danger: true
			}
			OrvelleIconButton {
				glyph: "arrow-right"
				label: "Send"
				accented: true
			}
			OrvelleIconButton {
				glyph: "checks"
				label: "Mark selected as read"
				enabled: false
			}
			OrvelleIconButton {
				glyph: "trash-simple"
				label: "Delete"
				danger: true
				enabled: false
			}
			OrvelleIconButton {
				id: menuButton
				glyph: "dots-three-vertical"
				label: "Conversation actions"
			}
		}
		Label {
			text: "Text buttons"
			color: "#526482"
		}
		RowLayout {
			spacing: 8
			OrvelleAssistantButton {
				text: "Cancel"
			}
			OrvelleAssistantButton {
				text: "Delete"
			}
			OrvelleAssistantButton {
				text: "Unavailable"
				enabled: false
			}
		}
	}

	OrvelleActionMenu {
		id: menu
		heading: "Conversation"
		actions: [
			{ key: "refresh", label: "Refresh", icon: "arrow-clockwise" },
			{ key: "mute", label: "Mute", icon: "bell" },
			{ key: "select", label: "Select messages", icon: "check-square-offset" },
			{ key: "copy", label: "Copy", icon: "copy", enabled: false },
			{ key: "open", label: "Open in browser", icon: "arrow-square-out" },
			{ key: "delete", label: "Delete for me", icon: "trash-simple", danger: true }
		]
	}
}
