import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The frame of one settings page: a header (back arrow on a sub-page, title, the page's tools and
// Save) over a scrolling column of titled sections. The page says what Save does; the frame knows
// no settings. Section entries: { title, subTitle, contentComponent, visible, hideTopSeparator }.
Rectangle {
	id: mainItem

	property string titleText
	property var contentModel: []
	property Component topbarOptionalComponent
	property var model
	// The stack view holding this page: sub-pages are pushed onto it.
	property var container
	property bool saveButtonVisible: true
	property alias saveButton: saveButton
	property alias flickable: flickable
	property real minimumWidthForSwitchintToRowLayout: Utils.getSizeWithScreenRatio(981)
	property var useVerticalLayout

	signal save
	signal undo

	function setResponsivityFlags() {
		const vertical = width - Utils.getSizeWithScreenRatio(90) < minimumWidthForSwitchintToRowLayout
		if (useVerticalLayout !== vertical)
			useVerticalLayout = vertical
	}

	color: DefaultStyle.grey_0
	width: container ? container.width : implicitWidth
	height: container ? container.height : implicitHeight

	onWidthChanged: setResponsivityFlags()
	Component.onCompleted: setResponsivityFlags()

	// Keyboard focus landing below or above the visible part scrolls it into view; the mouse does not.
	Connections {
		target: typeof FocusNavigator !== "undefined" ? FocusNavigator : null
		ignoreUnknownSignals: true
		function onFocusChanged(item, keyboardFocus) {
			if (keyboardFocus && Utils.isDescendant(item, flickable.contentItem))
				Utils.ensureVisibleY(item, flickable)
		}
	}

	Rectangle {
		id: header
		objectName: "header"
		z: 1
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.top: parent.top
		height: headerColumn.implicitHeight
		color: DefaultStyle.grey_0

		ColumnLayout {
			id: headerColumn
			anchors.fill: parent
			spacing: 0

			RowLayout {
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(45)
				Layout.topMargin: Utils.getSizeWithScreenRatio(20)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				spacing: Utils.getSizeWithScreenRatio(5)

				Button {
					objectName: "backButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(41)
					visible: !!mainItem.container && mainItem.container.depth > 1
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					padding: 0
					style: ButtonStyle.noBackground
					//: "Return"
					Accessible.name: qsTr("return_accessible_name")
					onClicked: mainItem.container.pop()
				}
				Text {
					objectName: "title"
					text: mainItem.titleText
					color: DefaultStyle.main2_600
					font: Typography.h3
				}
				Item {
					Layout.fillWidth: true
				}
				Loader {
					objectName: "topbarOptional"
					Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
					Layout.rightMargin: Utils.getSizeWithScreenRatio(34)
					sourceComponent: mainItem.topbarOptionalComponent
				}
				MediumButton {
					id: saveButton
					objectName: "saveButton"
					Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
					Layout.rightMargin: Utils.getSizeWithScreenRatio(6)
					visible: mainItem.saveButtonVisible
					style: ButtonStyle.main
					//: "Save"
					text: qsTr("save")
					//: "Save %1 settings"
					Accessible.name: qsTr("save_settings_accessible_name").arg(mainItem.titleText)
					onClicked: mainItem.save()
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: 1
				color: DefaultStyle.main2_500_main
			}
		}
	}

	Flickable {
		id: flickable
		objectName: "settingsFlickable"
		anchors.top: header.bottom
		anchors.topMargin: Utils.getSizeWithScreenRatio(16)
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		clip: true
		contentWidth: width
		contentHeight: sections.implicitHeight + Utils.getSizeWithScreenRatio(32)
		flickableDirection: Flickable.VerticalFlick
		boundsBehavior: Flickable.StopAtBounds
		Control.ScrollBar.vertical: ScrollBar {
			policy: Control.ScrollBar.AsNeeded
		}

		ColumnLayout {
			id: sections
			width: flickable.width
			spacing: Utils.getSizeWithScreenRatio(24)

			Repeater {
				model: mainItem.contentModel

				ColumnLayout {
					id: section
					required property var modelData
					required property int index
					readonly property bool hasTitle: (modelData.title || "").length > 0 || (modelData.subTitle || "").length > 0

					objectName: "section" + index
					Layout.fillWidth: true
					Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(45)
					spacing: Utils.getSizeWithScreenRatio(20)
					visible: modelData.visible === undefined || !!modelData.visible

					Rectangle {
						objectName: "separator"
						Layout.fillWidth: true
						Layout.preferredHeight: 1
						visible: section.index !== 0 && !section.modelData.hideTopSeparator
						color: DefaultStyle.grey_200
					}
					// Title cell and content side by side, or the title above in the vertical layout.
					// Placed by bindings rather than a grid layout, so that content whose height
					// changes after loading (a list arriving) always moves what follows.
					Item {
						id: grid
						readonly property bool vertical: !!mainItem.useVerticalLayout
						readonly property real rowSpacing: Utils.getSizeWithScreenRatio(20)
						readonly property real columnSpacing: Utils.getSizeWithScreenRatio(40)
						readonly property real titleHeight: section.hasTitle ? titleCell.implicitHeight : 0

						Layout.fillWidth: true
						implicitHeight: vertical ? titleHeight + (section.hasTitle ? rowSpacing : 0) + contentLoader.implicitHeight
												 : Math.max(titleHeight, contentLoader.implicitHeight)

						ColumnLayout {
							id: titleCell
							objectName: "titleCell"
							visible: section.hasTitle
							width: grid.vertical ? grid.width : Utils.getSizeWithScreenRatio(300)
							spacing: Utils.getSizeWithScreenRatio(6)
							Text {
								objectName: "sectionTitle"
								Layout.fillWidth: true
								visible: text.length > 0
								text: section.modelData.title || ""
								font: Typography.h4
								color: DefaultStyle.main2_600
								wrapMode: Text.WordWrap
							}
							Text {
								objectName: "sectionSubTitle"
								Layout.fillWidth: true
								visible: text.length > 0
								text: section.modelData.subTitle || ""
								font: Typography.p1s
								color: DefaultStyle.main2_600
								wrapMode: Text.WordWrap
							}
						}
						Loader {
							id: contentLoader
							objectName: "sectionContent"
							x: grid.vertical || !section.hasTitle ? 0 : titleCell.width + grid.columnSpacing
							y: grid.vertical && section.hasTitle ? grid.titleHeight + grid.rowSpacing : 0
							width: grid.width - x
							height: implicitHeight
							sourceComponent: section.modelData.contentComponent
						}
					}
				}
			}
		}
	}
}
