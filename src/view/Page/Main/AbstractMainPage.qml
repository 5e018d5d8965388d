import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Templates as T
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Base of the list-and-detail tab pages: a resizable left panel for the list and a right panel
// showing either a placeholder for an empty list or the stack of detail views. The stack keeps
// its items while the placeholder shows.
FocusScope {
	id: mainItem

	property string noItemButtonText: ""
	property string newItemIconSource: ""
	property string emptyListText: ""
	property bool showDefaultItem: true
	property color rightPanelColor: DefaultStyle.grey_100
	property alias leftPanelContent: leftPanel.children
	property alias rightPanelStackView: rightPanelStackView
	property alias rightPanel: rightPanel
	property int rightPanelStackTopMargin: 0
	property int rightPanelStackBottomMargin: 0

	signal noItemButtonPressed

	Control.SplitView {
		id: splitView
		objectName: "mainPageSplitView"

		anchors.fill: parent
		anchors.topMargin: Utils.getSizeWithScreenRatio(10)
		// The handle shows where to drag.
		hoverEnabled: true

		handle: Rectangle {
			objectName: "mainPageSplitHandle"
			implicitWidth: Utils.getSizeWithScreenRatio(6)
			color: T.SplitHandle.hovered ? DefaultStyle.main2_200 : DefaultStyle.grey_200
		}

		ColumnLayout {
			id: leftPanel
			objectName: "leftPanel"

			spacing: 0
			Control.SplitView.fillHeight: true
			Control.SplitView.preferredWidth: Utils.getSizeWithScreenRatio(404)
			Control.SplitView.minimumWidth: Utils.getSizeWithScreenRatio(200)
			Control.SplitView.maximumWidth: Utils.getSizeWithScreenRatio(500)
		}
		Rectangle {
			id: rightPanel
			objectName: "rightPanel"

			clip: true
			color: mainItem.rightPanelColor
			Control.SplitView.fillWidth: true
			Control.SplitView.fillHeight: true

			StackLayout {
				id: rightPanelLayout
				anchors.fill: parent
				currentIndex: mainItem.showDefaultItem ? 0 : 1

				RowLayout {
					id: defaultItem
					objectName: "defaultItem"

					Item {
						Layout.fillWidth: true
					}
					ColumnLayout {
						Layout.fillHeight: true
						spacing: Utils.getSizeWithScreenRatio(30)

						Item {
							Layout.fillHeight: true
						}
						Image {
							Layout.alignment: Qt.AlignHCenter
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(359)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(314)
							source: AppIcons.noItemImage
							sourceSize.width: Utils.getSizeWithScreenRatio(359)
							sourceSize.height: Utils.getSizeWithScreenRatio(314)
							fillMode: Image.PreserveAspectFit
						}
						Text {
							objectName: "emptyListText"
							Layout.alignment: Qt.AlignHCenter
							horizontalAlignment: Text.AlignHCenter
							text: mainItem.emptyListText
							font.pixelSize: Typography.h3.pixelSize
							font.weight: Typography.h3.weight
						}
						BigButton {
							objectName: "noItemButton"
							Layout.alignment: Qt.AlignHCenter
							icon.source: mainItem.newItemIconSource
							style: ButtonStyle.main
							text: mainItem.noItemButtonText
							spacing: Utils.getSizeWithScreenRatio(8)
							// On the press itself, as the pages expect their form to open at once.
							onPressed: mainItem.noItemButtonPressed()
						}
						Item {
							Layout.fillHeight: true
						}
					}
					Item {
						Layout.fillWidth: true
					}
				}
				Item {
					Control.StackView {
						id: rightPanelStackView
						objectName: "rightPanelStackView"

						anchors.fill: parent
						anchors.topMargin: mainItem.rightPanelStackTopMargin
						anchors.bottomMargin: mainItem.rightPanelStackBottomMargin
						visible: rightPanelLayout.currentIndex === 1
					}
				}
			}
		}
	}
}
