import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A selectable card: a light rounded panel bordered in the accent colour while checked, a title row
// (ring, bold title, info icon) and a body of text and picture. A click checks an unchecked card
// through toggle(), so it emits no `clicked`; Space is the base control's and emits it.
Control.RadioButton {
	id: mainItem

	property string title
	property string contentText
	property string imgUrl
	property color color

	hoverEnabled: true

	background: Rectangle {
		objectName: "panel"
		color: DefaultStyle.grey_100
		radius: Utils.getSizeWithScreenRatio(20)
		border.color: mainItem.checked ? mainItem.color : "transparent"
		border.width: 1
	}

	indicator: RowLayout {
		id: titleRow
		anchors.left: parent.left
		anchors.top: parent.top
		anchors.leftMargin: Utils.getSizeWithScreenRatio(13)
		anchors.topMargin: Utils.getSizeWithScreenRatio(8)
		spacing: Utils.getSizeWithScreenRatio(4)

		Rectangle {
			objectName: "ring"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
			radius: width / 2
			border.color: mainItem.color
			// One pixel at every screen ratio.
			border.width: 1

			Rectangle {
				objectName: "dot"
				visible: mainItem.checked
				width: parent.width / 2
				height: parent.height / 2
				x: parent.width / 4
				y: parent.height / 4
				radius: width / 2
				color: mainItem.color
			}
		}
		Text {
			objectName: "title"
			visible: mainItem.title.length > 0
			text: mainItem.title
			font.bold: true
			color: DefaultStyle.grey_900
			font.pixelSize: Utils.getSizeWithScreenRatio(16)
		}
		Button {
			objectName: "info"
			padding: 0
			background: Item {
				visible: false
			}
			icon.source: AppIcons.info
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(2)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(2)
			width: Utils.getSizeWithScreenRatio(2)
			height: Utils.getSizeWithScreenRatio(2)
			icon.width: Utils.getSizeWithScreenRatio(2)
			icon.height: Utils.getSizeWithScreenRatio(2)
		}
	}

	contentItem: ColumnLayout {
		anchors.top: titleRow.bottom
		anchors.bottom: parent.bottom
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.leftMargin: Utils.getSizeWithScreenRatio(13)

		RowLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
			Layout.alignment: Qt.AlignVCenter

			Text {
				objectName: "body"
				text: mainItem.contentText
				verticalAlignment: Text.AlignVCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(220)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				Layout.fillHeight: true
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
			}
			Image {
				objectName: "picture"
				source: mainItem.imgUrl
				// Drawn at the size shown: a vector picture stays sharp.
				sourceSize.width: width
				sourceSize.height: height
				fillMode: Image.PreserveAspectFit
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				Layout.fillHeight: true
			}
		}
	}

	// Takes the clicks: an unchecked card checks itself; a checked one stays so.
	MouseArea {
		anchors.fill: parent
		cursorShape: mainItem.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
		onClicked: {
			if (!mainItem.checked)
				mainItem.toggle()
		}
	}
}
