import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A titled card of action rows. The owner gives plain entries
// {icon, visible, text, color, showRightArrow, action}; a click calls the entry's action. A hidden
// entry takes no height, but its separator stays: separators count entries, not visible rows.
ColumnLayout {
	id: mainItem

	property string title
	property var entries

	Text {
		objectName: "groupTitle"
		Layout.topMargin: Utils.getSizeWithScreenRatio(5)
		text: mainItem.title
		font: Typography.h4
		color: DefaultStyle.main2_600
	}
	Control.Control {
		objectName: "card"
		Layout.fillWidth: true
		Layout.preferredHeight: implicitHeight
		Layout.topMargin: Utils.getSizeWithScreenRatio(9)
		background: Rectangle {
			anchors.fill: parent
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(15)
		}
		contentItem: ColumnLayout {
			spacing: 0
			Repeater {
				objectName: "entryRepeater"
				model: mainItem.entries
				ColumnLayout {
					id: block
					required property var modelData
					required property int index
					property bool hovered: false
					readonly property bool shown: !!modelData.visible
					Layout.fillWidth: true
					spacing: 0
					Item {
						objectName: "entryRow"
						Layout.fillWidth: true
						Layout.preferredHeight: block.shown ? Utils.getSizeWithScreenRatio(56) : 0
						visible: block.shown
						RowLayout {
							anchors.fill: parent
							anchors.leftMargin: Utils.getSizeWithScreenRatio(17)
							anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
							spacing: Utils.getSizeWithScreenRatio(8)
							EffectImage {
								objectName: "entryIcon"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
								imageSource: block.modelData.icon
								fillMode: Image.PreserveAspectFit
								colorizationColor: block.modelData.color
							}
							Text {
								objectName: "entryText"
								Layout.fillWidth: true
								Layout.alignment: Qt.AlignVCenter
								text: block.modelData.text
								color: block.modelData.color
								font: block.hovered ? Typography.p1b : Typography.p1
								verticalAlignment: Text.AlignVCenter
							}
							EffectImage {
								objectName: "entryArrow"
								visible: !!block.modelData.showRightArrow
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
								imageSource: AppIcons.rightArrow
								fillMode: Image.PreserveAspectFit
								colorizationColor: block.modelData.color
							}
						}
						MouseArea {
							objectName: "entryArea"
							anchors.fill: parent
							hoverEnabled: true
							cursorShape: Qt.PointingHandCursor
							onEntered: block.hovered = true
							onExited: block.hovered = false
							onClicked: block.modelData.action()
						}
					}
					Rectangle {
						objectName: "entrySeparator"
						// The block's width less 30.
						Layout.fillWidth: true
						Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
						Layout.rightMargin: Utils.getSizeWithScreenRatio(13)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
						color: DefaultStyle.main2_200
						visible: block.index < mainItem.entries.length - 1
					}
				}
			}
		}
	}
}
