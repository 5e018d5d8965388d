import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The frame of the calls window's side panel: a rounded light page with a white header (a title
// bar with the host's buttons and a close button, or a sub-page bar with a back arrow and a
// validate button) over a vertical scroll area into which the host loads one panel body. The
// frame knows nothing of calls: the host sets the title, the body and the header mode, and
// empties the loader when it sees the frame hidden.
Control.Page {
	id: mainItem

	property string headerTitleText
	property string headerSubtitleText
	property string headerValidateButtonText
	property bool closeButtonVisible: true
	property alias customHeaderButtons: customButtonsRow.data
	readonly property alias headerStack: headerStack
	readonly property alias contentLoader: contentLoader
	readonly property int contentItemHeight: Math.trunc(scrollView.height)
	property var firstContentFocusableItem: undefined
	readonly property alias closeButton: closeButton
	readonly property alias scrollBar: scrollBar

	signal returnRequested
	signal validateRequested

	clip: true
	// Its host gives it its width: a content width taken from the scroll area, which takes it from
	// the frame's own width, went round in a binding loop whenever the paddings changed.
	contentWidth: 0
	topPadding: Utils.getSizeWithScreenRatio(20)
	bottomPadding: Utils.getSizeWithScreenRatio(20)
	leftPadding: Utils.getSizeWithScreenRatio(17)
	rightPadding: Utils.getSizeWithScreenRatio(5)

	background: Rectangle {
		objectName: "panelBackground"
		width: mainItem.width
		height: mainItem.height
		color: DefaultStyle.grey_100
		radius: Utils.getSizeWithScreenRatio(15)
	}

	header: Control.Control {
		id: pageHeader

		objectName: "panelHeader"
		width: mainItem.width
		implicitHeight: Math.max(headerStack.height, Utils.getSizeWithScreenRatio(67))
		leftPadding: Utils.getSizeWithScreenRatio(10)
		rightPadding: Utils.getSizeWithScreenRatio(10)

		background: Rectangle {
			anchors.fill: parent
			color: DefaultStyle.grey_0
			radius: Utils.getSizeWithScreenRatio(15)

			// Only the top corners are round.
			Rectangle {
				y: parent.height / 2
				width: parent.width
				height: parent.height / 2
				color: DefaultStyle.grey_0
			}
			RoundButton {
				id: closeButton

				objectName: "closeButton"
				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
				anchors.verticalCenter: parent.verticalCenter
				visible: mainItem.closeButtonVisible
				style: ButtonStyle.noBackground
				icon.source: AppIcons.closeX
				//: "Close %1 panel"
				Accessible.name: qsTr("close_name_panel_accessible_button").replace("%1", mainItem.headerTitleText)
				KeyNavigation.tab: mainItem.firstContentFocusableItem !== undefined && mainItem.firstContentFocusableItem
								   ? mainItem.firstContentFocusableItem : nextItemInFocusChain(true)
				onClicked: mainItem.visible = false
			}
		}

		contentItem: Item {
			StackLayout {
				id: headerStack
	
				objectName: "headerStack"
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.verticalCenter: parent.verticalCenter
				height: implicitHeight
				currentIndex: 0
	
				RowLayout {
					objectName: "titleBar"
					spacing: Utils.getSizeWithScreenRatio(10)
	
					Text {
						objectName: "headerTitle"
						Layout.fillWidth: true
						Layout.fillHeight: true
						text: mainItem.headerTitleText
						textFormat: Text.PlainText
						maximumLineCount: 1
						elide: Text.ElideRight
						verticalAlignment: Text.AlignVCenter
						color: DefaultStyle.main1_500_main
						font.pixelSize: Typography.h4.pixelSize
						font.weight: Typography.h4.weight
					}
					RowLayout {
						id: customButtonsRow
	
						objectName: "customButtonsRow"
						Layout.rightMargin: closeButton.width
						// A body that takes over the title row (the conversation's header) spreads over it.
						Layout.fillWidth: mainItem.headerTitleText.length === 0
						Layout.alignment: Qt.AlignVCenter
					}
				}
				RowLayout {
					objectName: "subPageBar"
					spacing: Utils.getSizeWithScreenRatio(10)
	
					Button {
						objectName: "backButton"
						Layout.alignment: Qt.AlignVCenter
						style: ButtonStyle.noBackgroundOrange
						icon.source: AppIcons.leftArrow
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						onClicked: mainItem.returnRequested()
					}
					ColumnLayout {
						Layout.alignment: Qt.AlignVCenter
						spacing: 0
	
						Text {
							objectName: "subPageTitle"
							Layout.alignment: Qt.AlignVCenter
							text: mainItem.headerTitleText
							textFormat: Text.PlainText
							color: DefaultStyle.main1_500_main
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
						}
						Text {
							objectName: "subPageSubtitle"
							Layout.alignment: Qt.AlignVCenter
							text: mainItem.headerSubtitleText
							textFormat: Text.PlainText
							color: DefaultStyle.main2_500_main
							font.pixelSize: Utils.getSizeWithScreenRatio(12)
							font.weight: 300
						}
					}
					Item {
						Layout.fillWidth: true
					}
					SmallButton {
						objectName: "validateButton"
						Layout.alignment: Qt.AlignVCenter
						style: ButtonStyle.main
						text: mainItem.headerValidateButtonText
						onClicked: mainItem.validateRequested()
					}
				}
			}
		}
	}

	contentItem: Control.ScrollView {
		id: scrollView

		objectName: "panelScrollView"
		contentWidth: availableWidth
		contentHeight: contentControl.height
		Control.ScrollBar.horizontal.policy: Control.ScrollBar.AlwaysOff
		Control.ScrollBar.vertical: ScrollBar {
			id: scrollBar

			objectName: "panelScrollBar"
			anchors.right: parent.right
			anchors.top: parent.top
			anchors.bottom: parent.bottom
			visible: contentControl.height > scrollView.height
			policy: Control.ScrollBar.AsNeeded
		}

		Control.Control {
			id: contentControl

			objectName: "contentControl"
			width: scrollView.width
			// The body's own height: a body sets its height, not always an implicit one.
			implicitHeight: contentLoader.item ? contentLoader.item.height : 0
			padding: 0
			rightPadding: scrollBar.visible ? scrollBar.width + Utils.getSizeWithScreenRatio(10) : 0

			contentItem: Loader {
				id: contentLoader

				objectName: "contentLoader"
				width: contentControl.width - contentControl.rightPadding
			}
		}
	}
}
