import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The list of every contact, narrowed by the search text. Until the contact search list exists,
// it shows the contacts of `model` (FriendGui handles, or an object with `core.fullName`) as
// they come, unfiltered; a row is chosen by a click, Space, Enter or Return.
ListView {
	id: mainItem

	property string searchBarText
	property bool showContactMenu: true
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)

	signal contactSelected(var contact)

	clip: true
	activeFocusOnTab: true
	spacing: Utils.getSizeWithScreenRatio(4)
	currentIndex: -1

	Keys.onPressed: event => {
		if (currentIndex < 0 || ![Qt.Key_Space, Qt.Key_Enter, Qt.Key_Return].includes(event.key))
			return
		event.accepted = true
		contactSelected(itemAtIndex(currentIndex).contact)
	}

	delegate: Rectangle {
		id: row

		required property var modelData
		required property int index
		readonly property var contact: modelData

		width: mainItem.width - mainItem.itemsRightMargin
		height: Utils.getSizeWithScreenRatio(56)
		radius: Utils.getSizeWithScreenRatio(8)
		color: mainItem.activeFocus && mainItem.currentIndex === index ? DefaultStyle.main2_100 : "transparent"

		Text {
			anchors.left: parent.left
			anchors.leftMargin: Utils.getSizeWithScreenRatio(12)
			anchors.verticalCenter: parent.verticalCenter
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
			text: row.contact && row.contact.core ? row.contact.core.fullName : ""
		}
		MouseArea {
			anchors.fill: parent
			onClicked: {
				mainItem.currentIndex = row.index
				mainItem.contactSelected(row.contact)
			}
		}
	}
}
