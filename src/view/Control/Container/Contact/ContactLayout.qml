import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The frame of a contact's detail view: a header with the large avatar on a gradient banner, the
// caller's banner items and one action button; the presence note; then the caller's content.
// Below a width threshold the header stacks into one column, with a second line of its own.
ColumnLayout {
	id: mainItem

	// A FriendGui.
	property var contact: null
	property alias button: button
	property alias content: detailArea.data
	property alias bannerContent: bannerRow.data
	property alias secondLineContent: secondLine.data
	property real minimumWidthForSwitchintToRowLayout: Utils.getSizeWithScreenRatio(756)
	property var useVerticalLayout: width < minimumWidthForSwitchintToRowLayout
	readonly property bool hasPresenceNote: !!(contact && contact.core && contact.core.presenceNote)

	spacing: Utils.getSizeWithScreenRatio(30)

	GridLayout {
		id: header
		objectName: "headerGrid"
		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(64)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(64)
		Layout.topMargin: Utils.getSizeWithScreenRatio(56)
		columns: mainItem.useVerticalLayout ? 1 : children.length
		columnSpacing: Utils.getSizeWithScreenRatio(49)
		rowSpacing: Utils.getSizeWithScreenRatio(27)

		ColumnLayout {
			objectName: "bannerColumn"
			Layout.fillWidth: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(341)
			spacing: Utils.getSizeWithScreenRatio(16)

			Control.Control {
				id: banner
				objectName: "banner"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				rightPadding: Utils.getSizeWithScreenRatio(21)

				background: GradientRectangle {
					// The avatar stands half outside the card.
					x: avatar.width / 2
					width: banner.width - x
					height: banner.height
					radius: Utils.getSizeWithScreenRatio(15)
					borderGradient: Gradient {
						orientation: Gradient.Horizontal
						GradientStop {
							position: 0.0
							color: DefaultStyle.grey_100
						}
						GradientStop {
							position: 1.0
							color: DefaultStyle.main2_200
						}
					}
					gradient: Gradient {
						orientation: Gradient.Horizontal
						GradientStop {
							position: 0.0
							color: DefaultStyle.grey_0
						}
						GradientStop {
							position: 1.0
							color: DefaultStyle.grey_100
						}
					}
				}
				contentItem: RowLayout {
					id: bannerRow
					spacing: Utils.getSizeWithScreenRatio(32)

					Avatar {
						id: avatar
						objectName: "avatar"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
						contact: mainItem.contact
					}
				}
			}
			PresenceNoteLayout {
				objectName: "columnPresenceNote"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(412)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(85)
				visible: mainItem.useVerticalLayout && mainItem.hasPresenceNote
				friendGui: mainItem.contact
			}
		}
		Item {
			id: secondLine
			objectName: "secondLine"
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: childrenRect.width
			Layout.preferredHeight: childrenRect.height
			visible: mainItem.useVerticalLayout
		}
		MediumButton {
			id: button
			objectName: "headerButton"
			Layout.alignment: Qt.AlignHCenter
			style: ButtonStyle.main
		}
	}
	Rectangle {
		objectName: "presenceNoteStrip"
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(79)
		color: "transparent"
		visible: !mainItem.useVerticalLayout && mainItem.hasPresenceNote

		PresenceNoteLayout {
			objectName: "rowPresenceNote"
			anchors.centerIn: parent
			width: Utils.getSizeWithScreenRatio(412)
			height: Utils.getSizeWithScreenRatio(85)
			friendGui: mainItem.contact
		}
	}
	StackLayout {
		id: detailArea
		objectName: "detailArea"
		Layout.alignment: Qt.AlignCenter
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.topMargin: mainItem.useVerticalLayout ? 0 : Utils.getSizeWithScreenRatio(30)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(64)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(64)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(53)
	}
}
