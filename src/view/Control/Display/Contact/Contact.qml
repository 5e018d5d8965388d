import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The card of one SIP account: its avatar, its name and address, and an edit button. The
// background takes the selected colour of `style` while `isSelected`. (The least card the account
// list needs; registration, presence and the unread badge come with the contact display controls.)
Control.Control {
	id: mainItem

	// An AccountGui.
	property var account
	property bool isSelected: false
	property var style: ButtonStyle.whiteSelected

	signal avatarClicked
	signal backgroundClicked
	signal edit

	function styleColor(state) {
		return style && style.color && style.color[state] ? style.color[state] : DefaultStyle.grey_0
	}

	spacing: Utils.getSizeWithScreenRatio(16)
	padding: Utils.getSizeWithScreenRatio(10)
	hoverEnabled: true

	background: Rectangle {
		objectName: "cardBackground"
		radius: Utils.getSizeWithScreenRatio(10)
		color: mainItem.isSelected ? mainItem.styleColor("selected") : mainItem.hovered ? mainItem.styleColor("hovered")
																					   : mainItem.styleColor("normal")

		MouseArea {
			objectName: "backgroundArea"
			anchors.fill: parent
			onClicked: mainItem.backgroundClicked()
		}
	}

	contentItem: RowLayout {
		spacing: mainItem.spacing

		Avatar {
			objectName: "avatar"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			_address: mainItem.account && mainItem.account.core ? mainItem.account.core.identityAddress : ""
			displayNameVal: mainItem.account && mainItem.account.core ? mainItem.account.core.displayName : ""

			MouseArea {
				objectName: "avatarArea"
				anchors.fill: parent
				cursorShape: Qt.PointingHandCursor
				onClicked: mainItem.avatarClicked()
			}
		}
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 0

			Text {
				Layout.fillWidth: true
				text: mainItem.account && mainItem.account.core ? mainItem.account.core.displayName : ""
				maximumLineCount: 1
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				color: DefaultStyle.main2_800
			}
			Text {
				Layout.fillWidth: true
				text: mainItem.account && mainItem.account.core ? mainItem.account.core.identityAddress : ""
				maximumLineCount: 1
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
			}
		}
		RoundButton {
			objectName: "editButton"
			icon.source: AppIcons.verticalDots
			style: ButtonStyle.noBackground
			onClicked: mainItem.edit()
		}
	}
}
