import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The saved call recordings, newest first under month headings: one card per recording with its
// kind, name, date, duration and a play or pause button. The list does not play: its button asks
// the embedding page, which tells the list which file plays.
ListView {
	id: mainItem

	property string searchBarText: ""
	property bool hoverEnabled: true
	property var selectedRecording: null
	property bool loading: recordingProxy.loading
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property string playingFilePath: ""
	property bool playing: false

	signal playRequested(RecordingGui recording)

	function selectIndex(index) {
		currentIndex = index
	}
	function resetSelections() {
		selectedRecording = null
		currentIndex = -1
	}
	function reload() {
		recordingProxy.reload()
	}
	function moveToCurrentItem() {
		if (currentIndex >= 0)
			positionViewAtIndex(currentIndex, ListView.Contain)
	}

	clip: true
	spacing: Utils.getSizeWithScreenRatio(8)
	currentIndex: -1
	highlightFollowsCurrentItem: false
	cacheBuffer: Math.max(0, Math.floor(height / 2))
	keyNavigationEnabled: false

	onCurrentIndexChanged: {
		moveToCurrentItem()
		if (currentIndex >= 0 && currentItem) {
			selectedRecording = currentItem.modelData
			currentItem.forceActiveFocus()
		}
	}
	onAtYEndChanged: if (atYEnd && count > 0) recordingProxy.displayMore()

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
			event.accepted = true
			if (count === 0)
				return
			if (event.key === Qt.Key_Up)
				selectIndex(currentIndex <= 0 ? count - 1 : currentIndex - 1)
			else
				selectIndex(currentIndex < 0 || currentIndex >= count - 1 ? 0 : currentIndex + 1)
		}
	}

	model: RecordingProxy {
		id: recordingProxy
		filterText: mainItem.searchBarText
		initialDisplayItems: Math.max(20, Math.round(2 * mainItem.height / Utils.getSizeWithScreenRatio(63)))
		displayItemsStep: Math.floor(initialDisplayItems / 2)
		onListAboutToBeReset: mainItem.resetSelections()
	}

	Control.ScrollBar.vertical: ScrollBar {
		objectName: "scrollBar"
		anchors.right: mainItem.right
		anchors.top: mainItem.top
		anchors.bottom: mainItem.bottom
		rightPadding: Utils.getSizeWithScreenRatio(8)
		interactive: true
		policy: mainItem.contentHeight > mainItem.height ? Control.ScrollBar.AlwaysOn : Control.ScrollBar.AlwaysOff
	}

	// Scrolls with the content, over what lies at its top.
	header: Item {
		width: mainItem.width
		height: 0
		z: 3

		BusyIndicator {
			objectName: "busyIndicator"
			anchors.horizontalCenter: parent.horizontalCenter
			y: 0
			visible: mainItem.loading
			width: mainItem.busyIndicatorSize
			height: mainItem.loading ? mainItem.busyIndicatorSize : 0
			indicatorWidth: mainItem.busyIndicatorSize
			indicatorHeight: height
			indicatorColor: DefaultStyle.main1_500_main
		}
	}
	footer: Item {
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(38)
	}

	section.property: "$sectionMonth"
	section.criteria: ViewSection.FullString
	section.delegate: Item {
		id: sectionItem

		// The view renews its context property "section" when it reuses the item.
		readonly property string sectionText: section

		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(29) + Utils.getSizeWithScreenRatio(24) + Utils.getSizeWithScreenRatio(16)

		Text {
			objectName: "monthHeading"
			y: Utils.getSizeWithScreenRatio(24)
			height: Utils.getSizeWithScreenRatio(29)
			text: sectionItem.sectionText
			color: DefaultStyle.main2_700
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: Utils.getSizeWithScreenRatio(800)
			font.capitalization: Font.Capitalize
			wrapMode: Text.NoWrap
		}
	}

	delegate: FocusScope {
		id: card

		// Several roles: the row's handle is the role "$modelData" of its model object.
		required property var model
		required property int index
		readonly property var modelData: model ? model["$modelData"] : null
		readonly property var recordingCore: modelData ? modelData.core : null
		readonly property bool isSelected: !!recordingCore && !!mainItem.selectedRecording
										   && mainItem.selectedRecording.core === recordingCore
		readonly property bool isPlaying: mainItem.playing && !!recordingCore
										  && mainItem.playingFilePath === recordingCore.filePath

		objectName: "recordCard" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(63)

		Item {
			id: cardArea
			anchors.left: parent.left
			anchors.top: parent.top
			anchors.bottom: parent.bottom
			width: parent.width - Utils.getSizeWithScreenRatio(38)
			visible: !mainItem.loading

			Rectangle {
				id: background
				objectName: "cardBackground"
				anchors.fill: parent
				anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
				radius: Utils.getSizeWithScreenRatio(10)
				color: card.isSelected ? DefaultStyle.main2_200 : DefaultStyle.grey_0
			}
			ShadowEffect {
				anchors.fill: background
				source: background
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.7
				shadowOpacity: 0.2
				z: -1
			}
			RowLayout {
				anchors.fill: background
				anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
				anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
				anchors.topMargin: Utils.getSizeWithScreenRatio(10)
				anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
				spacing: Utils.getSizeWithScreenRatio(8)

				EffectImage {
					objectName: "kindIcon"
					Layout.alignment: Qt.AlignTop
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					imageSource: card.recordingCore && card.recordingCore.isVideo ? AppIcons.videoCamera : AppIcons.phone
					colorizationColor: DefaultStyle.main2_600
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(2)

					Text {
						objectName: "recordName"
						Layout.fillWidth: true
						text: card.recordingCore ? card.recordingCore.displayName : ""
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
						maximumLineCount: 1
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
					}
					Text {
						objectName: "recordDate"
						Layout.fillWidth: true
						text: card.recordingCore ? UtilsCpp.toDateString(card.recordingCore.dateTime, "d MMMM") + " · "
												   + UtilsCpp.toDateHourString(card.recordingCore.dateTime) : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						maximumLineCount: 1
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
					}
				}
				Text {
					objectName: "recordDuration"
					Layout.alignment: Qt.AlignBottom
					text: card.recordingCore ? card.recordingCore.durationString : ""
					color: DefaultStyle.main2_500_main
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
					wrapMode: Text.NoWrap
				}
				EffectImage {
					id: playButton
					objectName: "playButton"
					Layout.alignment: Qt.AlignVCenter
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					imageSource: card.isPlaying ? AppIcons.pauseFill : AppIcons.playFill
					colorizationColor: DefaultStyle.main1_500_main

					MouseArea {
						anchors.fill: parent
						hoverEnabled: mainItem.hoverEnabled
						cursorShape: Qt.PointingHandCursor
						onClicked: {
							mainItem.selectIndex(card.index)
							mainItem.playRequested(card.modelData)
						}
					}
				}
			}
			MouseArea {
				objectName: "cardArea"
				anchors.left: parent.left
				anchors.top: parent.top
				anchors.bottom: parent.bottom
				width: Math.max(0, background.width - playButton.width - Utils.getSizeWithScreenRatio(16))
				hoverEnabled: mainItem.hoverEnabled
				cursorShape: Qt.PointingHandCursor
				onClicked: mainItem.selectIndex(card.index)
			}
		}
	}
}
