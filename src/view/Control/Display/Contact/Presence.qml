import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The presence chooser of one account: the five states a user may choose, a way back to the
// automatic presence while a choice is in force, and the note with Set, Edit and Delete. It keeps
// nothing: every row follows what the account reports.
ColumnLayout {
	id: mainItem

	// An AccountGui.
	property var accountGui
	readonly property var core: accountGui ? accountGui.core : null
	readonly property string note: core ? core.presenceNote : ""

	signal setCustomStatusClicked
	signal isSet

	spacing: Utils.getSizeWithScreenRatio(8)

	Repeater {
		// Away comes second although its value is the highest.
		model: [KestrovaEnums.Presence.Online, KestrovaEnums.Presence.Away, KestrovaEnums.Presence.Busy,
			KestrovaEnums.Presence.DoNotDisturb, KestrovaEnums.Presence.Offline]

		PresenceStatusItem {
			required property int modelData

			objectName: "presenceItem" + modelData
			accountGui: mainItem.accountGui
			presence: modelData
			onClick: mainItem.isSet()
		}
	}
	RowLayout {
		objectName: "resetRow"
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(3)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(3)
		visible: !!mainItem.core && mainItem.core.explicitPresence !== KestrovaEnums.Presence.Undefined

		Text {
			//: "Reset status"
			text: qsTr("contact_presence_reset_status")
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
			color: DefaultStyle.main2_600
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			objectName: "resetButton"
			Layout.preferredWidth: icon.width
			Layout.preferredHeight: icon.height
			style: ButtonStyle.noBackground
			padding: 0
			icon.source: AppIcons.reloadArrow
			icon.width: Utils.getSizeWithScreenRatio(17)
			icon.height: Utils.getSizeWithScreenRatio(17)
			//: "Reset status"
			Accessible.name: qsTr("contact_presence_reset_status")
			onClicked: mainItem.core.resetToAutomaticPresence()
		}
	}
	HorizontalBar {
		Layout.topMargin: Utils.getSizeWithScreenRatio(8)
	}
	ColumnLayout {
		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(19)

		RowLayout {
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(3)
			Layout.alignment: Qt.AlignLeft
			spacing: Utils.getSizeWithScreenRatio(10)

			Text {
				objectName: "noteText"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(mainItem.note.length > 0 ? 230 : 175)
				//: "Custom status"
				text: mainItem.note.length > 0 ? mainItem.note : qsTr("contact_presence_custom_status")
				wrapMode: Text.WordWrap
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				color: DefaultStyle.main2_600
			}
			Item {
				Layout.fillWidth: true
			}
			SmallButton {
				objectName: "setNoteButton"
				visible: mainItem.note.length === 0
				style: ButtonStyle.secondary
				//: "Set"
				text: qsTr("contact_presence_button_set_custom_status")
				onClicked: mainItem.setCustomStatusClicked()
			}
		}
		RowLayout {
			Layout.fillWidth: true
			visible: mainItem.note.length > 0
			spacing: Utils.getSizeWithScreenRatio(10)

			Item {
				Layout.fillWidth: true
			}
			SmallButton {
				objectName: "editNoteButton"
				style: ButtonStyle.secondary
				//: "Edit"
				text: qsTr("contact_presence_button_edit_custom_status")
				onClicked: mainItem.setCustomStatusClicked()
			}
			SmallButton {
				objectName: "deleteNoteButton"
				style: ButtonStyle.secondary
				//: "Delete"
				text: qsTr("contact_presence_button_delete_custom_status")
				onClicked: mainItem.core.presenceNote = ""
			}
		}
	}
	Item {
		Layout.fillHeight: true
	}
}
