import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The participants of a chat as clickable rows, the user included; a click names the
// participant's user name (the composer's mention picker inserts it).
ListView {
	id: mainItem

	property var chatGui: null
	property bool displayNameCapitalization: true
	property int delegateHoverRectangleRadius: 0

	signal participantClicked(string username)

	height: contentHeight
	clip: true
	spacing: Utils.getSizeWithScreenRatio(5)

	model: ParticipantInfoProxy {
		chat: mainItem.chatGui
	}

	delegate: Item {
		id: participantRow

		required property var modelData
		required property int index
		readonly property var participantCore: modelData ? modelData.core : null

		objectName: "participantInfoRow" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(56)

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(18)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
			spacing: Utils.getSizeWithScreenRatio(10)

			Avatar {
				objectName: "avatar"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				_address: participantRow.participantCore ? participantRow.participantCore.sipAddress : ""
			}
			Text {
				objectName: "displayName"
				Layout.fillWidth: true
				text: participantRow.participantCore ? participantRow.participantCore.displayName : ""
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
			}
			Item {
				Layout.fillWidth: true
			}
		}
		MouseArea {
			id: rowArea
			objectName: "rowArea"
			anchors.fill: parent
			hoverEnabled: true
			cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
			onClicked: mainItem.participantClicked(participantRow.participantCore ? participantRow.participantCore.username
																				  : "")

			Rectangle {
				objectName: "hoverHighlight"
				anchors.fill: parent
				visible: rowArea.containsMouse
				color: DefaultStyle.main2_200
				opacity: 0.5
				radius: mainItem.delegateHoverRectangleRadius
			}
		}
	}
}
