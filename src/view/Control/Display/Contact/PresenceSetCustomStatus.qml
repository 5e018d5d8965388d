import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The presence note editor of one account, with its length counter. The text never grows past
// the account's limit: a change that would pass it (a typed character, a paste) is refused whole
// and the cursor goes to the end. Save writes the note and reports it.
Column {
	id: mainItem

	// An AccountGui.
	property var accountGui
	readonly property var core: accountGui ? accountGui.core : null
	readonly property int maxLength: core ? core.maxPresenceNoteSize : 0
	// The last text the length rule accepted. It starts as the current note, so that a first
	// change over the limit leaves that note as it is rather than emptying it.
	property string previoustext: ""
	readonly property alias editor: editor

	signal isSet

	// The editor starts again from the account's note.
	function reset() {
		const note = core ? core.presenceNote : ""
		previoustext = note
		editor.text = note
		editor.cursorPosition = editor.length
	}

	spacing: Utils.getSizeWithScreenRatio(20)

	Component.onCompleted: reset()

	Connections {
		target: mainItem
		function onVisibleChanged() {
			if (mainItem.visible)
				mainItem.reset()
		}
	}

	Text {
		width: parent.width
		//: "Set a custom status message"
		text: qsTr("contact_presence_button_set_custom_status_title")
		font.pixelSize: Typography.p2.pixelSize
		font.weight: Typography.p2.weight
		color: DefaultStyle.main2_600
	}
	Rectangle {
		width: parent.width
		height: Utils.getSizeWithScreenRatio(150)
		color: "transparent"
		border.width: Utils.getSizeWithScreenRatio(1)
		border.color: DefaultStyle.main1_500_main
		radius: Utils.getSizeWithScreenRatio(8)

		ColumnLayout {
			anchors.fill: parent
			anchors.margins: Utils.getSizeWithScreenRatio(10)
			spacing: Utils.getSizeWithScreenRatio(4)

			TextEdit {
				id: editor
				objectName: "noteEditor"
				Layout.fillWidth: true
				Layout.fillHeight: true
				clip: true
				textFormat: TextEdit.PlainText
				wrapMode: TextEdit.Wrap
				selectByMouse: true
				font.family: DefaultStyle.defaultFont
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				color: DefaultStyle.main2_500_main
				Accessible.name: qsTr("contact_presence_button_set_custom_status_title")
				onTextChanged: {
					if (length > mainItem.maxLength) {
						text = mainItem.previoustext
						cursorPosition = length
					} else {
						mainItem.previoustext = text
					}
				}
			}
			Text {
				objectName: "noteCounter"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignRight
				text: editor.length + " / " + mainItem.maxLength
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				color: DefaultStyle.main2_400
			}
		}
	}
	RowLayout {
		width: parent.width
		spacing: Utils.getSizeWithScreenRatio(10)

		Item {
			Layout.fillWidth: true
		}
		SmallButton {
			objectName: "saveNoteButton"
			style: ButtonStyle.secondary
			enabled: editor.length > 0
			//: "Save"
			text: qsTr("contact_presence_button_save_custom_status")
			onClicked: {
				mainItem.core.presenceNote = editor.text
				mainItem.isSet()
			}
		}
	}
}
