import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The box of a contact's presence note, under the title "Custom message".
Rectangle {
	id: mainItem

	// A FriendGui.
	property var friendGui: null

	color: DefaultStyle.grey_0
	radius: Utils.getSizeWithScreenRatio(20)
	border.color: DefaultStyle.main2_200
	border.width: Utils.getSizeWithScreenRatio(2)

	ColumnLayout {
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
		anchors.verticalCenter: parent.verticalCenter
		spacing: Utils.getSizeWithScreenRatio(8)

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(6)

			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(17)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(17)
				fillMode: Image.PreserveAspectFit
				imageSource: AppIcons.presenceNote
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				font: Typography.p2
				color: DefaultStyle.main2_600
				//: "Custom message"
				text: qsTr("contact_presence_note_title")
			}
		}
		Text {
			objectName: "presenceNoteText"
			Layout.fillWidth: true
			font: Typography.p3
			color: DefaultStyle.main2_500_main
			wrapMode: Text.WordWrap
			text: mainItem.friendGui && mainItem.friendGui.core ? mainItem.friendGui.core.presenceNote : ""
		}
	}
}
